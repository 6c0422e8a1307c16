#pragma once
// Puts the course screens' part of the data area into the client: the list display mode (the list
// host) for every page host, the courses page's host, the emptying of the current list's selection
// that the extractions ask for, and the window title's view of the session (who works, how, on which base, modified or not). Called once
// by the program before its application object runs, after the shell's data area.

namespace velcor::ecrans {

void InstallerAffichageCours();
void RetirerAffichageCours();

}  // namespace velcor::ecrans
