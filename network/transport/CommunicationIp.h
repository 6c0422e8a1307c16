#pragma once
// The abstract network endpoint. It builds every message it sends (header, payload, then a
// zlib frame handed to EmettreTrame, which the transport overrides) and cuts the messages out
// of a connection's received bytes, dispatching each to the handler its registry holds for its
// code. It registers the four messages every endpoint understands (host request and record,
// disconnection, server message). The TCP and UDP endpoints derive from it and supply the
// transport, the connection ids and the keys of each direction.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Crochet.h"
#include "network/transport/CryptageClientServeur.h"
#include "network/transport/FormatRequete.h"
#include "network/transport/VclProtocole.h"

namespace velcor::reseau {

class TBufferDynamique;

// TypeGenreProcess.
inline constexpr uint8_t GP_Inconnu = 0;
inline constexpr uint8_t GP_Controleur = 1;
inline constexpr uint8_t GP_Serveur = 2;
inline constexpr uint8_t GP_Client = 3;
inline constexpr uint8_t GP_ServeurHttp = 4;
inline constexpr uint8_t GP_Relais = 5;
inline constexpr uint8_t GP_ServiceWeb = 6;

// TypeModeDeconnexionApplicatif.
inline constexpr uint8_t MDA_Aucun = 0;
inline constexpr uint8_t MDA_Silencieux = 1;
inline constexpr uint8_t MDA_DeconnexionParAdministrateur = 2;
inline constexpr uint8_t MDA_ArretFonctionServeur = 3;
inline constexpr uint8_t MDA_VersionsIncompatibles = 4;
inline constexpr uint8_t MDA_AdresseIpInterdite = 5;
inline constexpr uint8_t MDA_AdresseIpInterditeACeTypeDeClient = 6;
inline constexpr uint8_t MDA_AdresseIpBlacklistee = 7;

// One direction of a connection: plain compressed frames (1) or encrypted ones (2) under a key
// text of at most 66 characters.
inline constexpr uint8_t kModeLiaisonCompresse = 1;
inline constexpr uint8_t kModeLiaisonChiffre = 2;
inline constexpr size_t kLongueurCleLiaison = 66;
struct ModeLiaison {
  uint8_t Mode = kModeLiaisonCompresse;
  std::string CleTexte;
  bool operator==(const ModeLiaison&) const = default;
};

// What reading one frame out of a buffer gave.
enum class ResultatLecture {
  Rien,       // nothing whole yet, or a broken frame (the buffer was emptied)
  Message,    // one frame consumed; code 0 for a frame dropped or a keep-alive
  EnClair,    // a plain frame on an encrypted direction: dropped, the connection must close
};

// Cuts one frame out of the buffer (mark, read, then release or restore). A broken frame (bad
// marker or mode, impossible length, data that do not inflate to a whole message) empties the
// buffer. An encrypted frame is decrypted only when the receiving direction is encrypted, with
// its key; otherwise, or when it fails its digest, it is dropped (code 0).
ResultatLecture LireMessage(TBufferDynamique& buffer, const ModeLiaison& reception, TClassCryptageClientServeur& codec,
                            MessageLu& message);

// The frame to write for a built mode-1 frame: itself in mode 1, wrapped in an encrypted
// mode-2 frame under the direction's key in mode 2.
std::string ChiffrerTrame(const std::string& trame, const ModeLiaison& envoi, TClassCryptageClientServeur& codec);

// Hooks the screens fill at start-up: an information box (text, title), and a message that
// closes itself after `delai` ms without a title.
inline TCrochet<void(const std::string& texte, const std::string& titre)> AfficherInformationReseau{"AfficherInformationReseau", "screens/admin/BrancherClient", SansEffet};
inline TCrochet<void(const std::string& texte, uint32_t delai)> AfficherMessageTemporiseReseau{"AfficherMessageTemporiseReseau", "screens/admin/BrancherClient", SansEffet};
// Whether the application has been told to terminate: every wait for the server ends then.
inline TCrochet<bool()> ApplicationSeTermine{"ApplicationSeTermine", "shell/ApplicationVelcor", false};
inline bool SeTermine() { return ApplicationSeTermine(); }

class TCommunicationIp {
 public:
  TCommunicationIp();
  virtual ~TCommunicationIp();
  TCommunicationIp(const TCommunicationIp&) = delete;
  TCommunicationIp& operator=(const TCommunicationIp&) = delete;

