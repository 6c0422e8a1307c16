// The program's units up to the menu commands around every test of this program, with the French
// texts of the built language module (the program folder is set before any chain starts).
#include <string>

#include "commands/ModulesCommandes.h"
#include "kernel/ChangementDeLangue.h"
#include "tests/support/Demarrage.h"

namespace {

[[maybe_unused]] const bool kDossierProgrammeCommandes =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrageProgrammeCommandes =
    velcor::test::DemarrerPourLeProgramme(velcor::commandes::DemarrageCommandes);

}  // namespace
