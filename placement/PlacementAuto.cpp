#include "placement/PlacementAuto.h"

#include <climits>
#include <optional>
#include <vector>

#include "courses/Cours.h"
#include "courses/Deplacements.h"
#include "data/base/Commandes.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Association.h"
#include "foundation/Noyau.h"
#include "foundation/Xi.h"
#include "placement/AmeliorationPlacement.h"
#include "placement/CauseEchec.h"
#include "placement/Contraintes.h"
#include "placement/CoursARecalculer.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/Precharger.h"
#include "placement/Resoluteur.h"
#include "placement/ScoreCours.h"
#include "placement/ScoresMemorises.h"
#include "placement/ValPlaces.h"

CrochetsCalcul EnvironnementCalcul;
bool ArretDemande = false;
bool CalculInterrompu = false;
bool CalculEnCours = false;
bool MiseAJourFenetre = false;
uint32_t CoursEnPlacement = 0;
BilanCalcul BilanDernierCalcul;

namespace {

using DP = TypeDomaineHebdomadaire;

constexpr uint32_t kCommandePlacementAutomatique = 0x80191000;
constexpr int32_t kScoreMinimum = INT32_MIN + 1;

int32_t NombreSemainesRun(const DP& d) { return TMethodesDomaine::NombreSemaines(d); }
DP VerrouilleesRun() { return ParametresDeLaBase().DomaineVerrouillage(); }
DP SemainesHorsVerrouillees() { return kDomaineComplet - VerrouilleesRun(); }
bool JoursFeriesRun() { return OptionsPlacementCalcul.JoursFeriesAutorises; }
int32_t PlacesSemaineRun() { return Geometrie.PlacesParSemaine; }

void EcrireCoursRun() {
  XiModifier(TableCours);
  NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
}

bool EstCoursAPlacer(const TypeCours& c) {
  return c.Visible != 0 && c.DansPeriode != 0 && c.DansExtraction != 0 && c.Etat == kEtatAPlacer &&
         c.Genre != kGenreCoursEntier && c.Duree != 0 && c.NombreSemaines != 0;
}

// Positions the course table on the first course to place of sort order 1, passing over the courses
// that can take no week; false when none is left (the course reached is then not one to place).
bool PremierCoursAPlacer() {
  TableCours->Visible = TableCours->DansPeriode = TableCours->DansExtraction = 1;
  TableCours->Etat = kEtatAPlacer;
  TableCours->Genre = kGenreFraction;
  TableCours->ScoreOrdre = kScoreMinimum;
  XiChercher(TableCours, kIndexCoursEtat);  // answers the rank; the status tells whether a record was found
  const int32_t statut = StatutXi;
  if (statut != XiTrouve && statut != XiTrouveDifferent) return false;
  const DP verrouillees = VerrouilleesRun();
  for (;;) {
    const TypeCours& c = *TableCours;
    if (c.NombreSemaines != 0 && c.Duree != 0 && !(c.DomaineSemaines - verrouillees).EstVide()) break;
    if (!XiSuivant(TableCours, kIndexCoursEtat)) return false;
  }
  return EstCoursAPlacer(*TableCours);
}

// Step 8.1: a stop request asks whether to interrupt. True when the run must end.
bool TraiterArret() {
  TraiterMessages();
  if (ArretDemande) {
    if (EnvironnementCalcul.ConfirmerInterruption()) CalculInterrompu = true;
  }
  ArretDemande = false;
  return CalculInterrompu;
}

bool ProgressionInterruptible(int32_t) { return !TraiterArret(); }

// Re-scores the courses to re-score (with every course that takes part: `tous`) with the collection
// of misplaced courses on.
void RecalculerAvecCollecte(bool tous) {
  CollecterCoursAReclasser = true;
  auto* precedente = ProgressionRecalcul;
  ProgressionRecalcul = ProgressionInterruptible;
  if (tous)
    RecalculerCoursAPlacer(CoursARecalculer, true);
  else
    RecalculerCoursMarques(CoursARecalculer, true);
  ProgressionRecalcul = precedente;
  CollecterCoursAReclasser = false;
}

bool FenetreRun() { return MiseAJourFenetre; }

void ActualiserFenetre() {
  if (FenetreRun()) EnvironnementCalcul.ActualiserCompteurs();
}

// Gives the resources of each course of the association the weeks the run gave it.
void EtendreSemainesRessources(const TAssociationCardinalDomaine& association) {
  association.Trouver([](const uint32_t& cours, const DP& semaines) {
    const uint32_t entier = CoursEntierDe(cours);
    if (!XiAllerA(TableCours, entier != 0 ? entier : cours)) return false;
    struct Donnee {
      DP Semaines;
    } d{semaines};
    ParcourirRessourcesCoursCourant(
        [](void* p) {
          SauverPositionRessources();
          ParcourirRessourceEtLiees(
              true, false,
              [](void* q) {
                EnvironnementCalcul.AjouterSemainesRessource(XiNumeroCourant(TableRessources),
                                                             static_cast<Donnee*>(q)->Semaines);
                return false;
              },
              p);
          RestaurerPositionRessources();
          return false;
        },
        &d, false, kDomaineComplet, false);
    return false;
  });
}

// The courses the run leaves failed without a definite cause name the resources whose courses hold
// the places left to them, so that the planner sees what to move.
void NommerCausesEchecs() {
  std::vector<uint32_t> echecs;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    const TypeCours& c = *TableCours;
    if (c.Etat == kEtatEchec && c.Genre != kGenreCoursEntier && c.Visible != 0 && c.DansExtraction != 0 &&
        (c.CauseEchec == 0 || c.CauseEchec == kCauseEchecPlacesOccupees))
      echecs.push_back(XiNumeroCourant(TableCours));
  }
  for (uint32_t n : echecs)
    if (XiAllerA(TableCours, n)) NommerPlacesOccupees();
}

}  // namespace

