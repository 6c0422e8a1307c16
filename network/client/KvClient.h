#pragma once
// The channel component through which the client talks to one server: discovery answers,
// identification, authentication and log-in, reconnection, the user base the server sends,
// modification orders, exclusive use and the server's busy signals, over the endpoints of
// TKvClientServeur. Its request to the server (RequeteAuServeur) goes as CM_ENVOYER_REQUETE and
// the component handles messages until the answer, the loss of the connection or the end of the
// application. Two descendants: the data channel (TKvClientDonnees, which queues the orders that
// arrive while the base loads) and the controller channel (TKvClientLicences).
//
// Log-in answers (payload offsets):
//   CM_REPONDRE_IDENTIFICATION  32 int32 extended id | 36 status | 37 enciphered block (n - 39)
//   CM_REPONDRE_AUTHENTIFICATION 0 status | 52 int32 L | 56 L enciphered bytes
//   CM_REPONDRE_LOGIN            0 granted status | 1 result
// User-base order (CM_ENVOYER_ORDRE_MODIF_UTIL): 0 operation (0 create, 1 modify, 2 delete) |
//   1 kind (1 server profile 640 bytes, 2 user in its plain form, 3 group 72, 4 affectation 20) |
//   2..4 reserved | 5 int32 id | 9 record.
// Exclusive-use notice (CM_MODE_EXCLUSIF_MODIFIE, 212 bytes): 0 process kind | 1 taken | 2 validate
//   | 3 action | 4 int32 requester | 8 string[200] requester text | 209 reserved.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "network/client/KvClientServeur.h"

namespace velcor::reseau {

// TypeStatutConnection.
inline constexpr uint8_t AutoriseModif = 0, AutoriseModifRestreinte = 1, AutoriseConsult = 2, DemandeModif = 3,
                         DemandeModifRestreinte = 4, DemandeConsult = 5, NonAutorise = 6, DemandeInvite = 7,
                         DemandeAdmin = 8, DemandeAutomatique = 9;

inline constexpr uint32_t CM_RECONNEXION = 0xA0002;
inline constexpr uint32_t CM_DEMANDER_PROFILS_SRV = 0xD0001;
inline constexpr uint32_t CM_ENVOYER_PROFIL_SRV = 0xD0002;
inline constexpr uint32_t CM_FIN_ENVOI_PROFILS_SRV = 0xD0003;
inline constexpr uint32_t CM_ENVOYER_PROFIL_UTIL = 0xE0004;
inline constexpr uint32_t CM_DEMANDER_INFOS_UTILISATEURS = 0x10002;
inline constexpr uint32_t CM_ENVOYER_UTILISATEUR = 0x10004;
inline constexpr uint32_t CM_FIN_ENVOI_INFOS_UTILISATEURS = 0x10005;
inline constexpr uint32_t CM_ENVOYER_AFFECTATION_UTIL = 0xF0002;
inline constexpr uint32_t CM_REPONDRE_IDENTIFICATION = 0x40102;
inline constexpr uint32_t CM_REPONDRE_AUTHENTIFICATION = 0x40104;
inline constexpr uint32_t CM_REPONDRE_LOGIN = 0x40003;
inline constexpr uint32_t CM_ENVOYER_ORDRE_MODIF = 0x90001;
inline constexpr uint32_t CM_ENVOYER_ORDRES_MODIFS = 0x90002;
inline constexpr uint32_t CM_ENVOYER_ORDRE_MODIF_UTIL = 0x90003;
inline constexpr uint32_t CM_REPONDRE_DEM_MODE_EXCLUSIF = 0x60002;
inline constexpr uint32_t CM_REPONDRE_LIB_MODE_EXCLUSIF = 0x60004;
inline constexpr uint32_t CM_MODE_EXCLUSIF_MODIFIE = 0x60005;
inline constexpr uint32_t CM_VERROU_MODE_EXCLUSIF_MODIFIE = 0x60011;
inline constexpr int kTailleModeExclusifModifie = 212;

// The program-wide routines run around each user-base order applied (kind, operation); the
// network data module installs them.
inline TCrochet<void(uint8_t genre, uint8_t operation)> AvantOrdreUtilisateur{"AvantOrdreUtilisateur", "session/FicheNetClient", SansEffet};
inline TCrochet<void(uint8_t genre, uint8_t operation)> ApresOrdreUtilisateur{"ApresOrdreUtilisateur", "session/FicheNetClient", SansEffet};

class TKvClient : public TKvClientServeur {
 public:
  TKvClient();

