// The import floor's units around every test of this program (the catalogue with the readers
// installed), with the program folder (and so the French language module) set before the chain starts.
#include <string>

#include "exchange/import/ModulesImport.h"
#include "kernel/ChangementDeLangue.h"
#include "tests/support/Demarrage.h"

namespace {

[[maybe_unused]] const bool kDossierProgrammeImport =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrageImport = velcor::test::DemarrerPourLeProgramme(velcor::echange::DemarrageImport);

}  // namespace
