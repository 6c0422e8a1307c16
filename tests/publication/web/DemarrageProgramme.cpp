// The program's units around every test of this program, with the French texts of the built
// language module (the program folder is set before any chain starts).
#include <string>

#include "kernel/ChangementDeLangue.h"
#include "shell/ModulesShell.h"
#include "tests/support/Demarrage.h"

namespace {

[[maybe_unused]] const bool kDossierProgrammePublicationWeb =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarragePublicationWeb = velcor::test::DemarrerPourLeProgramme(velcor::shell::DemarrageClient);

}  // namespace
