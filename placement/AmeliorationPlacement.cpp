#include "placement/AmeliorationPlacement.h"

#include <climits>
#include <set>
#include <tuple>
#include <vector>

#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/PlacementAuto.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/ScoreCours.h"
#include "placement/ScoresMemorises.h"

namespace {

using DP = TypeDomaineHebdomadaire;

// A move made by the pass: (course, place, weeks).
using EssaiAmelioration = std::tuple<uint32_t, uint32_t, uint64_t>;

bool AMeilleurePlaceAmelioration(const TypeCours& c) {
  return c.MeilleurePlace < static_cast<uint32_t>(Geometrie.PlacesParSemaine);
}

// Whether the course's scoring (in its record) asks for a move not made yet.
bool DeplacementAttendu(uint32_t cours, const TypeCours& c, const std::set<EssaiAmelioration>& essais) {
  const bool entier = c.Genre == kGenreCoursEntier;
  const bool different = c.Place != c.MeilleurePlace || !(c.SemainesPlacees == c.SemainesMeilleurePlace);
  const bool entierComplet =
      !entier || TMethodesDomaine::NombreSemaines(c.SemainesMeilleurePlace) == static_cast<int>(c.NombreSemaines);
  return AMeilleurePlaceAmelioration(c) && different && entierComplet &&
         essais.count({cours, c.MeilleurePlace, TMethodesDomaine::EnEntier64(c.SemainesMeilleurePlace)}) == 0;
}

// Examines the course: moves it to its best place unless that move was made already. True when it
// moved; the occupying courses its evaluation met then join the queue. Most courses stay: they are
// scored from what the run keeps (a kept scoring, the resources' parts), and only a course about to
// move is evaluated again whole, collecting the occupying courses it meets.
bool ExaminerAmelioration(uint32_t cours, const DP& semainesCalcul, const DP& travail, std::set<EssaiAmelioration>& essais,
              std::set<uint32_t>& file) {
  if (!XiAllerA(TableCours, cours)) return false;
  if ((TableCours->DomaineSemaines & travail).EstVide()) return false;
  const bool entier = TableCours->Genre == kGenreCoursEntier;
  if (!entier && TableCours->Etat != kEtatPlace && TableCours->Etat != kEtatVerrouilleSouple) return false;
  const bool jf = OptionsPlacementCalcul.JoursFeriesAutorises;
  SemainesCalcul = SemainesDuCours(semainesCalcul);
  RepriseScoresPermise = ScoresMemorisesActifs();
  CalculerScoreCoursEtFils(jf);
  RepriseScoresPermise = false;
  bool deplace = false;
  if (XiAllerA(TableCours, cours) && DeplacementAttendu(cours, *TableCours, essais)) {
    CoursOccupantsCollectes.clear();
    CollecterCoursOccupants = true;
    CalculerScoreCoursEtFils(jf);
    CollecterCoursOccupants = false;
  }
  if (XiAllerA(TableCours, cours)) {
    const TypeCours c = *TableCours;
    if (DeplacementAttendu(cours, c, essais) &&
        essais.emplace(cours, c.MeilleurePlace, TMethodesDomaine::EnEntier64(c.SemainesMeilleurePlace)).second) {
      file.insert(CoursOccupantsCollectes.begin(), CoursOccupantsCollectes.end());
      SauverPointeurCours();
      PoserCoursCourant(kEtatPlace, 1, static_cast<int32_t>(c.MeilleurePlace), c.SemainesMeilleurePlace,
                        OptionsPlacementCalcul.JoursFeriesAutorises, nullptr, false);
      RestaurerPointeurCours();
      deplace = true;
    }
  }
  SemainesCalcul = travail;
  CoursOccupantsCollectes.clear();
  return deplace;
}

// The failed courses that take part, in sort order 1 from the lowest score.
std::vector<uint32_t> CoursEnEchecAmelioration() {
  std::vector<uint32_t> v;
  TableCours->Visible = TableCours->DansPeriode = TableCours->DansExtraction = 1;
  TableCours->Etat = kEtatEchec;
  TableCours->Genre = kGenreFraction;
  TableCours->ScoreOrdre = INT32_MIN + 1;
  XiChercher(TableCours, kIndexCoursEtat);  // answers the rank; the status tells whether a record was found
  const int32_t statut = StatutXi;
  if (statut != XiTrouve && statut != XiTrouveDifferent) return v;
  do {
    const TypeCours& c = *TableCours;
    if (c.Visible == 0 || c.DansPeriode == 0 || c.DansExtraction == 0 || c.Etat != kEtatEchec ||
        c.Genre == kGenreCoursEntier)
      break;
    if (c.Duree != 0) v.push_back(XiNumeroCourant(TableCours));
  } while (XiSuivant(TableCours, kIndexCoursEtat));
  return v;
}

}  // namespace

void AmeliorerPlacement(const DP& semainesCalcul) {
  if (TableCours == nullptr) return;
  const DP travail = SemainesDeCalcul();
  SauverPointeurCours();
  std::set<EssaiAmelioration> essais;
  std::set<uint32_t> file;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    const TypeCours& c = *TableCours;
    if (!(c.DomaineSemaines & travail).EstVide() && c.Etat == kEtatPlace && c.Genre != kGenreCoursEntier)
      file.insert(XiNumeroCourant(TableCours));
  }
  bool deplace = true;
  while (!file.empty() && deplace) {
    deplace = false;
    const std::set<uint32_t> lot = std::move(file);
    file.clear();
    for (uint32_t cours : lot)
      if (ExaminerAmelioration(cours, semainesCalcul, travail, essais, file)) deplace = true;
  }
  // The place values left behind are those of the last course examined, as if it had been evaluated.
  if (const uint32_t dernier = DernierScoreRepris(); dernier != 0 && XiAllerA(TableCours, dernier)) {
    SemainesCalcul = SemainesDuCours(semainesCalcul);
    CalculerScoreCoursEtFils(OptionsPlacementCalcul.JoursFeriesAutorises);
    SemainesCalcul = travail;
  }
  for (uint32_t cours : CoursEnEchecAmelioration()) {
    if (!XiAllerA(TableCours, cours)) continue;
    SemainesCalcul = SemainesDuCours(semainesCalcul);
    CalculerScoreCoursEtFils(OptionsPlacementCalcul.JoursFeriesAutorises);
    // Placeable as the run itself judges it: a fixed course whose best place misses some of its
    // weeks stays failed whole, rather than being split with the missing weeks left failed apart.
    if (XiAllerA(TableCours, cours) && AMeilleurePlaceAmelioration(*TableCours) && CoursPlacable()) {
      const TypeCours c = *TableCours;
      PoserCoursCourant(kEtatPlace, 1, static_cast<int32_t>(c.MeilleurePlace), c.SemainesMeilleurePlace,
                        OptionsPlacementCalcul.JoursFeriesAutorises, nullptr, false);
    }
    SemainesCalcul = travail;
  }
  if (MiseAJourFenetre) EnvironnementCalcul.ActualiserCompteurs();
  RestaurerPointeurCours();
}
