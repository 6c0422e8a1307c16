#pragma once
// The start-up table of the column catalogue's units and the folder's chain: the network's and the
// data's chains, then this table.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesCatalogue();
ChaineDemarrage DemarrageCatalogue();
