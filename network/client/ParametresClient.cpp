/*
 * Loads, checks and saves the connection settings of the controller and data channels. The
 * settings live in the channels' endpoints, so both channels need their endpoints attached before
 * these functions run. Reading consults the user and machine scopes of the registry and prefers
 * the one saved last, with the other as fallback; writing stamps a date that the next reading
 * compares. Typed ports and addresses are cleaned and checked before they reach an endpoint, and
 * the parameters object on top of this links those checks to the connect and disconnect actions.
 */
#include "network/client/ParametresClient.h"

#include <netdb.h>

#include <QDateTime>

#include <cstdio>

#include "foundation/VCLRegis.h"
#include "kernel/Traduction.h"
#include "network/client/KvClient.h"
#include "network/transport/KvIPAddress.h"
#include "platform/core/Conversions.h"

namespace velcor::reseau {

namespace {

// These texts are the keys under which values are stored, shared by reading and writing. Changing
// one makes the settings already saved under it unreachable.
constexpr char kNomDate[] = "Derniere Sauvegarde";
constexpr char kNomAdresseServeur[] = "Adresse IP du Serveur";
constexpr char kNomPortServeur[] = "Port TCP du Serveur";
constexpr char kNomAdresseControleur[] = "Adresse IP du Controleur";
constexpr char kNomPortTcpControleur[] = "Port TCP du Controleur";
constexpr char kNomPortUdpControleur[] = "Port UDP du Controleur";
constexpr char kNomRechercheUdp[] = "Activer Recherche UDP";
constexpr char kNomMode[] = "Mode Connexion Serveur";

// Removes spaces inside the text as well as around it: "80 80" becomes "8080". Tabs and other
// blanks stay.
std::string SansEspaces(std::string t) {
  std::string r;
  for (char c : t)
    if (c != ' ') r += c;
  return r;
}

// The value of the scope saved last, the other scope's value as its default.
class LecturePrioritaire {
 public:
  // The registry's Racine must be set before this, because the dates are read here. A missing or
  // unreadable date counts as 0, and a tie goes to the machine scope since the comparison is
  // strict.
  explicit LecturePrioritaire(vclregis::TRegistre& r) : r_(r) {
    std::string u = kDateSauvegardeParDefaut, m = kDateSauvegardeParDefaut;
    r_.LireChaineUtilisateur(kNomDate, kDateSauvegardeParDefaut, u);
    r_.LireChaineMachine(kNomDate, kDateSauvegardeParDefaut, m);
    utilisateurGagne_ = DateSauvegarde(u) > DateSauvegarde(m);
  }
  // Reads the losing scope first, then the winning one with that value as its default. If the user
  // scope wins but lacks the name, the machine's value comes out, and `defaut` only when both lack
  // it.
  std::string Texte(const char* nom, const std::string& defaut) {
    std::string premier = defaut, second;
    if (utilisateurGagne_) {
      r_.LireChaineMachine(nom, defaut, premier);
      r_.LireChaineUtilisateur(nom, premier, second);
    } else {
      r_.LireChaineUtilisateur(nom, defaut, premier);
      r_.LireChaineMachine(nom, premier, second);
    }
    return second;
  }
  int32_t Entier(const char* nom, int32_t defaut) {
    if (utilisateurGagne_) return r_.LireEntierUtilisateur(nom, r_.LireEntierMachine(nom, defaut));
    return r_.LireEntierMachine(nom, r_.LireEntierUtilisateur(nom, defaut));
  }

