#pragma once
// The start-up table of the exchange catalogue's units and the folder's chain: the data's chain
// (translation among it, for the catalogue's texts), then this table.

#include <span>

#include "foundation/TableModules.h"

namespace velcor::echange {

std::span<const DescriptionModule> ModulesCatalogueEchange();
ChaineDemarrage DemarrageCatalogueEchange();

}  // namespace velcor::echange
