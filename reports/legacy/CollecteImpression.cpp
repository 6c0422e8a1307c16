/*
 * Works out what a print run covers: the resources or students to print, the placements of one
 * day, and the slots, days and weeks those placements use. A day's collection sets `JourCollecte`,
 * empties `PlacementsJour`, then walks the courses of the printed resource and its relatives; the
 * walk makes each course current and `AjouterPlacementJour` filters it, clips it and inserts it.
 * `CollecterJour` turns the result into groups for the lane layout, while the slot and day bounds
 * routines read it and discard it. All of this passes through globals and the tables' current
 * records, so the print options and printed ranges must be set beforehand, and table positions are
 * saved and restored around the walks.
 */
#include "reports/legacy/CollecteImpression.h"

#include <algorithm>

#include "courses/Cours.h"
#include "courses/ExtractionRessources.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "reports/grid/SupImpression.h"
#include "reports/legacy/CalendrierImpression.h"
#include "reports/legacy/LibellesCreneauxImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

// The 0-based position of day d (1..7) among the working days.
int32_t PositionJour(int32_t jour) {
  // Bit j of the mask stands for day j, bit 0 being unused. With days 1, 2, 4 and 5 worked, day 4
  // gets position 2, because day 3 is not counted.
  const uint8_t ouvres = ParametresDeLaBase().JoursOuvres();
  int32_t position = 0;
  for (int32_t j = 1; j < jour; ++j)
    if (ouvres & (1u << j)) ++position;
  return position;
}

// The range is tested first so that the shift never sees a day outside 1..7; such a day simply
// counts as not worked.
bool JourOuvre(int32_t jour) { return jour >= 1 && jour <= 7 && (ParametresDeLaBase().JoursOuvres() & (1u << jour)) != 0; }

// The relations table's records in the order of an index, the table on each; its position kept.
template <class F>
void PourChaqueRelation(int32_t index, F corps) {
  // The body returns true to go on and false to stop the walk. Either way the loop ends normally
  // and the saved position is restored, so the body must not leave by other means.
  if (TableRelationsRessources == nullptr) return;
  SauverPositionRelationsRessources();
  for (bool b = XiPremier(TableRelationsRessources, index); b; b = XiSuivant(TableRelationsRessources, index))
    if (!corps(*TableRelationsRessources)) break;
  RestaurerPositionRelationsRessources();
}

// Null for record number 0 or without a table; callers also skip a null result, so a selected row
// that leads to no record drops out quietly.
const TypeRelationRessources* Relation(uint32_t numero) {
  if (TableRelationsRessources == nullptr || numero == 0) return nullptr;
  return static_cast<const TypeRelationRessources*>(XiEnregistrement(TableRelationsRessources, numero));
}

// The student's whole resource list is rebuilt and sorted again on each call, which counts when
// this is asked for many related resources.
bool EleveMembre(uint32_t eleve, uint32_t ressource) {
  const std::vector<uint32_t> r = RessourcesDeLEleve(eleve);
  return std::find(r.begin(), r.end(), ressource) != r.end();
}

// Walks the courses of a resource whose links meet the printed weeks, course and link current.
template <class F>
void PourChaqueCours(uint32_t ressource, F corps) {
  if (TableRelationsCours == nullptr || TableCours == nullptr) return;
  // The table walk takes a plain function and one untyped pointer, so the body's address travels
  // in this small structure, which lives on the stack until the walk returns.
  struct Relais {
    F* corps;
  } relais{&corps};
  SauverPointeurCours();
  ParcourirRelationsRessource(
      ressource,
      [](void* d) -> uint8_t {
        (*static_cast<Relais*>(d)->corps)();
        return 0;
      },
      &relais, true, false, false, SemainesImprimees);
  RestaurerPointeurCours();
}

