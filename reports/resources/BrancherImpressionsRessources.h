#pragma once
// The resource list prints in the program: each member registered with the print in context for
// its page in list mode.

namespace velcor::ressources {

void InstallerImpressionsRessources();

}  // namespace velcor::ressources
