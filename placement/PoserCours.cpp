#include "placement/PoserCours.h"

#include <algorithm>

#include "courses/CommandesCours.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/Deplacements.h"
#include "courses/FractionnementCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/BitsSemaines.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/ContributionsRessources.h"
#include "placement/CoursARecalculer.h"
#include "placement/ScoreCours.h"
#include "placement/ScoresMemorises.h"
#include "placement/ValPlaces.h"

EnvironnementPoseHooks EnvironnementPose;

namespace {

using DP = TypeDomaineHebdomadaire;

int32_t NombrePose(const DP& d) { return TMethodesDomaine::NombreSemaines(d); }
DP Verrouillees() { return ParametresDeLaBase().DomaineVerrouillage(); }
bool EtatFixe(uint8_t etat) { return ((EtatsFixes >> etat) & 1) != 0; }

void EcrireCoursCourant() {
  XiModifier(TableCours);
  NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
}

// Compaction suspended for a scope, also when the scope is left early.
struct SansCompactage {
  SansCompactage() { SuspendreCompactage(); }
  ~SansCompactage() { ReprendreCompactage(); }
};

// The resources of the current course on the weeks, and for each the resources linked to it.
struct RessourceDuCours {
  uint32_t Ressource;
  bool GroupeDeSalles;
};
// The resources of the current course's links that meet the weeks, in the links' course order, each
// read where it is stored: the walk of the course's resources made each link, its course and its
// resource current (a resource's record is some 600 bytes) and put them back, for a number each. The
// walk leaves out only repeated links to a room group, which the list below keeps once anyway.
void RessourcesDirectes(const DP& semaines, std::vector<uint32_t>& directes) {
  const uint32_t cours = TableCours != nullptr ? XiNumeroCourant(TableCours) : 0;
  if (TableRelationsCours == nullptr || TableRessources == nullptr || cours == 0 || semaines.EstVide()) return;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
    const uint32_t r = TableRelationsCours->Ressource;
    if (!(TableRelationsCours->Semaines & semaines).EstVide() && XiEnregistrement(TableRessources, r) != nullptr)
      directes.push_back(r);
  }
  RestaurerPointeurRelations();
}

std::vector<RessourceDuCours> RessourcesEtLiees(const DP& semaines) {
  std::vector<uint32_t> directes;
  RessourcesDirectes(semaines, directes);
  std::vector<RessourceDuCours> v;
  auto ajouter = [&](uint32_t r) {
    for (const RessourceDuCours& x : v)
      if (x.Ressource == r) return;
    v.push_back({r, EstGroupeDeSallesDe(r)});
  };
  for (uint32_t r : directes) {
    ajouter(r);
    std::pair<uint32_t, std::vector<uint32_t>> d{r, {}};
    SauverPositionRessources();
    if (XiAllerA(TableRessources, r))
      ParcourirRelationsDeLaRessource(
          [](void* p) {
            auto& x = *static_cast<std::pair<uint32_t, std::vector<uint32_t>>*>(p);
            const uint32_t autre = TableRelationsRessources->Premiere == x.first ? TableRelationsRessources->Seconde
                                                                                  : TableRelationsRessources->Premiere;
            if (autre != x.first) x.second.push_back(autre);
            return false;
          },
          &d, false);
    RestaurerPositionRessources();
    for (uint32_t l : d.second) ajouter(l);
  }
  return v;
}

// The courses of a resource meeting the weeks, with their link's weeks.
struct CoursLie {
  uint32_t Cours;
  DP Presence;
};
std::vector<CoursLie> CoursDe(uint32_t ressource, const DP& semaines) {
  std::vector<CoursLie> v;
  if (semaines.EstVide()) return v;
  // During a run, from the evaluation's kept walk of the resource while the link table is the one it
  // walked (see MarquerCoursVoisins): the walk's links in the same order, each course's weeks read
  // where they are stored.
  if (PlacementEnCours())
    if (const OccupantsRessource& k = OccupantsGardes(ressource);
        k.Valide && k.Utilisable && k.VersionLiens == XiVersion(TableRelationsCours)) {
      for (const OccupantGarde& g : k.Entrees) {
        const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, g.Cours));
        if (c != nullptr && !(g.SemainesLien & semaines & c->DomaineSemaines).EstVide())
          v.push_back({g.Cours, g.SemainesLien});
      }
      return v;
    }
  SauverPositionRessources();
  SauverPointeurCours();
  SauverPointeurRelations();
  if (XiAllerA(TableRessources, ressource))
    ParcourirCoursRessourceCouranteIntacte(
        [](void* p) {
          static_cast<std::vector<CoursLie>*>(p)->push_back({XiNumeroCourant(TableCours), TableRelationsCours->Semaines});
          return false;
        },
        &v, true, semaines, false);
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
  RestaurerPositionRessources();
  return v;
}

