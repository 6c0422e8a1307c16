#pragma once
// The search of exchangeable courses: which courses of a resource could take the place of a course
// and give it theirs (the course given), or could move to a free place (no course given). Each
// exchange is tried on the in-memory course table through the placement routine and undone, so that
// after the search every course has its former place, state and weeks again.
//
// The resource is the resource table's current one; for a group, a class or a class part, the
// resources linked to it count too (groups themselves never hold a candidate). A candidate is a
// placed course on the active weeks, not the course examined and not the parent of a split course.
// Reasons are the place diagnostic's: 0, 9 and 10 are ignored; 7, 11, 12, 13, 16 and 17 are tolerated
// (the candidate is kept and listed among the tolerated ones); any other rules a candidate out.
//
// The course table's cursor moves: callers save and restore it.

#include <cstdint>

#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kMasqueMotifsIgnoresEchange = (1 << 0) | (1 << 9) | (1 << 10);
inline constexpr int32_t kMasqueMotifsToleresEchange =
    (1 << 7) | (1 << 11) | (1 << 12) | (1 << 13) | (1 << 16) | (1 << 17);

// The place evaluations the searches made since the program started (what a search costs).
extern uint64_t NombreEvaluationsEchange;

// The course under examination while a search runs (0 otherwise): the walk of candidates skips it.
extern uint32_t CoursExamineEchange;

// `cours` is the course to exchange (its own place is then the place), or 0 with the free `place`.
// Both sets are emptied first; `trouves` receives the candidates kept, `toleres` those of them that
// need a tolerated constraint broken. Record numbers are those after the search.
void ChercherCoursEchangeables(uint32_t cours, int32_t place, EnsembleCardinaux& trouves, EnsembleCardinaux& toleres);