 private:
  // Held by reference: the registry object must outlive this reader.
  vclregis::TRegistre& r_;
  bool utilisateurGagne_ = false;
};

}  // namespace

// Accepts a number or a service name and classifies the result. `port` is left untouched when the
// service is not found.
int AnalyserPort(const std::string& texte, const std::string& protocole, int numeroProtocole, int& port) {
  if (const auto n = platform::EssayerTexteEnEntier(texte)) {
    port = *n;
  } else {
    const servent* s = getservbyname(texte.c_str(), protocole.c_str());
    // Second attempt with the protocol given as its number in text, such as "17" in place of
    // "udp".
    if (!s) s = getservbyname(texte.c_str(), std::to_string(numeroProtocole).c_str());
    if (!s) return PortServiceNonTrouve;
    // getservbyname gives the port in network byte order; without the conversion the range tests
    // below would see swapped bytes on a little-endian machine.
    port = ntohs(static_cast<uint16_t>(s->s_port));
  }
  // Reserved is a warning and not a refusal: ValiderSaisiePort still accepts it. 443 falls here,
  // 50000 is valid, and 0 or 70000 is invalid.
  if (port >= 1 && port <= 49151) return PortReserve;
  if (port >= 49152 && port <= 65535) return PortValide;
  return PortInvalide;
}

int64_t DateSauvegarde(const std::string& texte) {
  int j = 0, mo = 0, a = 0, h = 0, mi = 0, s = 0;
  char fin = 0;
  // The final %c catches anything after the seconds: a clean "01/02/2024 10:00:00" converts 6
  // fields, the same text with a trailing character converts 7 and is rejected.
  if (std::sscanf(texte.c_str(), "%d/%d/%d %d:%d:%d%c", &j, &mo, &a, &h, &mi, &s, &fin) != 6) return 0;
  const QDate date(a, mo, j);
  const QTime heure(h, mi, s);
  if (!date.isValid() || !heure.isValid()) return 0;
  // Counted from 30 December 1899, so a real save date gives a positive number and beats the 0 of
  // an unreadable one.
  return QDateTime(date, heure).toSecsSinceEpoch() - QDateTime(QDate(1899, 12, 30), QTime(0, 0)).toSecsSinceEpoch();
}

void LireParametresConnexion(TKvClient& controleur, TKvClient& donnees, uint8_t& mode) {
  // The default ports must be set first: they are the fallback values passed to the reads below.
  controleur.PortsParDefaut();
  donnees.PortsParDefaut();
  vclregis::TRegistre r;
  r.Racine = kCleConnexion;
  LecturePrioritaire l(r);
  TCommunicationTcpClient& td = *donnees.ClientTcp();
  td.AdresseDistanteTexte = l.Texte(kNomAdresseServeur, td.AdresseDistanteTexte);
  td.PortDistant = l.Texte(kNomPortServeur, td.PortDistant);
  controleur.ClientUdp()->PortDistant = l.Texte(kNomPortUdpControleur, controleur.ClientUdp()->PortDistant);
  TCommunicationTcpClient& tc = *controleur.ClientTcp();
  tc.PortDistant = l.Texte(kNomPortTcpControleur, tc.PortDistant);
  tc.AdresseDistanteTexte = l.Texte(kNomAdresseControleur, tc.AdresseDistanteTexte);
  // Read from the user scope with the machine as fallback, whatever the save dates say. It only
  // supplies the default mode when none is stored: non-zero gives 0, zero or missing gives 1.
  const int32_t udp = r.LireEntierUtilisateur(kNomRechercheUdp, r.LireEntierMachine(kNomRechercheUdp, 0));
  const int32_t m = l.Entier(kNomMode, udp != 0 ? 0 : 1);
  // A stored mode outside 0 to 2 becomes 1.
  mode = static_cast<uint8_t>(m >= 0 && m <= 2 ? m : 1);
}

void EcrireParametresConnexion(TKvClient& controleur, TKvClient& donnees, uint8_t mode) {
  vclregis::TRegistre r;
  r.Racine = kCleConnexion;
  // The format must stay the one DateSauvegarde parses; otherwise the date reads as 0 and the
  // choice between scopes is lost.
  r.EcrireChainePartout(kNomDate, QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).toStdString());
  r.EcrireChainePartout(kNomAdresseServeur, donnees.ClientTcp()->AdresseDistanteTexte);
  r.EcrireChainePartout(kNomPortServeur, donnees.ClientTcp()->PortDistant);
  r.EcrireChainePartout(kNomAdresseControleur, controleur.ClientTcp()->AdresseDistanteTexte);
  r.EcrireChainePartout(kNomPortTcpControleur, controleur.ClientTcp()->PortDistant);
  r.EcrireChainePartout(kNomPortUdpControleur, controleur.ClientUdp()->PortDistant);
  r.EcrireEntierPartout(kNomMode, mode);
}

