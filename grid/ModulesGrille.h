#pragma once
// The grid floor's units, in start order, and its start-up chain: the network's and the placement's
// chains (the latter holds the courses' and the data's), then the slot words and the description of
// the selection, whose start fills what the data and course floors ask of the selection.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesGrille();
ChaineDemarrage DemarrageGrille();
