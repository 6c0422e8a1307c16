#pragma once
// The end of the program asked by the system (SIGTERM, or SIGINT from the terminal): handled on
// the main thread as the user's own closing would be. Every form gets the Cancel result (a message
// or dialog on screen leaves its modal loop), then the main window is asked to close, through its
// close query. A request that comes before the main window exists closes what is on screen only.
// Once the main window has closed, every window the program opens until it ends gets the Cancel
// result as well.

namespace velcor::shell {

// Installs the signal handlers; call it first in main. The requests are handled once the Qt
// event loop runs (InstallerFinDemandee again with an application object arms the notifier).
void InstallerFinDemandee();

}  // namespace velcor::shell
