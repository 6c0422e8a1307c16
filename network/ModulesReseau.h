#pragma once
// The network's start-up table, lowest unit first: the protocol trace, the scramblers'
// generator, the scrambled-text classes, then the user base. The network's chain is the kernel's, then this
// table.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesReseau();
ChaineDemarrage DemarrageReseau();