  // Memorised credentials (an empty password or second credential is the no-password text).
  std::string CodeUtilisateur, MotDePasse, Nom, SecondIdentifiant;
  uint8_t StatutDemande = 0;  // the requested TypeStatutConnection, set by the identification window
  int32_t IdentEtendu = 0;
  bool ConnexionTcpAutomatique = true;

  // Fired around each request, told whether the caller asked for the wait window.
  std::function<void(TKvClient*, bool afficherAttente)> OnPreRequeteAuServeur;
  std::function<void(TKvClient*, bool afficherAttente)> OnPostRequeteAuServeur;
  std::function<void(TKvClient*)> TraiterDebutRequete;
  std::function<void(TKvClient*)> TraiterFinRequete;
  std::function<bool(TKvClient*, const TypeVersion& serveur)> OnVerifierVersionServeur;
  std::function<void(TKvClient*)> SurChangementServeursPresents;
  std::function<void(TKvClient*, int32_t ident, int32_t identEtendu, uint8_t statut, uint8_t resultat)> SurReponseLogin;
  std::function<void(TKvClient*, int32_t ident, uint8_t* host)> RemplirHost;
  std::function<bool(TKvClient*, TCommunicationIp* emetteur, int32_t ident, const uint8_t* host)>
      SurReceptionHostServeur;
  std::function<void(TKvClient*, const uint8_t* ordre, int32_t taille)> TraiterOrdreModif;
  std::function<void(TKvClient*, const uint8_t* ordre, int32_t taille)> TraiterOrdreModifUtilisateur;
  std::function<void(TKvClient*, bool)> SurReponseDemandeModeExclusif;
  std::function<void(TKvClient*, bool)> SurReponseLiberationModeExclusif;
  std::function<void(TKvClient*)> OnChangementUtilisateur;
  std::function<void(TKvClient*)> OnChangementGroupeUtilisateurs;

  // The server's result byte; 0 at once, with nothing sent and no event, while another exchange
  // is under way. The answer after the result byte is copied into `reponse` when given; an answer
  // longer than `capacite` is a failure (0) and nothing is copied.
  uint8_t RequeteAuServeur(uint32_t commande, int32_t parametre, void* reponse, int32_t capacite, bool attente,
                           const void* donnees, int32_t taille);

  void BrancherEvenements() override;
  void EnregistrerMessages() override;
  void PortsParDefaut() override;
  // The user information is always sent; the base only while the server holds the exclusive use.
  bool PeutEnvoyerStream(const AdresseConnexion& adresse, uint8_t genre) override;

  // Virtual operations, in slot order.
  virtual bool SurReceptionHost(TCommunicationIp* emetteur, int32_t ident, const uint8_t* host);
  virtual void RemplirHostClient(int32_t ident, uint8_t* host);
  virtual bool TraiterReponseIdentification(const AdresseConnexion& a, const uint8_t* d, int32_t n);
  virtual bool TraiterReponseAuthentification(const AdresseConnexion& a, const uint8_t* d, int32_t n);
  virtual bool TraiterReponseLogin(const AdresseConnexion& a, const uint8_t* d, int32_t n);
  virtual bool TraiterReponseDemandeModeExclusif(const uint8_t*) { return true; }
  virtual bool TraiterReponseLiberationModeExclusif(const uint8_t*) { return true; }
  virtual bool TraiterModeExclusifModifie(const AdresseConnexion&, const uint8_t*) { return true; }
  virtual bool TraiterVerrouModeExclusifModifie(const AdresseConnexion&, const uint8_t*) { return true; }
  virtual void NotifierDebutRequete();
  virtual void NotifierFinRequete();
  virtual bool TraiterEnvoyerOrdreModif(const uint8_t* ordre, int32_t taille);
  virtual void SurDebutChargementBase() {}
  virtual void RejouerOrdresDifferes() {}
  virtual void MemoriserIdentifiants(int32_t ident, const std::string& code, const std::string& second,
                                     const std::string& nom, const std::string& motDePasse);
  virtual void Deconnecter(int32_t ident);

