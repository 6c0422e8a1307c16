#pragma once
// The start-up table of the timetable data units, in the order they must start. A program starts
// it after the kernel's table and ends it before.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesDonnees();
