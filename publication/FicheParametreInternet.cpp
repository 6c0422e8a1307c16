/*
 * Shows the SMTP account in a window, filled from InfosInternetInitiales when it is built and
 * written back by its destructor. The widgets hold the whole state: Saisie reads them into a
 * record, and PeutFermer judges from them whether the window may close, which closeEvent and done
 * both ask before the base class acts. The two MouseUp handlers grey a panel without emptying it,
 * so what a disabled panel holds is still read and stored. InstallerParametresInternet puts a
 * modal run of the window behind the hook that DemanderInfosInternet calls.
 */
#include "publication/FicheParametreInternet.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/FicheModale.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "platform/core/TexteQt.h"

namespace velcor::publication {

namespace {

QString Cle(const char* cle) { return platform::VersQString(controls::TexteCle(cle)); }
QString Q(const std::string& texte) { return platform::VersQString(texte); }
std::string S(const QLineEdit* e) { return platform::DepuisQString(e->text()); }

}  // namespace

TFicheParametreInternet::TFicheParametreInternet(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Cle("ParametresInternetTitre"));
  // Adds one labelled line to a form. The label and the edit come in as references to pointers, so
  // the call itself sets the member fields; the lambda's own parent hides the constructor's.
  auto ligne = [](QWidget* parent, QFormLayout* f, QLabel*& label, QLineEdit*& edit, const char* cle) {
    label = new QLabel(Cle(cle), parent);
    edit = new QLineEdit(parent);
    f->addRow(label, edit);
  };
  // Panel6 holds the three groups but not the button, so they can be shown in another window as
  // one widget.
  Panel6 = new QWidget(this);
  auto* colonne = new QVBoxLayout(Panel6);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);

  GroupBoxUtilisateur = new QGroupBox(Cle("ParametresInternetInformationsUtilisateur"), Panel6);
  auto* fu = new QFormLayout(GroupBoxUtilisateur);
  ligne(GroupBoxUtilisateur, fu, LabelNom, EditName, "ParametresInternetNom");
  ligne(GroupBoxUtilisateur, fu, LabelEmail, EditEmail, "ParametresInternetEmail");
  ligne(GroupBoxUtilisateur, fu, LabelReply, EditReplyTo, "ParametresInternetReply");

  GroupBoxSMTP = new QGroupBox(Cle("ParametresInternetServeurSortant"), Panel6);
  auto* fs = new QFormLayout(GroupBoxSMTP);
  ligne(GroupBoxSMTP, fs, LabelServeurSMTP, EditSmtp, "ParametresInternetServeurSMTP");
  ligne(GroupBoxSMTP, fs, LabelPortSMTP, EditPortSmtp, "ParametresInternetPortSMTP");
  CheckBoxRequiertAuthentification = new QCheckBox(Cle("ParametresInternetRequiertAuthentification"), GroupBoxSMTP);
  fs->addRow(CheckBoxRequiertAuthentification);
  PanelAuthentificationSMTP = new QWidget(GroupBoxSMTP);
  auto* fa = new QFormLayout(PanelAuthentificationSMTP);
  fa->setContentsMargins(16, 0, 0, 0);
  ligne(PanelAuthentificationSMTP, fa, LabelNomCompteSMTP, EditNomCompteSMTP, "ParametresInternetNomCompte");
  ligne(PanelAuthentificationSMTP, fa, LabelMotDePasseSMTP, EditMotDePasseSMTP, "ParametresInternetMotDePasse");
  EditMotDePasseSMTP->setEchoMode(QLineEdit::Password);
  CheckBoxAutoriserNonChiffre = new QCheckBox(Cle("ParametresInternetAutoriserNonChiffre"), PanelAuthentificationSMTP);
  fa->addRow(CheckBoxAutoriserNonChiffre);
  fs->addRow(PanelAuthentificationSMTP);

  GroupBoxProxy = new QGroupBox(Cle("ParametresInternetConfigurationProxy"), Panel6);
  auto* fp = new QFormLayout(GroupBoxProxy);
  CBProxy = new QCheckBox(Cle("ParametresInternetUtiliserProxy"), GroupBoxProxy);
  fp->addRow(CBProxy);
  PanelProxy = new QWidget(GroupBoxProxy);
  auto* fpp = new QFormLayout(PanelProxy);
  fpp->setContentsMargins(16, 0, 0, 0);
  ligne(PanelProxy, fpp, LabelAdresseProxy, EditAdresseProxy, "ParametresInternetServeurProxy");
  ligne(PanelProxy, fpp, LabelPortProxy, EditPortProxy, "ParametresInternetPortProxy");
  fp->addRow(PanelProxy);

  Panel7 = new QWidget(Panel6);
  Panel8 = new QWidget(Panel6);
  Panel7->setFixedHeight(8);
  Panel8->setFixedHeight(8);
  colonne->addWidget(GroupBoxUtilisateur);
  colonne->addWidget(Panel7);
  colonne->addWidget(GroupBoxSMTP);
  colonne->addWidget(Panel8);
  colonne->addWidget(GroupBoxProxy);
  colonne->addStretch(1);

  ButtonValider = new QPushButton(Cle("ParametresInternetValider"), this);
  // Goes through the virtual done, so the button is held to the account name check as well.
  connect(ButtonValider, &QPushButton::clicked, this, [this] { done(controls::mrOk); });
  auto* fenetre = new QVBoxLayout(this);
  fenetre->addWidget(Panel6, 1);
  fenetre->addWidget(ButtonValider, 0, Qt::AlignRight);

  // clicked answers the user's action and not setChecked, which is why both handlers are called by
  // hand once the fields are filled below.
  connect(CBProxy, &QCheckBox::clicked, this, [this] { CBProxyMouseUp(); });
  connect(CheckBoxRequiertAuthentification, &QCheckBox::clicked, this, [this] { CheckBoxRequiertAuthentificationMouseUp(); });

  // These values are already completed with the system's account, proxy and port. As the
  // destructor stores the fields, what was filled in this way enters the program's own key even if
  // the user changes nothing.
  const TypeInfosInternet infos = InfosInternetInitiales();
  EditSmtp->setText(Q(infos.ServeurSmtp));
  EditPortSmtp->setText(Q(infos.PortSmtp));
  EditEmail->setText(Q(infos.Email));
  EditName->setText(Q(infos.Nom));
  EditReplyTo->setText(Q(infos.RepondreA));
  EditAdresseProxy->setText(Q(infos.ServeurProxy));
  EditPortProxy->setText(Q(infos.PortProxy));
  EditNomCompteSMTP->setText(Q(infos.CompteSmtp));
  EditMotDePasseSMTP->setText(Q(infos.MotDePasseSmtp));
  CBProxy->setChecked(infos.UtiliserProxy);
  CheckBoxRequiertAuthentification->setChecked(infos.UtiliserAuthentificationSmtp);
  CheckBoxAutoriserNonChiffre->setChecked(infos.AutoriserNonChiffre);
  CBProxyMouseUp();
  CheckBoxRequiertAuthentificationMouseUp();
}