void AjouterDeplaces(const EnsembleCardinaux& deplaces, TResultPoserCoursCourant* resultat) {
  if (resultat == nullptr) return;
  for (int32_t i = 0; i < deplaces.Nombre; ++i)
    if (std::find(resultat->Deplaces.begin(), resultat->Deplaces.end(), deplaces.Valeurs[i]) == resultat->Deplaces.end())
      resultat->Deplaces.push_back(deplaces.Valeurs[i]);
}

// Compacts the current course (or another, the cursor kept on the current one).
void CompacterNumero(uint32_t cours) {
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours)) CompacterCoursCourant(false, false);
  RestaurerPointeurCours();
}

// Splits the current course so that the weeks form a course of their own; the first course produced
// becomes current.
bool Scinder(const DP& semaines, int32_t n, uint32_t& premier, uint32_t& second) {
  uint32_t produits[2] = {0, 0};
  if (!FractionnerCoursSurSemaines(semaines, n, produits) || produits[0] == 0) return false;
  premier = produits[0];
  second = produits[1];
  return XiAllerA(TableCours, premier);
}

}  // namespace

bool DeplacerCoursGenants(int32_t place, int32_t duree, const DP& semaines, EnsembleCardinaux& deplaces,
                          bool joursFeriesAutorises) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  const uint32_t cours = XiNumeroCourant(TableCours);
  const DP verrouillees = Verrouillees();
  bool reponse = true;
  for (const RessourceDuCours& r : RessourcesEtLiees(semaines)) {
    if (r.GroupeDeSalles) continue;
    for (const CoursLie& l : CoursDe(r.Ressource, semaines)) {
      // Read where it is stored: only a course displaced is made current.
      const auto* lu = static_cast<const TypeCours*>(XiEnregistrement(TableCours, l.Cours));
      if (lu == nullptr) continue;
      const TypeCours& o = *lu;
      const auto debut = static_cast<int32_t>(o.Place), fin = debut + static_cast<int32_t>(o.Duree);
      if (o.Genre == kGenreCoursEntier || !EtatPlace(o.Etat) || fin <= place || debut >= place + duree ||
          l.Cours == cours)
        continue;
      const DP communes = o.SemainesPlacees & semaines & l.Presence;
      if (communes.EstVide()) continue;
      if (!(communes & verrouillees).EstVide() ||
          (o.Etat == kEtatVerrouille && (PlacementEnCours() || EtatFixe(kEtatVerrouille)))) {
        reponse = false;
        break;
      }
      XiAllerA(TableCours, l.Cours);
      LibererCoursDeplace(cours, communes, joursFeriesAutorises, deplaces);
    }
    if (!reponse) break;
  }
  XiAllerA(TableCours, cours);
  return reponse;
}

void LibererCoursDeplace(uint32_t placant, const DP& semaines, bool joursFeriesAutorises, EnsembleCardinaux& deplaces) {
  const uint32_t o = XiNumeroCourant(TableCours);
  if (PlacementEnCours()) {
    NoterDeplacementEntreCours(placant, o);
    XiAllerA(TableCours, o);
  }
  EnvironnementPose.RafraichirCoursDansGrilles(o);
  DP s = semaines;
  if (TableCours->StatutPlace == 0) s = TableCours->SemainesPlacees - Verrouillees();
  const uint8_t extraction = PlacementEnCours() ? 1 : TableCours->DansPeriode;
  PoserCoursCourant(kEtatAPlacer, extraction, Geometrie.PlacesParSemaine, s, joursFeriesAutorises, nullptr, false);
  XiAllerA(TableCours, o);
  EnsembleAjouter(o, deplaces);
  if (PlacementEnCours()) {
    SauverPointeurCours();
    const int32_t idPlacant = XiAllerA(TableCours, placant) ? TableCours->Identifiant : 0;
    RestaurerPointeurCours();
    EnregistrerDeplacementCoursCourant(static_cast<uint32_t>(idPlacant));
  } else if (o != placant) {
    TableCours->Marques |= kMarqueDeplace | kMarqueDeloge;
  }
  EcrireCoursCourant();
  if (TableCours->Genre == kGenreFraction)
    if (const uint32_t entier = CoursEntierDe(o); entier != 0) EnvironnementPose.RafraichirCoursDansGrilles(entier);
}

