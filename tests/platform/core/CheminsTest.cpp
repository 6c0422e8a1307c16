/*
 * Checks, in a real temporary directory, that creating a new file never touches what already bears
 * its name, and that paths convert between code page 1252 and UTF-8.
 */
#include "platform/core/Chemins.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

using namespace velcor::platform;
namespace fs = std::filesystem;

TEST(Chemins, NewFileIsNeverReplacedNorFollowed) {
  // The process number keeps simultaneous runs apart.
  const fs::path dossier_ = fs::temp_directory_path() / ("chemins-" + std::to_string(::getpid()));
  fs::remove_all(dossier_);
  fs::create_directories(dossier_);
  const fs::path f = dossier_ / "a.desktop";
  EXPECT_EQ(CreerFichierNeuf(f, "un"), ResultatCreationFichier::Cree);
  EXPECT_EQ(CreerFichierNeuf(f, "deux"), ResultatCreationFichier::Existe);
  std::ifstream lu(f);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "un");
  // The link's target is missing, so a plain opening for writing would create it through the link.
  fs::create_symlink(dossier_ / "cible-absente", dossier_ / "lien.desktop");
  EXPECT_EQ(CreerFichierNeuf(dossier_ / "lien.desktop", "x"), ResultatCreationFichier::Existe);
  EXPECT_FALSE(fs::exists(dossier_ / "cible-absente"));
  EXPECT_EQ(CreerFichierNeuf(dossier_ / "absent" / "b.desktop", "x"), ResultatCreationFichier::Echec);
  fs::remove_all(dossier_);
}

TEST(Chemins, TextsAndPaths) {
  // The "e" is written \x65 because a plain e would be read as another hex digit of \xE9.
  EXPECT_EQ(VersChemin("Exemples\\Lyc\xE9\x65 \"A\".SMP"), fs::path("Exemples/Lyc\xC3\xA9\x65 \"A\".SMP"));
  EXPECT_EQ(DepuisChemin(fs::path("/b/\xC5\x93uvre")), "/b/\x9Cuvre");
  EXPECT_EQ(DepuisChemin(fs::path("/b/\xE4\xB8\xAD")), "/b/?");
}
