#pragma once
// The menu commands' units, started after the floors whose operations they call: the program's
// chain is theirs.

#include <span>

#include "foundation/TableModules.h"

namespace velcor::commandes {

std::span<const DescriptionModule> ModulesCommandes();
ChaineDemarrage DemarrageCommandes();

}  // namespace velcor::commandes
