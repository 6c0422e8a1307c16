#pragma once
// The users selection pop-up: a list of users above a cancel and a validation button, placed
// beside the control it belongs to. It serves to add users to a profile on a server (several rows
// selected) and to choose the administrators of a server (a tick per row, switched by activating
// the row). Its table and validations are shell/SelectionUtilisateurs.h.

#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/FicheModale.h"
#include "shell/SelectionUtilisateurs.h"

class QPushButton;
class QTableWidget;

namespace velcor::ecrans {

class TEcranSelec : public controls::TFicheModale {
 public:
  enum class Genre { Ajout, Administrateurs };
  TEcranSelec(Genre genre, std::vector<shell::LigneSelection> table, QWidget* parent = nullptr);

  QTableWidget* ListeSelection = nullptr;
  QWidget* PanelBoutons = nullptr;
  QPushButton* BoutonAnnuler = nullptr;
  QPushButton* BoutonValider = nullptr;

  // Places the pop-up beside the rectangle (screen coordinates), shows it and waits for its
  // result: 1 validated, 2 cancelled. `validation` runs on the validation button.
  int Executer(const QRect& rectangle, std::function<bool()> validation);
  void BoutonValiderClick();
  // A row activated: ticks or unticks it (administrators), or validates it alone (adding users).
  void ActiverLigne(int ligne);
  const std::vector<shell::LigneSelection>& Table() const { return table_; }
  // The selected users in the order they were selected.
  std::vector<uint32_t> Selection() const;

 private:
  void Remplir();
  Genre genre_;
  std::vector<shell::LigneSelection> table_;
  std::function<bool()> validation_;
};

// Adds users to a profile on a server through the pop-up beside `liste`; true when validated.
bool AjouterUtilisateursAuProfil(QWidget* liste, uint32_t groupe, uint32_t serveur, shell::RequetesAffectation& r);
// Chooses the administrators of a server through the pop-up beside `controle` (side 0: on its
// left); true when validated.
bool ChoisirAdministrateurs(QWidget* controle, uint32_t serveur, int cote);
bool ChoisirAdministrateurs(QWidget* controle, uint32_t serveur, int cote, shell::RequetesAffectation& r);
// The pop-up on screen, if any; ending it with cancel (a closing screen does).
TEcranSelec* SelectionOuverte();
void AnnulerSelection();

}  // namespace velcor::ecrans
