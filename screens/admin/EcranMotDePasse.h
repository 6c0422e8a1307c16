#pragma once
// The window in which a user changes his own password after typing the old one. Its state says
// how far the entries go: 0 no known user, 1 the user code exists, 2 the old password is right and
// the user may change it, 3 the confirmation equals the new password. Three wrong old passwords
// close it with Cancel.
//
// The change is built on a copy of the user's record and sent to the controller as a user-base
// request; the local record changes only when the controller's order comes back. The window
// closes with OK only when the controller accepted; a refusal is shown and the window stays open.
// The old password is checked by the user base's own comparison and is never shown nor logged.

#include <QDialog>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace velcor::ecrans {

class TEcranMotDePasse : public QDialog {
 public:
  explicit TEcranMotDePasse(QWidget* parent = nullptr);

  // Information messages (the message box's by default).
  std::function<void(const std::string&)> Information;

  int Etat() const { return etat_; }
  int TentativesRestantes() const { return tentatives_; }

  QLineEdit* Code() const { return code_; }
  QLineEdit* Ancien() const { return ancien_; }
  QLineEdit* Nouveau() const { return nouveau_; }
  QLineEdit* Confirmation() const { return confirmation_; }
  QPushButton* BoutonValider() const { return valider_; }
  QPushButton* BoutonAnnuler() const { return annuler_; }

  // Puts the window in its opening state (the connected user's code when he exists).
  void Preparer();
  // What Enter does in each field, and Valider.
  void EntreeCode();
  void EntreeAncien();
  void EntreeNouveau();
  void EntreeConfirmation();
  void Valider();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Evaluer();
  int CalculerEtat() const;
  std::string Texte(const QLineEdit* champ) const;
  void Informer(const char* cle);

  QLineEdit* code_ = nullptr;
  QLineEdit* ancien_ = nullptr;
  QLineEdit* nouveau_ = nullptr;
  QLineEdit* confirmation_ = nullptr;
  QPushButton* annuler_ = nullptr;
  QPushButton* valider_ = nullptr;
  int etat_ = -1;
  int tentatives_ = 3;
  bool prepare_ = false;
};

// Opens the window modally; true when the password was changed.
bool ModifierMotDePasse();
// Fills the Fichier menu's password hook.
void InstallerMotDePasse();

}  // namespace velcor::ecrans