// Reads the current record of the resources table, so it suits only walks that move that table;
// the address passed along must be that of a vector of record numbers.
bool Noter(void* d) {
  static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

// The numbers are copied out first, so this walk is finished before the caller starts further
// walks for each part.
std::vector<uint32_t> PartiesDe(uint32_t classe, int32_t genre) {
  std::vector<uint32_t> v;
  if (TableRessources == nullptr) return v;
  if (genre == kGenreTD)
    ParcourirTDDeLaClasse(classe, Noter, &v);
  else
    ParcourirOptionsDeLaClasse(classe, Noter, &v);
  return v;
}

std::vector<uint32_t> ComposantesDe(uint32_t groupe) {
  std::vector<uint32_t> v;
  if (TableRessources != nullptr) ParcourirComposantesDuGroupe(groupe, Noter, &v);
  return v;
}

std::vector<uint32_t> LieesA(uint32_t partie) {
  std::vector<uint32_t> v;
  if (TableRessources != nullptr) ParcourirRessourcesLiees(partie, Noter, &v, false, false);
  return v;
}

// The collection of one day for the printed resource `imprimee` (a student's membership when a
// student is printed).
class TCollecte {
 public:
  TCollecte(uint32_t imprimee, bool reglesParties) : imprimee_(imprimee), reglesParties_(reglesParties) {}

  // Decides which relatives of `r` are proposed, `t` being its kind; `Liee` then decides which of
  // them are kept. The same relative may be proposed by two of the steps, which does no harm since
  // `Cours` handles a resource once.
  void Collecter(uint32_t r, int32_t t) {
    const bool eleves = EleveImprime != 0;
    const bool planning = AffichagePlanning;
    bool propres = !(t == kGenreClasse && SansCoursDiplome);
    // Outside a planning, regrouping replaces the rule just above instead of adding to it: a
    // diploma's own courses then depend on its being selected, even with `SansCoursDiplome` set,
    // and a printed student keeps them in any case.
    if (RegrouperParties && !planning) propres = (t == kGenreClasse && RessourceDansSelection(r)) || eleves;
    if (propres) Cours(r);
    if (t == kGenreGroupe || t == kGenreClasse) {
      const std::vector<uint32_t> groupe = t == kGenreGroupe ? ComposantesDe(r) : std::vector<uint32_t>{};
      for (int32_t genre : {static_cast<int32_t>(kGenreTD), static_cast<int32_t>(kGenreOption)}) {
        const bool sans = genre == kGenreTD ? SansCoursTD : SansCoursOptions;
        // When parts are regrouped the two exclusion options do not stop the walk, and the parts
        // go on to the tests in `Liee`.
        if (sans && !RegrouperParties) continue;
        if (t == kGenreClasse) {
          for (uint32_t p : PartiesDe(r, genre)) Liee(p);
        } else {
          for (uint32_t p : groupe)
            if (GenreDeLaRessource(p) == genre) Liee(p);
        }
      }
    }
    if ((t == kGenreOption && !SansCoursDiplomeOptions) || (t == kGenreTD && !SansCoursDiplomeTD)) {
      const uint32_t diplome = ClasseDeLaRessourceDe(r);
      if (diplome != 0) Liee(diplome);
    }
    // Parts linked to a part are proposed only if they are of the same kind: tutorial groups for a
    // tutorial group, options for an option.
    if (reglesParties_ && ((t == kGenreTD && !SansCoursLiesTD) || (t == kGenreOption && !SansCoursLiesOptions)))
      for (uint32_t p : LieesA(r))
        if (GenreDeLaRessource(p) == t) Liee(p);
    if (t == kGenreGroupe && AvecMembresGroupement)
      for (uint32_t m : ComposantesDe(r)) Liee(m);
  }

 private:
  void Cours(uint32_t r) {
    // Marked before the walk, so a resource reached by several paths is walked once. The memory
    // belongs to one `TCollecte`; for a student, who gets one per resource, repeated courses are
    // dropped later by `AjouterPlacementJour`.
    if (std::find(faites_.begin(), faites_.end(), r) != faites_.end()) return;
    faites_.push_back(r);
    PourChaqueCours(r, [] { AjouterPlacementJour(); });
  }

  // A related resource's courses, through the rules that keep it in.
  void Liee(uint32_t l) {
    // The cases below are tried in order and the first that applies settles the matter: student,
    // grouping with its members, linked parts, regrouping, then plain attachment. Moving one
    // changes which courses are printed.
    const int32_t genreImprime = GenreDeLaRessource(imprimee_);
    if (EleveImprime != 0) {
      if (EleveMembre(static_cast<uint32_t>(EleveImprime), l)) Cours(l);
      return;
    }
    if (genreImprime == kGenreGroupe && AvecMembresGroupement) {
      Cours(l);
      const int32_t g = GenreDeLaRessource(l);
      // A member brings its own relatives along: a diploma its tutorial groups and options, a part
      // its diploma. They go straight to `Cours`, so the options that leave out parts or diplomas
      // are not consulted here.
      if (g == kGenreClasse) {
        for (uint32_t p : PartiesDe(l, kGenreTD)) Cours(p);
        for (uint32_t p : PartiesDe(l, kGenreOption)) Cours(p);
      } else if (EstPartieImprimee(g)) {
        const uint32_t diplome = ClasseDeLaRessourceDe(l);
        if (diplome != 0) Cours(diplome);
      }
      return;
    }
    const bool partiesIncluses = (genreImprime == kGenreTD && !SansCoursLiesTD) || (genreImprime == kGenreOption && !SansCoursLiesOptions);
    if (reglesParties_ && partiesIncluses && l != imprimee_ && RessourcesLiees(imprimee_, l) && EstPartieImprimee(GenreDeLaRessource(l))) {
      // Attachment is looked for in both directions. Two linked parts of which neither is attached
      // to the other are kept unless the option for the printed kind forbids it.
      const bool rattachee = RessourceDeRattachementDe(imprimee_) == l || RessourceDeRattachementDe(l) == imprimee_;
      const bool sansRattachement = genreImprime == kGenreTD ? SansRattachementTD : SansRattachementOptions;
      if (rattachee || !sansRattachement) Cours(l);
      return;
    }
    if (RegrouperParties) {
      if (RessourceDansSelection(l)) Cours(l);
      return;
    }
    // The last case: without any special option, a relative is kept if it is the printed resource
    // itself or is attached to it.
    if (l == imprimee_ || RessourcesRattachees(imprimee_, l)) Cours(l);
  }

  uint32_t imprimee_;
  bool reglesParties_;
  std::vector<uint32_t> faites_;
};

// The day's placements of the printed resource into `PlacementsJour`.
void CollecterPlacements(int32_t jour, bool reglesParties) {
  // Must be set before any course is walked, since `AjouterPlacementJour` compares each course's
  // day with it. It is a position among the worked days, not the day number received.
  JourCollecte = PositionJour(jour);
  PlacementsJour.clear();
  if (TableRessources == nullptr) return;
  SauverPositionRessources();
  if (EleveImprime != 0) {
    for (uint32_t r : RessourcesDeLEleve(static_cast<uint32_t>(EleveImprime))) {
      // For a student, each of their resources takes the place of the printed one, with its own
      // kind in place of `GenreImprime`, and all of them add to the same `PlacementsJour`.
      TCollecte collecte(r, reglesParties);
      collecte.Collecter(r, GenreDeLaRessource(r));
    }
  } else {
    const auto imprimee = static_cast<uint32_t>(RessourceImprimee);
    TCollecte collecte(imprimee, reglesParties);
    collecte.Collecter(imprimee, GenreImprime);
  }
  RestaurerPositionRessources();
}

// The weeks of a link, every week 1..52 when it holds none.
TypeDomaineHebdomadaire SemainesDuLien(const TypeDomaineHebdomadaire& semaines) {
  if (!semaines.EstVide()) return semaines;
  TypeDomaineHebdomadaire toutes{};
  toutes.Inclure(1, 52);
  return toutes;
}

}  // namespace

