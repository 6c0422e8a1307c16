#pragma once
// The row walks of an export: for each data type, the handler that makes the first row current and
// the one that moves to the next row (or the next sub-line of the same row: another family,
// component, part, session or deployed line), both setting the run state (EtatExport) that the
// column values read. Subjects, teachers, rooms and students repeat each element once per family
// when every family is exported; classes number their partitions and parts; courses walk the
// extraction over the weeks considered, by session and by deployed line as the options say.

#include <cstdint>
#include <functional>

namespace velcor::echange {

struct TParcoursExport {
  std::function<bool()> Premier;
  std::function<bool()> Suivant;
  // The largest number of rows, for the progress window.
  std::function<int32_t()> Maximum;
};

// The walk of a data type (both handlers empty for a type that is not exported). `toutesFamilles`
// is the state of the all-families box; `deployer` of the deployed box (groupings' components).
TParcoursExport ParcoursExport(int32_t donnee, bool toutesFamilles, bool deployer);

// The weeks of the current course within the weeks considered, and the first line of it.
void PreparerCoursExport();
// The deployed lines of the current course over the weeks: the largest count of its resources of
// the kinds whose columns are chosen (as the run's first row found them), at least 1.
int32_t NombreLignesCours();

}  // namespace velcor::echange