  bool Actif = false;
  std::string AdresseLocaleTexte = "0.0.0.0";
  std::string AdresseDistanteTexte = "127.0.0.1";
  std::string PortLocal = "0";
  std::string PortDistant = "0";
  TClassCryptageClientServeur Codec;
  uint8_t GenreProcess = GP_Client;
  std::string NomApplication;  // at most 10 characters
  std::string NomHoteLocal;    // at most 30 characters, read from the system at creation

  std::function<bool(TCommunicationIp*)> SurRequeteActivation;
  std::function<bool(TCommunicationIp*)> SurRequeteDesactivation;
  std::function<void(TCommunicationIp*)> SurActivation;
  std::function<void(TCommunicationIp*)> SurDesactivation;
  std::function<bool(TCommunicationIp*, const AdresseSocket&)> SurRequeteConnexion;
  std::function<void(TCommunicationIp*, int32_t)> SurPerteConnexion;
  // Fills the 305-byte host record sent to the connection `ident`.
  std::function<void(TCommunicationIp*, int32_t ident, uint8_t* host)> RemplirHost;
  std::function<bool(TCommunicationIp*, int32_t ident, const uint8_t* host)> SurReceptionHostServeur;
  std::function<bool(TCommunicationIp*, const std::string& texte)> SurReceptionMessage;
  // The whole 288-byte server message (kind byte first), before SurReceptionMessage; true when
  // it was handled.
  std::function<bool(TCommunicationIp*, const uint8_t* message, int32_t taille)> SurReceptionMessageServeur;

  TRegistreMessages& Registre() { return *registre_; }

  // Virtual operations, in the order the endpoints override them.
  virtual std::string LirePortDistant() = 0;
  virtual void DecompterEnvoiTunnel(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t code);
  virtual void EmettreTrame(const AdresseConnexion& adresse, const std::string& trame);
  virtual bool TraiterEnvoyerHost(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t code,
                                  const uint8_t* donnees, int32_t taille);
  virtual bool TraiterDeconnexion(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t code,
                                  const uint8_t* donnees, int32_t taille);
  virtual bool TraiterEnvoyerMessage(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t code,
                                     const uint8_t* donnees, int32_t taille);
  virtual bool TraiterDemanderHost(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t code,
                                   const uint8_t* donnees, int32_t taille);
  virtual bool Activer();
  virtual bool Desactiver(uint8_t cause);
  virtual AdresseConnexion AdresseLocale();

  bool Ouvrir();
  bool Fermer(uint8_t cause, bool force);

  void EnvoyerMessage(const AdresseConnexion& adresse, uint32_t code);
  void EnvoyerMessageAvecDonnees(const AdresseConnexion& adresse, uint32_t code, int32_t taille, const void* donnees);
  void EnvoyerRequete(const AdresseConnexion& adresse, uint32_t commande, int32_t parametre, const void* donnees,
                      int32_t taille);
  void EnvoyerOrdreReseau(const AdresseConnexion& adresse, std::string_view nomClasse, const void* donnees,
                          int32_t taille);
  void EnvoyerDeconnexion(const AdresseConnexion& adresse, uint8_t cause, double date);
  void DemanderHost(const AdresseConnexion& adresse);
  void RepondreHost(const AdresseConnexion& adresse);
  bool NotifierReceptionHostServeur(int32_t ident, const uint8_t* host);
  bool AccepterConnexion(const AdresseSocket& pair);
  void NotifierPerteConnexion(int32_t pair);

  // The receive loop over a connection's buffer: reads and dispatches messages until nothing
  // whole is left or a handler answers false. Answers false when the connection must close
  // (a plain frame arrived on an encrypted direction).
  bool TraiterDonneesRecues(TBufferDynamique& buffer, const AdresseSocket& pair, const ModeLiaison& reception);

  void EnregistrerMessage(uint32_t code, std::string_view nom, uint32_t minimum, uint32_t maximum,
                          GestionnaireMessage gestionnaire);
  bool MessageEnregistre(uint32_t code);

 protected:
  // What an endpoint does to let a frame leave before a close: the thread pauses 100 ms, unless
  // the endpoint knows better (the TCP endpoint writes its socket out, waiting as long at most).
  virtual void LaisserPartirTrames();
  bool DistribuerMessage(const AdresseSocket& pair, const MessageLu& message);

 private:
  std::unique_ptr<TRegistreMessages> registre_;
};

}  // namespace velcor::reseau
