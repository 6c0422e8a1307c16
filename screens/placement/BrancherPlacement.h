#pragma once
// Connects the placement run and the failure resolver to their windows and to the network module:
// the hooks of `EnvironnementCalcul`, `EnvironnementResolution`, the counters' hooks of placing and
// of splitting courses are filled from the calculation window and the two resolver windows, and
// the exclusive use of the base from the module of the connection (`ModuleConnexion`), which asks
// the server when connected and answers yes for a base without server. What the course screens
// alone know (the course list) stays for them to fill.

namespace velcor::ecrans {

void InstallerFichesPlacement();
// Empties the hooks this installation filled.
void RetirerFichesPlacement();

}  // namespace velcor::ecrans
