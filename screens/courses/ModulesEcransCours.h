#pragma once
// The course screens' units, in start order, and the chain that starts them after the shell's: each
// unit sets its own state once, before any form exists, so that a screen starts from the same state
// whenever the units start (the list display mode and the courses page host not shown, the page host
// opening on the availability grid, the state window shown modally).

#include <span>

#include "foundation/TableModules.h"

namespace velcor::ecrans {

std::span<const DescriptionModule> ModulesEcransCours();
ChaineDemarrage DemarrageEcransCours();

}  // namespace velcor::ecrans
