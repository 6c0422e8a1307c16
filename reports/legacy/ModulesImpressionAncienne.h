#pragma once
// The older print path's units, in start order, and its start-up chain (the courses' chain, whose
// weeks considered the print weeks start from, then its own units).

#include <span>

#include "foundation/TableModules.h"

namespace velcor::rapports::ancien {

std::span<const DescriptionModule> ModulesImpressionAncienne();
ChaineDemarrage DemarrageImpressionAncienne();

}  // namespace velcor::rapports::ancien