namespace {

DP SemainesDuCoursDe(const TypeCours& c, const DP& semainesRun) {
  if (c.StatutPlace != 0 || OptionsPlacementCalcul.TraiterFixesSurFiltre) return semainesRun;
  return SemainesHorsVerrouillees();
}

}  // namespace

DP SemainesDuCours(const DP& semainesRun) { return SemainesDuCoursDe(*TableCours, semainesRun); }

namespace {

// The two rules of the fixed courses on the working weeks, for the weeks `t` kept.
bool RegleFixesSurFiltre(const TypeCours& c, const DP& t) {
  const DP calcul = SemainesDeCalcul();
  if (c.Mobile == 0) return t == (c.DomaineSemaines & calcul);
  return NombreSemainesRun(c.DomaineSemaines - calcul) >= static_cast<int32_t>(c.NombreSemaines) - NombreSemainesRun(t);
}

}  // namespace

bool CoursPlacable() {
  const TypeCours& c = *TableCours;
  if (c.SemainesMeilleurePlace.EstVide()) return false;
  if (c.MeilleureValeur != kMeilleureValeurAucune || c.StatutPlace != 0) return true;
  return OptionsPlacementCalcul.TraiterFixesSurFiltre && RegleFixesSurFiltre(c, c.SemainesMeilleurePlace);
}

bool PlaceAcceptable(const TValPlaces& valeurs, int32_t place) {
  const TypeCours& c = *TableCours;
  const DP t = valeurs.SemainesRetenues(place);
  if (t.EstVide()) return false;
  if (c.StatutPlace != 0 || (c.DomaineSemaines - t).EstVide()) return true;
  return OptionsPlacementCalcul.TraiterFixesSurFiltre && RegleFixesSurFiltre(c, t);
}

void ReinitialiserCoursEnEchec() {
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) numeros.push_back(XiNumeroCourant(TableCours));
  for (uint32_t n : numeros) {
    if (!XiAllerA(TableCours, n)) continue;
    if (TableCours->Etat != kEtatEchec && TableCours->CauseEchec == 0) continue;
    if (TableCours->Etat == kEtatEchec) TableCours->Etat = kEtatAPlacer;
    TableCours->CauseEchec = 0;
    EcrireCoursRun();
  }
  RestaurerPointeurCours();
}

