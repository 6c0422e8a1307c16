/*
 * Creates a nested folder through TDirectory and checks it on disk: a backslash separates folders,
 * and one-byte accented letters become UTF-8 names.
 */
#include "foundation/KvDirectory.h"

#include "tests/foundation/DossierEssai.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velcor;

TEST(KvDirectory, CreatesEveryMissingParent) {
  test::DossierEssai d("kvdirectory");
  const std::string racine = d.chemin.string();
  const std::string profond = racine + "/a b\\\xC9l\xE8ves \"2\"/c";
  EXPECT_FALSE(TDirectory::Exists(profond));
  EXPECT_TRUE(TDirectory::CreateDirectory(profond));
  EXPECT_TRUE(std::filesystem::is_directory(d.chemin / "a b" / "\xC3\x89l\xC3\xA8ves \"2\"" / "c"));
  EXPECT_TRUE(TDirectory::Exists(profond));
  EXPECT_TRUE(TDirectory::CreateDirectory(profond));  // already there
  std::ofstream(d.chemin / "fichier") << "x";
  EXPECT_FALSE(TDirectory::Exists(racine + "/fichier"));
  // A plain file stands where a parent folder is needed, so creation must answer false.
  EXPECT_FALSE(TDirectory::CreateDirectory(racine + "/fichier/sous"));
}
