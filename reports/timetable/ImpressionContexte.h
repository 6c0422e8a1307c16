#pragma once
// The prints in context of the timetable floor, from the Fichier menu's print command and the tool
// strip's print button: the timetable print dialog on the timetable view of teachers, diplomas,
// students, groupings and rooms, and on the courses page for the resource of the current course
// (the one the zoom window's first grid shows, when that window is the display); the occupation
// grid print dialog on the rooms' availability-grid view; the weekly planning print dialog on the
// weekly planning view of teachers, diplomas and rooms. The dialogs open over the period of work
// on the rows selected in the list (else the extraction, else every resource of the kind); with
// nothing to print, a message says so.

namespace velcor::rapports {

// Whether the current view is such a timetable that can be printed; with `testSeul` nothing more,
// else the dialog opens.
bool ImprimerEmploiDuTemps(bool testSeul);
// The same for the rooms' occupation grids.
bool ImprimerOccupation(bool testSeul);
// The same for the weekly plannings of teachers, diplomas and rooms.
bool ImprimerPlanningSemaine(bool testSeul);
// Registers the three with the print dispatch, on the sub-views that show them.
void InstallerImpressionsEmplois();

}  // namespace velcor::rapports
