#pragma once
// The improvement pass at the end of a placement run: each placed course whose best place, now that
// the others are placed, differs from where it stands is moved there, and the courses sharing its
// resources are queued to be looked at again. A course never makes the same move (place and weeks)
// twice in one pass, so two courses that want each other's place stop after one exchange. Then every
// failed course that has become placeable is placed at its best place.
#include "foundation/Domaine.h"

// `semainesCalcul`: the run weeks. The course table's position is kept.
void AmeliorerPlacement(const TypeDomaineHebdomadaire& semainesCalcul);
