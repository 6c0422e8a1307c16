/*
 * Drives a password change through one number, the state, recomputed from the four fields at every
 * text change. Evaluer turns that state into enabled fields and buttons, while the Enter handlers
 * move the focus, count wrong old passwords and show messages. Valider recomputes the state,
 * builds a modified copy of the record and sends it. The user table is shared with the rest of the
 * program, so a PositionBase object is declared before each lookup in it.
 */
#include "screens/admin/EcranMotDePasse.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "network/transport/Codage.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "screens/admin/OutilsAdministration.h"
#include "shell/MenuFichier.h"
#include "shell/PositionBaseUtilisateurs.h"

namespace velcor::ecrans {

namespace {

// The field belongs to its parent, and the connection ends with the field.
QLineEdit* ChampMotDePasse(QWidget* parent) {
  auto* champ = new QLineEdit(parent);
  champ->setEchoMode(QLineEdit::Password);
  champ->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // masked with '*'
  // Passwords are kept in capitals: what is typed is upper-cased as it comes.
  QObject::connect(champ, &QLineEdit::textEdited, champ, [champ](const QString& t) {
    // setText does not emit textEdited, so this handler does not call itself. It does put the
    // cursor at the end, hence the saved position: typing b between A and C gives AbC with the
    // cursor at 2, and ABC keeps it at 2 instead of 3.
    const QString haut = t.toUpper();
    if (haut != t) {
      const int curseur = champ->cursorPosition();
      champ->setText(haut);
      champ->setCursorPosition(curseur);
    }
  });
  return champ;
}

}  // namespace

TEcranMotDePasse::TEcranMotDePasse(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("EcranMotDePasse"));
  setWindowTitle(CleQ("EcrMotDePasseTitreFenetre"));
  setModal(true);
  // Callers may replace or empty this function; Informer tests it before calling.
  Information = [](const std::string& t) { InformationAdmin(t); };

  auto* grille = new QGridLayout;
  code_ = new QLineEdit(this);
  code_->setMaxLength(reseau::kLongueurCodeUtilisateur);
  ancien_ = ChampMotDePasse(this);
  nouveau_ = ChampMotDePasse(this);
  confirmation_ = ChampMotDePasse(this);
  const char* cles[] = {"EcrMotDePasseTCodeUtilisateur", "EcrMotDePasseOldMotDePasse", "EcrMotDePasseNewMotDePasse",
                        "EcrMotDePasseConfirmation"};
  QLineEdit* champs[] = {code_, ancien_, nouveau_, confirmation_};
  for (int i = 0; i < 4; ++i) {
    grille->addWidget(new QLabel(VersQ(Cle(cles[i]) + " :"), this), i, 0);
    grille->addWidget(champs[i], i, 1);
    // textChanged also fires when a program fills a field, so the state follows those changes too.
    // Code that must not trigger it blocks the field's signals.
    connect(champs[i], &QLineEdit::textChanged, this, [this] { Evaluer(); });
  }
  connect(code_, &QLineEdit::returnPressed, this, [this] { EntreeCode(); });
  connect(ancien_, &QLineEdit::returnPressed, this, [this] { EntreeAncien(); });
  connect(nouveau_, &QLineEdit::returnPressed, this, [this] { EntreeNouveau(); });
  connect(confirmation_, &QLineEdit::returnPressed, this, [this] { EntreeConfirmation(); });

  annuler_ = new QPushButton(CleQ("SupConstAnnuler"), this);
  valider_ = new QPushButton(CleQ("SupConstValider"), this);
  // In a QDialog push buttons are auto-default, and Enter in a field would press one of them.
  // Switched off, Enter runs only the handlers connected above.
  annuler_->setAutoDefault(false);
  valider_->setAutoDefault(false);
  connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
  connect(valider_, &QPushButton::clicked, this, [this] { Valider(); });
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(annuler_);
  boutons->addWidget(valider_);

  auto* tout = new QVBoxLayout(this);
  tout->addLayout(grille);
  tout->addLayout(boutons);
}

void TEcranMotDePasse::showEvent(QShowEvent* e) {
  // Only the first showing prepares the window; a caller that has already called Preparer keeps
  // what it has entered since.
  if (!prepare_) Preparer();
  QDialog::showEvent(e);
}

void TEcranMotDePasse::Preparer() {
  prepare_ = true;
  etat_ = -1;
  tentatives_ = 3;
  // A connected code that is no longer in the table counts as unknown, and the code field is then
  // left empty and open for typing.
  bool connu = false;
  if (reseau::TableUtilisateurs && !reseau::CodeUtilisateurConnecte.empty()) {
    shell::PositionBase garde(reseau::TableUtilisateurs);
    connu = reseau::ChercherUtilisateurParCode(reseau::CodeUtilisateurConnecte);
  }
  // Every field follows the state from 0 on, whatever it held before.
  for (QLineEdit* champ : {ancien_, nouveau_, confirmation_}) {
    // Signals are blocked while the fields are reset, otherwise Evaluer would run on a half-reset
    // window.
    QSignalBlocker bloque(champ);
    champ->clear();
    champ->setEnabled(false);
  }
  valider_->setEnabled(false);
  {
    QSignalBlocker bloque(code_);
    code_->setText(connu ? platform::VersQString(reseau::CodeUtilisateurConnecte) : QString());
  }
  code_->setEnabled(!connu);
  code_->setReadOnly(connu);
  // -1 matches no computed state, so the Evaluer call below cannot return early and sets every
  // field.
  etat_ = -1;
  Evaluer();
  (code_->isEnabled() ? code_ : ancien_)->setFocus();
}

