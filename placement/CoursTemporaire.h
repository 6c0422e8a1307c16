#pragma once
// The temporary course a drawing on a timetable grid stands on while the user drags: made in the
// course table with its links, in memory only (it is never sent to the server, whatever the base's
// use), and deleted again on every way out. It is known by its record number and its provisional
// identifier, so that a record the number came to name since (after the base was closed and another
// loaded) is never taken for it.

#include <cstdint>

#include "foundation/Domaine.h"

struct TCoursTemporaire {
  uint32_t Cours = 0;
  int32_t Ident = 0;
  explicit operator bool() const { return Cours != 0; }
};

// The subject, the duration, the weeks as both its period and its placed weeks (their number wanted),
// not placed, and the resource linked (a group with its components); false when it cannot be made.
bool CreerCoursTemporaire(uint32_t matiere, int32_t duree, const TypeDomaineHebdomadaire& semaines,
                          TCoursTemporaire& cours, uint32_t ressource);
// Deletes it with its links when the record still is that course; `cours` is cleared in every case.
void SupprimerCoursTemporaire(TCoursTemporaire& cours);
// Whether the record still is that course.
bool CoursTemporaireExiste(const TCoursTemporaire& cours);