// The body runs before QWidget deletes its children, so Saisie can still read the edits here.
TFicheParametreInternet::~TFicheParametreInternet() { EcrireRegistreVelcor(Saisie()); }

// Takes the texts as typed, without trimming or checking them. A new settings field needs a line
// here and one in the constructor, else releasing the window stores its default value.
TypeInfosInternet TFicheParametreInternet::Saisie() const {
  TypeInfosInternet infos;
  infos.ServeurSmtp = S(EditSmtp);
  infos.PortSmtp = S(EditPortSmtp);
  infos.Email = S(EditEmail);
  infos.Nom = S(EditName);
  infos.RepondreA = S(EditReplyTo);
  infos.ServeurProxy = S(EditAdresseProxy);
  infos.PortProxy = S(EditPortProxy);
  infos.UtiliserProxy = CBProxy->isChecked();
  infos.UtiliserAuthentificationSmtp = CheckBoxRequiertAuthentification->isChecked();
  infos.CompteSmtp = S(EditNomCompteSMTP);
  infos.MotDePasseSmtp = S(EditMotDePasseSMTP);
  infos.AutoriserNonChiffre = CheckBoxAutoriserNonChiffre->isChecked();
  return infos;
}

// Tests for an empty text alone: an account name made of blanks passes, and an empty password is
// not looked at.
bool TFicheParametreInternet::PeutFermer() {
  if (!CheckBoxRequiertAuthentification->isChecked() || !EditNomCompteSMTP->text().isEmpty()) return true;
  controls::OrzMessageDlg(true, controls::TexteCle("FicheParametreInternetCompteSMTPVide"), std::string(),
                          controls::GM_Information, controls::mdbOk);
  return false;
}

void TFicheParametreInternet::CBProxyMouseUp() { PanelProxy->setEnabled(CBProxy->isChecked()); }

void TFicheParametreInternet::CheckBoxRequiertAuthentificationMouseUp() {
  PanelAuthentificationSMTP->setEnabled(CheckBoxRequiertAuthentification->isChecked());
}

void TFicheParametreInternet::closeEvent(QCloseEvent* e) {
  if (PeutFermer()) QDialog::closeEvent(e);
  else e->ignore();
}

// Escape and the buttons end here; a refused close leaves the window open, and exec goes on
// running.
void TFicheParametreInternet::done(int r) {
  if (PeutFermer()) QDialog::done(r);
}

void InstallerParametresInternet() {
  // The window fills itself from the stored settings, not from the record passed in, which serves
  // as the answer. Saisie is copied before the lambda ends, when the local window is released and
  // stores the same values.
  MontrerParametresInternet = [](TypeInfosInternet& infos) {
    TFicheParametreInternet fiche;
    fiche.exec();
    fiche.hide();
    infos = fiche.Saisie();
  };
}

}  // namespace velcor::publication
