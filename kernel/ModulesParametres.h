#pragma once
// The start-up table of the typed parameters, week-set arrays and weekly value arrays, in the
// order their units start: the member classes register their type names in this order, so
// that a name registered twice ends with the later class.

#include "foundation/TableModules.h"

#include <span>

std::span<const DescriptionModule> ModulesParametres();