std::vector<uint32_t> RessourcesDeLEleve(uint32_t eleve) {
  std::vector<uint32_t> ressources;
  if (TableRelationsEleves == nullptr) return ressources;
  ParcourirRessourcesParGenreEleve(
      eleve,
      [](void* d) {
        auto& v = *static_cast<std::vector<uint32_t>*>(d);
        // A resource can be met more than once in the student's relations; the search keeps its
        // first appearance.
        if (std::find(v.begin(), v.end(), TableRelationsEleves->Ressource) == v.end()) v.push_back(TableRelationsEleves->Ressource);
        return false;
      },
      &ressources);
  if (TableRessources != nullptr)
    std::stable_sort(ressources.begin(), ressources.end(), [](uint32_t a, uint32_t b) {
      // Ordered by rank in the table's index 1, not by record number. Without the resources table
      // the list stays in the order of the walk.
      return XiRangDuNumero(TableRessources, a, 1) < XiRangDuNumero(TableRessources, b, 1);
    });
  return ressources;
}

int32_t NombreRessourcesAImprimer(int32_t tag, int32_t mode) {
  if (tag != 0) return 0;
  if (ElevesAffiches) {
    if (mode == 0) return static_cast<int32_t>(ExtractionRessources.LignesSelectionnees().size());
    if (TableEleves == nullptr) return 0;
    int32_t n = 0;
    SauverPositionEleves();
    // Mode 2 counts all students, and mode 1 those whose `Marque` is set.
    for (bool b = XiPremier(TableEleves, 1); b; b = XiSuivant(TableEleves, 1))
      if (mode == 2 || TableEleves->Marque != 0) ++n;
    RestaurerPositionEleves();
    return n;
  }
  const uint8_t genre = GenreImprime;
  if (mode == 0) {
    int32_t n = 0;
    for (uint32_t relation : ExtractionRessources.LignesSelectionnees()) {
      const TypeRelationRessources* r = Relation(relation);
      if (r != nullptr && r->GenrePremiere == genre) ++n;
    }
    return n;
  }
  int32_t n = 0;
  PourChaqueRelation(kIndexRelationAffichage, [&](const TypeRelationRessources& r) {
    if (r.GenrePremiere != genre) return true;
    // A relation whose two ends are the same resource stands for that resource itself. The others
    // tie two resources together and count only for a diploma's parts, when these are asked for.
    const bool propre = r.Premiere == r.Seconde;
    const bool partie = AvecComposantes && genre == kGenreClasse && EstPartieImprimee(r.GenreSeconde);
    if (!propre && !partie) return true;
    if (mode == 1 ? (r.Visible != 0 && r.Extraite != 0) : (propre || partie)) ++n;
    return true;
  });
  return n;
}

