#pragma once
// The start window: the client's face until a base is loaded. It holds the connection state
// machine (shell/MachineConnexion.h) and refreshes its look at every state change: the
// controller picture, the status panel and the animation bar by state, the four page buttons
// (connection parameters, server choice, administration of servers and of users) with the page
// shown in its main panel, and the menu (quit, e-mail settings, support sending, about box,
// connection trace). The logic of its look and buttons is shell/ClientNouveau.h.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "network/client/ParametresClient.h"
#include "shell/ClientNouveau.h"
#include "shell/MachineConnexion.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace velcor::reseau {
class TFicheNetClient;
}

namespace velcor::ecrans {

class TEcranClientNouveau : public QMainWindow {
 public:
  explicit TEcranClientNouveau(reseau::TFicheNetClient& module, QWidget* parent = nullptr);
  ~TEcranClientNouveau() override;

  shell::TMachineConnexion Machine;
  shell::TPagesClient Pages;
  reseau::TParametresClient Parametres;

  uint8_t EtatClient() const { return Machine.EtatClient(); }
  void SetEtatClient(int etat) { Machine.SetEtatClient(etat); }
  // The display refresh by state.
  void Rafraichir();
  int PositionAnimation() const { return position_; }
  bool AnimationActive() const;

  QWidget* PanelTitre = nullptr;
  QWidget* LabelTitreClientTS = nullptr;
  QWidget* LabelTitreConnexion = nullptr;
  QToolButton* BtnParametresConnexion = nullptr;
  QToolButton* BtnChoixServeur = nullptr;
  QToolButton* BtnAdministrationServeur = nullptr;
  QToolButton* BtnAdministrationUtilisateurs = nullptr;
  QWidget* PanelPrincipal = nullptr;
  QWidget* PanelStatut = nullptr;
  QLabel* ImageControleur = nullptr;
  QWidget* PanelFondAnimation = nullptr;
  QWidget* PanelBarre = nullptr;
  QTimer* TimerK2000 = nullptr;
  QMenu* Connexion = nullptr;
  QMenu* MenuWeb = nullptr;
  QMenu* MenuAssistance = nullptr;
  QMenu* AideDebut = nullptr;
  QAction* CmdQuitter = nullptr;
  QAction* CmdMessagerieElectronique = nullptr;
  QAction* CmdEnvoiBaseAssistance = nullptr;
  QAction* CmdAPropos = nullptr;
  QAction* CmdAfficherSuiviConnections = nullptr;

  // What later screens and the program provide: the users administration page (opened for the
  // administering user's code), the e-mail account settings, the support sending, the end of
  // the run.
  std::function<void(QWidget* hote, const std::string& code)> OuvrirAdministrationUtilisateurs;
  std::function<void()> FermerAdministrationUtilisateurs;
  std::function<void()> MessagerieElectronique;
  std::function<void()> EnvoiBaseAssistance;
  std::function<void()> TerminerApplication;

  void BtnPageClick(shell::PageClient page);
  void CmdQuitterClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void OuvrirPage(shell::PageClient page);
  void FermerPage(shell::PageClient page);
  void RafraichirBoutons();
  void PlacerBoutons();
  void Tic();
  QToolButton* Bouton(shell::PageClient page) const;
  reseau::TFicheNetClient& module_;
  int position_ = 0;
  bool refreshEnCours_ = false;
};

// The start window of the run, nullptr outside it.
inline TEcranClientNouveau* EcranClientNouveau = nullptr;

}  // namespace velcor::ecrans
