#pragma once
// A local server for trying and testing the client: one stand-alone base served over the wire
// protocol on 127.0.0.1, as one controller (its discovery answered over UDP, its server profile
// named after the base) and one planning server. It speaks the protocol through the test peer's
// own codec (tests/peer), never through the client's network code, so each side still checks the
// other.
//
// The planning server identifies and authenticates the accounts of the settings file beside the
// base (ComptesServeurLocal.h), logs them in (administrators may change the base, the others only
// read it) and sends each one the user base: every account as a user (only its own password), the
// profiles "Administrateurs" (administration) and "Consultation", and each account's assignment to
// one of them for the base's server profile. Both ports apply the users administration's requests
// of an administrator (users, profiles, assignments), tell every logged-in client and write the
// accounts back: an account is an administrator when its assignment is to a profile of the
// administration or modification category, and a user made in the window starts in "Consultation".
// Codes are letters and digits, at most a user code long; a password set there has at least
// kLongueurMotDePasseMin characters; a text with a control character, the deletion of one's own
// account and of a profile still assigned are refused. Profiles made there last while the server
// runs. It
// serves the database stream of the base as it stands (each connection its own copy, the planning
// passwords of the publication settings in it only for administrators), applies each command a
// client sends through the tables' local path (CommandesServeurLocal.h), answers it and sends the changes as orders to
// every logged-in client; it grants the exclusive use to one client at a time, tells every client,
// takes it back when that client releases it or leaves, and takes the base that client sends back
// when it saves (its changes were made on its side) in place of its own. Each accepted command (a batch: one
// command may change a whole selection) is written back atomically before it is answered or
// broadcast, so a server killed loses at most the command in flight; what is still pending when
// the server is asked to stop (a write that failed) is written then.
//
// Input that does not read (a frame, a message or a command whose sizes disagree) is told to the
// client as a server message, and its connection is closed; before the authentication only the
// host request, the identification and the authentication are answered. Each stream a client sends
// is kept with its connection and only when the server asked it; only the base of a save by the
// holder of the exclusive use is kept. Connections are bounded in number and in the time they may
// stay unauthenticated or leave a frame incomplete; the served program records no message. Each
// failed password guess delays the next identifications of that code and of that address.

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "tests/peer/BaseUtilisateursPair.h"
#include "tests/peer/DecouvertePair.h"
#include "tests/peer/PairServeur.h"
#include "tools/BaseServie.h"
#include "tools/ComptesServeurLocal.h"

namespace serveur_local {

struct ReglagesServeur {
  uint16_t PortServeur = 49300;     // the planning server (TCP)
  uint16_t PortControleur = 49301;  // the controller (TCP); for each port, 0 takes a free one
  uint16_t PortDecouverte = 49200;  // discovery (UDP)
  bool Controleur = true;           // false: the planning server alone
  bool Journal = false;             // each command's verdict and its orders written on the output
  size_t ConnexionsMax = 64;        // open connections on each port; one more is refused
  std::string FichierComptes;       // where the users administration's changes are written; empty: not written
};

// Connections not authenticated within this time, and frames not completed within this time, are
// closed (ms).
inline constexpr int kDelaiIdentification = 10000;
inline constexpr int kDelaiTrame = 30000;

inline constexpr uint32_t kIdentProfilServeur = 500;

class TServeurLocal : public QObject {
 public:
  TServeurLocal(TBaseServie& base, std::map<std::string, CompteLocal> comptes, const ReglagesServeur& reglages);
  ~TServeurLocal() override;

  bool Pret(std::string& erreur) const;
  uint16_t PortServeur() const { return serveur_.Port(); }
  uint16_t PortControleur() const { return controleur_ ? controleur_->Port() : 0; }
  uint16_t PortDecouverte() const { return decouverte_ ? decouverte_->Port() : 0; }
  // Writes what is pending now; false with the reason (said on standard error).
  bool EcrireSiModifiee();
  int32_t CommandesAcceptees() const { return acceptees_; }

 private:
  bool Script(pair_essai::Connexion& c, const pair_essai::MessageRecu& m);
  void Requete(pair_essai::Connexion& c, const pair_essai::MessageRecu& m);
  void Login(pair_essai::Connexion& c);
  void EnvoyerBaseUtilisateurs(pair_essai::PairServeur& pair, pair_essai::Connexion& c);
  // A users administration's request: checked, applied, told and written back, or refused.
  void RequeteBaseUtilisateurs(pair_essai::PairServeur& pair, pair_essai::Connexion& c, const pair_essai::MessageRecu& m);
  bool RequeteBaseUtilisateursValide(const pair_essai::Connexion& c, const pair_essai::MessageRecu& m,
                                     std::string& motif);
  // A change of the user base told to every logged-in client, a user's password only to its own.
  void DiffuserBaseUtilisateurs(uint8_t operation, uint8_t genre, uint32_t ident, const std::string& ordre);
  // The accounts as the user base now has them, for the identification and the file.
  void ComptesDepuisBase();
  // The logged-in connections of both ports.
  std::vector<pair_essai::Connexion*> Connectes();
  void DemanderExclusif(pair_essai::Connexion& c, const pair_essai::MessageRecu& m);
  void LibererExclusif(pair_essai::Connexion& c, const pair_essai::MessageRecu& m, bool depart);
  void Refuser(pair_essai::Connexion& c, const std::string& texte);
  void Diffuser(uint32_t code, const std::string& donnees);
  bool FluxRecu(pair_essai::Connexion& c, uint8_t genre, const std::string& octets);
  void Surveiller();
  int Identification(pair_essai::PairServeur& pair, pair_essai::Connexion& c);
  void Authentification(pair_essai::PairServeur& pair, pair_essai::Connexion& c, const pair_essai::MessageRecu& m);
  void Refuse(pair_essai::Connexion& c, pair_essai::PairServeur::Refus motif, const std::string& detail);
  // Failed guesses: a count per account code and per address, forgotten 10 minutes after the last.
  struct Echecs {
    int Nombre = 0;
    int64_t Dernier = 0;
  };
  void Echec(const std::string& code, const std::string& adresse);
  int Delai(const std::string& code, const std::string& adresse);
  const CompteLocal* Compte(const pair_essai::Connexion& c) const;

  TBaseServie& base_;
  std::map<std::string, CompteLocal> comptes_;
  pair_essai::BaseUtilisateursPair utilisateurs_;
  std::string fichierComptes_;
  std::string motDePasseAvant_;  // the password of the user a modification changes
  pair_essai::PairServeur serveur_;
  std::unique_ptr<pair_essai::PairServeur> controleur_;
  std::unique_ptr<pair_essai::DecouverteServeur> decouverte_;
  std::map<int32_t, bool> connectes_;  // logged-in connections
  std::map<int32_t, std::string> fluxServis_;  // the deflated base each connection is served
  int32_t exclusif_ = 0;               // the connection holding the exclusive use
  int32_t sauvegardeGardee_ = 0;       // the connection whose save's base is kept
  std::map<std::string, Echecs> echecsCodes_, echecsAdresses_;
  int32_t dernierVu_ = 0;              // the last connection said opened
  std::string codeCourant_;            // the account whose command runs
  bool modifiee_ = false;
  bool journal_ = false;
  int32_t acceptees_ = 0;
  QTimer surveillance_;
};

}  // namespace serveur_local
