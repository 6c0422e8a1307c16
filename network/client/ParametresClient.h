#pragma once
// The connection settings of the two client channels and the logic of the client parameters
// page. The client reaches its servers by one of three modes (ModeConnexionServeur): it searches
// the controller by UDP (0), connects to the controller at an address (1), or connects straight
// to one data server (2). The values live in the settings store under
// "Software\Velcor\Tessaly\Client\Connexion", in the user's and the machine's scope; the scope
// saved last ("Derniere Sauvegarde", "dd/MM/yyyy hh:mm:ss") wins value by value.
//
// Values: "Derniere Sauvegarde" text | "Adresse IP du Serveur", "Port TCP du Serveur" texts (data
// channel) | "Adresse IP du Controleur", "Port TCP du Controleur", "Port UDP du Controleur" texts
// (controller channel) | "Activer Recherche UDP" integer, read only | "Mode Connexion Serveur"
// integer.

#include <cstdint>
#include <functional>
#include <string>

namespace velcor::reseau {

class TKvClient;

inline constexpr char kCleConnexion[] = "Software\\Velcor\\Tessaly\\Client\\Connexion";
inline constexpr char kDateSauvegardeParDefaut[] = "5/2/2007 00:00:00";

// Verdicts of AnalyserPort.
inline constexpr int PortValide = 0, PortServiceNonTrouve = 1, PortInvalide = 2, PortReserve = 3;

// A port text: a whole number, or a service name for the protocol (by name, then by number).
int AnalyserPort(const std::string& texte, const std::string& protocole, int numeroProtocole, int& port);
// "dd/MM/yyyy hh:mm:ss" (day and month of one or two digits) as a count of seconds; 0 when the
// text does not convert.
int64_t DateSauvegarde(const std::string& texte);

void LireParametresConnexion(TKvClient& controleur, TKvClient& donnees, uint8_t& mode);
void EcrireParametresConnexion(TKvClient& controleur, TKvClient& donnees, uint8_t mode);

// What an entry asks of the user: the message of a port's verdict (empty for a valid port) and
// whether the entry is kept.
struct VerdictSaisiePort {
  std::string Message;
  bool Accepte = false;
};
VerdictSaisiePort ValiderSaisiePort(std::string texte, bool udp, std::string& valeur);
// An address as typed (spaces removed): a dotted address is kept in its masked dotted form,
// anything else (a host name) as typed.
std::string ValiderSaisieAdresse(std::string texte);

// The parameters page's logic over the two channels and the mode; the page shows what it says.
class TParametresClient {
 public:
  TParametresClient(TKvClient& controleur, TKvClient& donnees, uint8_t& mode)
      : controleur_(controleur), donnees_(donnees), mode_(mode) {}

  bool Connecte() const;
  uint8_t Mode() const { return mode_; }
  // The enabled state of the radio buttons and BtnDefaut; of each entry group by mode.
  bool ChoixActifs() const { return !Connecte(); }
  bool GroupeActif(uint8_t mode) const { return !Connecte() && mode_ == mode; }
  std::string CleBoutonConnecter() const;

  std::string PortUdpControleur() const;
  std::string AdresseControleur() const;
  std::string PortTcpControleur() const;
  std::string AdresseServeur() const;
  std::string PortTcpServeur() const;

  void ChoisirMode(uint8_t mode) { mode_ = mode; }
  // Tag 1: controller UDP port, 2: controller TCP port, 3: data server TCP port. The message of
  // the verdict goes to the message hook; answers whether the value was stored.
  bool SaisirPort(int tag, const std::string& texte);
  void SaisirAdresseControleur(const std::string& texte);
  void SaisirAdresseServeur(const std::string& texte);
  void Defaut();
  // Disconnects (state 0) or clears the incompatible-version marks and connects (state 2).
  void Connecter();

  std::function<void(const std::string& texte)> AfficherMessage;
  std::function<void(int etat)> FixerEtatClient;
  std::function<void()> EffacerVersionsIncompatibles;

 private:
  TKvClient& controleur_;
  TKvClient& donnees_;
  uint8_t& mode_;
};

}  // namespace velcor::reseau
