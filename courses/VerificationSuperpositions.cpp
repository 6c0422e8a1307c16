/*
 * Looks for clashes between one course and the others in two passes. The first compares the
 * course's class and part links with the placed courses of the related resources, and its repair
 * takes the clashing weeks off the link. The second asks the SemainesEnConflit hook about each
 * resource other than a group, and its repair moves the whole course or marks it as failed.
 * Occupations are read once per resource into a cache owned by the caller, which is emptied after
 * each repair because places or weeks may have changed.
 */
#include "courses/VerificationSuperpositions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/Journal.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/VerificateurNetXi.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Chemins.h"

namespace verification_vb {

namespace {

// ---- Overlaps ----

const std::vector<OccupationVB>& OccupationsRessourceVB(uint32_t ressource, OccupationsVB& cache) {
  // Lists the placed courses of a resource, reading the tables on the first request only. A
  // resource without any gets an empty list, which is cached as well. The reference points into
  // the cache, so it must not be used after the cache is cleared.
  const auto it = cache.find(ressource);
  if (it != cache.end()) return it->second;
  std::vector<OccupationVB>& v = cache[ressource];
  const uint32_t aucune = AucunePlaceVB();
  // The walk moves both the link and the course cursors, so both are saved here and put back in
  // reverse order.
  SauverPointeurRelations();
  SauverPointeurCours();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Ressource = ressource;
  XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       b && TableRelationsCours->Ressource == ressource; b = XiSuivant(TableRelationsCours, kIndexRelationRessourceCours)) {
    const TypeRelationCours l = *TableRelationsCours;
    if (!XiAllerA(TableCours, l.Cours) || TableCours->Genre == kGenreCoursEntier || !EtatPlace(TableCours->Etat) ||
        TableCours->Place == aucune)
      continue;
    // Fin is the first slot after the course: place 10 with duration 4 gives 10 to 14, the last
    // slot used being 13. The weeks kept are those in which the course is placed and this link
    // takes part.
    v.push_back({l.Cours, XiNumeroCourant(TableRelationsCours), TableCours->Place, TableCours->Place + TableCours->Duree,
                 l.Semaines & TableCours->SemainesPlacees});
  }
  RestaurerPointeurCours();
  RestaurerPointeurRelations();
  return v;
}

// The resources whose other courses a link of a class or part must not meet: the class and the parts
// hanging from it; the part and the parts joined to it by part links.
std::vector<uint32_t> RessourcesSousLienVB(uint32_t ressource, int32_t genre) {
  // The resource itself comes first, so its relation to itself is skipped below and its courses
  // are not read twice.
  std::vector<uint32_t> v{ressource};
  if (genre == kGenreClasse && TableRelationsRessources != nullptr) {
    SauverPositionRelationsRessources();
    std::memset(TableRelationsRessources, 0, sizeof *TableRelationsRessources);
    TableRelationsRessources->GenrePremiere = kGenreClasse;
    TableRelationsRessources->Premiere = ressource;
    XiChercher(TableRelationsRessources, kIndexRelationDescendante);
    for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
         b && TableRelationsRessources->Premiere == ressource && TableRelationsRessources->GenrePremiere == kGenreClasse;
         b = XiSuivant(TableRelationsRessources, kIndexRelationDescendante))
      if (TableRelationsRessources->Seconde != ressource) v.push_back(TableRelationsRessources->Seconde);
    RestaurerPositionRelationsRessources();
  } else if ((genre == kGenreTD || genre == kGenreOption) && TableLiensParties != nullptr) {
    // A part is compared with the parts linked to it, and not with its class: the class side is
    // covered when a class link is examined.
    SauverPositionLiensParties();
    std::memset(TableLiensParties, 0, sizeof *TableLiensParties);
    TableLiensParties->Premiere = ressource;
    XiChercher(TableLiensParties, kIndexLienPremierSecond);
    for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
         b && TableLiensParties->Premiere == ressource; b = XiSuivant(TableLiensParties, kIndexLienPremierSecond))
      if (TableLiensParties->Seconde != ressource) v.push_back(TableLiensParties->Seconde);
    RestaurerPositionLiensParties();
  }
  return v;

}  // namespace

}

