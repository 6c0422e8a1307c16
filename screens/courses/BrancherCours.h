#pragma once
// Ties the course units' hooks to their owners on the floors above, once the program has them all:
// placing, unplacing and deleting a course go through the placement's own routines (the verification,
// the compaction, the placement modes and the subjects), the starts a course could take at its place
// are read from the placement's evaluation, the wait windows are the control library's, and the
// repair report names the versions as the shell writes them. What still needs the course screens
// and the grids (the selection, the groupings, the resources' availability) stays unset.

namespace velcor::ecrans {

void InstallerServicesCours();
// Empties the hooks this installation filled.
void RetirerServicesCours();

}  // namespace velcor::ecrans
