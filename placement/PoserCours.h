#pragma once
// The one routine that changes the placement of the current course: placing it at a place on a set
// of weeks, moving it, unplacing it or only changing its state. A whole course split into fractions
// is placed through its fractions; the courses standing in the way are displaced (unplaced) when the
// caller allows it; the moved and displaced marks, the set of courses to re-score and the compaction
// of split courses follow. Changes are written straight into the course table: the placement holds
// the exclusive use of the base.
//
// A failure answers false and leaves the course unchanged; the courses displaced before it stay
// unplaced and are listed in the result, so the caller knows what the attempt cost.

#include <cstdint>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

struct TResultPoserCoursCourant {
  // The two courses produced when the course had to be split by weeks (0 when it was not).
  uint32_t Premier = 0;
  uint32_t Second = 0;
  // The courses displaced by the call, in the order they were unplaced, also when it failed.
  std::vector<uint32_t> Deplaces;
};

// The moved and displaced marks of a course (bits 5 and 6 of `Marques`, counted from 1).
inline constexpr uint8_t kMarqueDeplace = 1u << 4;
inline constexpr uint8_t kMarqueDeloge = 1u << 5;

// What placing needs of the floors above.
struct EnvironnementPoseHooks {
  // The calculation window's counters, from the course's old state and old placed weeks.
  TCrochet<void(uint8_t ancienEtat, const TypeDomaineHebdomadaire& anciennesSemaines)> MettreAJourCompteurs{
      "EnvironnementPose.MettreAJourCompteurs", "screens/placement/BrancherPlacement", SansEffet};
  TCrochet<void(uint8_t dansExtraction)> ModifierExtractionCoursCourant{
      "EnvironnementPose.ModifierExtractionCoursCourant", "placement/ModulesPlacement", SansEffet};
  TCrochet<void()> CalculerClesTriCoursCourant{"EnvironnementPose.CalculerClesTriCoursCourant",
                                               "screens/courses/ListeCours", SansEffet};
  // Redraws a course on the shown grids.
  TCrochet<void(uint32_t cours)> RafraichirCoursDansGrilles{"EnvironnementPose.RafraichirCoursDansGrilles", "grid",
                                                           SansEffet};
};
extern EnvironnementPoseHooks EnvironnementPose;

// `place` is the number of places of the week when unplacing. True when the course was changed.
bool PoserCoursCourant(uint8_t etat, uint8_t dansExtraction, int32_t place, const TypeDomaineHebdomadaire& semaines,
                       bool joursFeriesAutorises, TResultPoserCoursCourant* resultat, bool deplacer);

// Unplaces the courses that occupy the place on those weeks for the current course's resources;
// false when one of them may not be displaced (locked weeks, or a locked course during a run).
bool DeplacerCoursGenants(int32_t place, int32_t duree, const TypeDomaineHebdomadaire& semaines,
                          EnsembleCardinaux& deplaces, bool joursFeriesAutorises);
// Unplaces the current course, displaced by `placant` on those weeks.
void LibererCoursDeplace(uint32_t placant, const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises,
                         EnsembleCardinaux& deplaces);
// During a run: marks for re-scoring the courses sharing a resource with the current course.
void MarquerCoursVoisins(const TypeDomaineHebdomadaire& semaines);
