#pragma once
// The units of the typed containers, in start order: each registers its classes by name at
// its start, so that a stream can name them before any object of theirs exists.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesTableaux();
