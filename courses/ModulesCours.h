#pragma once
// The start-up table of the course units, in the order they must start, and the courses folder's
// chain: the data folder's, then this table. Each table unit installs itself for its slot in the
// operations on all tables (data/base/ToutesTables.h) when it starts, and leaves when it ends.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesCours();
ChaineDemarrage DemarrageCours();
