/*
 * Builds the login window by hand and passes what the user does to logique_, which decides the
 * outcome. Each showing runs FormShow, which refreshes the planning name, empties both fields and
 * clears annule_. Validating sends the two texts to logique_ and closes with mrOk if it agrees.
 * Cancelling and closing the window both lead to logique_.Annuler, and annule_ keeps the second
 * from repeating the first. An event filter on the fields and buttons handles capitals, Enter and
 * pending in-place entry.
 */
#include "controls/EcranLicence.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "controls/OrzSpeedButton.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "network/users/BaseUtilisateurs.h"
#include "platform/core/TexteQt.h"

namespace velcor::controls {

using platform::DepuisQString;
using platform::VersQString;

namespace {

QString Cle(const char* cle) { return VersQString(TexteCle(cle)); }

}  // namespace

// Both references are kept, not copied, so the logic object and the mode byte must outlive the
// window. The widgets belong to their Qt parents and need no delete.
TEcranLicence::TEcranLicence(reseau::TIdentificationPlanning& logique, uint8_t& modeConnexionServeur, QWidget* parent)
    : TFicheModale(parent), logique_(logique), mode_(modeConnexionServeur) {
  setObjectName(QStringLiteral("EcranLicence"));
  setFixedSize(360, 178);
  setWindowTitle(Cle("EcrLicencesTitreFenetre"));
  LabelTitrePlanning = new QLabel(Cle("EcrLicencesLicencesTitrePlanning"), this);
  LabelTitrePlanning->setGeometry(14, 12, 332, 18);
  LabelNomPlanning = new QLabel(this);
  LabelNomPlanning->setGeometry(14, 32, 332, 18);
  QFont gras = LabelNomPlanning->font();
  gras.setBold(true);
  LabelNomPlanning->setFont(gras);
  LabelUtilisateur = new QLabel(Cle("EcrLicencesUtilisateur"), this);
  LabelUtilisateur->setGeometry(14, 64, 170, 20);
  EditLogin = new QLineEdit(this);
  EditLogin->setObjectName(QStringLiteral("EditLogin"));
  EditLogin->setGeometry(190, 62, 156, 24);
  // Qt applies this limit to setText too, so a code written back by BtnValiderClick is cut to the
  // same length.
  EditLogin->setMaxLength(reseau::kLongueurCodeUtilisateur);
  LabelMotDePasse = new QLabel(Cle("EcrLicencesMotDePasse"), this);
  LabelMotDePasse->setGeometry(14, 98, 170, 20);
  EditMotDePasse = new QLineEdit(this);
  EditMotDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
  EditMotDePasse->setGeometry(190, 96, 156, 24);
  EditMotDePasse->setEchoMode(QLineEdit::Password);
  // The mode buttons exist but their group is not shown: the status asked is always automatic.
  GroupModeConnexion = new QGroupBox(QStringLiteral(" ") + Cle("EcrLicencesModeConnexion") + QStringLiteral(" "), this);
  // Hidden, the group takes no room. Shown, it would reach y = 190, past the window's height of
  // 178 and across the buttons at y = 140, so showing it needs a new layout.
  GroupModeConnexion->setGeometry(14, 130, 332, 60);
  GroupModeConnexion->setVisible(false);
  CheckModificationAdministrateur = new QRadioButton(Cle("EcrLicencesModifAdmin"), GroupModeConnexion);
  CheckConsultation = new QRadioButton(Cle("EcrLicencesConsult"), GroupModeConnexion);
  CheckDefaut = new QRadioButton(Cle("EcrLicencesAutomatique"), GroupModeConnexion);
  CheckModificationAdministrateur->setGeometry(8, 18, 200, 18);
  CheckConsultation->setGeometry(8, 36, 150, 18);
  CheckDefaut->setGeometry(170, 36, 150, 18);
  QObject::connect(CheckModificationAdministrateur, &QRadioButton::clicked, this, [this] { logique_.ChoisirStatut(3); });
  QObject::connect(CheckConsultation, &QRadioButton::clicked, this, [this] { logique_.ChoisirStatut(5); });
  QObject::connect(CheckDefaut, &QRadioButton::clicked, this, [this] { logique_.ChoisirStatut(9); });
  BtnAnnuler = CreerBoutonDialogue(this, "BtnAnnuler", TexteCle("SupConstAnnuler"), 0);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->move(190, 140);
  BtnAnnuler->OnClick = [this](TOrzSpeedButton*) { BtnAnnulerClick(); };
  BtnValider = CreerBoutonDialogue(this, "BtnValider", TexteCle("SupConstValider"), 0);
  BtnValider->Default = true;
  BtnValider->move(271, 140);
  BtnValider->OnClick = [this](TOrzSpeedButton*) { BtnValiderClick(); };
  for (QObject* o : {static_cast<QObject*>(EditLogin), static_cast<QObject*>(EditMotDePasse),
                     static_cast<QObject*>(BtnAnnuler), static_cast<QObject*>(BtnValider),
                     static_cast<QObject*>(CheckModificationAdministrateur), static_cast<QObject*>(CheckConsultation),
                     static_cast<QObject*>(CheckDefaut)})
    o->installEventFilter(this);
}

void TEcranLicence::FormShow() {
  const QString nom = VersQString(logique_.TexteNomPlanning());
  LabelNomPlanning->setText(nom);
  LabelNomPlanning->setToolTip(nom);
  logique_.Afficher();
  EditLogin->setText(QString());
  EditMotDePasse->setText(QString());
  EditLogin->setFocus();
  QRadioButton* boutons[] = {CheckModificationAdministrateur, CheckConsultation, CheckDefaut};
  // The array follows the order of the indexes BoutonDuStatut answers, so it must give 0 to 2.
  // setChecked does not emit clicked, so ChoisirStatut is not called back from here.
  boutons[logique_.BoutonDuStatut()]->setChecked(true);
  setEnabled(true);
  BtnValider->setEnabled(true);
  annule_ = false;
}

void TEcranLicence::showEvent(QShowEvent* e) {
  TFicheModale::showEvent(e);
  FormShow();
}

void TEcranLicence::BtnValiderClick() {
  std::string code = DepuisQString(EditLogin->text()), motDePasse = DepuisQString(EditMotDePasse->text());
  bool fait = false;
  const bool fermer = logique_.Valider(code, motDePasse, fait);
  // The fields are refilled from the strings handed to Valider, so they show whatever it left
  // there, even when the entry is not accepted.
  EditLogin->setText(VersQString(code));
  EditMotDePasse->setText(VersQString(motDePasse));
  // Without fait the window stays open for another try and fermer is ignored. With fait the button
  // stays disabled until the next FormShow, whether or not the window closes now.
  if (!fait) return;
  BtnValider->setEnabled(false);
  if (fermer) done(mrOk);
}

void TEcranLicence::BtnAnnulerClick() {
  // Set before done, so that a close event arriving afterwards does not call Annuler a second
  // time.
  annule_ = true;
  logique_.Annuler(mode_);
  done(mrCancel);
}

void TEcranLicence::closeEvent(QCloseEvent* e) {
  // Closing by the title bar has not gone through BtnAnnulerClick, so the logic is told here.
  if (!annule_) logique_.Annuler(mode_);
  annule_ = true;
  TFicheModale::closeEvent(e);
}

bool TEcranLicence::eventFilter(QObject* objet, QEvent* e) {
  auto* edit = qobject_cast<QLineEdit*>(objet);
  // Not a line edit means one of the buttons: a press ends the in-place entry first, then the
  // button still gets its click because the filter answers false.
  if (!edit) {
    if (e->type() == QEvent::MouseButtonPress) TerminerSaisieSurPlace(false);
    return false;
  }
  // Both fields, password included, are converted when they lose focus, so Enter in the password
  // field also converts it by moving the focus to BtnValider.
  if (e->type() == QEvent::FocusOut)
    edit->setText(VersQString(reseau::MajusculesCp1252(DepuisQString(edit->text()))));
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {  // swallowed: Enter moves on
      if (edit == EditLogin) EditMotDePasse->setFocus();
      else BtnValider->setFocus();
      return true;
    }
  }
  return false;
}

}  // namespace velcor::controls
