#pragma once
// Connects the placement run and the failure resolver to their windows: the hooks of
// `EnvironnementCalcul`, `EnvironnementResolution`, the counters' hooks of placing and of splitting
// courses are filled from the calculation window and the two resolver windows. What the program
// alone knows (the exclusive use of the base, the course list) stays for it to fill.

namespace velcor::ecrans {

void InstallerFichesPlacement();
// Empties the hooks this installation filled.
void RetirerFichesPlacement();

}  // namespace velcor::ecrans
