#pragma once
// The start-up table of the columns: "CustomChamp" first (its start makes the column-type
// registry, its end frees it), then one unit per column class, whose start registers the
// class under its type names. Where two classes share a name the first registered keeps it.

#include <span>

#include "foundation/TableModules.h"

std::span<const DescriptionModule> ModulesColonnes();