void MarquerCoursVoisins(const DP& semaines) {
  if (!PlacementEnCours() || TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const uint32_t cours = XiNumeroCourant(TableCours);
  // The neighbours are read where they are stored, and those the set lacks joined to it in one merge
  // (inserted one by one, each moved the set's tail), or left to wait for it during a run's placing.
  static std::vector<uint32_t> nouveaux;
  nouveaux.clear();
  // The links met whose course the set lacks (nor waits to join it), with their weeks. About half the
  // neighbours met are marked already (a course's resources share their courses with those of the
  // courses placed before it): that is asked first, and only the others' records are read.
  // The link's weeks are kept as a word: a set of 7 bytes put beside the number is copied out of the
  // two overlapping writes that made it, which the processor cannot forward (a wait at every link).
  struct Candidat {
    uint32_t Cours;
    uint64_t SemainesLien;
  };
  static std::vector<Candidat> candidats;
  candidats.clear();
  auto voisin = [&](uint32_t numero, uint64_t semainesLien) {
    if (!CoursMarquePourRecalcul(numero)) candidats.push_back({numero, semainesLien});
  };
  for (const RessourceDuCours& r : RessourcesEtLiees(semaines)) {
    const auto* ressource = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, r.Ressource));
    if (ressource == nullptr || ressource->Genre == kGenreGroupe || semaines.EstVide()) continue;
    // The evaluation's kept walk of the resource lists its links in the link table's resource order
    // (each link's course and weeks), good while the link table is the one it walked.
    if (const OccupantsRessource& k = OccupantsGardes(r.Ressource);
        k.Valide && k.Utilisable && k.VersionLiens == XiVersion(TableRelationsCours)) {
      for (const OccupantGarde& g : k.Entrees) voisin(g.Cours, bits_semaines::Brut(g.SemainesLien));
      continue;
    }
    // Otherwise the resource's links in that order, without making each course current.
    SauverPointeurRelations();
    *TableRelationsCours = TypeRelationCours{};
    TableRelationsCours->Ressource = r.Ressource;
    XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
    for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Ressource == r.Ressource;
         b = XiSuivant(TableRelationsCours, kIndexRelationRessourceCours)) {
      voisin(TableRelationsCours->Cours, bits_semaines::Brut(TableRelationsCours->Semaines));
    }
    RestaurerPointeurRelations();
  }
  // The course of a link whose weeks and the course's own meet the weeks, read where it is stored
  // (nothing has changed a table since the links were met). The records lie apart in a large table:
  // each is asked for some links ahead of its reading, so that their reads overlap.
  constexpr size_t kAvance = 8;
  auto demander = [](uint32_t n) {
    if (const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, n)); c != nullptr) {
      __builtin_prefetch(&c->Genre);
      __builtin_prefetch(&c->Visible);
    }
  };
  for (size_t i = 0; i < candidats.size() && i < kAvance; ++i) demander(candidats[i].Cours);
  const uint64_t motSemaines = bits_semaines::Mot(semaines);
  for (size_t i = 0; i < candidats.size(); ++i) {
    if (i + kAvance < candidats.size()) demander(candidats[i + kAvance].Cours);
    const uint32_t numero = candidats[i].Cours;
    const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, numero));
    if (c == nullptr || (candidats[i].SemainesLien & motSemaines & bits_semaines::Brut(c->DomaineSemaines)) == 0 ||
        c->DansPeriode == 0 ||
        c->DansExtraction == 0 || c->Visible == 0 || c->Genre == kGenreFraction)
      continue;
    nouveaux.push_back(numero);
  }
  MarquerPourRecalcul(nouveaux.data(), static_cast<int32_t>(nouveaux.size()));
  XiAllerA(TableCours, cours);
}