  void SeConnecter(int32_t ident, const std::string& code, const std::string& second, const std::string& nom,
                   const std::string& motDePasse);
  void EnvoyerLogin(int32_t ident, uint8_t statut);
  bool DemanderProfilsServeurs();
  bool DemanderInfosUtilisateurs();
  // Asks a stream of the server, once logged in on this connection (nothing is asked before).
  void DemanderStream(uint8_t genre);
  // The server accepted our log-in on the open connection.
  bool LoginAccepte() const { return loginAccepte_; }
  void NotifierDesactivationTcp() override;
  uint8_t EnregistrerBaseServeur(bool fermeture);
  void DemanderModeExclusif(uint8_t action, const std::string& demandeur);
  bool LibererModeExclusif(bool valider, uint8_t action, bool attendre);
  uint8_t EstHorsModeExclusif() const { return ModeExclusifClient() ? 0 : 1; }
  bool VerrouServeurExclusif() const { return ClientTcp() && ClientTcp()->VerrouExclusifServeur; }
  bool VerifierVersion(const TypeVersion& serveur);
  void NotifierReponseLogin(int32_t ident, uint8_t statut, uint8_t resultat);
  // A batch of orders: entries [int32 L][L bytes], a truncated last entry dropped.
  bool TraiterEnvoyerOrdresModifs(const uint8_t* donnees, int32_t taille);
  // Applies a user-base modification order to the local tables.
  bool AppliquerOrdreUtilisateur(const uint8_t* donnees, int32_t taille);

 protected:
  bool PourMoi(const AdresseConnexion& a) const;
  Identifiants IdentifiantsMemorises() const;

 private:
  bool loginAccepte_ = false;
};

// The data channel: connected to the data server of the chosen base; orders that arrive between
// the base's request and the end of the user-information stream wait and are replayed then.
class TKvClientDonnees : public TKvClient {
 public:
  TKvClientDonnees();
  bool TraiterFinEnvoiProfilsServeurs(int32_t premier) override;
  bool TraiterFinEnvoiInfosUtilisateurs(int32_t premier) override;
  void NotifierDeconnexionApplicatif(int32_t ident, uint8_t cause, double date) override;
  bool TraiterReponseDemandeModeExclusif(const uint8_t* d) override;
  bool TraiterReponseLiberationModeExclusif(const uint8_t* d) override;
  bool TraiterModeExclusifModifie(const AdresseConnexion& a, const uint8_t* d) override;
  bool TraiterVerrouModeExclusifModifie(const AdresseConnexion& a, const uint8_t* d) override;
  bool TraiterEnvoyerOrdreModif(const uint8_t* ordre, int32_t taille) override;
  void SurDebutChargementBase() override;
  void RejouerOrdresDifferes() override;
  void MemoriserIdentifiants(int32_t ident, const std::string& code, const std::string& second, const std::string& nom,
                             const std::string& motDePasse) override;
  void Deconnecter(int32_t ident) override;

  size_t NombreOrdresDifferes() const { return taillesDifferees_.size(); }
  // Drops the queued orders and ends the loading mark: after a close, no order of the base that
  // was loading is replayed.
  void OublierOrdresDifferes();

 private:
  std::string ordresDifferes_;
  int32_t totalDiffere_ = 0;
  std::vector<int32_t> taillesDifferees_;
};

// The controller channel: the directory server of users, profiles and data servers.
class TKvClientLicences : public TKvClient {
 public:
  TKvClientLicences();
  bool TraiterFinEnvoiProfilsServeurs(int32_t premier) override;
  bool TraiterFinEnvoiInfosUtilisateurs(int32_t premier) override;
  void NotifierDeconnexionApplicatif(int32_t ident, uint8_t cause, double date) override;
  void NotifierDebutRequete() override {}
  void NotifierFinRequete() override {}
};

}  // namespace velcor::reseau
