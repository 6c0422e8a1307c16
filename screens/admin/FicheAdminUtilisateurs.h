#pragma once
// The users administration window: one page control with the users list, the user profiles and
// the assignment of users to profiles per server, built into a host panel (the start window's, or
// the modal window the main window's menus open). It owns no data: each tab shows the user base
// the controller sent and redraws when the controller reports a change.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/FicheModale.h"

class QTabWidget;

namespace velcor::ecrans {

class TEcranClientNouveau;

class TFicheAdminUtilisateurs : public QWidget {
 public:
  TFicheAdminUtilisateurs();

  QWidget* PanelPrincipal = nullptr;
  QTabWidget* OngletAdminUtilisateurs = nullptr;
  QWidget* PanelUtilisateurs = nullptr;
  QWidget* PanelProfils = nullptr;
  QWidget* PanelAffectation = nullptr;

  uint32_t Administrateur = 0;
  bool AdministrateurSuperviseur = false;
  uint32_t CouleurTitre = 0;
  std::function<void(QWidget* panel)> OuvrirProfils;
  std::function<void()> ActualiserProfils;
  std::function<void()> FermerProfils;

  // Closes the three tabs, then opens the active one.
  void OngletAdminUtilisateursChange();
  void FermerOnglets();

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

void OuvrirAdministrationUtilisateurs(QWidget* hote, uint32_t administrateur,
                                      std::function<void(QWidget* panel)> ouvrirProfils, uint32_t couleurTitre,
                                      std::function<void()> actualiserProfils, std::function<void()> fermerProfils);
// With the profiles tab of this folder and the start window's title colour.
void OuvrirAdministrationUtilisateurs(QWidget* hote, uint32_t administrateur);
void FermerAdministrationUtilisateurs();
void ActualiserAdministrationUtilisateurs();
TFicheAdminUtilisateurs* AdministrationUtilisateursOuverte();

// The user who administers, found by the typed login, else by code (0: none).
uint32_t UtilisateurAdministrant(const std::string& saisi);

// The modal window of the main window's road: the administration built into its panel, one close
// button.
class TFicheAffectationUtilisateurs : public controls::TFicheModale {
 public:
  TFicheAffectationUtilisateurs(uint32_t administrateur, QWidget* parent = nullptr);
  ~TFicheAffectationUtilisateurs() override;
  QWidget* PanelPrincipal = nullptr;
  QWidget* BtnFermer = nullptr;
};
// Opens it for the user whose identity the caller confirmed; closes the administration after it.
int ExecuterAffectationUtilisateurs(uint32_t administrateur, QWidget* parent = nullptr);

// Fills the start window's hooks of the users administration page and the refresh the network
// data module calls when the user base changes.
void BrancherAdministrationUtilisateurs(TEcranClientNouveau& ecran);

}  // namespace velcor::ecrans
