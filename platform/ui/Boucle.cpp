/*
 * Nests event processing inside a call, and blocks other windows meanwhile from a recorded list.
 */
#include "platform/ui/Boucle.h"

#include <QApplication>

#include "platform/core/PompeMessages.h"

namespace velcor::platform {

void PomperMessages() { TraiterMessagesEnAttente(); }

void BouclerJusqua(const std::function<bool()>& fini) {
  // Tested before the first wait, so a condition already true handles no event.
  while (!fini()) {
    if (!QCoreApplication::instance() || QCoreApplication::closingDown()) return;
    AttendreMessage();
  }
}

DesactivationFenetres::DesactivationFenetres(const QWidget* sauf) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Windows already disabled are not recorded, so Reactiver leaves them disabled.
    if (w == sauf || !w->isVisible() || !w->isEnabled()) continue;
    if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Desktop) continue;
    fenetres_.push_back({w, w->focusWidget()});
    w->setEnabled(false);
  }
}

void DesactivationFenetres::Reactiver() {
  for (Fenetre& f : fenetres_) {
    if (!f.Fenetre) continue;
    f.Fenetre->setEnabled(true);
    if (f.Focus && f.Focus->window() == f.Fenetre && f.Focus->isVisible() && f.Focus->isEnabled())
      f.Focus->setFocus(Qt::OtherFocusReason);
  }
  // Emptying the list makes the destructor's later call do nothing.
  fenetres_.clear();
}

}  // namespace velcor::platform
