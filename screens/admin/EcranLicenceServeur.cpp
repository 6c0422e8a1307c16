/*
 * Shows a small modal log-in form and hands what is typed to the logic object it was given by
 * reference. Showing the window publishes it in the global pointer, refills the fields and starts
 * a timer that runs the idle callback; hiding it undoes this. Validation only forwards the code
 * and password, so the answer arrives from elsewhere, through Reactiver or by closing the dialog.
 */
#include "screens/admin/EcranLicenceServeur.h"

#include <QKeyEvent>
#include <QTimer>

#include "controls/OrzSpeedButton.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans {

using platform::DepuisQString;
using platform::VersQString;

namespace {

QString CleLicence(const char* cle) { return VersQString(controls::TexteCle(cle)); }

}  // namespace

// The logic object is held by reference and must outlive the dialog.
TEcranLicenceServeur::TEcranLicenceServeur(shell::TLicenceServeur& logique, QWidget* parent)
    : controls::TFicheModale(parent), logique_(logique) {
  setObjectName(QStringLiteral("EcranLicenceServeur"));
  setWindowTitle(CleLicence("EcrLicencesTitreFenetre"));
  setFixedSize(300, 130);
  LUserName = new QLabel(CleLicence("SupConstCode_de_lutilisateur3") + QStringLiteral(" :"), this);
  LUserName->setGeometry(12, 14, 150, 20);
  EditLogin = new QLineEdit(this);
  EditLogin->setMaxLength(3);
  EditLogin->setGeometry(170, 12, 60, 22);
  LPassword = new QLabel(CleLicence("SupConstMot_de_passe3") + QStringLiteral(" :"), this);
  LPassword->setGeometry(12, 46, 150, 20);
  EditMotDePasse = new QLineEdit(this);
  EditMotDePasse->setEchoMode(QLineEdit::Password);
  EditMotDePasse->setGeometry(170, 44, 118, 22);
  BtnAnnuler = controls::CreerBoutonDialogue(this, "BtnAnnuler", controls::TexteCle("SupConstAnnuler"), controls::mrCancel);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->move(128, 92);
  // Result 0, where the cancel button carries mrCancel: a click here starts the log-in and the
  // dialog stays open until the answer is known.
  BtnValider = controls::CreerBoutonDialogue(this, "BtnValider", controls::TexteCle("SupConstValider"), 0);
  BtnValider->move(213, 92);
  BtnValider->OnClick = [this](controls::TOrzSpeedButton*) { BtnValiderClick(); };
  EditLogin->installEventFilter(this);
  EditMotDePasse->installEventFilter(this);
  tours_ = new QTimer(this);
  // One turn every 10 ms, and only between showEvent and hideEvent. An empty callback is skipped.
  tours_->setInterval(10);
  connect(tours_, &QTimer::timeout, this, [this] {
    if (TourInactif) TourInactif();
  });
}

TEcranLicenceServeur::~TEcranLicenceServeur() {
  // Compared first, so that destroying one dialog does not erase the pointer to another one being
  // shown.
  if (EcranLicenceServeur == this) EcranLicenceServeur = nullptr;
}

void TEcranLicenceServeur::FormShow() {
  // Afficher comes before Code is read, since the field is filled from the logic's state. The
  // password is emptied at every showing.
  logique_.Afficher();
  EditLogin->setText(VersQString(logique_.Code));
  EditMotDePasse->clear();
  EditLogin->setFocus();
}

void TEcranLicenceServeur::showEvent(QShowEvent* e) {
  controls::TFicheModale::showEvent(e);
  EcranLicenceServeur = this;
  FormShow();
  tours_->start();
}

void TEcranLicenceServeur::hideEvent(QHideEvent* e) {
  tours_->stop();
  controls::TFicheModale::hideEvent(e);
  // A validated dialog is hidden with its button still disabled; both are enabled here so that the
  // next showing starts usable.
  setEnabled(true);
  BtnValider->setEnabled(true);
  if (EcranLicenceServeur == this) EcranLicenceServeur = nullptr;
}

void TEcranLicenceServeur::BtnValiderClick() {
  // Stays disabled until Reactiver or hideEvent, so a second click cannot send another log-in
  // while the first is pending.
  BtnValider->setEnabled(false);
  EditLogin->setText(VersQString(shell::TLicenceServeur::Majuscules(DepuisQString(EditLogin->text()))));
  logique_.Valider(DepuisQString(EditLogin->text()), DepuisQString(EditMotDePasse->text()));
}

void TEcranLicenceServeur::Reactiver() {
  setEnabled(true);
  BtnValider->setEnabled(true);
}

bool TEcranLicenceServeur::eventFilter(QObject* objet, QEvent* e) {
  // Leaving either field puts its text in capitals. The event is not swallowed: it goes on to the
  // base class and the field.
  if (e->type() == QEvent::FocusOut && (objet == EditLogin || objet == EditMotDePasse)) {
    auto* edit = static_cast<QLineEdit*>(objet);
    edit->setText(VersQString(shell::TLicenceServeur::Majuscules(DepuisQString(edit->text()))));
  } else if (e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      // Swallowed: Enter moves on to the next field, then to the validation button.
      if (objet == EditLogin) EditMotDePasse->setFocus();
      else BtnValider->setFocus();
      return true;
    }
  } else if (e->type() == QEvent::MouseButtonPress) {
    controls::TerminerSaisieSurPlace(false);
  }
  return controls::TFicheModale::eventFilter(objet, e);
}

}  // namespace velcor::ecrans
