#pragma once
// The failure resolver: it takes failed courses and places them by displacing the courses in their
// way, then placing those elsewhere, recursively to a bounded depth (pass k searches to depth k + 1;
// place-and-rearrange raises the depth level by level up to 10). A search step displaces at most 3
// courses at depth 1 and 2 deeper (2 at every depth when placing and rearranging), never a locked
// course nor one already displaced in the same search, never two fractions of one whole course.
//
// Whatever a failed step displaced is put back at its saved place, state and weeks; a course that
// finds no solution is back in failure at its former place. Work is done in the in-memory tables
// under the exclusive use of the base; messages are pumped once per step so that the interruption
// flag can be set, and inside a placement run a time budget (300 s on a monotonic clock) ends the
// resolution of one course.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr const char* kProprietaireFichesResolution = "screens/placement/BrancherPlacement";

// What the resolver needs of its windows, filled by the placement screens' wiring; unset, the
// exclusive use is refused and a window hook does nothing.
struct CrochetsResolution {
  // The exclusive use of the base for placement, filled as the run's; unset: refused, nothing done.
  TCrochet<bool()> DemanderUsageExclusif{"EnvironnementResolution.DemanderUsageExclusif",
                                        "screens/placement/BrancherPlacement", false};
  // The resolver window's figures (total, remaining, without solution, to treat, treated).
  TCrochet<void(uint32_t total, uint32_t restants, uint32_t sansSolution, uint32_t aTraiter, uint32_t traites)>
      AfficherProgression{"EnvironnementResolution.AfficherProgression", kProprietaireFichesResolution, SansEffet};
  // The pass caption (pass number, maximum of passes).
  TCrochet<void(uint32_t passe, uint32_t maximum)> AfficherPasse{"EnvironnementResolution.AfficherPasse",
                                                                 kProprietaireFichesResolution, SansEffet};
  // Place and rearrange: the window shown for the call, its level caption and its gauge.
  TCrochet<void()> MontrerFenetreAmenagement{"EnvironnementResolution.MontrerFenetreAmenagement",
                                             kProprietaireFichesResolution, SansEffet};
  TCrochet<void()> CacherFenetreAmenagement{"EnvironnementResolution.CacherFenetreAmenagement",
                                            kProprietaireFichesResolution, SansEffet};
  TCrochet<void(uint32_t niveau)> AfficherNiveau{"EnvironnementResolution.AfficherNiveau",
                                                 kProprietaireFichesResolution, SansEffet};
  TCrochet<void(int32_t fin)> RedemarrerJauge{"EnvironnementResolution.RedemarrerJauge", kProprietaireFichesResolution,
                                              SansEffet};
  TCrochet<void()> AvancerJauge{"EnvironnementResolution.AvancerJauge", kProprietaireFichesResolution, SansEffet};
  // The shown display, refreshed at the end.
  TCrochet<void()> RafraichirAffichage{"EnvironnementResolution.RafraichirAffichage", kProprietaireFichesResolution,
                                       SansEffet};
  // The course becomes the selection of the course list (place and rearrange).
  TCrochet<void(uint32_t cours)> SelectionnerCours{"EnvironnementResolution.SelectionnerCours",
                                                   kProprietaireFichesResolution, SansEffet};
};
extern CrochetsResolution EnvironnementResolution;

// The resolver's state.
inline constexpr uint8_t kModeResolutionAucun = 0;
inline constexpr uint8_t kModeResolutionPasses = 1;
inline constexpr uint8_t kModeResolutionAmenagement = 3;
extern uint8_t ModeResolution;
extern uint32_t LimiteNiveau;
extern bool LimiteNiveauAtteinte;
extern bool InterruptionResolution;
extern bool ResolutionEnCours;
extern uint32_t NombreEchecsResolution;
// Search steps made since the program started (the benchmark's measure).
extern uint64_t PasRecherche;

// The monotonic clock of the time budget, in milliseconds; replaceable for tests.
extern uint64_t (*HorlogeResolution)();
inline constexpr uint64_t kBudgetResolutionMs = 300000;
// Starts the budget of the resolution inside a run; `BudgetResolutionEpuise` answers whether it is spent.
void DemarrerBudgetResolution();
void ArreterBudgetResolution();
bool BudgetResolutionEpuise();

// `cours`: a course record number, or 0 for every failed course; `passesMax` 0 for no limit. True
// when no failed course is left.
bool LancerResolutionEchecs(uint32_t cours, uint32_t passesMax);
bool ResoudreEchecsParPasses(uint32_t cours, uint32_t passesMax);
// The run's call for the course that has just failed (current).
bool ResoudreEchecCoursCourant(uint32_t passesMax);
// Counts the eligible failed courses (their failure causes cleared).
uint32_t CompterCoursEnEchec();
// Places every course of `cours` (record numbers, the last first); `deplaces` receives the courses
// it placed. `placeExclue` and `placeVisee` are places, or the number of places of the week for none.
bool RechercherPlaceAvecDeplacements(uint32_t niveau, const std::vector<uint32_t>& cours,
                                     std::vector<uint32_t>& deplaces, int32_t placeExclue, int32_t placeVisee,
                                     bool avecProgression);
// Place and rearrange the current course at the place, level by level up to 10.
bool PlacerEtAmenagerCours(int32_t place);