int32_t CompterAvantReclassement() {
  SauverPointeurCours();
  int32_t n = 0;
  if (PremierCoursAPlacer()) {
    if (TableCours->ScoreOrdre >= 0) {
      n = 100;
    } else {
      do {
        if (!EstCoursAPlacer(*TableCours) || TableCours->ScoreOrdre > 0) break;
        ++n;
      } while (n < 100 && XiSuivant(TableCours, kIndexCoursEtat));
    }
  }
  RestaurerPointeurCours();
  return n;
}

void ReclasserCours(const DP& semainesRun) {
  while (!CoursAReclasser.empty()) {
    if (TraiterArret()) return;
    // Nothing is collected while the lot is reclassified (the set is emptied after it all the same):
    // the lot is taken, not copied, and the set takes the room of the lot before.
    static EnsembleCoursAReclasser lot;
    lot.clear();
    lot.swap(CoursAReclasser);
    const DP sauvees = SemainesCalcul;
    bool deplace = false;
    // A course of the lot whose kept scoring still holds gives it back with the two values the choice
    // reads; its place values are made only when it moves (the move reads them) or when it is the last
    // one scored, so that the place values left behind are those an evaluation of each would leave.
    uint32_t dernierRepris = 0;
    DP semainesDernierRepris{};
    // The lot's records and kept scorings lie apart: each course's are asked for some courses ahead
    // of its turn, so that their reads overlap.
    constexpr size_t kAvance = 4;
    const auto numeros = lot.begin();
    const size_t taille = lot.size();
    auto demander = [&](size_t i) {
      if (i >= taille) return;
      PrechargerScoreGarde(numeros[i]);
      if (const void* c = XiEnregistrement(TableCours, numeros[i]); c != nullptr) PrechargerOctets(c, sizeof(TypeCours));
    };
    for (size_t i = 0; i < kAvance; ++i) demander(i);
    for (size_t i = 0; i < taille; ++i) {
      const uint32_t cours = numeros[i];
      demander(i + kAvance);
      // Most courses of the lot give back their kept scoring and stay where they are: their records
      // are read where they are stored, and a course is made current only to be evaluated or moved.
      // The cursor ends where it did when each was made current: a course given back and left where
      // it is, when it comes last, is made current again by its evaluation after the lot.
      const auto* lu = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
      if (lu == nullptr) {
        XiAllerA(TableCours, cours);
        continue;
      }
      SemainesCalcul = SemainesDuCoursDe(*lu, semainesRun);
      RepriseScoresPermise = ScoresMemorisesActifs();
      const ResultatScore* repris = ReprendreScoreCours(cours, SemainesDeCalcul(), JoursFeriesRun());
      RepriseScoresPermise = false;
      if (repris != nullptr) {
        dernierRepris = cours;
        semainesDernierRepris = SemainesCalcul;
        lu = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
      } else {
        XiAllerA(TableCours, cours);
        CalculerScoreCoursEtFils(JoursFeriesRun());
        dernierRepris = 0;
        lu = XiAllerA(TableCours, cours) ? TableCours : nullptr;
      }
      if (lu == nullptr) continue;
      const TypeCours& c = *lu;
      const bool meilleure = c.MeilleurePlace < static_cast<uint32_t>(PlacesSemaineRun());
      if (meilleure && c.MeilleurePlace >= c.Place && !c.SemainesMeilleurePlace.EstVide() &&
          TMethodesDomaine::EnEntier64(c.SemainesMeilleurePlace) <= TMethodesDomaine::EnEntier64(c.SemainesPlacees) &&
          c.Place < static_cast<uint32_t>(PlacesSemaineRun()) &&
          (repris != nullptr ? repris->ValeurPlace < repris->ValeurMeilleurePlace
                             : ValeursPlaces != nullptr && ValeursPlaces->ValeurPlace(static_cast<int32_t>(c.Place)) <
                                                               ValeursPlaces->ValeurPlace(static_cast<int32_t>(c.MeilleurePlace)))) {
        // The best place as the record held it before the course is evaluated again.
        const uint32_t meilleurePlace = c.MeilleurePlace;
        const DP semainesMeilleurePlace = c.SemainesMeilleurePlace;
        if (repris != nullptr) {
          XiAllerA(TableCours, cours);
          CalculerScoreCoursEtFils(JoursFeriesRun());
          dernierRepris = 0;
          XiAllerA(TableCours, cours);
        }
        if (PoserCoursCourant(kEtatPlace, 1, static_cast<int32_t>(meilleurePlace), semainesMeilleurePlace,
                              JoursFeriesRun(), nullptr, false)) {
          ++BilanDernierCalcul.Reclasses;
          deplace = true;
        }
      }
      SemainesCalcul = sauvees;
    }
    if (dernierRepris != 0 && XiAllerA(TableCours, dernierRepris)) {
      SemainesCalcul = semainesDernierRepris;
      CalculerScoreCoursEtFils(JoursFeriesRun());
      SemainesCalcul = sauvees;
    }
    CoursAReclasser.clear();
    // A pass that moved nothing would find the same courses again: they stay where they are.
    if (!deplace) return;
    // Every course is re-scored with the collection on, which refills the set.
    RecalculerAvecCollecte(true);
  }
}