bool PoserCoursCourant(uint8_t etat, uint8_t dansExtraction, int32_t place, const DP& semainesDonnees,
                       bool joursFeriesAutorises, TResultPoserCoursCourant* resultat, bool deplacer) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  uint32_t c = XiNumeroCourant(TableCours);
  // The courses touched, the course and its whole course's fractions as they were and as they end,
  // change the scorings a run keeps for the courses of their resources. Until the outermost change
  // writes a table, an evaluation finds the parts as they stood before it opened.
  struct Changement {
    const uint32_t& Cours;
    const bool Premier = !ChangementPlacementOuvert();
    explicit Changement(const uint32_t& cours) : Cours(cours) {
      OuvrirChangementPlacement();
      NoterCoursTouche(Cours);
      if (Premier) ModificationsOuvertureChangement = XiCompteurModifications();
    }
    ~Changement() {
      if (Premier) ModificationsOuvertureChangement = ~uint64_t{0};
      NoterCoursTouche(Cours);
      FermerChangementPlacement();
    }
  } changement(c);
  XiAllerA(TableCours, c);
  int32_t mode = (EtatPlace(etat) ? 1 : 0) + (EtatPlace(TableCours->Etat) ? 2 : 0);
  if (mode == 0 && TableCours->Genre == kGenreCoursEntier) mode = 2;
  const bool placer = mode == 1 || mode == 3;
  DP semaines = semainesDonnees;
  if (placer && NombrePose(semaines) > static_cast<int32_t>(TableCours->NombreSemaines)) {
    DP premieres;
    TMethodesDomaine::PremieresSemaines(semaines, static_cast<int>(TableCours->NombreSemaines), premieres);
    semaines = premieres;
  }
  DP anciennes = TableCours->SemainesPlacees;
  DP nouvellesPlacees{};
  bool avecPlacees = false;
  EnsembleCardinaux deplaces;
  EnsembleInitialiser(deplaces);
  struct Liberation {
    EnsembleCardinaux& e;
    ~Liberation() { EnsembleLiberer(e); }
  } liberation{deplaces};

  if (mode == 0) {
    if (TableCours->Etat == etat) return false;
  } else {
    semaines &= mode == 2 ? TableCours->SemainesPlacees : TableCours->DomaineSemaines;
    if (semaines.EstVide()) return false;

    if (TableCours->Genre == kGenreCoursEntier) {
      const DP calcul = TableCours->DomaineSemaines & SemainesDeCalcul();
      for (uint32_t f : FractionsDuCours(c)) {
        if (!XiAllerA(TableCours, f) || !EtatPlace(TableCours->Etat) || (TableCours->SemainesPlacees & calcul).EstVide())
          continue;
        if (TableCours->Etat == kEtatVerrouille && (PlacementEnCours() || EtatFixe(kEtatVerrouille))) continue;
        PoserCoursCourant(kEtatAPlacer, dansExtraction, Geometrie.PlacesParSemaine, TableCours->DomaineSemaines & calcul,
                          joursFeriesAutorises, nullptr, false);
      }
      if (!XiAllerA(TableCours, c)) return false;
      CompacterCoursCourant(false, false);
      if (XiNumeroCourant(TableCours) == 0 || !XiAllerA(TableCours, XiNumeroCourant(TableCours))) return false;
      c = XiNumeroCourant(TableCours);
      std::vector<uint32_t> libres;
      for (uint32_t f : FractionsDuCours(c))
        if (XiAllerA(TableCours, f) && !EtatPlace(TableCours->Etat) && !(TableCours->DomaineSemaines & semaines).EstVide())
          libres.push_back(f);
      XiAllerA(TableCours, c);
      if (libres.empty()) return false;
      if (libres.size() > 1) {
        // Every fraction is placed in turn; the answer says whether all of them were.
        DP aDonner = semaines;
        bool tous = true;
        for (uint32_t f : libres) {
          if (!XiAllerA(TableCours, f)) continue;
          DP s;
          if (TableCours->Mobile != 0) {
            if (aDonner.EstVide()) break;
            TMethodesDomaine::PremieresSemaines(aDonner, static_cast<int>(TableCours->NombreSemaines), s);
            aDonner -= s;
          } else {
            s = semaines & TableCours->SemainesPlacees;
          }
          TResultPoserCoursCourant r;
          tous = PoserCoursCourant(etat, dansExtraction, place, s, joursFeriesAutorises, &r, deplacer) && tous;
          if (resultat != nullptr)
            resultat->Deplaces.insert(resultat->Deplaces.end(), r.Deplaces.begin(), r.Deplaces.end());
        }
        XiAllerA(TableCours, c);
        return tous;
      }
      c = libres.front();
      XiAllerA(TableCours, c);
      anciennes = TableCours->SemainesPlacees;
      mode = (EtatPlace(etat) ? 1 : 0) + (EtatPlace(TableCours->Etat) ? 2 : 0);
    }

    anciennes = TableCours->SemainesPlacees;
    SansCompactage sansCompactage;
    if (mode == 1 || mode == 3) {
      const bool conflitAvant =
          deplacer || (ValeursPlaces != nullptr && place >= 0 && place < ValeursPlaces->NombrePlaces() &&
                       !(semaines & ValeursPlaces->SemainesRefusees(place)).EstVide());
      if (DernierCoursEvalue != c || ValeursPlaces == nullptr) {
        CalculerScoreCoursEtFils(joursFeriesAutorises);
        XiAllerA(TableCours, c);
      }
      const DP conflit = ValeursPlaces != nullptr && place >= 0 && place < ValeursPlaces->NombrePlaces()
                             ? semaines & ValeursPlaces->SemainesRefusees(place)
                             : semaines;
      if (!conflit.EstVide()) {
        if (!conflitAvant) return false;
        const bool libere = DeplacerCoursGenants(place, static_cast<int32_t>(TableCours->Duree), conflit, deplaces,
                                                 joursFeriesAutorises);
        AjouterDeplaces(deplaces, resultat);
        XiAllerA(TableCours, c);
        if (!libere) return false;
      }
    }

    DP w = semaines;
    int32_t n = NombrePose(w);
    if (mode == 3 && TableCours->Mobile != 0) {
      const DP f = PlacementEnCours() ? TableCours->DomaineSemaines - Verrouillees()
                                      : TableCours->DomaineSemaines & SemainesDeCalcul();
      const DP placees = TableCours->SemainesPlacees;
      const int32_t k = NombrePose(semaines) - NombrePose(semaines & placees);
      DP premieres;
      TMethodesDomaine::PremieresSemaines(f & (placees - semaines), k, premieres);
      w = semaines | (f - placees) | premieres;
      n = NombrePose(w & placees);
    }
    if (n > 0) {
      uint32_t premier = 0, second = 0;
      if (Scinder(w, n, premier, second)) {
        c = XiNumeroCourant(TableCours);
        if (resultat != nullptr) {
          resultat->Premier = premier;
          resultat->Second = second;
        }
        anciennes = TableCours->SemainesPlacees;
      }
    }
    nouvellesPlacees = mode == 2 && TableCours->Mobile != 0 ? kDomaineVide : semaines;
    avecPlacees = true;
  }

  // Write the state and place.
  XiAllerA(TableCours, c);
  const uint8_t ancienEtat = TableCours->Etat;
  if (avecPlacees) TableCours->SemainesPlacees = nouvellesPlacees;
  TableCours->Etat = etat;
  TableCours->Place = static_cast<uint32_t>(place);
  TableCours->CauseEchec = 0;
  EcrireCoursCourant();
  CalculerDansPeriodeCoursCourant();
  EnvironnementPose.CalculerClesTriCoursCourant();
  XiModifier(TableCours);
  EnvironnementPose.MettreAJourCompteurs(ancienEtat, anciennes);
  EnvironnementPose.ModifierExtractionCoursCourant(dansExtraction);
  XiAllerA(TableCours, c);
  // A fraction leaving or reaching an unplaced state changes its whole course's state.
  if (TableCours->Genre == kGenreFraction && !(EtatPlace(ancienEtat) && EtatPlace(etat))) {
    if (const uint32_t entier = CoursEntierDe(c); entier != 0) {
      SauverPointeurCours();
      if (XiAllerA(TableCours, entier)) EtatCoursEntierDepuisFractions();
      RestaurerPointeurCours();
    }
  }
  const bool deplace = TableCours->PlacePrecedente != static_cast<uint32_t>(place) ||
                       (EtatPlace(TableCours->Etat) && TableCours->SemainesPlacees != anciennes);
  if (deplace) {
    TableCours->Marques |= kMarqueDeplace;
  } else {
    TableCours->Marques &= static_cast<uint8_t>(~kMarqueDeplace);
  }
  EcrireCoursCourant();

  if (mode != 0) {
    if (TableCours->Genre == kGenreFraction && TableCours->Mobile != 0 && TableCours->StatutPlace != 2)
      CompacterNumero(c);
    XiAllerA(TableCours, c);
    MarquerCoursVoisins(semaines);
  }
  XiAllerA(TableCours, c);
  CompacterCoursCourant(false, false);
  EnsembleRetirer(c, deplaces);
  for (int32_t i = 0; i < deplaces.Nombre; ++i) CompacterNumero(deplaces.Valeurs[i]);
  AjouterDeplaces(deplaces, resultat);
  if (resultat != nullptr) resultat->Deplaces.erase(std::remove(resultat->Deplaces.begin(), resultat->Deplaces.end(), c),
                                                    resultat->Deplaces.end());
  XiAllerA(TableCours, c);
  return true;
}
