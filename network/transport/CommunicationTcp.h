#pragma once
// What every TCP endpoint adds to the abstract endpoint: the keep-alive timer, the requests and
// network orders the peer sends and the answers to ours, the exclusive-use flags and their
// notifications, the slots of the stream sent and the stream received, and the report of socket
// errors. The client endpoint (TCommunicationTcpClient) supplies the socket.

#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/transport/CommunicationIp.h"

namespace velcor::reseau {

inline constexpr uint32_t CM_ENVOYER_INFOS_VERSION = 0x100002;
inline constexpr uint32_t CM_ENVOYER_IDENT_CONNEXION = 0x110002;
inline constexpr uint32_t CM_DEBUT_REQUETE = 0x70010;
inline constexpr uint32_t CM_FIN_REQUETE = 0x70011;
inline constexpr uint32_t CM_REPONDRE_ORDRE_UTIL = 0x90004;
inline constexpr uint32_t CM_REPONDRE_TRAITEMENT_LONG = 0xC0002;
inline constexpr uint32_t CM_TRAITEMENT_LONG_MODIFIE = 0xC0003;
inline constexpr uint32_t CM_DEMANDER_STREAM = 0x50001;
inline constexpr uint32_t CM_STREAM_PRET = 0x50002;
inline constexpr uint32_t CM_STREAM_REFUSE = 0x50003;
inline constexpr uint32_t CM_DEMANDER_STREAM_SUIVANT = 0x50004;
inline constexpr uint32_t CM_ENVOYER_STREAM = 0x50005;
inline constexpr uint32_t CM_STREAM_BIEN_RECU = 0x50006;

inline constexpr int kTailleVersion = 272;
inline constexpr int kTailleEtatTraitementLong = 202;
inline constexpr int kTailleMorceauStream = 4096;
inline constexpr int kTailleZoneStream = 4100;
inline constexpr int kTailleEnvoiStream = 4108;
inline constexpr int32_t kPlafondEnvoi = 10485760;
inline constexpr int kDelaiMaintienConnexion = 60000;

// TypeGenreStream.
inline constexpr uint8_t StreamBase = 0;
inline constexpr uint8_t StreamInfosUtilisateur = 1;

// TypeActionExclusive.
inline constexpr uint8_t AE_ChangementManuelMode = 0;
inline constexpr uint8_t AE_ChangementConnexion = 1;
inline constexpr uint8_t AE_CopieDeBase = 2;
inline constexpr uint8_t AE_FusionFichier = 3;

// TErrorEvent.
enum TErrorEvent : uint8_t { eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept };

// The 272-byte version record: product string[255], then major, minor, release, build (int32).
struct TypeVersion {
  std::string Produit;
  int32_t Majeure = 0, Mineure = 0, Revision = 0, Construction = 0;
};
TypeVersion DecoderVersion(const uint8_t* octets);
std::string EncoderVersion(const TypeVersion& version);

// A stream slot: the bytes, the total announced, the bytes done, the read or write position and
// the user code recorded with it.
struct StreamEchange {
  std::string Octets;
  int32_t Total = 0;
  int32_t Fait = 0;
  size_t Position = 0;
  std::string CodeUtilisateur;
};

class TCommunicationTcp : public TCommunicationIp {
 public:
  TCommunicationTcp();
  ~TCommunicationTcp() override;

  // The keep-alive: its timer (interval 60 000 ms, which a test may shorten) and its switch.
  QTimer& TimerMaintien() { return *timerMaintien_; }
  bool MaintienConnexion = false;

  bool ModeExclusifClient = false;
  bool VerrouExclusif = false;
  // The last exclusive-use change, filled before a notification.
  uint8_t ActionExclusive = AE_ChangementManuelMode;
  int32_t IdentDemandeur = 0;
  std::string InfosDemandeur;
  bool ValidationExclusive = false;

  std::string IpServeur;
  int32_t CodeErreur = 0;
  TErrorEvent ErreurEvenement = eeGeneral;

  // Events.
  std::function<void(TCommunicationTcp*, int32_t ident, uint32_t commande, int32_t parametre, const uint8_t* donnees,
                     int32_t taille)>
      ExecuterRequete;
  std::function<void(TCommunicationTcp*, int32_t ident, const std::string& classe, const uint8_t* donnees,
                     int32_t taille)>
      ExecuterOrdreReseau;
  std::function<void(TCommunicationTcp*, int32_t ident, const uint8_t* donnees, int32_t taille)>
      OnReceptionReponseRequete;
  std::function<void(TCommunicationTcp*, int32_t ident, const std::string& classe, const uint8_t* donnees,
                     int32_t taille)>
      OnReceptionReponseOrdre;
  // Decides everything about a socket error when assigned.
  std::function<void(TCommunicationTcp*, TErrorEvent, int32_t& code)> SurErreurSocket;
  std::function<void(TCommunicationTcp*, int32_t ident, uint8_t cause, double date)> OnDeconnexionApplicatif;
  std::function<void(TCommunicationTcp*, int32_t ident, int32_t)> SurConnexion;
  std::function<void(TCommunicationTcp*, int32_t ident, int32_t)> SurDeconnexion;
  std::function<void(TCommunicationTcp*, int32_t ident)> SurCommunicationPrete;
  std::function<void(TCommunicationTcp*, bool valeur, uint8_t genre, int32_t ident, bool validation, uint8_t action,
                     int32_t demandeur, const std::string& infos)>
      SurChangementModeExclusif;
  std::function<void(TCommunicationTcp*, bool valeur, uint8_t genre, int32_t ident)> SurChangementVerrouModeExclusif;
  std::function<void(TCommunicationTcp*)> SurDebutRequete;
  std::function<void(TCommunicationTcp*)> SurFinRequete;
  std::function<void(TCommunicationTcp*, const uint8_t* etat)> SurEtatTraitementLong;

