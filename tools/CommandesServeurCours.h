#pragma once
// The course commands of the local server that go through the placement and the compaction:
// placing, unplacing, deleting and copying courses (one or a selection), compacting, splitting on
// weeks, replacing a resource in a selection, and the field setters of a selection of courses
// (weighting, second weighting, typology, site, subject, duration, groupings) and the groupings
// themselves. Each reads its
// payload back into the arguments of the setter the client runs on a base of its own, makes the
// courses current and runs it; payloads are those the client's setters send (courses/CommandesCours.h,
// courses/ModificationsCours.h, courses/Compactage.h, courses/FractionnementCours.h,
// placement/CommandesPlacement.h).
//
//   command                          parameter    payload                           answer
//   0x80190213 place                 course id    24: place, state, weeks, weeks    the course's id
//                                                 considered, option, forced, diagnostic
//   0x80190280 unplace               course id    9: scope, protected states, weeks  the course's id
//   0x80190281 unplace a selection   0            the 9 bytes, a selection           a selection
//   0x80190300 delete                course id    16: whole, states, weeks           none
//   0x80190301 delete a selection    0            the 16 bytes, a selection          int32 courses left
//   0x80190101 copy                  course id    7: weeks                           the copy's id
//   0x80190102 copy a selection      0            the 7 bytes, a selection           the copies
//   0x80190400 compact               course id    none                               the course's id
//   0x80190401 compact a selection   0            a selection                        those compacted
//   0x80190402 split                 course id    12: weeks, 0, int32 weeks wanted   the two ids
//   0x80190502 replace a resource    0            24-byte head, a selection, the     the courses changed
//                                                 resources put in (a selection)
//   0x80190202/04/06/1E reference    0            12: id, weeks, 0; a selection      int32 count, a selection
//   0x80190210 subject               0            12: subject id, weeks, 0; a selection  a selection
//   0x80190212 duration              0            16 bytes of 0x80190211, a selection int32 count, a selection
//   0x80190218 grouping              course id    4: grouping id (0 none)           none
//   0x80190219 grouping              grouping id  a selection                        a selection
//   0x8019021A automatic groupings   0            a selection                        none
//   0x80190208/15/1C placement mode   0            1 or 2 bytes of 0x80190207/14/1B,   the courses changed
//                                                 a selection
//   0x80180100 create a grouping     0            name string[8] (9)                 its id
//   0x80180300 delete a grouping     grouping id  none
//   0x801A0100 add a resource       0            24: course id, resource id, weeks  the new link's id
//   0x801C0200 weeks of courses      0            44-byte record | the courses to      the record | the
//                                                 change | the courses refused, each  courses changed |
//                                                 list an int32 byte length and a     those refused
//                                                 selection (screens/courses/ModificationPeriodeCours.h)
//
// A place outside the grid, a state that is not one, an id naming no record or a count that does
// not fit is malformed.

#include "tools/ApplicationCommandes.h"

namespace serveur_local {

void AjouterCommandesCours(TableApplicateurs& table);

}  // namespace serveur_local
