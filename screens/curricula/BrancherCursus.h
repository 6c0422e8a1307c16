#pragma once
// The program's wiring of the modules and curricula screens: the data window's page 1 host and the
// curriculum sheet beside its list, the diplomas page's subject contributions view (its mode 10),
// the deletion of the page's selection, whether the module list shows, and the menu's copy of the
// selected curricula.

namespace velcor::ecrans {

void InstallerCursus();

}  // namespace velcor::ecrans
