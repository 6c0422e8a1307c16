#pragma once
// The controller's side of the user-base requests, written from the protocol's byte tables. The
// peer keeps its own users, groups and affectations; a test's Script hands it each message.
//
//   request                      payload
//   0x10008 create user          string[3] code (4 bytes)
//   0x10009 modify user          scrambled user form (DecouvertePair.h)
//   0x10010 delete user          uint32 id
//   0xE0001 create group         string[32] name (33 bytes); category 1, bits 1 to 255
//   0xE0002 modify group         uint32 id | scrambled name | uint16 category | 256 bytes (byte n: bit n)
//   0xE0003 delete group         uint32 id
//   0xF0004 create affectation   20-byte record (its id ignored)
//   0xF0005 modify affectation   20-byte record
//   0xF0006 delete affectation   uint32 id
// An accepted request is broadcast first as the order 0x90003:
//   operation (0 create, 1 modify, 2 delete) | kind (2 user, 3 group, 4 affectation) | 3 zero bytes
//   | int32 id | record: the user's plain form (uint32 id | name | code | login | scrambled password
//   | byte modifiable | second text | byte potential administrator; texts int32 length and bytes),
//   the 72-byte group record (0 id | 4 string[32] name | 37 category | 38 32 bytes of rights
//   | 70 presence 1 | 71 0) or the 20-byte affectation; nothing after the id for a deletion;
// then answered 0x90004: result byte 1 | int32 (the new id of a creation, else 0). A refused request
// (its code in Refuses, or naming what does not exist) is answered 0 | int32 0 and nothing changes.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/peer/DecouvertePair.h"

namespace pair_essai {

struct AffectationPair {
  uint32_t Ident = 0, Profil = 0, Groupe = 0, Utilisateur = 0;
};

inline constexpr uint32_t kOrdreModifUtilisateur = 0x90003;
inline constexpr uint32_t kReponseOrdreUtilisateur = 0x90004;

// The 72-byte group record and the 20-byte affectation record as an order carries them.
std::string EnregistrementGroupe(const GroupePair& g);
std::string EnregistrementAffectation(const AffectationPair& a);
std::string FormeUtilisateurClaire(const UtilisateurPair& u);
// The user a modification 0x10009 carries, its texts unscrambled; false when it does not read.
bool LireFormeUtilisateur(const std::string& donnees, UtilisateurPair& u);
// An order 0x90003: operation, kind, id and the record as above.
std::string OrdreBaseUtilisateurs(uint8_t operation, uint8_t genre, uint32_t id, const std::string& enregistrement);

class BaseUtilisateursPair {
 public:
  std::vector<UtilisateurPair> Utilisateurs;
  std::vector<GroupePair> Groupes;
  std::vector<AffectationPair> Affectations;
  std::set<uint32_t> Refuses;
  uint32_t ProchainIdent = 500;
  // Every user-base request received, in order.
  std::vector<MessageRecu> Requetes;
  // Who hears an accepted change (operation, kind, id, the order): every open connection of the
  // peer when unset.
  std::function<void(uint8_t operation, uint8_t genre, uint32_t id, const std::string& ordre)> Diffusion;

  // Sends the whole base to a connection as the log-in sends it (users, groups, affectations).
  void Envoyer(PairServeur& pair, Connexion& c) const;
  // Handles a user-base request; false for any other message.
  bool Traiter(PairServeur& pair, Connexion& c, const MessageRecu& m);

  UtilisateurPair* Utilisateur(uint32_t id);
  GroupePair* Groupe(uint32_t id);
  AffectationPair* Affectation(uint32_t id);

 private:
  bool Appliquer(PairServeur& pair, Connexion& c, const MessageRecu& m, uint32_t& nouveau);
  void Diffuser(PairServeur& pair, uint8_t operation, uint8_t genre, uint32_t id, const std::string& enregistrement) const;
};

}  // namespace pair_essai
