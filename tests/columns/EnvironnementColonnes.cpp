// The column catalogue's tests run with the network's, the data's and the catalogue's units started
// once for the program, and the French texts of the built language module.

#include <string>

#include "columns/ModulesCatalogue.h"
#include "kernel/ChangementDeLangue.h"
#include "tests/support/Demarrage.h"

namespace {

// The program folder is set before any chain starts: the kernel's chain builds the dictionary from it.
[[maybe_unused]] const bool kDossierProgrammeColonnes =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrageColonnes = velcor::test::DemarrerPourLeProgramme(DemarrageCatalogue);

}  // namespace
