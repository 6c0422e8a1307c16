// One QCoreApplication (sockets and timers need its event loop), then the network's start-up
// chain (foundation, kernel, network), both for the whole test program.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "kernel/ChangementDeLangue.h"
#include "network/ModulesReseau.h"
#include "tests/support/Demarrage.h"

namespace {

class ApplicationReseau : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char nom[] = "test_network";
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

// The French texts of the built language module: the program folder is set when the program
// loads, before the chain below builds the dictionary from it.
[[maybe_unused]] const bool kDossierProgramme =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
[[maybe_unused]] ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new ApplicationReseau);
[[maybe_unused]] ::testing::Environment* const kDemarrage = velcor::test::DemarrerPourLeProgramme(DemarrageReseau);

}  // namespace
