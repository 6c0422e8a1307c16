#pragma once
// The identification window "Identification": the user's code and password for the planning the
// data server serves. It only shows and forwards: network/client/EcranLicence.h holds the logic
// (the credentials kept, the requested status, the connection states).

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "controls/FicheModale.h"
#include "network/client/EcranLicence.h"

namespace velcor::controls {

class TOrzSpeedButton;

class TEcranLicence : public TFicheModale {
 public:
  explicit TEcranLicence(reseau::TIdentificationPlanning& logique, uint8_t& modeConnexionServeur,
                         QWidget* parent = nullptr);

  QLabel* LabelTitrePlanning = nullptr;
  QLabel* LabelNomPlanning = nullptr;
  QLabel* LabelUtilisateur = nullptr;
  QLineEdit* EditLogin = nullptr;
  QLabel* LabelMotDePasse = nullptr;
  QLineEdit* EditMotDePasse = nullptr;
  QGroupBox* GroupModeConnexion = nullptr;
  QRadioButton* CheckModificationAdministrateur = nullptr;
  QRadioButton* CheckConsultation = nullptr;
  QRadioButton* CheckDefaut = nullptr;
  TOrzSpeedButton* BtnAnnuler = nullptr;
  TOrzSpeedButton* BtnValider = nullptr;

  void FormShow();
  void BtnValiderClick();
  void BtnAnnulerClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  reseau::TIdentificationPlanning& logique_;
  uint8_t& mode_;
  bool annule_ = false;
};

}  // namespace velcor::controls