// Both sides of each comparison go through this conversion, so letter case never makes two entries
// differ.
std::string TEcranMotDePasse::Texte(const QLineEdit* champ) const {
  return reseau::MajusculesCp1252(platform::DepuisQString(champ->text()));
}

// The tests run in order and the first failure gives the state. With a right old password and both
// new fields still empty the result is 3, since the two are equal; a first letter in the new
// password brings it back to 2, and a matching confirmation gives 3 again.
int TEcranMotDePasse::CalculerEtat() const {
  if (!reseau::TableUtilisateurs) return 0;
  shell::PositionBase garde(reseau::TableUtilisateurs);
  const std::string code = Texte(code_);
  if (code.empty() || !reseau::ChercherUtilisateurParCode(code)) return 0;
  // Read from the record that the lookup above has just made current, so it must stay after it. A
  // user who may not change the password stays at 1 whatever is typed.
  if (!reseau::TableUtilisateurs->MotDePasseModifiable) return 1;
  int resultat = 0;
  // The user base's comparison takes the same time whatever the typed text holds; a stored
  // no-password marker matches an empty old password.
  if (!reseau::VerifierMotDePasse(code, Texte(ancien_), false, resultat)) return 1;
  if (Texte(confirmation_) != Texte(nouveau_)) return 2;
  return 3;
}

void TEcranMotDePasse::Evaluer() {
  const int etat = CalculerEtat();
  if (etat == etat_) return;
  etat_ = etat;
  // A field that becomes inactive is emptied too, so no hidden entry survives. If the old password
  // is altered in state 3, the state falls to 1 and both new fields are cleared and disabled.
  // Signals are blocked to keep clear from calling Evaluer again from inside itself.
  const auto suivre = [](QLineEdit* champ, bool actif) {
    if (!actif && !champ->text().isEmpty()) {
      QSignalBlocker bloque(champ);
      champ->clear();
    }
    champ->setEnabled(actif);
  };
  suivre(ancien_, etat >= 1);
  suivre(nouveau_, etat >= 2);
  suivre(confirmation_, etat >= 2);
  valider_->setEnabled(etat == 3);
  // Emptying a field may move the state again (the confirmation then equals the new password).
  const int apres = CalculerEtat();
  if (apres != etat_) Evaluer();
}

void TEcranMotDePasse::Informer(const char* cle) {
  if (Information) Information(Cle(cle));
}

void TEcranMotDePasse::EntreeCode() {
  // Has no immediate effect while the code is unknown, because the old password field is then
  // disabled.
  ancien_->setFocus();
  if (!reseau::TableUtilisateurs) return;
  shell::PositionBase garde(reseau::TableUtilisateurs);
  if (reseau::ChercherUtilisateurParCode(Texte(code_)) && !reseau::TableUtilisateurs->MotDePasseModifiable) {
    Informer("EcrMotDePasseNonModifiable");
    reject();
  }
}

void TEcranMotDePasse::EntreeAncien() {
  Evaluer();
  if (etat_ < 2) {
    Informer("EcrMotDePasseActuelIncorrect");
    // Only Enter uses up an attempt, not each keystroke. From 3 the count goes to 2, 1, then 0,
    // and the third failure closes the window as cancelled.
    if (--tentatives_ <= 0) reject();
    return;
  }
  nouveau_->setFocus();
}

void TEcranMotDePasse::EntreeNouveau() { confirmation_->setFocus(); }

void TEcranMotDePasse::EntreeConfirmation() {
  Evaluer();
  if (etat_ == 3)
    Valider();
  else
    Informer("EcrMotDePasseConfirmationIncorrecte");
}

void TEcranMotDePasse::Valider() {
  // Checked again here: the window's state decides, not the button alone.
  Evaluer();
  if (etat_ != 3 || !reseau::TableUtilisateurs) return;
  reseau::TypeUtilisateur copie;
  {
    // The block limits how long garde lives; the record must be copied inside it, while the lookup
    // still has the user as current record.
    shell::PositionBase garde(reseau::TableUtilisateurs);
    if (!reseau::ChercherUtilisateurParCode(Texte(code_))) return;
    copie = *reseau::TableUtilisateurs;
  }
  const std::string nouveau = Texte(nouveau_);
  // The copy carries its own password object; the stored record keeps its own until the
  // controller's order comes back.
  reseau::TMotDePasse motDePasse(nouveau.empty() ? std::string(reseau::kSansMotDePasse) : nouveau);
  copie.MotDePasse = &motDePasse;
  // On refusal the fields keep their entries and the user can try again or cancel.
  if (!reseau::ModifierUtilisateurServeur(copie)) {
    Informer("EcrMotDePasseModificationRefusee");
    return;
  }
  accept();
}

bool ModifierMotDePasse() {
  TEcranMotDePasse ecran;
  return ecran.exec() == QDialog::Accepted;
}

void InstallerMotDePasse() {
  // The menu hook has no use for the result, so it is dropped.
  shell::CrochetsFichier.ModifierMotDePasse = [] { ModifierMotDePasse(); };
}

}  // namespace velcor::ecrans