bool SuperpositionsCoursVB(uint32_t cours, OccupationsVB& occupations) {
  // A whole course is not compared, just as OccupationsRessourceVB leaves whole courses out of its
  // lists.
  if (!XiAllerA(TableCours, cours) || TableCours->Genre == kGenreCoursEntier) return false;
  const uint32_t aucune = AucunePlaceVB();
  // At least 1, since the day is found by dividing a slot by this number.
  const uint32_t parJour = static_cast<uint32_t>(std::max(1, Geometrie.CreneauxParJour));
  const bool place = EtatPlace(TableCours->Etat) && TableCours->Place != aucune;
  // Place, end and weeks are copied now because the calls below move the course cursor.
  const uint32_t debut = TableCours->Place, fin = TableCours->Place + TableCours->Duree;
  const DomaineVB placees = TableCours->SemainesPlacees;
  bool trouve = false;
  if (place) {
    for (uint32_t l : LiensDuCoursVB(cours)) {
      if (!XiAllerA(TableRelationsCours, l)) continue;
      const uint32_t ressource = TableRelationsCours->Ressource;
      const int32_t genre = GenreDeLaRessource(ressource);
      if (genre != kGenreClasse && genre != kGenreTD && genre != kGenreOption) continue;
      DomaineVB chevauchees;
      // Two courses meet when they start on the same day and their slots cross. With 20 slots a
      // day, 22 to 26 meets 25 to 27, but not 26 to 28, since the end is excluded. The course
      // itself is left out, as it may be linked to both a class and one of its parts.
      for (uint32_t y : RessourcesSousLienVB(ressource, genre))
        for (const OccupationVB& o : OccupationsRessourceVB(y, occupations))
          if (o.Cours != cours && o.Debut / parJour == debut / parJour && o.Debut < fin && debut < o.Fin)
            chevauchees |= o.Semaines;
      if (!XiAllerA(TableRelationsCours, l)) continue;
      // Only weeks in which this link really takes part count. With a link on weeks 1 to 10, a
      // course placed on 3 to 6 and another on 5 to 8, weeks 5 and 6 remain, and the repair leaves
      // the link 1 to 4 and 7 to 10.
      chevauchees &= TableRelationsCours->Semaines & placees;
      if (chevauchees.EstVide()) continue;
      trouve = true;
      XiAllerA(TableCours, cours);
      SignalerAnomalie(kAnomalieSuperposition, kCibleCours, 1);
      if (V.Reparer && XiAllerA(TableRelationsCours, l)) {
        ReecrireLienVB(TableRelationsCours->Semaines - chevauchees);
        // The cached lists still hold the link's old weeks, so the next link must read them again.
        occupations.clear();
      }
      if (ArretVB()) return true;
    }
  }
  // Each resource other than a group, asked whether it is free for the course.
  if (!place || !Verification.SemainesEnConflit || !XiAllerA(TableCours, cours)) return trouve;
  bool enConflit = false;
  // The links are read again, so weeks removed by the first pass no longer count here.
  for (uint32_t l : LiensDuCoursVB(cours)) {
    if (!XiAllerA(TableRelationsCours, l)) continue;
    const uint32_t ressource = TableRelationsCours->Ressource;
    const DomaineVB semaines = TableRelationsCours->Semaines;
    if (GenreDeLaRessource(ressource) == kGenreGroupe) continue;
    // The hook receives a resource and weeks but no course, so the course is made current before
    // the question.
    XiAllerA(TableCours, cours);
    if ((Verification.SemainesEnConflit(ressource, placees) & semaines).EstVide()) continue;
    // One conflict is enough: the repair concerns the course as a whole, so a single anomaly is
    // signalled however many resources clash.
    enConflit = true;
    break;
  }
  if (!enConflit || !XiAllerA(TableCours, cours)) return trouve;
  SignalerAnomalie(kAnomalieSuperposition, kCibleCours, 1);
  if (V.Reparer) {
    if (Verification.DeplacerCoursCourant) {
      Verification.DeplacerCoursCourant();
    } else {
      // Without a hook to move it, the course loses its place and goes to the failed state, so it
      // no longer appears in the occupations.
      TableCours->Etat = kEtatEchec;
      TableCours->CauseEchec = 0;
      TableCours->Place = aucune;
      ReecrireCoursVB();
    }
    occupations.clear();
    if (ensembleCoursVB != nullptr) {
      // The set receives the whole course when there is one, and the course itself when
      // CoursEntierDe gives 0.
      const uint32_t entier = CoursEntierDe(cours);
      EnsembleAjouter(entier != 0 ? entier : cours, *ensembleCoursVB);
    }
  }
  return true;
}

}  // namespace verification_vb
