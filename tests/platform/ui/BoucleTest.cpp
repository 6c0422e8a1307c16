/*
 * Runs nested event loops until a timer callback changes a flag, and disables windows through a
 * guard object whose end of scope enables them again. The focus and the earlier state of each
 * window are checked after the guard has gone.
 */
#include "platform/ui/Boucle.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace velcor::platform;

TEST(Boucle, NestedLoopRunsUntilAnEventSetsTheCondition) {
  bool fini = false;
  int tours = 0;
  // Due before the 5 ms timer, so it must fire once while the nested loop is still turning.
  QTimer::singleShot(0, [&] { ++tours; });
  QTimer::singleShot(5, [&] { fini = true; });
  BouclerJusqua([&] { return fini; });
  EXPECT_TRUE(fini);
  EXPECT_EQ(tours, 1);
  bool pompe = false;
  QTimer::singleShot(0, [&] { pompe = true; });
  PomperMessages();
  EXPECT_TRUE(pompe);
}

// A window enabled again has its focus where it was, not on its first control.
TEST(Boucle, AWindowEnabledAgainGetsItsFocusBack) {
  QWidget fenetre;
  auto* premier = new QLineEdit(&fenetre);
  auto* second = new QLineEdit(&fenetre);
  second->move(0, 40);
  fenetre.show();
  fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  // The second field is used because the first could regain the focus merely by its place in the
  // tab order.
  second->setFocus();
  ASSERT_EQ(fenetre.focusWidget(), second);
  {
    DesactivationFenetres garde;
    EXPECT_FALSE(fenetre.isEnabled());
  }
  QApplication::processEvents();
  EXPECT_TRUE(fenetre.isEnabled());
  EXPECT_EQ(fenetre.focusWidget(), second);
  EXPECT_NE(fenetre.focusWidget(), premier);
}

TEST(Boucle, OnlyTheWindowsItDisabledAreEnabledAgainEvenAfterAnException) {
  auto principale = std::make_unique<QWidget>();
  auto dejaInactive = std::make_unique<QWidget>();
  auto cachee = std::make_unique<QWidget>();
  auto attente = std::make_unique<QWidget>();
  principale->show();
  dejaInactive->show();
  dejaInactive->setEnabled(false);
  attente->show();
  try {
    DesactivationFenetres garde(attente.get());
    // One of four windows counts: attente is the exception passed in, dejaInactive was already
    // disabled and cachee was never shown.
    EXPECT_EQ(garde.Nombre(), 1u);
    EXPECT_FALSE(principale->isEnabled());
    EXPECT_TRUE(attente->isEnabled());
    // Unwinding destroys the guard before the handler is entered.
    throw std::runtime_error("routine en erreur");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(principale->isEnabled());
  EXPECT_FALSE(dejaInactive->isEnabled());
  EXPECT_TRUE(cachee->isEnabled());

  // Declared after the windows, so it is destroyed before those still alive.
  DesactivationFenetres garde;
  principale.reset();  // a window that went away meanwhile is skipped
  garde.Reactiver();
  EXPECT_TRUE(attente->isEnabled());
}
