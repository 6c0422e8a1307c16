#pragma once
// The Extraire menu's commands on the current page: the extraction of courses on the course page
// (from the selection), of resources on the resource lists (from their selected rows), of students
// on the student list (from its selection), the courses
// of the selected rows, the resources of the selected courses; each command tells whether the page
// it works on is built, so that its item stays disabled elsewhere.

#include <cstdint>

namespace velcor::commandes {

// Tag 0 all, 1 the selection only, 3 add the selection, 2 remove the selection, 4 the present ones.
void CmdExtraireClick(int32_t tag);
bool ExtrairePresent();
// Tag 0 extract, 1 add, 2 remove the courses of the selected rows.
void CmdCoursDeSelectionClick(int32_t tag);
bool CoursDeSelectionPresent();
void CmdExtraireRessourcesDeSelectionClick();
bool RessourcesDeSelectionPresent();

}  // namespace velcor::commandes
