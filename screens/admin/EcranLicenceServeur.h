#pragma once
// The controller identification window: code and password of an administrator, asked before
// the start window opens an administration page. It shows and forwards; shell/LicenceServeur.h
// holds the logic. Its modal result OK is given by the data module when the controller accepts
// the log-in; while it is shown, the connection state machine keeps turning (it sends the
// log-in).

#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "controls/FicheModale.h"
#include "shell/LicenceServeur.h"

class QTimer;

namespace velcor::controls {
class TOrzSpeedButton;
}

namespace velcor::ecrans {

class TEcranLicenceServeur : public controls::TFicheModale {
 public:
  explicit TEcranLicenceServeur(shell::TLicenceServeur& logique, QWidget* parent = nullptr);
  ~TEcranLicenceServeur() override;

  QLabel* LUserName = nullptr;
  QLabel* LPassword = nullptr;
  QLineEdit* EditLogin = nullptr;
  QLineEdit* EditMotDePasse = nullptr;
  controls::TOrzSpeedButton* BtnAnnuler = nullptr;
  controls::TOrzSpeedButton* BtnValider = nullptr;

  void FormShow();
  void BtnValiderClick();
  // Enables the dialog and its validation again (a refused log-in).
  void Reactiver();
  // One turn of the program's idle routine while the dialog is shown.
  std::function<void()> TourInactif;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  shell::TLicenceServeur& logique_;
  QTimer* tours_ = nullptr;
};

// The dialog being shown, nullptr otherwise (the data module closes it with OK).
inline TEcranLicenceServeur* EcranLicenceServeur = nullptr;

}  // namespace velcor::ecrans