bool ListeRessourcesAImprimer(std::vector<uint32_t>& liste, uint8_t genre, int32_t& cle, bool tousGenres) {
  // The list may already hold entries from the caller. Duplicates are looked for from this point
  // on, and the result tells whether this call added something, not whether the list is filled.
  const std::size_t avant = liste.size();
  const auto ajouter = [&](uint32_t relation) {
    if (std::find(liste.begin() + static_cast<std::ptrdiff_t>(avant), liste.end(), relation) == liste.end()) liste.push_back(relation);
  };
  if (ElevesAffiches) {
    cle = kIndexRelationVisibleExtraite;
    // With students shown, the selected rows are students, so their diplomas are printed in their
    // place. `ajouter` keeps a diploma shared by several students from being listed twice.
    for (uint32_t eleve : ExtractionRessources.LignesSelectionnees())
      for (uint32_t r : RessourcesDeLEleve(eleve))
        if (GenreDeLaRessource(r) == kGenreClasse) {
          SauverPositionRelationsRessources();
          if (ChercherRelationPropre(r)) ajouter(XiNumeroCourant(TableRelationsRessources));
          RestaurerPositionRelationsRessources();
        }
    return liste.size() > avant;
  }
  if (ChoixRessourcesImpression == 1 || ChoixRessourcesImpression == 2) {
    const bool extraction = ChoixRessourcesImpression == 1;
    cle = extraction ? kIndexRelationVisibleExtraite : kIndexRelationAffichage;
    PourChaqueRelation(cle, [&](const TypeRelationRessources& r) {
      if (r.GenrePremiere != genre) return true;
      const bool propre = r.Premiere == r.Seconde && r.GenreSeconde == genre;
      const bool partie = AvecComposantes && genre == kGenreClasse && EstPartieImprimee(r.GenreSeconde);
      // Both choices want the relation visible; the extraction also wants it extracted. The number
      // taken is that of the current record, which is valid because the walk stands on `r`.
      if ((propre || partie) && r.Visible != 0 && (!extraction || r.Extraite != 0)) ajouter(XiNumeroCourant(TableRelationsRessources));
      return true;
    });
    return liste.size() > avant;
  }
  cle = kIndexRelationVisibleExtraite;
  for (uint32_t relation : ExtractionRessources.LignesSelectionnees()) {
    const TypeRelationRessources* r = Relation(relation);
    if (r == nullptr) continue;
    const int32_t g = r->GenreSeconde;
    // With regrouping, a selected part is replaced by its diploma. If a diploma and two of its
    // options are selected, the first row met adds the diploma and the other two find it in the
    // list already.
    if (RegrouperParties && (g == kGenreClasse || EstPartieImprimee(g))) {
      const uint32_t diplome = g == kGenreClasse ? r->Seconde : PartieDeRattachement(kGenreClasse, kGenreClasse, r->Seconde);
      if (diplome == 0 || RattachementDansEnsemble(diplome, liste)) continue;
      SauverPositionRelationsRessources();
      if (ChercherRelationPropre(diplome)) ajouter(XiNumeroCourant(TableRelationsRessources));
      RestaurerPositionRelationsRessources();
      continue;
    }
    // A tutorial group or an option selected on its own is left out here unless all kinds are
    // wanted.
    if (tousGenres || g == kGenreEnseignant || g == kGenreGroupe || g == kGenreClasse || g == kGenreSalle) ajouter(relation);
  }
  if (!tousGenres) {
    // The extracted relations that follow one of the list in key order and lead to the same
    // resource come with it.
    const std::vector<uint32_t> pris(liste.begin() + static_cast<std::ptrdiff_t>(avant), liste.end());
    for (uint32_t relation : pris) {
      const TypeRelationRessources* r = Relation(relation);
      if (r == nullptr) continue;
      // Read before the table moves, so the loop below compares with the starting record's
      // resource whatever `r` points at by then.
      const uint32_t seconde = r->Seconde;
      SauverPositionRelationsRessources();
      if (XiAllerA(TableRelationsRessources, relation))
        while (XiSuivant(TableRelationsRessources, cle) && TableRelationsRessources->Seconde == seconde)
          if (TableRelationsRessources->Visible != 0 && TableRelationsRessources->Extraite != 0) ajouter(XiNumeroCourant(TableRelationsRessources));
      RestaurerPositionRelationsRessources();
    }
  }
  return liste.size() > avant;
}

