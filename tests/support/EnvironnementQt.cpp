// One QApplication for the whole test program, on the offscreen platform, with the pinned fonts.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/Canevas.h"

namespace {

class EnvironnementQt : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "tests";
    static char* argv[] = {nom, nullptr};
    application_ = new QApplication(argc, argv);
    velcor::platform::InstallerPolices();
  }
  void TearDown() override {
    delete application_;
    application_ = nullptr;
  }

 private:
  QApplication* application_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementQt);

}  // namespace
