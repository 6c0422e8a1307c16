#pragma once
// The teaching-services window in the program: its display mode in the teachers', diplomas' and
// rooms' page hosts, what the menus and the other screens ask of it (open, which kind, rows
// selected), and the menu's "define an extraction" while it is shown.

namespace velcor::services {

void InstallerServices();

}  // namespace velcor::services
