#pragma once
// What the curriculum sheet changes, without its window: the type and the hours of the curricula's
// own contributions under the selected rows of the outside-module list, the removal of modules from
// the selected curricula and the deletion of their contributions, each with its confirmation or its
// report. Rows are named by their record numbers in the sheet's tables (TablesFicheCursus); a row
// stands for the contribution of the same subject and type in each curriculum of its set, and only
// a contribution that exists exactly is touched. Every change goes through the contributions' and
// links' setters, which check the right to modify curricula; a change applied marks the base
// modified.

#include <cstdint>
#include <vector>

#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

// The type given to the contributions of each row (for each curriculum of the row); answers the
// refusals. Nothing for a heading.
int32_t ChangerTypeLignesHorsModules(const std::vector<uint32_t>& lignes, uint32_t typologie);
// The one report of refused type changes ("EcrAffModuleModificationTypeImpossible" alone for one
// refusal over one row, else "EcrAffModuleCertaineModificationTypeImpossible : refusals/rows.");
// nothing without refusal.
void SignalerRefusTypeFicheCursus(int32_t refus, int32_t lignes);

// The hours (minutes, stored in hundredths) given to the contributions of each contribution row
// whose hours differ; a row that holds them already is left untouched. True when one changed.
bool ChangerDureeLignesHorsModules(const std::vector<uint32_t>& lignes, int32_t minutes);

// The links of the curricula with the modules of the selected module rows, removed after the
// confirmation; true when removed.
bool SupprimerModulesDesCursus(const std::vector<uint32_t>& cursus, const std::vector<uint32_t>& lignesModules);
// The curricula's contributions under the selected contribution rows, deleted after the
// confirmation; true when deleted.
bool SupprimerApportsDesCursus(const std::vector<uint32_t>& cursus, const std::vector<uint32_t>& lignes);

}  // namespace velcor::ecrans
