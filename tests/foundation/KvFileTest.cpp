/*
 * Checks that TFile finds files but not folders, and that only a name without a folder is
 * completed.
 */
#include "foundation/KvFile.h"

#include "tests/foundation/DossierEssai.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velcor;

TEST(KvFile, ExistsOnlyForFiles) {
  test::DossierEssai d("kvfile");
  std::ofstream(d.chemin / "Lyc\xC3\xA9\x65 \"B\".SMP") << "x";
  const std::string dossier = d.chemin.string();
  EXPECT_TRUE(TFile::Exists(dossier + "/Lyc\xE9\x65 \"B\".SMP"));
  EXPECT_FALSE(TFile::Exists(dossier));
  EXPECT_FALSE(TFile::Exists(dossier + "/absent"));
}

TEST(KvFile, FullNameKeepsANameWithAFolder) {
  test::DossierEssai d("kvfile", true);
  std::string r;
  // A slash or backslash anywhere in the name counts as a folder, so these come back unchanged,
  // even the relative ones.
  for (const char* nom : {"rel/base.SMP", "Exemples\\base.SMP", "/abs/x y.SMP", "../x"}) {
    TFile::NomComplet(nom, r);
    EXPECT_EQ(r, nom);
  }
  TFile::NomComplet("\xE9t\xE9 \"1\".SMP", r);
  EXPECT_EQ(r, d.chemin.string() + "/\xE9t\xE9 \"1\".SMP");
}
