#pragma once
// What the establishment tests share: a base of 20 slots of 30 minutes with its default hour
// labels, the connected user administering the server profile (the supervisor) or not, and the
// commands the client sends recorded in place of the server.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"

namespace velcor::ecrans::essai {

struct CommandeEnvoyee {
  uint32_t Commande;
  int32_t Parametre;
  std::string Payload;
};

class EtablissementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Geometrie.CreneauxParJour = 20;
    Geometrie.HeuresParJour = 10;
    Geometrie.CreneauxParHeure = 2;
    LibellesHeuresParDefaut();
    ParametresDeLaBase().SetChargement(false);  // a base received: settings are sent, not stored
    reseau::ModeAccesCourant = reseau::ModeModification;
    Connecter("SPR");
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this](uint32_t c, int32_t p, int32_t taille, const void* payload, bool, void*,
                                            int32_t) -> uint8_t {
      envois.push_back({c, p, payload ? std::string(static_cast<const char*>(payload), static_cast<std::size_t>(taille)) : ""});
      return 1;
    };
  }
  void TearDown() override {
    Liaison.EstHorsModeExclusif = nullptr;
    Liaison.EnvoyerCommandeServeur = nullptr;
    reseau::ModeAccesCourant = 0;
    reseau::CodeUtilisateurConnecte.clear();
    reseau::CreerTablesUtilisateurs();
    GeometrieParDefaut();
    LibellesHeuresParDefaut();
    ParametresDeLaBase().SetChargement(true);
  }

  // The user of that code connected to profile 500: the supervisor administers it, "DUP" does not.
  static void Connecter(const std::string& code) {
    using namespace reseau;
    CreerTablesUtilisateurs();
    for (const auto& [id, c] : {std::pair<uint32_t, std::string>{1, "SPR"}, {2, "DUP"}}) {
      TypeUtilisateur u;
      u.Ident = id;
      EcrireChaineCourte(u.Code, kLongueurCodeUtilisateur, c);
      EcrireChaineCourte(u.Identifiant, kLongueurIdentifiant, c);
      u.Presence = 1;
      ASSERT_TRUE(CreerUtilisateur(u, "secret"));
    }
    TypeProfilServeur p;
    InitialiserProfilServeur(p);
    p.Ident = 500;
    EcrireChaineCourte(p.Nom, kLongueurNomProfil, "Lycee");
    ASSERT_TRUE(CreerProfilServeur(p));
    ASSERT_TRUE(ChercherProfilServeurParId(500));
    IdentProfilServeurCourant = 500;
    CodeUtilisateurConnecte = code;
  }

  std::vector<uint32_t> Commandes() const {
    std::vector<uint32_t> c;
    for (const CommandeEnvoyee& e : envois) c.push_back(e.Commande);
    return c;
  }

  std::vector<CommandeEnvoyee> envois;
};

}  // namespace velcor::ecrans::essai
