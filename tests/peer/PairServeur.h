#pragma once
// A scriptable server for the network tests, written from the protocol's byte tables:
//   frame    01 | mode (1 zlib, 2 encrypted) | int32 length | data
//   message  01 00 | uint32 code | int32 connection id | kind (2) | int32 n | payload
//   block    MD5(plain) | int32 L | int32 P | AES-128-CTR(plain + padding to the next 16,
//            a whole 16 when P is a multiple), key MD5(key text), first counter AES(key, 0),
//            counter +1 per block as a big-endian 128-bit number
// On a new connection it sends CM_ENVOYER_IDENT_CONNEXION (0, id). It answers the host request,
// the identification (0x40101) and authentication (0x40103) of the accounts it knows, after which
// both directions of that connection are encrypted under a session value of its own, and the
// log-in (0x40001). A test's Script sees every message first and may take it over; it can send,
// send late, send raw bytes (malformed frames) or close a connection.
//
// Key texts, shared with the client by agreement: identification "ID:" + code + "/" + name;
// authentication "AU:" + code + "/" + password + "/" + name + "/" + second credential.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pair_essai {

struct Compte {
  std::string MotDePasse;
  std::string Nom;
  std::string Second;
};

// A stream a connection sends, kept with that connection: its announced total (-1 before the
// announcement), its bytes, and whether the peer asked it. Unkept, only its count is followed.
struct FluxEntrant {
  bool Demande = false;
  bool Garder = true;
  int32_t Total = -1;
  int64_t Recu = 0;
  std::string Octets;
};

struct Connexion {
  int32_t Ident = 0;
  QTcpSocket* Socket = nullptr;
  QByteArray Recu;
  int64_t Ouverte = 0;       // when it opened (ms, the peer's clock)
  int64_t DebutTrame = -1;   // when the frame still incomplete in Recu began (-1: none)
  int64_t FermeeA = -1;      // when it was closed
  std::map<uint8_t, FluxEntrant> Entrants;
  bool SauvegardeEnCours = false;
  bool Chiffre = false;  // both directions encrypted under Cle
  std::string Cle;
  std::string Positions;  // the 16 identification bytes
  std::string Valeur;     // the 16 bytes sent back to be scattered
  std::string Code;       // the account found at identification
  bool Fermee = false;
};

struct MessageRecu {
  int32_t Connexion = 0;
  uint32_t Code = 0;
  std::string Donnees;
  bool Chiffre = false;  // arrived in an encrypted frame
  int32_t IdentAdresse = 0;
};

// The peer's clock (ms from its first reading), which a connection's times are read on.
int64_t Maintenant();

// The peer's own codec, for tests that build frames by hand.
std::string Md5(const std::string& octets);
std::string ChiffrerBloc(const std::string& cle, const std::string& clair);
bool DechiffrerBloc(const std::string& cle, const std::string& bloc, std::string& clair);
std::string Message(uint32_t code, int32_t ident, const std::string& donnees);
std::string TrameClaire(const std::string& message);
std::string TrameChiffree(const std::string& cle, const std::string& message);
std::string CleIdentification(const std::string& code, const std::string& nom);
std::string CleAuthentification(const std::string& code, const Compte& compte);
void Int32(std::string& s, int32_t v);
int32_t LireInt32(const std::string& s, size_t i);

// Network-order payloads:
//   CM_ENVOYER_OrdreReseau (0x70003)  00 00 | int32 connection id | kind | name[41] | int32 n | body
//   CM_REPONDRE_OrdreReseau (0x70004) name[41] | int32 n | body
// name[41]: a length byte (the name cut to 40) and the name, zero-filled.
inline constexpr uint32_t kEnvoyerOrdreReseau = 0x70003;
inline constexpr uint32_t kRepondreOrdreReseau = 0x70004;
std::string ChargeOrdre(int32_t ident, const std::string& nomClasse, const std::string& corps);
std::string ChargeReponseOrdre(const std::string& nomClasse, const std::string& corps);
// False when the payload is shorter than its header or its n disagrees with what follows.
bool LireChargeOrdre(const std::string& charge, std::string& nomClasse, std::string& corps);
bool LireChargeReponseOrdre(const std::string& charge, std::string& nomClasse, std::string& corps);

class PairServeur : public QObject {
 public:
  // Listens on 127.0.0.1, on `port` (0: a free port chosen by the system).
  explicit PairServeur(uint16_t port = 0);
  ~PairServeur() override;

  uint16_t Port() const { return serveur_.serverPort(); }
  bool Ecoute() const { return serveur_.isListening(); }
  // Why the peer closes a connection of its own accord.
  enum class Refus {
    TrameInvalide,     // a frame that cannot be read (header, length, cipher, compression)
    MessageInvalide,   // a message whose sizes disagree with its payload
    TropDeConnexions,  // opened while ConnexionsMax were open
    NonIdentifiee,     // not authenticated within DelaiIdentification
    TrameInachevee,    // a frame not completed within DelaiTrame
  };
  // Called before the peer closes a connection for `motif` (a server says why first; `detail` is
  // for its log). Unset, a broken header or a malformed message closes and an unreadable frame is
  // skipped, as the tests of the client expect.
  std::function<void(Connexion&, Refus motif, const std::string& detail)> SurRefus;
  // Bounds, 0 for none: open connections (one more is refused and closed at once), and how long
  // (ms) a connection may stay unauthenticated and a frame may stay incomplete.
  size_t ConnexionsMax = 0;
  int DelaiIdentification = 0;
  int DelaiTrame = 0;
  // Whether the peer keeps what the tests read afterwards (Recus, FluxRecus, DemandesSuivantes,
  // Sauvegardes). A served program keeps none of it.
  bool Enregistrer = true;

