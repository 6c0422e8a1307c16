// One QCoreApplication (sockets and timers need its event loop) and the units of the floors
// up to the network, started once for the whole test program.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "foundation/TableModules.h"
#include "kernel/ModulesNoyau.h"
#include "network/ModulesReseau.h"

namespace {

class EnvironnementReseau : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char nom[] = "test_network";
    static char* argv[] = {nom, nullptr};
    application_ = new QCoreApplication(argc, argv);
    InitialiserModules({ModulesFondation(), ModulesNoyau(), ModulesReseau()});
  }
  void TearDown() override {
    FinaliserModules();
    delete application_;
    application_ = nullptr;
  }

 private:
  QCoreApplication* application_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementReseau);

}  // namespace
