// The catalogue's units around every test of this program, with the program folder (and so the
// French language module) set before the chain starts.
#include <string>

#include "exchange/catalogue/ModulesCatalogueEchange.h"
#include "kernel/ChangementDeLangue.h"
#include "tests/support/Demarrage.h"

namespace {

[[maybe_unused]] const bool kDossierProgrammeCatalogue =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrageCatalogue =
    velcor::test::DemarrerPourLeProgramme(velcor::echange::DemarrageCatalogueEchange);

}  // namespace
