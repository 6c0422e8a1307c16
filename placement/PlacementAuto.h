#pragma once
// The automatic placement run: every course of the working selection still to place is taken in
// turn, lowest order score first, and put at its best place on its chosen weeks; a course with no
// place gets a second try in which lower-priority courses may be displaced, then is marked failed
// (and handed to the failure resolver when asked). Scores are recomputed lazily: the courses touched
// by a placement are re-scored every k courses (at most 100), with the misplaced ones reclassified.
//
// The run works on the in-memory tables under the exclusive use of the base. It pumps messages once
// per course and honours a stop request; whatever was placed before an interruption stays placed.
// The calculation window and the floors above are reached through `EnvironnementCalcul`.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

class TValPlaces;

// What the run needs of the calculation window and of the units above. Filled by the placement
// screens' wiring, unless named otherwise; unset, a window hook does nothing, the exclusive use is
// refused and an interruption asked is confirmed.
struct CrochetsCalcul {
  // Asks the exclusive use of the base for the automatic placement (reason 1); the program fills it
  // with the network module's request, a tool on a base without server with `UsageExclusifLocal`.
  // Unset: refused, and the run does nothing.
  TCrochet<bool()> DemanderUsageExclusif{"EnvironnementCalcul.DemanderUsageExclusif", "screens/placement/BrancherPlacement",
                                        false};
  // The question "SupConstVoulez-vous_interrompre_le_placement_aut6"; true for yes. Unset: yes, so
  // that a stop asked is never ignored.
  TCrochet<bool()> ConfirmerInterruption{"EnvironnementCalcul.ConfirmerInterruption",
                                         "screens/placement/BrancherPlacement", true};
  // Whether the calculation window exists (its counters follow the run only then). Unset: no window.
  TCrochet<bool()> FenetreExiste{"EnvironnementCalcul.FenetreExiste", "screens/placement/BrancherPlacement", false};
  // The window's counters: recomputed for the run weeks, then refreshed after each course.
  TCrochet<void(const TypeDomaineHebdomadaire& semainesRun)> InitialiserCompteurs{
      "EnvironnementCalcul.InitialiserCompteurs", "screens/placement/BrancherPlacement", SansEffet};
  TCrochet<void()> ActualiserCompteurs{"EnvironnementCalcul.ActualiserCompteurs", "screens/placement/BrancherPlacement",
                                       SansEffet};
  // Shows the course that stopped the run (stop at the first failure).
  TCrochet<void(uint32_t cours)> MontrerCours{"EnvironnementCalcul.MontrerCours", "screens/placement/BrancherPlacement",
                                              SansEffet};
  // A wait window with a text key around the improvement pass.
  TCrochet<void(const char* cle)> DebutAttente{"EnvironnementCalcul.DebutAttente", "screens/placement/BrancherPlacement",
                                               SansEffet};
  TCrochet<void()> FinAttente{"EnvironnementCalcul.FinAttente", "screens/placement/BrancherPlacement", SansEffet};
  // The resources' hour totals, the shown list and grids, once the run is over.
  TCrochet<void()> ApresCalcul{"EnvironnementCalcul.ApresCalcul", "accounting", SansEffet};
  // Command 0x80110400: extends a resource's weeks (changes nothing unless the base asks it).
  TCrochet<void(uint32_t ressource, const TypeDomaineHebdomadaire& semaines)> AjouterSemainesRessource{
      "EnvironnementCalcul.AjouterSemainesRessource", "placement/ModulesPlacement", SansEffet};
  // The window switches to its resolver display (starting its time budget) and back.
  TCrochet<void()> BasculerResolution{"EnvironnementCalcul.BasculerResolution", "screens/placement/BrancherPlacement",
                                      SansEffet};
  TCrochet<void()> FinResolution{"EnvironnementCalcul.FinResolution", "screens/placement/BrancherPlacement", SansEffet};
};
extern CrochetsCalcul EnvironnementCalcul;

// The run's state.
extern bool ArretDemande;        // set by the window's stop button
extern bool CalculInterrompu;    // the user confirmed the interruption
extern bool CalculEnCours;       // between the start and the end of `ExecuterCalcul`
extern bool MiseAJourFenetre;    // the window's counters follow the run
extern uint32_t CoursEnPlacement;  // the course being placed (record number)

// What the last run did (read by the tool and the benchmark).
struct BilanCalcul {
  int32_t Places = 0;      // placements made (both tries, reclassification apart)
  int32_t Echecs = 0;      // courses left failed
  int32_t Recalculs = 0;   // re-scorings of the marked courses
  int32_t Reclasses = 0;   // courses moved by the reclassification
  int32_t SecondsEssais = 0;  // courses placed by the second try
  bool ArretSurEchec = false;
  // For each re-scoring, the courses placed since the previous one.
  std::vector<int32_t> PlacesEntreRecalculs;
  // Scorings of simple courses evaluated, scorings given back unchanged from an earlier one, and
  // (checking on) given back scorings that differed from a new evaluation, and evaluations from the
  // resources' parts that differed from the usual one.
  int64_t Evaluations = 0;
  int64_t ScoresRepris = 0;
  int64_t EcartsScoresRepris = 0;
};
extern BilanCalcul BilanDernierCalcul;

// Whether the base's changes are applied here already (a base opened without a server, or the
// exclusive use held): the answer of a program that has no network module to ask.
bool UsageExclusifLocal();

// The calculation window's start command: the run with the cursors kept and the shown views
// refreshed afterwards.
void ExecuterCalcul(int32_t passes);
// The run; passes = 2 to hand failures to the resolver in two passes, 0 not to.
void LancerPlacementAutomatique(bool miseAJourFenetre, int32_t passes);
// Every failed course becomes to place, every failure cause is cleared.
void ReinitialiserCoursEnEchec();
// The weeks a course is placed on: the run weeks for a variable course or with fixed courses on the
// working weeks, else every week but the locked ones.
TypeDomaineHebdomadaire SemainesDuCours(const TypeDomaineHebdomadaire& semainesRun);
// Whether the current course, just scored, can be placed at its best place.
bool CoursPlacable();
// Whether the place is acceptable for the current course in those place values (the resolver's test).
bool PlaceAcceptable(const TValPlaces& valeurs, int32_t place);
// The number of courses placed before the next re-scoring.
int32_t CompterAvantReclassement();
// Moves the reclassified courses to their better places until none is left to reclassify.
void ReclasserCours(const TypeDomaineHebdomadaire& semainesRun);
