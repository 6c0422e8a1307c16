#pragma once
// The program's pop-up selection list: made with the selection pop-ups at start-up and freed with
// them, hidden when the main window asks, and its per-kind filters reset when a base is loaded.

namespace velcor::shell {

// Fills the application's form hooks, the main window's hiding, the network module's reset of the
// lists' filters and the pop-up's main window frame.
void InstallerFicheSelection();
void RetirerFicheSelection();

}  // namespace velcor::shell
