#pragma once
// Gives the program the subjects' screens: the subjects page's host and list, the subject labels
// the resource texts write, the sort of the subject list after an extraction, the deletion of the
// selected subjects, and the window of the subjects taught by the selected teachers.

namespace velcor::ecrans {

void InstallerMatieres();

}  // namespace velcor::ecrans
