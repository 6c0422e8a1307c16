#include "foundation/VCLRegis.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace velcor;
namespace fs = std::filesystem;

namespace {

class VCLRegisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() /
               ("vclregis-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    platform::DefinirFichierReglages(RacineMachine, dossier_ / "machine.ini");
    platform::DefinirFichierReglages(RacineUtilisateur, dossier_ / "user.ini");
    r.Racine = "Software\\Velcor\\Tessaly\\Client\\Connexion";
  }
  void TearDown() override {
    platform::DefinirFichierReglages(RacineMachine, {});
    platform::DefinirFichierReglages(RacineUtilisateur, {});
    fs::remove_all(dossier_);
  }
  fs::path dossier_;
  vclregis::TRegistre r;
};

}  // namespace

TEST_F(VCLRegisTest, TextsAndIntegersWithDefaults) {
  std::string v;
  r.LireChaineMachine("Serveur", "127.0.0.1", v);
  EXPECT_EQ(v, "127.0.0.1");
  EXPECT_TRUE(r.Erreur());
  EXPECT_EQ(r.LireEntierUtilisateur("Port", 5000), 5000);
  r.EcrireChaineMachine("Serveur", "serveur.lyc\xE9\x65");
  r.EcrireEntierUtilisateur("Port", -7);
  EXPECT_FALSE(r.Erreur());
  r.LireChaineMachine("SERVEUR", "x", v);
  EXPECT_EQ(v, "serveur.lyc\xE9\x65");
  EXPECT_EQ(r.LireEntierUtilisateur("port", 0), -7);
  // A text is not an integer: the default stays.
  EXPECT_EQ(r.LireEntierMachine("Serveur", 42), 42);
  EXPECT_TRUE(r.Erreur());
  EXPECT_EQ(r.MessageErreur(),
            "Key \"Serveur\" not found in path \"Software\\Velcor\\Tessaly\\Client\\Connexion\"");

  // 255 characters are read, 256 fail and leave the value as it was.
  r.EcrireChaineUtilisateur("Long", std::string(255, 'a'));
  r.LireChaineUtilisateur("Long", "", v);
  EXPECT_EQ(v.size(), 255u);
  r.EcrireChaineUtilisateur("Long", std::string(256, 'a'));
  v = "avant";
  r.LireChaineCle(RacineUtilisateur, r.Racine, v, "Long");
  EXPECT_EQ(v, "avant");
  EXPECT_EQ(r.MessageErreur(),
            "Key \"Long\" not found in path \"Software\\Velcor\\Tessaly\\Client\\Connexion\"");

  r.EcrireChaineUtilisateurDe("Software\\Velcor\\Internet", "Compte", "moi");
  r.LireChaineUtilisateurDe("Software\\Velcor\\Internet", "Compte", v);
  EXPECT_EQ(v, "moi");
  r.LireChaineUtilisateurDe("Software\\Velcor\\Internet", "Absent", v);
  EXPECT_EQ(v, "");
}

TEST_F(VCLRegisTest, PriorityBetweenMachineAndUser) {
  struct Cas {
    const char* machine;
    const char* utilisateur;
    int ordre;
    const char* attendu;
  };
  const Cas cas[] = {
      {"m", "u", 0, "u"}, {"m", nullptr, 0, "m"}, {nullptr, nullptr, 0, "d"},
      {"m", "u", 1, "m"}, {nullptr, "u", 1, "u"}, {"m", "u", 2, "d"},
  };
  int n = 0;
  for (const Cas& c : cas) {
    const std::string nom = "V" + std::to_string(++n);
    if (c.machine) r.EcrireChaineMachine(nom, c.machine);
    if (c.utilisateur) r.EcrireChaineUtilisateur(nom, c.utilisateur);
    std::string v;
    r.LireChainePriorite(nom, "d", v, c.ordre);
    EXPECT_EQ(v, c.attendu) << nom;
  }
  r.EcrireEntierPartout("Mode", 3);
  r.EcrireEntierUtilisateur("Mode", 4);
  EXPECT_EQ(r.LireEntierPriorite("Mode", 0, 0), 4);
  EXPECT_EQ(r.LireEntierPriorite("Mode", 0, 1), 3);
  EXPECT_EQ(r.LireEntierPriorite("Mode", 9, 5), 9);
  EXPECT_EQ(r.LireEntierPriorite("Absent", 9, 0), 9);
  r.EcrireChainePartout("Nom", "p");
  std::string v;
  r.LireChaineMachine("Nom", "", v);
  EXPECT_EQ(v, "p");
}
