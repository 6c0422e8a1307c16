#pragma once
// The print of the timetable the data window shows, from the Fichier menu's print command and the
// tool strip's print button: teachers and students on their timetable, diplomas, groupings and
// rooms on theirs. The report prints the timetables of the resources selected in the list (else of
// the extraction, else of every resource of the kind) over the period of work, one grid a page, and the preview opens on its
// pages, from which they print. Until the timetable print dialog exists, its defaults are the
// report's.

namespace velcor::rapports {

// Whether the current view is such a timetable; with `testSeul` nothing more, else the preview
// runs; true when it is one.
bool ImprimerEmploiDuTemps(bool testSeul);

}  // namespace velcor::rapports
