#pragma once
// The base of the client's channel components. A component owns a UDP endpoint (discovery) and
// a TCP endpoint (the connection), wires their callbacks to its own events, and adds:
// - the synchronous exchange: one request or network order at a time, during which it handles
//   the application's messages until the answer, the loss of the connection or the end of the
//   application (the busy flag is the only guard: a second exchange asked meanwhile is refused);
// - network orders sent, answered and executed;
// - whole streams (the database, the user information) moved in chunks of 4 096 bytes both ways,
//   deflated on the sending side;
// - the requests the server sends, handed to ExecuterRequete.
// Stream messages (kind byte first; reserved bytes zero):
//   CM_DEMANDER_STREAM 1 byte | CM_STREAM_PRET 8: kind, 3, int32 total | CM_STREAM_REFUSE 8 |
//   CM_DEMANDER_STREAM_SUIVANT 12: kind, 3, int32 offset, int32 length (4 096) |
//   CM_ENVOYER_STREAM 4 108: kind, 3, int32 n, 4 100-byte area of which n bytes are data |
//   CM_STREAM_BIEN_RECU 1 byte.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/ObjetInterfacable.h"
#include "network/orders/InterfacesOrdre.h"
#include "network/transport/CommunicationTcpClient.h"

class TErreur;
class TObject;
struct TClasse;

namespace velcor::reseau {

// Disables or enables the application's windows other than the active one, around a wait.
inline TCrochet<void(bool desactiver)> DesactiverAutresFenetres{"DesactiverAutresFenetres", "screens/admin/BrancherClient", SansEffet};

inline constexpr uint8_t kCanalUdp = 1;
inline constexpr uint8_t kCanalTcp = 2;

// The most a received stream may hold once inflated: the database stream (a base of 10,000 courses
// is a few tens of megabytes, 256 MiB leaves ten times that) and the user information (a few
// hundred kilobytes with every list of the user configuration full, 16 MiB). A stream announced
// or inflating beyond its limit is not read; what arrives is never allowed to grow past it.
inline constexpr int64_t kTailleMaxFluxBase = int64_t{256} << 20;
inline constexpr int64_t kTailleMaxFluxInfosUtilisateur = int64_t{16} << 20;
int64_t TailleMaxFluxInflate(uint8_t genre);
// Its deflated form: zlib's own bound for that many bytes.
int64_t TailleMaxFluxDeflate(uint8_t genre);
// Inflates a zlib stream whole, never holding more than `maximum` bytes; false (and nothing) when
// it does not inflate whole within it.
bool InflaterBorne(const std::string& z, int64_t maximum, std::string& sortie);

// Network orders go in their request and response forms (network/orders/OrdreReseau.h); a
// received order is made only of a registered order class, else an error response goes back.
// The component is the partner through which interlocutors send orders (IInterlocuteurReseau).
class TKvClientServeur : public TObjetInterfacable, public IInterlocuteurReseau {
  VELCOR_CLASSE(TKvClientServeur, TObjetInterfacable)
 public:
  TKvClientServeur();
  ~TKvClientServeur() override;
  TKvClientServeur(const TKvClientServeur&) = delete;
  TKvClientServeur& operator=(const TKvClientServeur&) = delete;

  TCommunicationIp* ClientUdp() const { return clientUdp_.get(); }
  TCommunicationTcpClient* ClientTcp() const { return clientTcp_.get(); }
  // Takes the endpoint and wires it (BrancherEvenements, EnregistrerMessages).
  void FixerClientUdp(std::unique_ptr<TCommunicationIp> udp);
  void FixerClientTcp(std::unique_ptr<TCommunicationTcpClient> tcp);

  uint8_t Genre = 0;  // 0 data channel, 1 controller channel
  int32_t IdentProfilServeur = 0;
  uint8_t GenreApplication = GP_Client;
  const std::string& NomApplication() const { return nomApplication_; }
  void FixerNomApplication(std::string nom);

  // Exchange state.
  bool Occupe() const { return occupe_; }
  bool Repondu() const { return repondu_; }

  bool KeepSocketTcpAlive() const { return clientTcp_ && clientTcp_->MaintienConnexion; }
  void FixerKeepSocketTcpAlive(bool valeur);

  // Events.
  std::function<void(TKvClientServeur*, int32_t ident, uint32_t commande, int32_t parametre, const uint8_t* donnees,
                     int32_t taille)>
      ExecuterRequete;
  std::function<void(TKvClientServeur*)> TraiterReponseRequete;
  std::function<bool(TKvClientServeur*)> SurRequeteActivationUdp, SurRequeteDesactivationUdp;
  std::function<void(TKvClientServeur*)> SurActivationUdp, SurDesactivationUdp;
  std::function<bool(TKvClientServeur*)> SurRequeteActivationTcp, SurRequeteDesactivationTcp;
  std::function<void(TKvClientServeur*)> SurActivationTcp, SurDesactivationTcp;
  std::function<void(TKvClientServeur*)> SurConnexionServeur, SurDeconnexionServeur;
  std::function<void(TKvClientServeur*, int32_t ident)> SurCommunicationPrete;
  std::function<void(TKvClientServeur*, bool valeur, uint8_t genre, int32_t ident, bool validation, uint8_t action,
                     int32_t demandeur, const std::string& infos)>
      SurChangementModeExclusif;
  std::function<void(TKvClientServeur*, bool valeur, uint8_t genre, int32_t ident)> SurChangementVerrouModeExclusif;
  std::function<void(TKvClientServeur*, int32_t ident, uint8_t cause, double date)> DeconnexionApplicatif;
  // Reads a stream received whole: the inflated bytes, the user code recorded with it, its kind. The reader
  // may take the bytes (a base's stream is the largest buffer the client holds; nothing reads them after).
  std::function<void(TKvClientServeur*, std::string& flux, const std::string& code, uint8_t genre)> SurLireStream;
  // Writes the stream asked of us (deflated afterwards); false refuses it.
  std::function<bool(TKvClientServeur*, std::string& flux, const std::string& code, uint8_t genre)> SurPreparerStream;
  std::function<void(TKvClientServeur*, uint8_t genre, int32_t total, int32_t fait)> SurProgressionStream;
  std::function<void(TKvClientServeur*, uint8_t genre)> SurStreamRefuse;

