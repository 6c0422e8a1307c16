/*
 * Builds the log-in window, fills it from the state it is given and hands back what was typed.
 * MontrerDialogueIdentification makes a new dialog for each call, then runs Preparer, exec and
 * Saisie in that order. One event filter, set on both edits and both buttons, handles Enter and
 * the capitals. InstallerDialogueIdentification puts that function in the log-in logic's hook.
 */
#include "controls/PasswordDlg.h"

#include <QKeyEvent>
#include <QPalette>

#include "controls/OrzSpeedButton.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "network/users/BaseUtilisateurs.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::controls {

using namespace platform;

namespace {

// The type is tested first because the cast is valid for key events only. Return and the keypad's
// Enter both count.
bool EstEntree(const QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<const QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

void EnMajuscules(QLineEdit* edit) {
  edit->setText(VersQString(reseau::MajusculesCp1252(DepuisQString(edit->text()))));
}

}  // namespace

TPasswordDlg::TPasswordDlg(QWidget* parent) : TFicheModale(parent) {
  setObjectName(QStringLiteral("PasswordDlg"));
  setFixedSize(300, 124);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(14, 16, 130, 20);
  EditLogin = new QLineEdit(this);
  EditLogin->setObjectName(QStringLiteral("EditLogin"));
  EditLogin->setGeometry(150, 14, 136, 24);
  EditLogin->setMaxLength(reseau::kLongueurCodeUtilisateur);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(14, 50, 130, 20);
  EditMotDePasse = new QLineEdit(this);
  EditMotDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
  EditMotDePasse->setGeometry(150, 48, 136, 24);
  EditMotDePasse->setEchoMode(QLineEdit::Password);
  CancelBtn = CreerBoutonDialogue(this, "CancelBtn", TexteCle("NetUserAnnuler"), mrCancel);
  CancelBtn->Cancel = true;
  CancelBtn->move(130, 88);
  OKBtn = CreerBoutonDialogue(this, "OKBtn", TexteCle("NetUserValider"), mrOk);
  OKBtn->Default = true;
  OKBtn->move(211, 88);
  // The button's first handler is copied before OnClick is replaced and runs second, so both texts
  // are already in capitals when it acts.
  auto clicOk = OKBtn->OnClick;
  OKBtn->OnClick = [this, clicOk](TOrzSpeedButton* b) {
    OKBtnClick();
    if (clicOk) clicOk(b);
  };
  for (QObject* o : {static_cast<QObject*>(EditLogin), static_cast<QObject*>(EditMotDePasse),
                     static_cast<QObject*>(OKBtn), static_cast<QObject*>(CancelBtn)})
    o->installEventFilter(this);
}

// Runs before exec. The focus starts in the password when the code is locked or already filled in,
// and in the code only when that is empty and free.
void TPasswordDlg::Preparer(const reseau::EtatDialogueIdentification& etat) {
  setWindowTitle(VersQString(etat.Titre));
  Label2->setText(VersQString(TexteCle("NetUserCode") + " :"));
  Label1->setText(VersQString(TexteCle("NetUserMotDePasse") + " :"));
  EditLogin->setText(VersQString(etat.Code));
  EditLogin->setEnabled(!etat.CodeVerrouille);
  if (etat.CodeVerrouille) {
    QPalette p = EditLogin->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::Button));
    EditLogin->setPalette(p);
  }
  EditMotDePasse->clear();
  (etat.CodeVerrouille || !etat.Code.empty() ? EditMotDePasse : EditLogin)->setFocus();
}

// The texts come back after a cancel too; the first member, true only for mrOk, tells the cases
// apart.
reseau::SaisieIdentification TPasswordDlg::Saisie() const {
  return {result() == mrOk, DepuisQString(EditLogin->text()), DepuisQString(EditMotDePasse->text())};
}

void TPasswordDlg::OKBtnClick() {
  EnMajuscules(EditLogin);
  EnMajuscules(EditMotDePasse);
}

bool TPasswordDlg::eventFilter(QObject* objet, QEvent* e) {
  if (objet == OKBtn || objet == CancelBtn) {
    if (e->type() == QEvent::MouseButtonPress) TerminerSaisieSurPlace(false);
    return false;
  }
  // The filter is installed on four objects and the buttons have returned above, so this is one of
  // the edits. Filtering another kind of object would make the cast wrong.
  auto* edit = static_cast<QLineEdit*>(objet);
  if (e->type() == QEvent::FocusOut) EnMajuscules(edit);
  if (EstEntree(e)) {  // swallowed: Enter moves on rather than closing the dialog
    // Moving the focus sends this edit a FocusOut, which passes through this same filter and puts
    // its text in capitals.
    if (edit == EditLogin) EditMotDePasse->setFocus();
    else OKBtn->setFocus();
    return true;
  }
  return false;
}

reseau::SaisieIdentification MontrerDialogueIdentification(const reseau::EtatDialogueIdentification& etat) {
  // No drag that began before the dialog survives it.
  if (QWidget* capture = QWidget::mouseGrabber()) capture->releaseMouse();
  TPasswordDlg fiche;
  fiche.Preparer(etat);
  CentrerSur(&fiche);
  fiche.exec();
  return fiche.Saisie();
}

void InstallerDialogueIdentification() { reseau::AfficherDialogueIdentification = MontrerDialogueIdentification; }

}  // namespace velcor::controls
