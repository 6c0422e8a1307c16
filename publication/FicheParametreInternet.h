#pragma once
// The SMTP account's settings window: the user (sender address, name, reply address), the
// outgoing server (server, port, authentication with an account and a password) and the proxy.
// It reads the settings when it is made and stores them when it is released, whether it was
// shown or not; it refuses to close while authentication is asked without an account name.
// The e-mail settings window (FicheMessagerieElectronique) shows its controls inside its own.

#include <QDialog>

#include "publication/ParametresInternet.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velcor::publication {

class TFicheParametreInternet : public QDialog {
 public:
  explicit TFicheParametreInternet(QWidget* parent = nullptr);
  ~TFicheParametreInternet() override;  // stores the settings

  // The settings as the entry fields hold them now.
  TypeInfosInternet Saisie() const;
  // The close check: authentication without an account name is refused with its message.
  bool PeutFermer();
  // The two check boxes enable their panels.
  void CBProxyMouseUp();
  void CheckBoxRequiertAuthentificationMouseUp();

  QWidget* Panel6 = nullptr;
  QWidget* Panel7 = nullptr;
  QWidget* Panel8 = nullptr;
  QGroupBox* GroupBoxUtilisateur = nullptr;
  QLabel* LabelEmail = nullptr;
  QLineEdit* EditEmail = nullptr;
  QLabel* LabelNom = nullptr;
  QLineEdit* EditName = nullptr;
  QLabel* LabelReply = nullptr;
  QLineEdit* EditReplyTo = nullptr;
  QGroupBox* GroupBoxSMTP = nullptr;
  QLabel* LabelServeurSMTP = nullptr;
  QLineEdit* EditSmtp = nullptr;
  QLabel* LabelPortSMTP = nullptr;
  QLineEdit* EditPortSmtp = nullptr;
  QCheckBox* CheckBoxRequiertAuthentification = nullptr;
  QWidget* PanelAuthentificationSMTP = nullptr;
  QLabel* LabelNomCompteSMTP = nullptr;
  QLineEdit* EditNomCompteSMTP = nullptr;
  QLabel* LabelMotDePasseSMTP = nullptr;
  QLineEdit* EditMotDePasseSMTP = nullptr;
  // The password may cross a link the server does not encrypt (else it only travels encrypted).
  QCheckBox* CheckBoxAutoriserNonChiffre = nullptr;
  QGroupBox* GroupBoxProxy = nullptr;
  QCheckBox* CBProxy = nullptr;
  QWidget* PanelProxy = nullptr;
  QLabel* LabelAdresseProxy = nullptr;
  QLineEdit* EditAdresseProxy = nullptr;
  QLabel* LabelPortProxy = nullptr;
  QLineEdit* EditPortProxy = nullptr;
  QPushButton* ButtonValider = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void done(int r) override;
};

// Fills MontrerParametresInternet with this window, shown modally.
void InstallerParametresInternet();

}  // namespace velcor::publication
