// The support folder: inside the user's own cache folder, readable by its owner only, and never a
// link or a folder that another user made.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "exchange/EcrAffEnvoiBaseAssistance.h"

namespace velcor::echange {
namespace {

namespace fs = std::filesystem;

class DossierAssistance : public ::testing::Test {
 protected:
  void SetUp() override {
    racine_ = fs::temp_directory_path() / ("velcor-dossier-assistance-" + std::to_string(::getpid()));
    fs::remove_all(racine_);
    fs::create_directories(racine_);
  }
  void TearDown() override {
    std::error_code e;
    fs::remove_all(racine_, e);
  }
  static mode_t Droits(const fs::path& p) {
    struct stat s {};
    return ::lstat(p.c_str(), &s) == 0 ? (s.st_mode & 0777) : 0;
  }
  static std::function<std::string(const char*)> Vers(const fs::path& dossier) {
    return [texte = dossier.string() + "/"](const char*) { return texte; };
  }
  fs::path racine_;
};

TEST_F(DossierAssistance, MadePrivateAndRefusedWhenSomeoneCouldHavePlantedIt) {
  const fs::path nouveau = racine_ / "a" / "Assistance";
  ASSERT_TRUE(PreparerDossierAssistance(Vers(nouveau)));
  EXPECT_TRUE(fs::is_directory(nouveau));
  EXPECT_EQ(Droits(nouveau), 0700u);
  // One that everybody may enter is closed to others.
  const fs::path ouvert = racine_ / "ouvert";
  fs::create_directories(ouvert);
  fs::permissions(ouvert, fs::perms::all);
  ASSERT_TRUE(PreparerDossierAssistance(Vers(ouvert)));
  EXPECT_EQ(Droits(ouvert), 0700u);
  // A link is never followed, even to a folder of ours.
  const fs::path lien = racine_ / "lien";
  fs::create_directory_symlink(nouveau, lien);
  EXPECT_FALSE(PreparerDossierAssistance(Vers(lien)));
  // A file in its place.
  const fs::path fichier = racine_ / "fichier";
  { std::ofstream(fichier) << "x"; }
  EXPECT_FALSE(PreparerDossierAssistance(Vers(fichier)));
}

TEST_F(DossierAssistance, TheProgramsFolderLiesInTheUsersCacheFolder) {
  const char* avant = std::getenv("XDG_CACHE_HOME");
  const std::string sauve = avant ? avant : "";
  ::setenv("XDG_CACHE_HOME", racine_.c_str(), 1);
  EXPECT_EQ(DossierAssistanceUtilisateur("Velcor/Assistance/"), racine_.string() + "/Velcor/Assistance/");
  EXPECT_EQ(DossierAssistanceUtilisateur("/srv/assistance/"), "/srv/assistance/");
  const EnvironnementEnvoi env = EnvironnementEnvoiProgramme(shell::EnvoyeurMailHtml{});
  const std::string dossier = env.Zip.Traduire("EcrAffEnvoiBaseAssitanceRepertoire");
  EXPECT_EQ(dossier.rfind(racine_.string() + "/", 0), 0u) << dossier;
  EXPECT_EQ(dossier.back(), '/');
  ASSERT_TRUE(PreparerDossierAssistance(env.Zip.Traduire));
  EXPECT_EQ(Droits(dossier), 0700u);
  if (avant) ::setenv("XDG_CACHE_HOME", sauve.c_str(), 1); else ::unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace velcor::echange
