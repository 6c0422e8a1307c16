#pragma once
// The settings tabs of the calculation window: the placement parameters on the first page, the weights
// of the criteria on the second. Changing page passes the editable state on to the page shown.

#include <QWidget>

class QTabWidget;

namespace velcor::ecrans {

class TFicheParametresPlacementCommun;
class TFicheParametresPlacementCriteres;

class TFicheCalcuOnglet : public QWidget {
 public:
  explicit TFicheCalcuOnglet(QWidget* parent = nullptr);
  void OngletCalcuOngletChange();
  // The criteria page made active, editable or not.
  void AfficherOngletCritere(bool actif);
  // The editable state of both pages.
  void Autoriser(bool actif);
  bool Modifiable() const { return actif_; }

  QTabWidget* OngletCalcuOnglet = nullptr;
  TFicheParametresPlacementCommun* Parametres = nullptr;
  TFicheParametresPlacementCriteres* Criteres = nullptr;

 private:
  bool actif_ = true;
};

}  // namespace velcor::ecrans
