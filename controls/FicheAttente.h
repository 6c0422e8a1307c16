#pragma once
// The base of the wait and progress windows: a top-level window, never modal, that disables every
// other window of the application while it is shown and enables exactly those again when it is
// hidden or destroyed (an exception included). `ExecuterSous` shows one, paints it at once, runs the
// routine inside the call and always takes the window down.

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui/Boucle.h"

namespace velcor::controls {

class TFicheAttente : public QWidget {
 public:
  explicit TFicheAttente(Qt::WindowFlags drapeaux = Qt::FramelessWindowHint);
  ~TFicheAttente() override;
  // Shows the window and paints it now (no message is handled).
  void AfficherEtPeindre();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  std::unique_ptr<platform::DesactivationFenetres> desactivation_;
};

// Shows the window, runs the routine, then frees the window, also when the routine raises.
void ExecuterSous(std::unique_ptr<TFicheAttente> fiche, const std::function<void()>& routine);

}  // namespace velcor::controls
