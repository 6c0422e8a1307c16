#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "publication/web/ProducteurPagesHTML.h"

namespace {

namespace fs = std::filesystem;

std::string Contenu(const fs::path& f) {
  std::ifstream e(f, std::ios::binary);
  std::stringstream s;
  s << e.rdbuf();
  return s.str();
}

// A file written over its old bytes ends as if emptied first: longer, shorter, empty, then a file
// that cannot be made.
TEST(FichierTexte, ARewrittenFileHoldsExactlyTheNewText) {
  const fs::path dossier = fs::path(::testing::TempDir()) / "fichier-texte";
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  const std::string chemin = (dossier / "p.xml").string();
  for (const std::string texte : {"<a/>", "<a><b/><c/></a>", "<z/>", ""}) {
    ASSERT_TRUE(velcor::publication::EcrireFichierTexte(chemin, texte)) << texte;
    EXPECT_EQ(Contenu(chemin), texte);
  }
  EXPECT_FALSE(velcor::publication::EcrireFichierTexte((dossier / "absent" / "p.xml").string(), "x"));
  fs::remove_all(dossier);
}

}  // namespace