  std::map<std::string, Compte> Comptes;
  // An identification that names no account answered as a wrong password is (status 0, its block
  // under a key no one holds), instead of status 4: the answer does not tell which codes exist.
  bool CodeInconnuCommeMotDePasseFaux = false;
  // How long (ms) the answer to an identification waits, asked once the account is known (its code
  // in the connection, empty when none matched); unset: none.
  std::function<int(Connexion&)> DelaiReponseIdentification;
  std::function<bool(Connexion&, const MessageRecu&)> Script;
  std::vector<MessageRecu> Recus;
  bool EnvoyerIdentAuDemarrage = true;
  // Streams: the bytes served as they are (already deflated) when the client asks a kind, and
  // the deflated bytes the client sent when we asked (DemanderStream), with their chunks' offsets.
  // Each connection's stream is kept with it (Connexion::Entrants) until it is whole; FluxRecus
  // is the last whole stream of each kind, for the tests.
  std::map<uint8_t, std::string> FluxAServir;
  std::map<uint8_t, std::string> FluxRecus;
  std::vector<int32_t> DemandesSuivantes;  // offsets the client asked, in order
  // `garder` false: the stream is taken and marked received, its bytes dropped.
  void DemanderStream(Connexion& c, uint8_t genre, bool garder = true);
  // Streams a connection may announce, at most (deflated bytes).
  int32_t TotalFluxMax = 256 << 20;
  int32_t ProchainIdent = 101;
  // The log-in answer (granted status, result) and, after a log-in, the user base: messages
  // (code, payload) sent on CM_DEMANDER_INFOS_UTILISATEURS before the end mark; the server
  // profiles sent on CM_DEMANDER_PROFILS_SRV likewise (DecouvertePair.h builds them).
  uint8_t StatutLogin = 0, ResultatLogin = 0;
  std::vector<std::pair<uint32_t, std::string>> BaseUtilisateurs;
  std::vector<std::string> ProfilsServeurs;

  // The host record sent on TCP once a connection opens and answered to a host request
  // (DecouvertePair.h's HostPair); empty, none is sent first and the answer is a 361-byte record
  // of zeros but its kind byte.
  std::string HostTcp;
  // Exclusive use and saves, answered from the byte tables:
  //   0x60001 ask (202: action, string[200] requester) -> when granted, the notice 0x60005 then the
  //     answer 0x60002 (1 byte: 1 granted, 0 refused)
  //   0x60003 release (2: validate, action) -> the notice 0x60005 then the answer 0x60004 (1)
  //   0x80001 save (1: 1 when the base closes) -> the notice that the server holds the exclusive
  //     use (kind 2), the base stream asked (0x50001, kind 0), and once it is whole the
  //     received mark (0x50006) and the notice that the server released it
  //   notice 0x60005, 212 bytes: 0 process kind (2 server, 3 client) | 1 taken | 2 validate |
  //     3 action | 4 int32 requester connection | 8 string[200] requester text | 209 3 zero bytes
  bool AccorderModeExclusif = true;
  std::vector<uint8_t> Sauvegardes;  // the byte of each save asked, in order
  // A stream the client sent is whole (its deflated bytes given): false keeps back the received
  // mark (and the end of a save), as a server that could not take it.
  std::function<bool(Connexion&, uint8_t genre, const std::string& flux)> SurFluxRecu;
  // Whether the base stream of a save asked by `c` is kept (unset: always).
  std::function<bool(Connexion&)> GarderSauvegarde;
  static std::string AvisModeExclusif(uint8_t genre, bool pris, bool validation, uint8_t action, int32_t demandeur,
                                      const std::string& texte);

  std::vector<std::unique_ptr<Connexion>>& Connexions() { return connexions_; }
  Connexion* Derniere() { return connexions_.empty() ? nullptr : connexions_.back().get(); }
  Connexion* Trouver(int32_t ident);
  size_t Ouvertes() const;
  // Forgets the connections closed whose socket is gone (or closed for 5 s, then cut).
  void RetirerFermees();
  // What the peer answers to a message, without the Script.
  void Repondre(Connexion& c, const MessageRecu& m);

  void Envoyer(Connexion& c, uint32_t code, const std::string& donnees);
  void EnvoyerPlusTard(Connexion& c, int ms, uint32_t code, const std::string& donnees);
  void EnvoyerBrut(Connexion& c, const std::string& octets);
  void Fermer(Connexion& c);

  // Handles events until `condition` holds or `ms` pass; answers the condition.
  static bool Attendre(const std::function<bool()>& condition, int ms = 5000);
  // Messages received with that code.
  size_t Nombre(uint32_t code) const;

 private:
  void Accepter();
  void Lire(Connexion& c);
  // With SurRefus set: says so, closes and answers true.
  bool Refuser(Connexion& c, Refus motif, const std::string& detail);
  void Traiter(Connexion& c, const MessageRecu& m);
  void TraiterStream(Connexion& c, const MessageRecu& m);
  void RepondreIdentification(Connexion& c, const std::string& reponse);
  void Surveiller();

  QTcpServer serveur_;
  QTimer surveillance_;
  QTimer reprise_;
  bool enPause_ = false;  // accepting paused for want of descriptors
  std::vector<std::unique_ptr<Connexion>> connexions_;
};

}  // namespace pair_essai
