/*
 * Ties the disabling of the other windows to the show and hide events, so it follows the window's
 * visibility.
 */
#include "controls/FicheAttente.h"

#include "platform/ui/Fenetres.h"

namespace velcor::controls {

TFicheAttente::TFicheAttente(Qt::WindowFlags drapeaux) : QWidget(nullptr, Qt::Window | drapeaux) {}

TFicheAttente::~TFicheAttente() { desactivation_.reset(); }

void TFicheAttente::AfficherEtPeindre() {
  platform::CentrerSur(this);
  show();
  repaint();
}

void TFicheAttente::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A second show event without a hide between them keeps the existing object instead of disabling
  // the windows again.
  if (!desactivation_) desactivation_ = std::make_unique<platform::DesactivationFenetres>(this);
}

void TFicheAttente::hideEvent(QHideEvent* e) {
  desactivation_.reset();
  QWidget::hideEvent(e);
}

void ExecuterSous(std::unique_ptr<TFicheAttente> fiche, const std::function<void()>& routine) {
  fiche->AfficherEtPeindre();
  routine();
  fiche->hide();
}

}  // namespace velcor::controls
