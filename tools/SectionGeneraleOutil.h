#pragma once
// What a tool that opens a base installs before reading it, as the client does at its start: the
// reader and the writer of the base's general section (grid geometry, counters, settings). Without
// them only the version is read and the grid stays at its default, so a base would be placed or
// evaluated on a grid it does not have.

#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "foundation/NetBases.h"

inline void InstallerSectionGeneraleOutil() {
  LireSectionGeneraleBase = LireGlobalesBase;
  EcrireSectionGeneraleBase = EcrireGlobalesBase;
}
