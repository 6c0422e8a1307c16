#pragma once
// The user profiles tab of the users administration: on the left the profiles (name, category)
// with a creation row, on the right the authorisations of the selected profile, one topic at a
// time in the group box of its layout, each right a button with its twin tick for a profile that
// cannot be edited. The logic is shell/ProfilsUtilisateurs.h; this form shows it and forwards.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/ProfilsUtilisateurs.h"

class QGroupBox;
class QLabel;
class QTableWidget;
class QPushButton;

namespace velcor::ecrans {

class TFicheProfilsUtilisateurs : public QWidget {
 public:
  explicit TFicheProfilsUtilisateurs(uint32_t administrateur);

  shell::TProfilsUtilisateurs Logique;

  QWidget* PanelPrincipal = nullptr;
  QWidget* PanelGauche = nullptr;
  QLabel* PanelTitreProfils = nullptr;
  QTableWidget* ListeProfilsUtilisateurs = nullptr;
  QLabel* LabelCommentaire = nullptr;
  QWidget* PanelDroit = nullptr;
  QLabel* PanelTitreAutorisations = nullptr;
  QLabel* LabelCommentaire2 = nullptr;
  QWidget* PanelDetails = nullptr;
  QTableWidget* ListeCategorie = nullptr;
  // The group boxes by name, the buttons and their twins by name.
  std::map<std::string, QGroupBox*> Cadres;
  std::map<std::string, QPushButton*> Boutons;
  std::map<std::string, QLabel*> Jumeaux;

  // Redraws everything from the base and the selection.
  void Actualiser();
  const std::vector<shell::LigneProfil>& Lignes() const { return lignes_; }
  // Row 0 is the creation row.
  void SelectionnerLigne(int ligne);
  void ActiverCellule(int ligne, int colonne);
  void SurSuppression();
  void CliquerBouton(const shell::BoutonDroit& bouton);
  // The visible group box (nullptr: none).
  QGroupBox* CadreVisible() const;
  // The name entry over a cell; the list's own by default.
  std::function<bool(int ligne, const std::string& initial, std::string& texte)> Saisir;
  void Placer();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void ConstruireCadres();
  void MontrerTheme();
  bool SaisieNom(int ligne, const std::string& initial, std::string& texte);
  std::vector<shell::LigneProfil> lignes_;
  bool miseAJour_ = false;
};

void OuvrirProfilsUtilisateurs(QWidget* panel, uint32_t administrateur);
void FermerProfilsUtilisateurs();
void ActualiserProfilsUtilisateurs();
TFicheProfilsUtilisateurs* ProfilsUtilisateursOuverts();

}  // namespace velcor::ecrans
