#include "platform/core/FichiersEntiers.h"
#include "platform/core/Telechargement.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

using namespace velcor::platform;
namespace fs = std::filesystem;

namespace {

class DossierTelechargement : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("velcor-telechargement-" + std::to_string(::getpid()));
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }
  std::string Chemin(const std::string& nom) const { return (dossier_ / nom).string(); }
  fs::path dossier_;
};

}  // namespace

// Only the web is fetched: an address naming a local file or another scheme gives nothing,
// although the file is there to be read.
TEST_F(DossierTelechargement, SchemesOtherThanHttpAreRefused) {
  ASSERT_TRUE(RemplacerFichierEntier(Chemin("secret"), "contenu"));
  const std::string adresses[] = {"file://" + Chemin("secret"), "ftp://127.0.0.1/secret", "dict://127.0.0.1/x"};
  for (const std::string& adresse : adresses)
    EXPECT_FALSE(Telecharger(adresse, {500, 1000, 1024}, "essai").has_value()) << adresse;
}

TEST_F(DossierTelechargement, ReplacingAFileIsWholeOrNothing) {
  ASSERT_TRUE(RemplacerFichierEntier(Chemin("f"), "ancien"));
  ASSERT_TRUE(RemplacerFichierEntier(Chemin("f"), std::string("nouveau\0octets", 14)));
  EXPECT_EQ(LireFichierEntier(Chemin("f")), std::string("nouveau\0octets", 14));
  // A target that cannot be written (its folder is missing, or it is a folder) stays as it
  // was, and no temporary file is left beside it.
  EXPECT_FALSE(RemplacerFichierEntier(Chemin("absent/f"), "x"));
  fs::create_directory(Chemin("dossier"));
  fs::create_directory(Chemin("dossier/plein"));
  EXPECT_FALSE(RemplacerFichierEntier(Chemin("dossier"), "x"));
  EXPECT_TRUE(fs::is_directory(Chemin("dossier")));
  size_t fichiers = 0;
  for (const auto& entree : fs::directory_iterator(dossier_)) fichiers += entree.is_regular_file();
  EXPECT_EQ(fichiers, 1u);
  EXPECT_FALSE(LireFichierEntier(Chemin("absent/f")).has_value());
}
