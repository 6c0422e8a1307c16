#pragma once
// The peer's side of discovery and of the user base, written from the protocol's tables:
// - a UDP responder on 127.0.0.1: a client's presence (message 1) is answered with
//   CM_SIGNALER_PRESENCE (2); CM_DEMANDER_HOST (3) with the 361-byte host record
//   (0 string[50] host | 51 string[30] application | 83 uint16 TCP port | 85 version: string[255]
//   product, four int32 | 357 int32 server-profile id);
// - the user base's messages: users and groups in their scrambled forms, affectations (20 bytes)
//   and server profiles (640 bytes) as raw records.
// Scrambled texts follow the scrambler's algorithm with the generator's agreed initial words
// 5A3C 9E17 2B8D C461: 4-character clear key, then body (key, text, NUL, filler) XORed with the
// generator seeded by the key.

#include <QUdpSocket>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/peer/PairServeur.h"

namespace pair_essai {

// A scrambled text of `longueur` clear characters (12 for passwords, 32 for names).
std::string Brouiller(const std::string& clair, size_t longueur);
std::string DebrouillerTexte(const std::string& code);

struct UtilisateurPair {
  uint32_t Ident = 0;
  std::string Nom, Code, Identifiant, MotDePasse;
  uint8_t Modifiable = 1;
  std::string Second;
  uint8_t Potentiel = 0;
};
struct GroupePair {
  uint32_t Ident = 0;
  std::string Nom;
  uint16_t Categorie = 1;
  std::vector<int> Bits;
};

// Payloads of CM_ENVOYER_UTILISATEUR (scrambled user) and CM_ENVOYER_PROFIL_UTIL (scrambled group).
std::string FormeUtilisateur(const UtilisateurPair& u);
std::string FormeGroupe(const GroupePair& g);
std::string Affectation(uint32_t id, uint32_t profil, uint32_t groupe, uint32_t utilisateur);
std::string ProfilServeur(uint32_t id, const std::string& nom, const std::string& port);

// Fills the peer's user base: what it sends after a log-in, then the end mark.
void ServirBaseUtilisateurs(PairServeur& pair, const std::vector<UtilisateurPair>& utilisateurs,
                            const std::vector<GroupePair>& groupes, const std::vector<std::string>& affectations);

// The 361-byte host record of a server (for the UDP answer and the TCP one, PairServeur::HostTcp).
std::string HostPair(const std::string& nomHote, const std::string& nomApplication, uint16_t portTcp,
                     const int32_t (&version)[4], int32_t identProfil);

class DecouverteServeur : public QObject {
 public:
  // Answers for the TCP server `pair` (its port goes in the host record).
  // Listens on 127.0.0.1, on `port` (0: a free port).
  explicit DecouverteServeur(PairServeur& pair, uint16_t port = 0);
  uint16_t Port() const { return socket_.localPort(); }
  std::string NomHote = "pair-essai";
  std::string NomApplication = "Serveur";
  int32_t Version[4] = {5, 0, 6, 1};
  int32_t IdentProfil = 0;
  std::vector<MessageRecu> Recus;
  bool Enregistrer = true;  // false: Recus is not kept (a served program keeps nothing)
  // A 360-byte host record (the older form) instead of the 361-byte one.
  bool HostAncien = false;

 private:
  void Lire();
  PairServeur& pair_;
  QUdpSocket socket_;
};

}  // namespace pair_essai
