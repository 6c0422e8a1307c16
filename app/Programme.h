#pragma once
// The program assembled: the chain of its units and the one wiring that ties each hook a floor
// leaves to the unit above that fills it. `main` and the tests that cross floors start the
// program through the same routine, so a hook the program leaves unset is unset for them too.

#include "foundation/TableModules.h"

namespace velcor::programme {

// The units of the program, lowest first.
ChaineDemarrage DemarrageProgramme();
// Fills the hooks whose owners need their units started: the connection's forms, the placement
// windows, the course screens' services, the data area, the course display, the classes list,
// the resource lists, the e-mail. Once, after the chain has started.
void BrancherProgramme();
// What the program does before its application object runs, once the QApplication exists: the
// pinned fonts, the chain, the wiring.
void DemarrerProgramme();
// Ends the units the start began, in reverse.
void ArreterProgramme();

}  // namespace velcor::programme
