#pragma once
// What the hour computations' tests share: the floor's chain started once for the program (its own
// units and every floor below), a fresh base per test with the calendars, the blank resources and the
// predefined statuses, the user of a base opened without a server (every right), and a recording
// server for the commands sent while no client holds the exclusive use.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velcor::test {

struct CommandeEnvoyee {
  uint32_t Commande = 0;
  int32_t Parametre = 0;
  std::vector<uint8_t> Payload;
  bool Attente = false;
};

class AvecBaseCalcul : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Commands go to a server that records them and answers `reponse` (an int32 reply when asked).
  void Connecter(int32_t reponse = 0);
  // The connected user: his code (empty: nobody signed in) and whether he administers the profile.
  static void Utilisateur(const std::string& code, bool administrateur);
  // A teacher of that name, created through the resource setters; its record number.
  static uint32_t CreerEnseignant(const std::string& nom);
  static uint32_t StatutNomme(const std::string& nom);

  std::vector<CommandeEnvoyee> envoyees_;
};

// "8C 30 02 00" → bytes.
std::vector<uint8_t> Octets(const std::string& hex);

}  // namespace velcor::test
