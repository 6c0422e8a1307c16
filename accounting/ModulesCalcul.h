#pragma once
// The start-up table of the hour computations (the floor the resource lists read their hour values
// from) and the floor's chain: the placement folder's, then this table.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesCalcul();
ChaineDemarrage DemarrageCalcul();
