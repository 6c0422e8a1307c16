// The program's units around every test of this program (the table registry among them), with
// the program folder set before any chain starts.
#include <string>

#include "kernel/ChangementDeLangue.h"
#include "shell/ModulesShell.h"
#include "tests/support/Demarrage.h"

namespace {

[[maybe_unused]] const bool kDossierProgrammeEchange =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrageEchange = velcor::test::DemarrerPourLeProgramme(velcor::shell::DemarrageClient);

}  // namespace
