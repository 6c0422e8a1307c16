#pragma once
// The assignment tab of the users administration: the servers the administering user administers
// on the left; on the right, for the selected server, each profile followed by its users. A user
// dragged onto a profile is assigned to it, a click on a profile opens the pop-up that adds users
// to it, Delete removes a user's assignment. The logic is shell/AffectationsUtilisateurs.h.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "shell/AffectationsUtilisateurs.h"

class QLabel;
class QTableWidget;

namespace velcor::ecrans {

class TFicheListesAffectationUtilisateurs : public QWidget {
 public:
  TFicheListesAffectationUtilisateurs(uint32_t administrateur, uint32_t couleurTitre);

  shell::TListesAffectation Logique;

  QWidget* PanelPrincipal = nullptr;
  QWidget* PanelGauche = nullptr;
  QLabel* PanelTitreGauche = nullptr;
  QTableWidget* ListeProfilsServeur = nullptr;
  QWidget* PanelDroit = nullptr;
  QLabel* PanelTitreDroit = nullptr;
  QTableWidget* ListeProfilsUtilEtUtil = nullptr;
  QLabel* LabelCommentaire = nullptr;

  // Both lists and the left title rebuilt from the base.
  void Actualiser();
  const std::vector<shell::LigneServeurAdministre>& Serveurs() const { return serveurs_; }
  const std::vector<shell::LigneAffectation>& Lignes() const { return lignes_; }
  void SelectionnerServeur(int ligne);
  void SelectionnerLigne(int ligne);
  // A button pressed on `depart` and released on `arrivee` of the right list.
  void Relacher(int depart, int arrivee);
  void SurSuppression();
  void Placer();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void RemplirDroite();
  std::vector<shell::LigneServeurAdministre> serveurs_;
  std::vector<shell::LigneAffectation> lignes_;
  int ligneAppuyee_ = -1;
  bool miseAJour_ = false;
};

void OuvrirListesAffectation(QWidget* panel, uint32_t administrateur, uint32_t couleurTitre);
void FermerListesAffectation();
void ActualiserListesAffectation();
TFicheListesAffectationUtilisateurs* ListesAffectationOuvertes();

}  // namespace velcor::ecrans
