#pragma once
// The network's start-up table, lowest unit first: the protocol trace, the scramblers'
// generator, then the scrambled-text classes. A program starts it after the kernel's table.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesReseau();
