#pragma once
// The hour counters of the calculation window: the hours of teaching of the visible courses of the
// period by state (failed, locked, placed, to place), once for every course and once for the courses of
// the extraction, over a set of weeks less the locked weeks. A course counts its duration times the
// weeks it holds or still needs; a split parent and a course that cannot be placed count nothing.
//
// `Recompter` walks the course table; `MettreAJour` moves the current course's hours from its former
// state and placed weeks to its present ones after a placement change, and recounts everything when a
// counter would go below zero (a course counted under weeks that have changed since).

#include <array>
#include <cstdint>

#include "foundation/Domaine.h"

// Counter categories.
inline constexpr int kHeuresEchec = 0;
inline constexpr int kHeuresVerrouillees = 1;  // locked and soft-locked
inline constexpr int kHeuresPlacees = 2;
inline constexpr int kHeuresAPlacer = 3;
inline constexpr int kNombreCategoriesHeures = 4;

// The category of a course state; -1 for a state that is not counted (not placeable, unknown).
int CategorieHeures(uint8_t etat);

// The hours of the current course over the weeks, as if it were in `etat` with `placees` placed
// (its week set, duration, wanted weeks, place kind and mobility are its own).
int64_t HeuresCoursCourant(uint8_t etat, const TypeDomaineHebdomadaire& placees, const TypeDomaineHebdomadaire& semaines);

class TCompteursHeures {
 public:
  // Zeroes the counters and counts every course over the weeks. The course table's position is kept.
  void Recompter(const TypeDomaineHebdomadaire& semaines);
  // After a state change of the current course.
  void MettreAJour(uint8_t ancienEtat, const TypeDomaineHebdomadaire& anciennesPlacees,
                   const TypeDomaineHebdomadaire& semaines);

  int64_t Heures(bool extraits, int categorie) const { return heures_[extraits ? 1 : 0][categorie]; }
  int64_t TotalExtraits() const;
  // The gauge: from 0 to the extracted total, the extracted hours no longer to place done.
  int64_t Progression() const { return TotalExtraits() - Heures(true, kHeuresAPlacer); }
  // Whether a course of the extraction was counted: the run then has something to work on.
  bool CoursExtraitCompte() const { return coursExtraits_ > 0; }
  // How many walks of the table were made (the recount of an impossible update included).
  int32_t NombreRecomptes() const { return recomptes_; }

 private:
  std::array<std::array<int64_t, kNombreCategoriesHeures>, 2> heures_{};
  int32_t coursExtraits_ = 0;
  int32_t recomptes_ = 0;
};
