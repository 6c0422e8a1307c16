#pragma once
// The network's start-up table, lowest unit first: the protocol trace, the scramblers'
// generator, then the scrambled-text classes. The network's chain is the kernel's, then this
// table.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesReseau();
ChaineDemarrage DemarrageReseau();