bool ListeElevesAImprimer(std::vector<uint32_t>& liste) {
  const std::size_t avant = liste.size();
  // The selection gives its record numbers as they stand; otherwise the table is walked by its
  // index 1, taking all students for choice 2 and the marked ones for any other value.
  if (ChoixRessourcesImpression == 0) {
    for (uint32_t e : ExtractionRessources.LignesSelectionnees()) liste.push_back(e);
    return liste.size() > avant;
  }
  if (TableEleves == nullptr) return false;
  SauverPositionEleves();
  for (bool b = XiPremier(TableEleves, 1); b; b = XiSuivant(TableEleves, 1))
    if (ChoixRessourcesImpression == 2 || TableEleves->Marque != 0) liste.push_back(XiNumeroCourant(TableEleves));
  RestaurerPositionEleves();
  return liste.size() > avant;
}

bool LienRencontreSemaines() {
  if (TableRelationsCours == nullptr || TableCours == nullptr) return false;
  // All three sets must share one week. A link on weeks 1 to 10 printed over 8 to 20 for a course
  // placed in 12 to 30 fails, although 8 to 10 and 12 to 20 each satisfy two of them.
  return !(TableRelationsCours->Semaines & SemainesImprimees & TableCours->SemainesPlacees).EstVide();
}

void AjouterPlacementJour() {
  if (TableCours == nullptr) return;
  const TypeCours& c = *TableCours;
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  // `Place` counts slots from the start of the week, so with 10 slots a day place 25 is day
  // position 2, slot 5. The lower bound of 1 on `parJour` avoids a division by zero.
  const int32_t jour = static_cast<int32_t>(c.Place) / parJour;
  if (jour != JourCollecte || !EtatPlace(c.Etat)) return;
  if (MatiereHorsImpression(c.Matiere) || !LienRencontreSemaines()) return;
  // The printed days are numbered from 1 among the worked days, while `jour` starts at 0, hence
  // the subtraction.
  if (jour < PremierJourImprime - 1 || jour > DernierJourImprime - 1) return;
  TPlacementJour p;
  if (!PlacementDansCreneaux(static_cast<int32_t>(c.Place), static_cast<int32_t>(c.Duree), XiNumeroCourant(TableCours), parJour, p)) return;
  const auto avant = [](const TPlacementJour& a, const TPlacementJour& b) { return std::tie(a.Debut, a.Cours) < std::tie(b.Debut, b.Cours); };
  // The order is kept on insertion, using the start after clipping. A course reached through two
  // resources finds its equal here and is not added again.
  const auto it = std::lower_bound(PlacementsJour.begin(), PlacementsJour.end(), p, avant);
  if (it != PlacementsJour.end() && it->Debut == p.Debut && it->Cours == p.Cours) return;
  PlacementsJour.insert(it, p);
}

