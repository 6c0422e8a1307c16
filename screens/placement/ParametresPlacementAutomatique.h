#pragma once
// The automatic placement options: stop at the first failure, fixed courses on the working weeks
// only, failures resolved in two passes. Lent to the calculation window, the boxes change only for a
// user who may change the placement options. A change of the fixed-courses box recounts the window.

#include <QWidget>
#include <functional>

class QCheckBox;

namespace velcor::ecrans {

class TFicheParametresPlacementAutomatique : public QWidget {
 public:
  explicit TFicheParametresPlacementAutomatique(QWidget* parent = nullptr);
  void AutoriserOptions(bool actif);
  // Lends the panel to a host (the boxes enabled when `actif` and the right allows) and takes it back.
  void PreterPanneauOptions(QWidget* hote, bool actif);
  void ReprendrePanneauOptions();

  void CBArretSur1EchecClick();
  void CBFractionnerFixesClick();
  void CBPlacementAutoAvecResoluteurClick();

  QWidget* PanneauOptions = nullptr;
  QCheckBox* CBArretSur1Echec = nullptr;
  QCheckBox* CBFractionnerFixes = nullptr;
  QCheckBox* CBPlacementAutoAvecResoluteur = nullptr;
  // The calculation window's recount, set while it hosts the panel.
  std::function<void()> Recompter;
  // Whether the connected user may change the placement options; unset: the automatic placement right.
  std::function<bool()> DroitsModifierOptionsPlacement;
};

}  // namespace velcor::ecrans
