#pragma once
// The client's TCP endpoint: one connection to a server (controller or data server) over a
// QTcpSocket on the main thread. It connects asynchronously to an address or a host name and a
// port or a service name, keeps a send buffer (what the socket has not taken, at most 10 MB, past
// which the connection closes) and a receive buffer, learns its connection id from the server,
// sends the identification and authentication blocks, holds the two direction records that
// authentication switches to encrypted frames, and offers a send-and-wait that handles messages
// until the answer, the close of the connection or the end of the application.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/transport/BufferDynamique.h"
#include "network/transport/CommunicationTcp.h"

class QTcpSocket;

namespace velcor::reseau {

inline constexpr uint32_t CM_IDENTIFICATION = 0x40101;
inline constexpr uint32_t CM_AUTHENTIFICATION = 0x40103;
inline constexpr uint32_t CM_LOGIN = 0x40001;
inline constexpr uint32_t CM_LOGOUT = 0x40002;
inline constexpr uint32_t CM_DEMANDER_MODE_EXCLUSIF = 0x60001;
inline constexpr uint32_t CM_LIBERER_MODE_EXCLUSIF = 0x60003;
inline constexpr uint32_t CM_DEMANDER_SAUVEGARDE = 0x80001;

// The credentials the keys of identification and authentication are built from.
struct Identifiants {
  std::string Code;        // at most 3 characters
  std::string MotDePasse;
  std::string Nom;         // at most 30 characters
  std::string Second;      // the second credential
};

// Key texts, agreed with the servers.
std::string CleIdentification(const std::string& code, const std::string& nom);
std::string CleAuthentification(const Identifiants& identifiants);

class TCommunicationTcpClient : public TCommunicationTcp {
 public:
  TCommunicationTcpClient();
  ~TCommunicationTcpClient() override;

  int32_t IdentConnexion() const { return identConnexion_; }
  const ModeLiaison& ModeEnvoi() const { return envoi_; }
  const ModeLiaison& ModeReception() const { return reception_; }
  TBufferDynamique& BufferEnvoi() { return bufferEnvoi_; }
  QTcpSocket* Socket() { return socket_.get(); }

  bool ReponseArrivee() const { return reponseArrivee_; }
  uint8_t ResultatOrdreUtilisateur = 0;
  int32_t ValeurOrdreUtilisateur = 0;
  uint8_t ResultatTraitementLong = 0;
  TypeVersion VersionServeur;
  bool BaseDemandee = false;  // the base stream has been asked and its loading is not over
  bool ChargementBaseEnCours() const { return BaseDemandee; }
  bool FinChargementEnCours = false;
  bool ModeExclusifServeur = false;
  bool VerrouExclusifServeur = false;

  std::function<void(TCommunicationTcpClient*, int32_t a, int32_t b)> SurIdentConnexion;
  std::function<void(TCommunicationTcpClient*, int32_t ident, uint8_t resultat, int32_t valeur)>
      SurReponseOrdreUtilisateur;
  std::function<void(TCommunicationTcpClient*)> SurDebutChargementBase;
  std::function<void(TCommunicationTcpClient*)> SurFinChargementBase;

  // Virtual operations.
  std::string LirePortDistant() override { return PortDistant; }
  void EmettreTrame(const AdresseConnexion& adresse, const std::string& trame) override;
  bool TraiterEnvoyerHost(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t code,
                          const uint8_t* donnees, int32_t taille) override;
  bool TraiterDemanderHost(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t code,
                           const uint8_t* donnees, int32_t taille) override;
  bool Activer() override;
  bool Desactiver(uint8_t cause) override;
  AdresseConnexion AdresseLocale() override { return AdresseConnexionClient(0); }
  bool FixerModeExclusifServeur(bool valeur) override;
  bool FixerVerrouExclusifServeur(bool valeur) override;
  bool LireEnregistrementConnexion(int direction, TBufferDynamique*& buffer, ModeLiaison*& mode) override;
  bool PeutExecuterRequete(int32_t, uint32_t) override { return true; }
  bool PeutExecuterOrdre(int32_t, const std::string&) override { return true; }
  void SurConnexionEtablie() override;
  void SurConnexionFermee() override;
  void FermerConnexion() override { Fermer(0, false); }
  void EnvoyerMaintienConnexion() override;
  AdresseConnexion AdresseDestinataire(int32_t ident) override { return AdresseConnexionClient(ident); }
  void LibererStreamEmis() override;
  void DebutChargementBase() override;
  void FinChargementBase() override;

  AdresseConnexion AdresseConnexionClient(int32_t ident) const { return {ident != 0 ? ident : identConnexion_, kGenreConnexion}; }

  // Sends, then handles messages until the answer (result 1, or 0 on failure), the close of
  // the connection or the end of the application (0); a time-out of 0 waits without limit.
  uint8_t EnvoyerEtAttendre(const AdresseConnexion& adresse, uint32_t code, int delai = 0);
  uint8_t EnvoyerDonneesEtAttendre(const AdresseConnexion& adresse, uint32_t code, const void* donnees, int32_t taille,
                                   int delai = 0);
  void ReponseRecue();
  void ReponseEchouee();

  void EnvoyerLogin(int32_t ident, int32_t profilServeur, uint8_t statut);
  void EnvoyerLogout(int32_t ident);
  void EnvoyerIdentification(int32_t ident, const std::string& code, const std::string& nom);
  // The 16 bytes of the server spread over 32 random ones at the drawn positions.
  std::string DisperserValeur(const std::string& valeur) const;
  void EnvoyerAuthentification(int32_t ident, const std::string& disperses, const Identifiants& identifiants);
  void DemanderModeExclusif(const AdresseConnexion& adresse, uint8_t action, const std::string& infos);
  // With `attendre`, waits for the answer and answers its outcome; otherwise true once sent.
  bool LibererModeExclusif(const AdresseConnexion& adresse, bool validation, uint8_t action, bool attendre);
  uint8_t DemanderSauvegarde(const AdresseConnexion& adresse, uint8_t octet);
  // A user-base message: with `attendre`, true when the answer came with a non-zero result, its
  // value in `valeur`; without, true once sent.
  bool EnvoyerOrdreUtilisateur(uint32_t code, const void* donnees, int32_t taille, bool attendre,
                               int32_t* valeur = nullptr);

  // Whether the close being told by `SurDeconnexion` is this endpoint's own (its `Fermer`, a plain
  // frame on an encrypted direction, a send buffer past its limit) rather than the peer's.
  bool FermeturePropre() const { return fermeturePropre_; }

  // The drawn identification positions and authentication bytes (what the server checks).
  const std::string& PositionsIdentification() const { return positions_; }

 protected:
  void LaisserPartirTrames() override;
  void DeconnecterSocket() override;

 private:
  void Lecture();
  void EcrireSurSocket(const std::string& octets);
  void EcrireEnAttente();
  void BrancherSocket();
  void Attendre(int delai);
  void CouperSocket();

  std::unique_ptr<QTcpSocket> socket_;
  TBufferDynamique bufferEnvoi_, bufferReception_;
  int32_t identConnexion_ = 0;
  ModeLiaison envoi_, reception_;
  bool reponseArrivee_ = true;
  uint8_t resultat_ = 0;
  std::string positions_, aleatoireAuthentification_;
  bool fermetureEnCours_ = false;
  bool fermetureSignalee_ = false;  // the close of this connection was told once
  bool fermeturePropre_ = false;    // while telling a close this endpoint made itself
  bool connexionEtablie_ = false;   // the socket connected since the last opening
};

}  // namespace velcor::reseau