  // Virtual operations, in slot order.
  virtual bool FixerModeExclusif(bool valeur);
  virtual bool FixerModeExclusifServeur(bool valeur);
  virtual void NotifierModeExclusif(bool valeur, uint8_t genre, int32_t ident);
  virtual void ApresNotifierModeExclusif() {}
  virtual bool FixerVerrouExclusif(bool valeur);
  virtual bool FixerVerrouExclusifServeur(bool valeur);
  virtual void NotifierVerrouModeExclusif(bool valeur, uint8_t genre, int32_t ident);
  virtual void ApresNotifierVerrouModeExclusif() {}
  // The buffer and the live record of a direction (0 sending, 1 receiving); false when none.
  virtual bool LireEnregistrementConnexion(int direction, TBufferDynamique*& buffer, ModeLiaison*& mode);
  virtual bool PeutExecuterRequete(int32_t ident, uint32_t commande);
  virtual bool PeutExecuterOrdre(int32_t ident, const std::string& classe);
  virtual void SurConnexionEtablie() {}
  virtual void SurConnexionFermee() {}
  virtual void FermerConnexion();
  // What a socket error does unless it arose while sending: the socket dropped, its loss told.
  void DeconnecterApresErreur() { DeconnecterSocket(); }
  virtual void EnvoyerMaintienConnexion() {}
  virtual AdresseConnexion AdresseDestinataire(int32_t ident);
  virtual AdresseConnexion AdresseDestinataireClient(int32_t ident) { return AdresseDestinataire(ident); }
  virtual void LireCles(ModeLiaison& envoi, ModeLiaison& reception);
  virtual void EcrireCles(const ModeLiaison& envoi, const ModeLiaison& reception);
  virtual void DemanderStream(const AdresseConnexion& adresse, uint8_t genre);
  // The kinds of stream asked of the server on this connection and not yet received whole (a bit
  // per kind): a stream nobody asked for is not taken. The channel clears them.
  uint8_t StreamsDemandes = 0;
  virtual void CreerStreamEmis() { streamEmis_ = std::make_unique<StreamEchange>(); }
  virtual StreamEchange* LireStreamEmis() { return streamEmis_.get(); }
  virtual void FixerStreamEmis(std::unique_ptr<StreamEchange> s) { streamEmis_ = std::move(s); }
  virtual void LibererStreamEmis() { streamEmis_.reset(); }
  virtual void CreerStreamRecu() { streamRecu_ = std::make_unique<StreamEchange>(); }
  virtual StreamEchange* LireStreamRecu() { return streamRecu_.get(); }
  virtual void FixerStreamRecu(std::unique_ptr<StreamEchange> s) { streamRecu_ = std::move(s); }
  virtual void LibererStreamRecu() { streamRecu_.reset(); }
  virtual void DebutChargementBase() {}
  virtual void FinChargementBase() {}

  // Changes a flag by process kind and notifies when it changed; answers whether it did.
  bool AppliquerModeExclusif(bool valeur, uint8_t genre, int32_t ident);
  bool AppliquerVerrouExclusif(bool valeur, uint8_t genre, int32_t ident);

  void EnvoyerStreamPret(const AdresseConnexion& a, uint8_t genre, int32_t total);
  void EnvoyerStreamRefuse(const AdresseConnexion& a, uint8_t genre);
  void EnvoyerDemanderStreamSuivant(const AdresseConnexion& a, uint8_t genre, int32_t position);
  // n bytes (at most 4 100) of stream data.
  void EnvoyerStream(const AdresseConnexion& a, uint8_t genre, const void* donnees, int32_t n);
  void EnvoyerStreamBienRecu(const AdresseConnexion& a, uint8_t genre);
  void EnvoyerReponseRequete(const AdresseConnexion& a, const void* donnees, int32_t taille);
  void EnvoyerReponseOrdre(const AdresseConnexion& a, std::string_view classe, const void* donnees, int32_t taille);

  // A socket error: kept, then SurErreurSocket, or the default handling (disconnect unless a
  // send error, a timed message unless a disconnection error).
  void TraiterErreurSocket(TErrorEvent evenement, int32_t code, const std::string& nomHote);
  // The text of an error event's key.
  static const char* CleErreur(TErrorEvent evenement);

 protected:
  void RedemarrerMaintien();
  bool TraiterDeconnexion(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t code,
                          const uint8_t* donnees, int32_t taille) override;
  // Drops the socket after an error, as if the peer had closed it.
  virtual void DeconnecterSocket() {}

 private:
  std::unique_ptr<QTimer> timerMaintien_;
  std::unique_ptr<StreamEchange> streamEmis_, streamRecu_;
};

}  // namespace velcor::reseau
