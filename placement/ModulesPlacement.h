#pragma once
// The start-up table of the placement units and the placement folder's chain: the courses folder's,
// then this table.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesPlacement();
ChaineDemarrage DemarragePlacement();
