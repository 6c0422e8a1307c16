// The copy of a connected base: the names refused, the copy written beside the chosen name with
// the open base keeping its own name, and an existing file replaced only when the user agrees.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "FixtureModule.h"
#include "kernel/Traduction.h"

namespace essai_module {
namespace {

namespace fs = std::filesystem;

class CopieBaseTest : public ModuleReseauTest {
 protected:
  fs::path dossier;
  std::string choisi;
  void SetUp() override {
    ModuleReseauTest::SetUp();
    dossier = fs::temp_directory_path() / ("velcor-copie-" + std::to_string(getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    CrochetsNet.ChoisirFichierCopie = [this](const std::string& titre, const std::string& propose, std::string& nom) {
      journal.push_back("choix " + titre + " | " + propose);
      nom = choisi;
      return !choisi.empty();
    };
    CrochetsNet.EspaceLibre = [](const std::string&) { return int64_t{1} << 40; };
  }
  void TearDown() override {
    fs::remove_all(dossier);
    ModuleReseauTest::TearDown();
  }
};

TEST_F(CopieBaseTest, NamesThatWouldOverwriteTheOpenBaseAreRefused) {
  CrochetsNet.NomBaseOuverte = [this] { return (dossier / "Lycee").string(); };
  // The open base itself, whatever the case.
  choisi = (dossier / "lycee.smp").string();
  module->CreerCopieBase();
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0], "choix " + Traduire("SupConstCr\xE9" "er_une_copie_de_la_base7") + " | " + (dossier / "Lycee.SMP").string());
  EXPECT_EQ(journal[1], "message " + Traduire("SupFichiCopieImpossible") + " | ");
  // A name whose backup is the open base.
  journal.clear();
  CrochetsNet.NomBaseOuverte = [this] { return (dossier / "Copie_ancien").string(); };
  choisi = (dossier / "Copie.SMP").string();
  module->CreerCopieBase();
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[1].find("message " + Traduire("SupFichiImpossibleDeCopier") + choisi + ")! \n"), 0u);
  // Cancelled: nothing.
  journal.clear();
  choisi.clear();
  module->CreerCopieBase();
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_TRUE(fs::is_empty(dossier));
}

TEST_F(CopieBaseTest, TheCopyIsWrittenAndTheOpenBaseKeepsItsName) {
  Connecter();
  SeConnecter();
  Charger();
  const std::string copie = (dossier / "Copie.SMP").string();
  module->CopierBase(copie, true, "Copie", "plus de place");
  EXPECT_TRUE(fs::exists(copie));
  ASSERT_TRUE(fs::exists(dossier / "Copie.CIV"));
  EXPECT_EQ(fs::file_size(dossier / "Copie.CIV"), 18u);  // the header record and two civilities
  for (const auto& e : fs::directory_iterator(dossier))
    EXPECT_EQ(e.path().filename().string().find("_ancien"), std::string::npos) << e.path();
  EXPECT_EQ(NomFichierBase, "Lycee");
  EXPECT_EQ(NomsCivilites(), (std::vector<std::string>{"M", "Mme"}));
  // It exists now: replaced only on yes.
  journal.clear();
  reponse = kReponseNon;
  const auto avant = fs::last_write_time(dossier / "Copie.CIV");
  module->CopierBase(copie, true, "Copie", "plus de place");
  EXPECT_EQ(journal, std::vector<std::string>{"question " + Traduire("SupFichiFichierExisteDeja")});
  EXPECT_EQ(fs::last_write_time(dossier / "Copie.CIV"), avant);
  // No room on the disk for the base's files.
  CrochetsNet.EspaceLibre = [](const std::string&) { return int64_t{-1}; };
  journal.clear();
  module->CopierBase((dossier / "Autre.SMP").string(), true, "Copie", "plus de place");
  EXPECT_EQ(journal, std::vector<std::string>{"message plus de place | Copie"});
  EXPECT_FALSE(fs::exists(dossier / "Autre.SMP"));
}

}  // namespace
}  // namespace essai_module
