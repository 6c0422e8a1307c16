#pragma once
// The start-up table of the timetable data units, in the order they must start, and the data
// folder's chain: the kernel's, then this table.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesDonnees();
ChaineDemarrage DemarrageDonnees();
