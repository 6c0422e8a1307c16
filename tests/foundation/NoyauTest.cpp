/*
 * Checks the program folder's path and the message pump. Timers and hooks append to one shared
 * list, whose order shows that waiting messages run between the two hooks.
 */
#include "foundation/Noyau.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <string>
#include <vector>

namespace {

std::vector<std::string> evenements;

// Qt allows one application object, so an existing one is reused. The constructor keeps references
// to argc and argv, which is why they are static.
QCoreApplication& Application() {
  static int argc = 1;
  static char nom[] = "test_foundation";
  static char* argv[] = {nom, nullptr};
  static QCoreApplication* application =
      QCoreApplication::instance() != nullptr ? nullptr : new QCoreApplication(argc, argv);
  (void)application;
  return *QCoreApplication::instance();
}

}  // namespace

TEST(Noyau, ProgramFolderIsAbsoluteStableAndEndsWithADelimiter) {
  const std::string premier = RepertoireProgramme();
  ASSERT_FALSE(premier.empty());
  EXPECT_EQ(premier.front(), '/');
  EXPECT_EQ(premier.back(), '/');
  EXPECT_EQ(&RepertoireProgramme(), &RepertoireProgramme());
  EXPECT_EQ(RepertoireProgramme(), premier);
  EXPECT_NE(premier.find("tests/foundation/"), std::string::npos) << premier;
}

TEST(Noyau, MessagePumpHandlesWaitingMessagesBetweenItsHooks) {
  QCoreApplication& application = Application();
  // The list outlives each test and must be emptied before use.
  evenements.clear();
  // A zero delay only queues the call: nothing is recorded until TraiterMessages runs.
  QTimer::singleShot(0, &application, [] { evenements.push_back("message"); });
  QTimer::singleShot(0, &application, [] { evenements.push_back("message"); });

  AvantTraiterMessages = [] { evenements.push_back("avant"); };
  ApresTraiterMessages = [] { evenements.push_back("apres"); };
  TraiterMessages();
  EXPECT_EQ(evenements, (std::vector<std::string>{"avant", "message", "message", "apres"}));

  // Without this reset the hooks would add their entries to the second run.
  InitialiserModuleNoyau();  // clears both hooks
  EXPECT_EQ(AvantTraiterMessages, nullptr);
  EXPECT_EQ(ApresTraiterMessages, nullptr);
  evenements.clear();
  QTimer::singleShot(0, &application, [] { evenements.push_back("message"); });
  TraiterMessages();
  EXPECT_EQ(evenements, std::vector<std::string>{"message"});
}
