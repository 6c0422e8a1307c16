/*
 * Keeps hour totals by state category in two rows: row 0 for every counted course, row 1 for those
 * of the extraction. A full count walks the course table, while an update shifts one course's
 * hours between categories. Both filter with `CoursCompte` and measure with `HeuresCoursCourant`,
 * so an update can take back what a count added. An update needs the changed course to be current,
 * its record already holding the new state and weeks.
 */
#include "placement/CompteursHeures.h"

#include <algorithm>

#include "courses/Cours.h"
#include "data/base/ParametresBase.h"
#include "foundation/Xi.h"
#include "placement/PlacementAuto.h"

namespace {

using DP = TypeDomaineHebdomadaire;

int64_t SemainesCompteurs(const DP& d) { return TMethodesDomaine::NombreSemaines(d); }
const DP& VerrouilleesCompteurs() { return ParametresDeLaBase().DomaineVerrouillage(); }

// Whether the current course takes part in the counters over the weeks.
bool CoursCompte(const TypeCours& c, const DP& semaines) {
  return c.Genre != kGenreCoursEntier && c.Visible != 0 && c.DansPeriode != 0 &&
         !((c.DomaineSemaines & semaines) - VerrouilleesCompteurs()).EstVide();
}

}  // namespace

int CategorieHeures(uint8_t etat) {
  switch (etat) {
    case kEtatEchec: return kHeuresEchec;
    case kEtatVerrouille:
    case kEtatVerrouilleSouple: return kHeuresVerrouillees;
    case kEtatPlace: return kHeuresPlacees;
    case kEtatAPlacer: return kHeuresAPlacer;
    default: return -1;
  }
}

int64_t HeuresCoursCourant(uint8_t etat, const DP& placees, const DP& semaines) {
  const TypeCours& c = *TableCours;
  const DP propres = SemainesDuCours(semaines);
  const DP& verrouillees = VerrouilleesCompteurs();
  const int64_t duree = c.Duree;
  // Only weeks actually held count here: with weeks 1-4 placed, 2-6 in `propres` and 3 locked,
  // weeks 2 and 4 remain, so a duration of 4 gives 8.
  if (EtatPlace(etat) || c.Mobile == 0) return SemainesCompteurs((placees & propres) - verrouillees) * duree;
  if (c.StatutPlace == 2) return static_cast<int64_t>(c.NombreSemaines) * duree;
  // Wanted weeks are capped by the unlocked ones available: 10 wanted, 6 available and a duration
  // of 4 give 24, not 40.
  return std::min<int64_t>(c.NombreSemaines, SemainesCompteurs((c.DomaineSemaines & propres) - verrouillees)) * duree;
}

int64_t TCompteursHeures::TotalExtraits() const {
  int64_t total = 0;
  for (int64_t h : heures_[1]) total += h;
  return total;
}

void TCompteursHeures::Recompter(const DP& semaines) {
  heures_ = {};
  coursExtraits_ = 0;
  ++recomptes_;
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  for (bool b = XiPremier(TableCours, kIndexCoursEtat); b; b = XiSuivant(TableCours, kIndexCoursEtat)) {
    const TypeCours& c = *TableCours;
    const int categorie = CategorieHeures(c.Etat);
    // The category indexes the rows below, so -1 must be skipped first.
    if (categorie < 0 || !CoursCompte(c, semaines)) continue;
    const int64_t h = HeuresCoursCourant(c.Etat, c.SemainesPlacees, semaines);
    heures_[0][categorie] += h;
    if (c.DansExtraction != 0) {
      heures_[1][categorie] += h;
      ++coursExtraits_;
    }
  }
  RestaurerPointeurCours();
}

void TCompteursHeures::MettreAJour(uint8_t ancienEtat, const DP& anciennesPlacees, const DP& semaines) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const TypeCours& c = *TableCours;
  if (!CoursCompte(c, semaines)) return;
  const int ancienne = CategorieHeures(ancienEtat);
  const int nouvelle = CategorieHeures(c.Etat);
  const int64_t avant = ancienne < 0 ? 0 : HeuresCoursCourant(ancienEtat, anciennesPlacees, semaines);
  const int64_t apres = nouvelle < 0 ? 0 : HeuresCoursCourant(c.Etat, c.SemainesPlacees, semaines);
  const int tables = c.DansExtraction != 0 ? 2 : 1;
  // Both rows are tested before either changes. A recount already includes the course's present
  // state, so the move below must not follow it.
  for (int t = 0; t < tables; ++t)
    if (ancienne >= 0 && heures_[t][ancienne] < avant) {
      Recompter(semaines);
      return;
    }
  for (int t = 0; t < tables; ++t) {
    if (ancienne >= 0) heures_[t][ancienne] -= avant;
    if (nouvelle >= 0) heures_[t][nouvelle] += apres;
  }
}
