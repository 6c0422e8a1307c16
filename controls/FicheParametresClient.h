#pragma once
// The client parameters page, shown inside a panel of the start window: how this client reaches
// its servers (search by UDP, controller at an address, or one data server directly), with the
// ports and addresses of both channels. It shows and forwards: network/client/ParametresClient.h
// holds the logic; a click on an entry panel opens an in-place entry over it.

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "network/client/ParametresClient.h"

namespace velcor::controls {

class TOrzSpeedButton;

class TFicheParametresClient : public QWidget {
 public:
  explicit TFicheParametresClient(reseau::TParametresClient& logique, QWidget* parent = nullptr);

  QWidget* PanelPrincipal = nullptr;
  QLabel* PanelTitreListe = nullptr;
  QLabel* LabelCommentaire = nullptr;
  QGroupBox* GBConnexionControleur = nullptr;
  QLabel* LabelAideConnexionControleur = nullptr;
  QRadioButton* RBRechercheUDP = nullptr;
  QLabel* LabelSaisirConnexionUDP = nullptr;
  QLabel* PanelSaisiePortUDP = nullptr;
  QRadioButton* RBRechercheTCP = nullptr;
  QLabel* LabelSaisirConnnexionTCP = nullptr;
  QLabel* LabelAdresseIP = nullptr;
  QLabel* PanelSaisieAdresseIP = nullptr;
  QLabel* LabelPortTCP = nullptr;
  QLabel* PanelSaisiePortTCP = nullptr;
  QGroupBox* GBConnexionServeur = nullptr;
  QLabel* LabelAideConnexionServeur = nullptr;
  QRadioButton* RBConnexionAuServeur = nullptr;
  QLabel* LabelSaisirParametresServeur = nullptr;
  QLabel* LabelAdresseIpServeur = nullptr;
  QLabel* PanelSaisieAdresseIpServeur = nullptr;
  QLabel* LabelPortTcpServeur = nullptr;
  QLabel* PanelSaisiePortTcpServeur = nullptr;
  TOrzSpeedButton* BtnDefaut = nullptr;
  TOrzSpeedButton* BtnConnecter = nullptr;

  void Rafraichir();
  void RBRechercheUDPOuTCPClick();
  // Tag 1, 2 or 3; the entered text, or none to open the in-place entry over the panel.
  void PanelSaisiePortClick(int tag, const std::string* texte = nullptr);
  void PanelSaisieAdresseIPClick(bool serveur, const std::string* texte = nullptr);
  // Ends an open in-place entry, validating it; answers whether one was open.
  bool SortieSiEnSaisie();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  bool Saisir(QLabel* panel, int longueur, std::string& texte);
  reseau::TParametresClient& logique_;
};

// The page inside a host panel of the start window (ignored when it is open); closing writes
// the values to the settings store and frees the page.
void OuvrirParametresClient(QWidget* hote, reseau::TParametresClient& logique);
void FermerParametresClient(reseau::TKvClient& controleur, reseau::TKvClient& donnees, uint8_t mode);
void RafraichirParametresClient();
TFicheParametresClient* ParametresClientOuverts();

}  // namespace velcor::controls