  // Virtual operations, in slot order.
  virtual void NotifierDesactivationTcp();
  virtual void NotifierLireStream(std::string& flux, const std::string& code, uint8_t genre);
  virtual void RecevoirReponseRequete(const uint8_t* donnees, int32_t taille);
  virtual bool TraiterFinEnvoiProfilsServeurs(int32_t) { return true; }
  virtual bool TraiterFinEnvoiInfosUtilisateurs(int32_t) { return true; }
  virtual bool TraiterStreamBienRecu(const AdresseConnexion& adresse, uint8_t genre);
  virtual void BrancherEvenements();
  virtual void EnregistrerMessages();
  virtual void NotifierConnexionServeur();
  virtual void NotifierDeconnexionServeur();
  virtual void NotifierDeconnexionApplicatif(int32_t ident, uint8_t cause, double date);
  virtual void NotifierCommunicationPrete(int32_t ident);
  virtual bool PeutEnvoyerStream(const AdresseConnexion&, uint8_t) { return false; }
  virtual void SurChangementIdentProfilServeur() {}
  virtual void ExecuterRequeteRecue(int32_t ident, uint32_t commande, int32_t parametre, const uint8_t* donnees,
                                    int32_t taille);
  virtual void ExecuterOrdreReseauRecu(int32_t ident, const std::string& classe, const uint8_t* donnees,
                                       int32_t taille);
  virtual void RecevoirReponseRequeteRelais(int32_t ident, const uint8_t* donnees, int32_t taille);
  virtual void RecevoirReponseOrdre(const std::string& classe, const uint8_t* donnees, int32_t taille);
  virtual int32_t TraduireIdentConnexion(int32_t) { return 0; }
  virtual void PortsParDefaut();

  // The synchronous network order: the error object of the answer (none when the server
  // reported none), or an error of its own when no answer came or another exchange is under way.
  // The caller owns what it gets (an error tree is handed to the collector).
  TErreur* EnvoyerOrdreReseauSynchrone(TObject* ordre) override;
  void EnvoyerOrdreReseauAsynchrone(TObject* ordre) override;
  void RepondreOrdreReseau(TObject* ordre, int32_t ident);

  bool TcpActif() const { return clientTcp_ && clientTcp_->Actif; }
  bool CanalActif() const { return TcpActif() || (clientUdp_ && clientUdp_->Actif); }
  bool ModeExclusifClient() const { return clientTcp_ && clientTcp_->ModeExclusifClient; }
  bool VerrouExclusif() const { return clientTcp_ && clientTcp_->VerrouExclusif; }
  // A set of kCanalUdp | kCanalTcp.
  bool ActiverCanaux(uint8_t canaux);
  void DesactiverCanaux(uint8_t cause, uint8_t canaux, bool force);
  void FixerRoleTcp(int role) { roleTcp_ = role; }
  void FixerPortLocalUdp(const std::string& p);
  void FixerPortServeurUdp(const std::string& p);
  void FixerPortLocalTcp(const std::string& p);
  void FixerPortServeurTcp(const std::string& p);
  void AfficherTrace() { AfficherTraceProtocole(); }

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
  // The exchange: set busy, clear the answer, send with `envoyer`, wait; the caller reads the
  // answer and ends it with FinEchange.
  void Attendre();
  void FinEchange();
  bool occupe_ = false;
  bool repondu_ = true;
  uint8_t resultat_ = 0;
  std::string reponse_;  // the answer after its result byte
  bool reponseRecue_ = false;

 private:
  void RecevoirStreamPret(const AdresseConnexion& a, const uint8_t* d);
  void RecevoirStream(const AdresseConnexion& a, const uint8_t* d);
  void EnvoyerStreamDemande(const AdresseConnexion& a, const uint8_t* d);
  void PreparerStream(const AdresseConnexion& a, uint8_t genre);
  // A stream is taken only when asked on this connection (StreamsDemandes of the endpoint).
  bool StreamAttendu(uint8_t genre) const;
  // Ends the stream of that kind: no longer asked, its record freed, and what was read (nothing
  // when it could not be) handed on as a received stream.
  void TerminerStream(uint8_t genre, std::string flux, const std::string& code);
  uint8_t genreRecu_ = 0;  // the kind of the stream being received

  std::unique_ptr<TCommunicationIp> clientUdp_;
  std::unique_ptr<TCommunicationTcpClient> clientTcp_;
  std::string nomApplication_;
  int roleTcp_ = 0;
};

// The channels the user-base requests go through.
class ClientBaseUtilisateur {
 public:
  static void FixerClientLicences(TKvClientServeur* canal);
  static void FixerClientDonnees(TKvClientServeur* canal);
  // The controller channel when its connection is open, else the data channel when its is, else none.
  static TKvClientServeur* ClientActif();
};

}  // namespace velcor::reseau
