/*
 * Hands each request to Qt's event processing; the calls differ in whether they may wait and
 * whether they report work done.
 */
#include "platform/core/PompeMessages.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

namespace velcor::platform {

void TraiterMessagesEnAttente() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool TraiterUnMessage() {
  QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance();
  if (repartiteur == nullptr) return false;
  // Asked of the dispatcher directly because QCoreApplication::processEvents returns no result.
  return repartiteur->processEvents(QEventLoop::AllEvents);
}

void AttendreMessage() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace velcor::platform
