#pragma once
// Puts the data area into the client: the globals holder and the data window are made and freed
// through the application's form hooks; the base document file of the holder follows the loading
// and closing of the base (the network data module's hooks) and tells the main window, which
// opens or closes the data area; the data floor's changes mark the base modified through the
// holder; the work area follows the main window's size; the diplomas page gets its host. Called
// once by the program before its application object runs.

namespace velcor::shell {

void InstallerZoneDonnees();
// Empties what InstallerZoneDonnees filled.
void RetirerZoneDonnees();

}  // namespace velcor::shell