bool UsageExclusifLocal() { return EstHorsModeExclusif() != 1; }

void LancerPlacementAutomatique(bool miseAJourFenetre, int32_t passes) {
  if (TableCours == nullptr) return;
  CommandeEnCours commande(kCommandePlacementAutomatique);
  // Without the exclusive use the changes would go to a server one by one: no run.
  if (!EnvironnementCalcul.DemanderUsageExclusif()) return;
  const DP semainesRun = SemainesDeCalcul() - VerrouilleesRun();
  if (semainesRun.EstVide()) return;
  BilanDernierCalcul = {};
  CalculInterrompu = false;
  ArretDemande = false;
  CoursAReclasser.clear();
  if (!OptionsPlacementCalcul.ArretPremierEchec) ReinitialiserCoursEnEchec();
  // The scorings of the run are kept while it lasts, and forgotten when it ends.
  struct Memoire {
    Memoire() { DemarrerScoresMemorises(); }
    ~Memoire() {
      BilanDernierCalcul.Evaluations = StatsScoresMemorises.Evaluations;
      BilanDernierCalcul.ScoresRepris = StatsScoresMemorises.Reprises;
      BilanDernierCalcul.EcartsScoresRepris = StatsScoresMemorises.Ecarts;
      ArreterScoresMemorises();
    }
  } memoire;

  // Step 4: the courses that take part, re-scored over every week but the locked ones.
  InitialiserCoursARecalculer();
  AjouterCoursAPlacer(CoursARecalculer);
  const bool definiesAvant = SemainesCalculDefinies;
  const DP calculAvant = SemainesCalcul;
  const DP toutes = SemainesHorsVerrouillees();
  SemainesCalculDefinies = true;
  SemainesCalcul = toutes;
  SemainesResolveur = toutes;
  RecalculerCoursMarques(CoursARecalculer, false);
  ViderCoursARecalculer();
  CreerTableDeplacements();
  OublierDeplacementsEntreCours();

  MiseAJourFenetre = miseAJourFenetre && EnvironnementCalcul.FenetreExiste();
  if (FenetreRun()) EnvironnementCalcul.InitialiserCompteurs(semainesRun);

  int32_t k = CompterAvantReclassement();
  TAssociationCardinalDomaine association;
  int32_t n = 0;
  int32_t placesDepuis = 0;
  bool arretSurEchec = false;
  const bool jf = JoursFeriesRun();
  // The neighbours each placement marks join the set of courses to re-score at its next re-scoring
  // (and, left at the run's end, when the placing ends).
  std::optional<AttenteCoursARecalculer> attente;
  attente.emplace();
  for (;;) {
    if (TraiterArret() || arretSurEchec) break;
    if (n < k) {
      ++n;
    } else {
      CoursAReclasser.clear();
      ++BilanDernierCalcul.Recalculs;
      BilanDernierCalcul.PlacesEntreRecalculs.push_back(placesDepuis);
      placesDepuis = 0;
      RecalculerAvecCollecte(false);
      if (CalculInterrompu) break;
      if (!CoursAReclasser.empty()) ReclasserCours(semainesRun);
      if (CalculInterrompu) break;
      k = CompterAvantReclassement();
      // The course placed in this turn is the first of the k.
      n = 1;
    }
    if (!PremierCoursAPlacer() || (TableCours->DomaineSemaines & semainesRun).EstVide()) {
      ActualiserFenetre();
      EnvironnementCalcul.DebutAttente("SupCalcuOptimisationEnCours");
      AmeliorerPlacement(semainesRun);
      EnvironnementCalcul.FinAttente();
      break;
    }
    const uint32_t cours = XiNumeroCourant(TableCours);
    CoursEnPlacement = cours;
    SemainesCalcul = SemainesDuCours(semainesRun);
    const DP semainesCours = SemainesCalcul;
    CalculerScoreCoursEtFils(jf);
    XiAllerA(TableCours, cours);
    auto placer = [&](bool deplacer) {
      UnirSemaines(association, cours, TableCours->SemainesMeilleurePlace);
      return PoserCoursCourant(kEtatPlace, 1, static_cast<int32_t>(TableCours->MeilleurePlace),
                               TableCours->SemainesMeilleurePlace, jf, nullptr, deplacer);
    };
    bool place = false;
    if (CoursPlacable()) {
      place = placer(false);
    } else {
      // Second try: occupying courses of a higher score may be displaced at a cost.
      EssaiDeplacementActif = true;
      SemainesResolveur = semainesRun;
      CalculerScoreCoursEtFils(jf);
      EssaiDeplacementActif = false;
      SemainesResolveur = toutes;
      DernierCoursEvalue = 0;
      XiAllerA(TableCours, cours);
      if (CoursPlacable()) {
        const bool placeEnDeplacant = placer(true);
        // A fraction placed beside its sister at the same place is merged into it by the
        // compaction: the course is placed, and gone.
        const bool fondu = placeEnDeplacant && !XiAllerA(TableCours, cours);
        UnirSemaines(association, cours, semainesCours);
        if (XiAllerA(TableCours, cours))
          PoserCoursCourant(kEtatAPlacer, 1, PlacesSemaineRun(), semainesCours, jf, nullptr, false);
        if (XiAllerA(TableCours, cours)) CalculerScoreCoursEtFils(jf);
        XiAllerA(TableCours, cours);
        if (fondu) {
          place = true;
        } else if (CoursPlacable()) {
          place = placer(false);
        }
        if (place) ++BilanDernierCalcul.SecondsEssais;
      }
    }
    if (place) {
      ++BilanDernierCalcul.Places;
      ++placesDepuis;
    } else if (XiAllerA(TableCours, cours)) {
      UnirSemaines(association, cours, semainesCours);
      PoserCoursCourant(kEtatEchec, 1, PlacesSemaineRun(), semainesCours, jf, nullptr, false);
      bool echec = true;
      if (passes > 0 && XiAllerA(TableCours, cours)) {
        echec = !ResoudreEchecCoursCourant(static_cast<uint32_t>(passes));
        // The resolver compacts the courses it moved outside placing: nothing kept holds any more.
        OublierScoresMemorises();
        // The resolver's interruption survives only when the user also asked to stop the run (the
        // window's question already answered): the run ends without asking again.
        if (InterruptionResolution) CalculInterrompu = true;
        n = k;
        if (!echec) {
          ++BilanDernierCalcul.Places;
          ++placesDepuis;
        }
      }
      if (echec) {
        ++BilanDernierCalcul.Echecs;
        if (OptionsPlacementCalcul.ArretPremierEchec) {
          arretSurEchec = true;
          BilanDernierCalcul.ArretSurEchec = true;
          if (FenetreRun()) EnvironnementCalcul.MontrerCours(cours);
        }
      }
    }
    SemainesCalcul = toutes;
    MarquerBaseModifiee();
    ActualiserFenetre();
  }
  attente.reset();
  CoursEnPlacement = 0;
  LibererTableDeplacements();
  CoursAReclasser.clear();
  SemainesCalcul = calculAvant;
  SemainesCalculDefinies = definiesAvant;
  NommerCausesEchecs();
  EtendreSemainesRessources(association);
  MiseAJourFenetre = false;
}

void ExecuterCalcul(int32_t passes) {
  SauverPositionRessources();
  SauverPointeurCours();
  CalculEnCours = true;
  LancerPlacementAutomatique(true, passes);
  CalculEnCours = false;
  EnvironnementCalcul.ApresCalcul();
  RestaurerPointeurCours();
  RestaurerPositionRessources();
}
