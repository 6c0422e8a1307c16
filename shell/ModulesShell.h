#pragma once
// The shell's start-up table and the program's chain: the chains of every floor below, in
// layering order, then the shell's own units.

#include <span>

#include "foundation/TableModules.h"

namespace velcor::shell {

std::span<const DescriptionModule> ModulesShell();
ChaineDemarrage DemarrageClient();

}  // namespace velcor::shell
