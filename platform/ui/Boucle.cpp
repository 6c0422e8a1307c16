#include "platform/ui/Boucle.h"

#include <QApplication>

#include "platform/core/PompeMessages.h"

namespace velcor::platform {

void PomperMessages() { TraiterMessagesEnAttente(); }

void BouclerJusqua(const std::function<bool()>& fini) {
  while (!fini()) {
    if (!QCoreApplication::instance() || QCoreApplication::closingDown()) return;
    AttendreMessage();
  }
}

DesactivationFenetres::DesactivationFenetres(const QWidget* sauf) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == sauf || !w->isVisible() || !w->isEnabled()) continue;
    if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Desktop) continue;
    w->setEnabled(false);
    fenetres_.emplace_back(w);
  }
}

void DesactivationFenetres::Reactiver() {
  for (QPointer<QWidget>& w : fenetres_)
    if (w) w->setEnabled(true);
  fenetres_.clear();
}

}  // namespace velcor::platform
