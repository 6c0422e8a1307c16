#pragma once
// The users list of the users administration (a tab of TFicheAdminUtilisateurs): code, name,
// potential administrator, password and password lock of every user but the guest, a creation row
// on top, cells the administering user may not change greyed. What a cell's activation does is
// shell/AdministrationUtilisateurs.h; this form shows its rows, opens the in-place entries it
// asks for, follows the chain of entries and forwards deletions.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/AdministrationUtilisateurs.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace velcor::ecrans {

class TFicheListeUtilisateurs : public QWidget {
 public:
  explicit TFicheListeUtilisateurs(uint32_t administrateur);

  shell::TAdministrationUtilisateurs Logique;

  QWidget* PanelPrincipal = nullptr;
  QTableWidget* ListeUtilisateurs = nullptr;
  QLabel* LabelCommentaire = nullptr;
  QPushButton* BtnImporterUtilisateurs = nullptr;
  QPushButton* BtnImporterProfils = nullptr;

  // Rebuilds the rows from the user base, keeping the current row.
  void Actualiser();
  const std::vector<shell::LigneUtilisateur>& Lignes() const { return lignes_; }
  // A cell activated (row 0: the creation row), then the chain of entries it starts.
  void ActiverCellule(int ligne, int colonne);
  // The deletion of the selected user.
  void SurSuppression();
  void SurSelection();
  // The in-place entry over a cell; answers whether it was validated, with its text. The list's
  // own by default; tests give theirs.
  std::function<bool(int ligne, int colonne, const shell::SaisieUtilisateur& saisie, std::string& texte)> Saisir;
  // Lays the list and the comment out in the main panel.
  void Placer();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  bool SaisieSurCellule(int ligne, int colonne, const shell::SaisieUtilisateur& saisie, std::string& texte);
  int LigneDe(uint32_t id) const;
  std::vector<shell::LigneUtilisateur> lignes_;
};

void OuvrirListeUtilisateurs(QWidget* panel, uint32_t administrateur);
void FermerListeUtilisateurs();
void ActualiserListeUtilisateurs();
TFicheListeUtilisateurs* ListeUtilisateursOuverte();

}  // namespace velcor::ecrans
