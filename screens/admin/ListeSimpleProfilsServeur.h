#pragma once
// The choice of a server to connect to, a page of the start window: the published server
// profiles in name order (name, base, administrators), a button that connects to the selected
// one and a button that puts a shortcut to it on the desktop. The list's content and the
// buttons' state come from shell/ProfilsServeur.h.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "shell/ProfilsServeur.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace velcor::ecrans {

class TFicheListeSimpleProfilsServeur : public QWidget {
 public:
  TFicheListeSimpleProfilsServeur(uint32_t couleurTitre, std::function<void(uint32_t profil)> connecter);

  QWidget* PanelPrincipal = nullptr;
  QLabel* PanelTitreListe = nullptr;
  QTableWidget* ListeProfils = nullptr;
  QPushButton* BtnCreerRaccourci = nullptr;
  QPushButton* BtnLancerServeur = nullptr;

  // Rebuilds the table of published servers.
  void Actualiser();
  const std::vector<shell::LigneProfilServeur>& Lignes() const { return lignes_; }
  void SurSelection();
  void BtnLancerServeurClick();
  void BtnCreerRaccourciClick();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  const shell::LigneProfilServeur* Selectionnee() const;
  std::function<void(uint32_t)> connecter_;
  std::vector<shell::LigneProfilServeur> lignes_;
};

void OuvrirChoixServeur(QWidget* hote, uint32_t couleurTitre, std::function<void(uint32_t profil)> connecter);
void FermerChoixServeur();
void ActualiserChoixServeur();
TFicheListeSimpleProfilsServeur* ChoixServeurOuvert();

}  // namespace velcor::ecrans
