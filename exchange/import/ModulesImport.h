#pragma once
// The start-up table of the import floor's units and its chain: the catalogue's and the network's
// chains, then this table (the field readers installed into the catalogue).

#include <span>

#include "foundation/TableModules.h"

namespace velcor::echange {

std::span<const DescriptionModule> ModulesImport();
ChaineDemarrage DemarrageImport();

}  // namespace velcor::echange