// Only an invalid port is refused, and `valeur` then keeps its old content. An unknown service or
// a reserved port is accepted with a message: "8080" is stored and warned about, "50000" is stored
// silently.
VerdictSaisiePort ValiderSaisiePort(std::string texte, bool udp, std::string& valeur) {
  texte = SansEspaces(std::move(texte));
  int port = 0;
  // 17 and 6 are the IP protocol numbers of UDP and TCP.
  const int verdict = AnalyserPort(texte, udp ? "udp" : "tcp", udp ? 17 : 6, port);
  VerdictSaisiePort v;
  v.Accepte = verdict != PortInvalide;
  if (verdict == PortServiceNonTrouve) v.Message = TraduireFormat("VclSaisiePortFormatServiceNonTrouve", {texte});
  else if (verdict == PortInvalide) v.Message = TraduireFormat("VclSaisiePortFormatPortInvalide", {port});
  else if (verdict == PortReserve) v.Message = TraduireFormat("VclSaisiePortFormatPortReserve", {port});
  // Stores the text and not the number found, so a service name stays a name and is resolved again
  // when needed.
  if (v.Accepte) valeur = texte;
  return v;
}

// An address that parses is returned in its normalized form. Anything else, such as a host name,
// comes back as typed without its spaces.
std::string ValiderSaisieAdresse(std::string texte) {
  texte = SansEspaces(std::move(texte));
  const auto adresse = TIPAddress::Parse(texte);
  return adresse ? adresse->ToString() : texte;
}

// Either endpoint of the controller channel is enough; the data channel is not consulted.
bool TParametresClient::Connecte() const { return controleur_.CanalActif(); }

std::string TParametresClient::CleBoutonConnecter() const {
  return Connecte() ? "EcrParametresServeurSeDeconnecter" : "EcrParametresServeurSeConnecter";
}

std::string TParametresClient::PortUdpControleur() const { return controleur_.ClientUdp()->PortDistant; }
std::string TParametresClient::AdresseControleur() const { return controleur_.ClientTcp()->AdresseDistanteTexte; }
std::string TParametresClient::PortTcpControleur() const { return controleur_.ClientTcp()->PortDistant; }
std::string TParametresClient::AdresseServeur() const { return donnees_.ClientTcp()->AdresseDistanteTexte; }
std::string TParametresClient::PortTcpServeur() const { return donnees_.ClientTcp()->PortDistant; }

// The tag picks the endpoint field to fill, and an unknown tag returns false without a message. A
// true result can still come with a message, for a reserved port or an unknown service.
bool TParametresClient::SaisirPort(int tag, const std::string& texte) {
  std::string* cible = tag == 1   ? &controleur_.ClientUdp()->PortDistant
                       : tag == 2 ? &controleur_.ClientTcp()->PortDistant
                       : tag == 3 ? &donnees_.ClientTcp()->PortDistant
                                  : nullptr;
  if (!cible) return false;
  const VerdictSaisiePort v = ValiderSaisiePort(texte, tag == 1, *cible);
  if (!v.Message.empty() && AfficherMessage) AfficherMessage(v.Message);
  return v.Accepte;
}

void TParametresClient::SaisirAdresseControleur(const std::string& texte) {
  controleur_.ClientTcp()->AdresseDistanteTexte = ValiderSaisieAdresse(texte);
}

void TParametresClient::SaisirAdresseServeur(const std::string& texte) {
  donnees_.ClientTcp()->AdresseDistanteTexte = ValiderSaisieAdresse(texte);
}

// Resets the controller's ports only; addresses and the data channel keep their values.
void TParametresClient::Defaut() {
  controleur_.PortsParDefaut();
}

// Acts as a toggle: when connected it asks for state 0 and stops there. Otherwise the incompatible
// versions are cleared before state 2 is requested, so the new attempt starts with an empty list.
void TParametresClient::Connecter() {
  if (Connecte()) {
    if (FixerEtatClient) FixerEtatClient(0);
    return;
  }
  if (EffacerVersionsIncompatibles) EffacerVersionsIncompatibles();
  if (FixerEtatClient) FixerEtatClient(2);
}

}  // namespace velcor::reseau
