// One QCoreApplication (sockets and timers need its event loop), then the chains of the network,
// the data and the course table, once for the whole program, with the French texts of the built
// language module.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "courses/ModulesCours.h"
#include "kernel/ChangementDeLangue.h"
#include "network/ModulesReseau.h"
#include "tests/support/Demarrage.h"

namespace {

class ApplicationModule : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char nom[] = "test_network_module";
    static char* argv[] = {nom, nullptr};
    application_ = new QCoreApplication(argc, argv);
  }
  void TearDown() override {
    delete application_;
    application_ = nullptr;
  }

 private:
  QCoreApplication* application_ = nullptr;
};

ChaineDemarrage DemarrageModuleReseau() { return ChaineDemarrage({DemarrageReseau(), DemarrageCours()}, {}); }

[[maybe_unused]] const bool kDossierProgramme =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
[[maybe_unused]] ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new ApplicationModule);
[[maybe_unused]] ::testing::Environment* const kDemarrage =
    velcor::test::DemarrerPourLeProgramme(DemarrageModuleReseau);

}  // namespace
