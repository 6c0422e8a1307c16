/*
 * Mirrors one cursor number onto Qt's override cursor; without a QGuiApplication only the number
 * is kept.
 */
#include "platform/ui/CurseurApplication.h"

#include <QGuiApplication>

#include "platform/ui/CurseursEcran.h"

namespace velcor::platform {

namespace {
int numeroCourant = crDefault;
}

void FixerCurseurApplication(int numero) {
  const bool fenetres = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  // Qt stacks override cursors, so the previous one is popped before another is pushed.
  if (fenetres && numeroCourant != crDefault) QGuiApplication::restoreOverrideCursor();
  numeroCourant = numero;
  if (fenetres && numero != crDefault) QGuiApplication::setOverrideCursor(CurseurEcran(numero));
}

int CurseurApplication() { return numeroCourant; }

}  // namespace velcor::platform
