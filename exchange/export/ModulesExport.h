#pragma once
// The start-up table of the export floor's units and its chain: the catalogue's chain, then this
// table (the values installed into the catalogue).

#include <span>

#include "foundation/TableModules.h"

namespace velcor::echange {

std::span<const DescriptionModule> ModulesExport();
ChaineDemarrage DemarrageExport();

}  // namespace velcor::echange
