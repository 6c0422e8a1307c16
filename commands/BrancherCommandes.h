#pragma once
// The menu commands of the program: each handler of the menus form's items and tool buttons whose
// work is built is installed in the registry (`shell/CommandesMenus.h`), with the test of the Tags
// and pages it serves, so that every other item stays disabled. A handler reached while none of its
// items is visible and enabled (a shortcut, a deferred action) does nothing. The extraction's
// `MontrerOngletCours` becomes the Données page command, which also hides the course sheet.

namespace velcor::commandes {

// The program's wiring calls it once the menus form's own commands are installed.
void InstallerCommandes();
void RetirerCommandes();

}  // namespace velcor::commandes
