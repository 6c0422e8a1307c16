#pragma once
// The network's start-up table, lowest unit first: the protocol trace, the scramblers'
// generator, the scrambled-text classes, the user base, then the classes of network orders and
// serialisable network objects (forms, formats, parameters). The network's chain is the kernel's, then this
// table.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesReseau();
ChaineDemarrage DemarrageReseau();
