#include "placement/ScoresMemorises.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/ContributionsRessources.h"

bool RepriseScoresPermise = false;
StatistiquesScoresMemorises StatsScoresMemorises;
bool VerifierScoresMemorises = false;

namespace {

// A kept scoring: the course record as the evaluation read it (its outputs zeroed), the weeks and
// flags, the generationScores it was computed at and the resources it read.
struct ScoreGarde {
  bool Valide = false;
  uint32_t Generation = 0;
  bool HorsSemaines = false;
  bool Feries = false;
  TypeDomaineHebdomadaire Semaines{};
  alignas(TypeCours) unsigned char Enregistrement[sizeof(TypeCours)] = {};
  ResultatScore Resultat;
  std::vector<uint32_t> Ressources;
};

bool memoireScoresActive = false;
uint32_t dernierScoreReprisMemoire = 0;
// The generationScores grows at each closed change; a resource keeps the generationScores of its last change.
uint32_t generationScores = 1;
std::vector<uint32_t> changementRessourceScores;
std::vector<ScoreGarde> gardesScores;

// The evaluation being noted (0 levels: none), its record and the resources it read.
int32_t lecturesScore = 0;
uint32_t generationLectureScore = 0;
alignas(TypeCours) unsigned char enregistrementLuScore[sizeof(TypeCours)] = {};
std::vector<uint32_t> ressourcesLuesScore;

// The changes being made (nested levels) and the resources of the courses they touched.
int32_t changementsPlacementScores = 0;
std::vector<uint32_t> ressourcesToucheesScores;

// Where the resources read are also noted, while a part of an evaluation is kept apart.
std::vector<uint32_t>* captureRessourcesLues = nullptr;

// The record with the fields a scoring writes zeroed, so that two readings compare whole.
void CopierSansResultatScore(const TypeCours& c, unsigned char* vers) {
  std::memcpy(vers, &c, sizeof(TypeCours));
  auto* r = reinterpret_cast<TypeCours*>(vers);
  r->MeilleurePlace = 0;
  r->SemainesMeilleurePlace = TypeDomaineHebdomadaire{};
  r->MeilleureValeur = 0;
  r->ScoreOrdre = 0;
}

void NoterLiensCoursTouche(uint32_t cours) {
  if (TableRelationsCours == nullptr || cours == 0) return;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    ressourcesToucheesScores.push_back(TableRelationsCours->Ressource);
  RestaurerPointeurRelations();
}

}  // namespace

void DemarrerScoresMemorises() {
  OublierScoresMemorises();
  memoireScoresActive = true;
  StatsScoresMemorises = {};
  StatsContributions = {};
}

void ArreterScoresMemorises() {
  OublierScoresMemorises();
  memoireScoresActive = false;
  gardesScores.clear();
  gardesScores.shrink_to_fit();
  LibererContributionsRessources();
  changementRessourceScores.clear();
  changementRessourceScores.shrink_to_fit();
}

bool ScoresMemorisesActifs() { return memoireScoresActive; }

uint32_t DernierScoreRepris() { return dernierScoreReprisMemoire; }
void OublierDernierScoreRepris() { dernierScoreReprisMemoire = 0; }

void OublierScoresMemorises() {
  for (ScoreGarde& g : gardesScores) g.Valide = false;
  OublierContributionsRessources();
  ressourcesLuesScore.clear();
  lecturesScore = 0;
}

void NoterRessourceLue(uint32_t ressource) {
  if (lecturesScore > 0) ressourcesLuesScore.push_back(ressource);
  if (captureRessourcesLues != nullptr) captureRessourcesLues->push_back(ressource);
}

void CapturerRessourcesLues(std::vector<uint32_t>* liste) { captureRessourcesLues = liste; }

uint32_t GenerationScores() { return generationScores; }

bool RessourcesInchangeesDepuis(const std::vector<uint32_t>& ressources, uint32_t generation) {
  for (uint32_t r : ressources)
    if (r < changementRessourceScores.size() && changementRessourceScores[r] > generation) return false;
  return true;
}

bool ChangementPlacementOuvert() { return changementsPlacementScores > 0; }

void OuvrirChangementPlacement() { ++changementsPlacementScores; }