void CollecterJour(int32_t jour, int32_t position, int32_t valeur, bool drapeau) {
  (void)valeur;
  (void)drapeau;
  if (!JourOuvre(jour)) return;
  CollecterPlacements(jour, true);
  if (!PlacementsJour.empty()) {
    SauverPointeurCours();
    // Ascending starts matter to the grouping. Spans 0-2 and 4-6 followed by 1-5 would stretch the
    // first group to 0-5 and leave it overlapping the second; taken by start, 1-5 joins the first
    // and 4-6 then follows it in.
    for (const TPlacementJour& p : PlacementsJour) {
      if (TableCours != nullptr) XiAllerA(TableCours, p.Cours);
      AjouterAuGroupe(p, Geometrie.PlacesParSemaine);
    }
    // A holiday mark needs a day without any placement. In a grid it is left out when there is one
    // grid per week and one row per week at once.
    RestaurerPointeurCours();
  } else if (!JoursCompactes && JourToujoursFerie(jour, SemainesImprimees)) {
    if (AffichagePlanning)
      ImprimerFeriePlanning(position);
    else if (!(UneGrilleParSemaine && UneLigneParSemaine))
      ImprimerFerieGrille(jour);
  }
  // Done once all groups are complete, since whether a group is followed by another depends on its
  // final end and on the starts of the others.
  MarquerFinsGroupes(Geometrie.CreneauxParJour, JourneeAvecPauses());
  PlacementsJour.clear();
}

// Both bounds are only widened, so the caller must start them from suitable values. With 10 slots
// a day, a placement at 23 of length 4 gives slot 3 and end 7, the end being exclusive. Placements
// arrive clipped, so the result stays within the slots printed at the time of the call.
void BornesCreneauxJour(int32_t& premierCreneau, int32_t& finCreneau, int32_t jour) {
  if (!JourOuvre(jour)) return;
  CollecterPlacements(jour, false);
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  for (const TPlacementJour& p : PlacementsJour) {
    premierCreneau = std::min(premierCreneau, p.Debut % parJour);
    finCreneau = std::max(finCreneau, p.Debut % parJour + p.Longueur);
  }
  PlacementsJour.clear();
}

bool BornesJoursUtilises(int32_t& premierJour, int32_t& dernierJour, int32_t jour) {
  if (!JourOuvre(jour)) return false;
  CollecterPlacements(jour, false);
  const bool utilise = !PlacementsJour.empty();
  PlacementsJour.clear();
  if (!utilise) return false;
  // These bounds are day numbers 1..7, unlike `PremierJourImprime`, which counts worked days. They
  // stay untouched when the day holds nothing.
  premierJour = std::min(premierJour, jour);
  dernierJour = std::max(dernierJour, jour);
  return true;
}

