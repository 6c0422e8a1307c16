#pragma once
// The log-in dialog's window: a code and a password, OK and Cancel. It only shows and forwards:
// the attempts, the checks and the messages are the logic of network/users/NetUser.h, which
// reaches this window through its hook (InstallerDialogueIdentification fills it).
// Both texts go to capitals when an edit is left and on OK; Enter in the code moves to the
// password and Enter in the password to OK; a press on a button first ends an in-place entry
// open elsewhere.

#include <QLabel>
#include <QLineEdit>

#include "controls/FicheModale.h"
#include "network/users/NetUser.h"

namespace velcor::controls {

class TOrzSpeedButton;

class TPasswordDlg : public TFicheModale {
 public:
  explicit TPasswordDlg(QWidget* parent = nullptr);

  // Caption, code and lock from the logic's state; the password emptied (FormShow's texts).
  void Preparer(const reseau::EtatDialogueIdentification& etat);
  reseau::SaisieIdentification Saisie() const;

  QLabel* Label2 = nullptr;
  QLineEdit* EditLogin = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* EditMotDePasse = nullptr;
  TOrzSpeedButton* OKBtn = nullptr;
  TOrzSpeedButton* CancelBtn = nullptr;

  void OKBtnClick();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
};

// Shows the dialog modally once (the hook of the logic).
reseau::SaisieIdentification MontrerDialogueIdentification(const reseau::EtatDialogueIdentification& etat);
void InstallerDialogueIdentification();

}  // namespace velcor::controls