void NoterCoursTouche(uint32_t cours) {
  if (!memoireScoresActive || changementsPlacementScores == 0 || TableCours == nullptr || cours == 0) return;
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours)) {
    NoterLiensCoursTouche(cours);
    uint32_t entier = 0;
    if (TableCours->Genre == kGenreCoursEntier) entier = cours;
    else if (TableCours->Genre == kGenreFraction) entier = CoursEntierDe(cours);
    if (entier != 0) {
      if (entier != cours) NoterLiensCoursTouche(entier);
      for (uint32_t f : FractionsDuCours(entier))
        if (f != cours) NoterLiensCoursTouche(f);
    }
  }
  RestaurerPointeurCours();
}

void FermerChangementPlacement() {
  if (changementsPlacementScores > 0 && --changementsPlacementScores > 0) return;
  if (ressourcesToucheesScores.empty()) return;
  ++generationScores;
  for (uint32_t r : ressourcesToucheesScores) {
    if (r >= changementRessourceScores.size()) changementRessourceScores.resize(static_cast<size_t>(r) + 1, 0);
    changementRessourceScores[r] = generationScores;
  }
  ressourcesToucheesScores.clear();
}

bool ScoreMemorisable(const TypeCours& c, bool diagnostiquer, bool complet) {
  return memoireScoresActive && complet && !diagnostiquer && c.Genre == kGenreCoursSimple && !EssaiDeplacementActif &&
         !CollecterCoursOccupants;
}

void DebuterLectureScore() {
  if (lecturesScore++ > 0) return;
  generationLectureScore = generationScores;
  CopierSansResultatScore(*TableCours, enregistrementLuScore);
  ressourcesLuesScore.clear();
}

void MemoriserScore(uint32_t cours, const TypeCours&, const TypeDomaineHebdomadaire& semaines, bool horsSemainesPropres,
                    bool joursFeriesAutorises, const ResultatScore& resultat) {
  if (lecturesScore == 0) return;
  if (--lecturesScore > 0) return;
  ++StatsScoresMemorises.Evaluations;
  if (cours >= gardesScores.size()) gardesScores.resize(static_cast<size_t>(cours) + 1);
  ScoreGarde& g = gardesScores[cours];
  g.Valide = true;
  g.Generation = generationLectureScore;
  g.HorsSemaines = horsSemainesPropres;
  g.Feries = joursFeriesAutorises;
  g.Semaines = semaines;
  std::memcpy(g.Enregistrement, enregistrementLuScore, sizeof(TypeCours));
  g.Resultat = resultat;
  std::sort(ressourcesLuesScore.begin(), ressourcesLuesScore.end());
  ressourcesLuesScore.erase(std::unique(ressourcesLuesScore.begin(), ressourcesLuesScore.end()), ressourcesLuesScore.end());
  g.Ressources.assign(ressourcesLuesScore.begin(), ressourcesLuesScore.end());
  ressourcesLuesScore.clear();
}

void AbandonnerLectureScore() {
  if (lecturesScore > 0 && --lecturesScore == 0) ressourcesLuesScore.clear();
}

const ResultatScore* ScoreRepris(uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines,
                                 bool horsSemainesPropres, bool joursFeriesAutorises) {
  if (!RepriseScoresPermise || lecturesScore > 0 || changementsPlacementScores > 0 || cours >= gardesScores.size()) return nullptr;
  const ScoreGarde& g = gardesScores[cours];
  if (!g.Valide || g.HorsSemaines != horsSemainesPropres || g.Feries != joursFeriesAutorises || !(g.Semaines == semaines))
    return nullptr;
  for (uint32_t r : g.Ressources)
    if (r < changementRessourceScores.size() && changementRessourceScores[r] > g.Generation) return nullptr;
  alignas(TypeCours) unsigned char actuel[sizeof(TypeCours)];
  CopierSansResultatScore(c, actuel);
  if (std::memcmp(actuel, g.Enregistrement, sizeof(TypeCours)) != 0) return nullptr;
  ++StatsScoresMemorises.Reprises;
  dernierScoreReprisMemoire = cours;
  return &g.Resultat;
}