void BornesSemainesJour(int32_t jour) {
  JourCollecte = PositionJour(jour);
  if (TableCours == nullptr || TableRelationsCours == nullptr) return;
  const auto imprimee = static_cast<uint32_t>(RessourceImprimee);
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  // Course numbers are gathered first and examined afterwards, because the second pass walks the
  // course relations itself and would disturb a walk still running on the same table.
  std::vector<uint32_t> cours;
  PourChaqueCours(imprimee, [&] {
    const TypeCours& c = *TableCours;
    if ((SemainesImprimees & c.SemainesPlacees).EstVide()) return;
    if ((TableRelationsCours->Semaines & SemainesImprimees).EstVide()) return;
    if (static_cast<int32_t>(c.Place) / parJour != JourCollecte) return;
    cours.push_back(XiNumeroCourant(TableCours));
  });
  SauverPointeurCours();
  for (uint32_t numero : cours) {
    if (!XiAllerA(TableCours, numero)) continue;
    // A copy, so that filling the alternations leaves the course record unchanged.
    TypeDomaineHebdomadaire placees = TableCours->SemainesPlacees;
    if (ComblerAlternances) TMethodesDomaine::ComblerAlternances(placees);
    TypeDomaineHebdomadaire a{};
    std::pair<TypeDomaineHebdomadaire*, const TypeDomaineHebdomadaire*> etat{&a, &placees};
    ParcourirRelationsCours(
        numero,
        [](void* d) -> uint8_t {
          auto& etat = *static_cast<std::pair<TypeDomaineHebdomadaire*, const TypeDomaineHebdomadaire*>*>(d);
          if ((TableRelationsCours->Semaines & SemainesImprimees).EstVide()) return 0;
          const TypeDomaineHebdomadaire l = TableRelationsCours->Semaines;
          TypeDomaineHebdomadaire& acc = *etat.first;
          if (acc.EstVide() && TableRelationsCours->Ressource != static_cast<uint32_t>(RessourceImprimee)) acc = l;
          TypeDomaineHebdomadaire lien = SemainesDuLien(l);
          if (ComblerAlternances) TMethodesDomaine::ComblerAlternances(lien);
          acc = l & acc & SemainesImprimees & *etat.second & lien;
          return 0;
        },
        &etat);
    while (!a.EstVide()) {
      int premiere = 0, derniere = 0;
      TMethodesDomaine::BornesPremierePeriode(a, premiere, derniere);
      // Taking the run out of the set is what brings the loop to its end.
      TMethodesDomaine::ExclureSemaines(premiere, derniere, a);
      SemainesTrouvees = true;
      // A bound moves only to a week inside the present range, so the range can only shrink. From
      // 1..52, runs 5-12 and 20-30 give 5..12, the second run lying outside by then; a later run
      // 8-40 gives 8..12.
      if (premiere >= SemaineDebutCommune && premiere <= SemaineFinCommune) SemaineDebutCommune = premiere;
      if (derniere >= SemaineDebutCommune && derniere <= SemaineFinCommune) SemaineFinCommune = derniere;
    }
  }
  RestaurerPointeurCours();
}

void BornesSemainesJours() {
  for (int32_t jour = 1; jour <= 7; ++jour) {
    if (!JourOuvre(jour)) continue;
    // Brought to the numbering from 1 used by the printed day range, which `BornesSemainesSemaine`
    // does not consult.
    const int32_t position = PositionJour(jour) + 1;
    if (position >= PremierJourImprime && position <= DernierJourImprime) BornesSemainesJour(jour);
  }
}

void BornesSemainesSemaine() {
  for (int32_t jour = 1; jour <= 7; ++jour)
    if (JourOuvre(jour)) BornesSemainesJour(jour);
}

bool RessourceDansSelection(uint32_t ressource) {
  for (uint32_t relation : ExtractionRessources.LignesSelectionnees()) {
    const TypeRelationRessources* r = Relation(relation);
    if (r != nullptr && r->Seconde == ressource) return true;
  }
  return false;
}

// The first match in the order of the index wins. The resource's relation to itself is passed
// over, and the kind is checked twice: on the relation with `genreRelation` and on the resource
// found with `genre`.
uint32_t PartieDeRattachement(uint8_t genre, uint8_t genreRelation, uint32_t ressource) {
  uint32_t trouvee = 0;
  PourChaqueRelation(kIndexRelationMontante, [&](const TypeRelationRessources& r) {
    if (r.Seconde != ressource || r.Premiere == ressource || r.GenrePremiere != genreRelation) return true;
    if (GenreDeLaRessource(r.Premiere) != genre) return true;
    trouvee = r.Premiere;
    return false;
  });
  return trouvee;
}

bool RattachementDansEnsemble(uint32_t ressource, const std::vector<uint32_t>& relations) {
  return std::any_of(relations.begin(), relations.end(), [&](uint32_t relation) {
    const TypeRelationRessources* r = Relation(relation);
    return r != nullptr && r->Seconde == ressource;
  });
}

}  // namespace velcor::rapports::ancien
