#pragma once
// The print of the timetable the data window shows, from the Fichier menu's print command and the
// tool strip's print button: teachers and students on their timetable, diplomas, groupings and
// rooms on theirs. The timetable print dialog opens over the period of work on the resources
// selected in the list (else the extraction, else every resource of the kind); with nothing to
// print, a message says so.

namespace velcor::rapports {

// Whether the current view is such a timetable; with `testSeul` nothing more, else the dialog
// opens; true when it is one.
bool ImprimerEmploiDuTemps(bool testSeul);

}  // namespace velcor::rapports
