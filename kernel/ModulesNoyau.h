#pragma once
// The kernel's whole start-up table, in the order its units must start: the typed containers
// register their class names first, then the typed parameters, the column classes, the
// translation (its hooks, the language choice, the dictionary), the published-property
// descriptions, the table events and last the referential (whose end frees the schema tree). The kernel's chain is the foundation's, then this table: a folder above
// the kernel chains DemarrageNoyau() under its own table.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesNoyau();
ChaineDemarrage DemarrageNoyau();
