/*
 * Checks how TPath joins, completes, tests and splits paths. Names are passed as one-byte accented
 * text while the disk holds UTF-8, so folders are created with one form and looked up with the
 * other. Relative results depend on the current folder, which the first test changes and then
 * restores.
 */
#include "foundation/KvPath.h"

#include "tests/foundation/DossierEssai.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velcor;

TEST(KvPath, CombineAndFullNames) {
  // The current folder's own name has a blank, a quote and an accented letter (UTF-8 on disk).
  test::DossierEssai d("kvpath");
  std::filesystem::create_directories(d.chemin / "Lyc\xC3\xA9\x65 \"A\"");
  const std::filesystem::path ancien = std::filesystem::current_path();
  std::filesystem::current_path(d.chemin / "Lyc\xC3\xA9\x65 \"A\"");
  // The same folder as above, with the accented letter as the single byte E9 instead of C3 A9.
  const std::string ici = d.chemin.string() + "/Lyc\xE9\x65 \"A\"";  // as a system text

  struct Cas {
    const char* dossier;
    const char* nom;
    std::string attendu;
  };
  const Cas cas[] = {
      {"/srv/Bases", "\xC9t\xE9 2026.SMP", "/srv/Bases/\xC9t\xE9 2026.SMP"},
      {"/srv/Bases/", "\xC9t\xE9 2026.SMP", "/srv/Bases/\xC9t\xE9 2026.SMP"},
      {"/srv/Bases\\", "\xC9t\xE9 2026.SMP", "/srv/Bases/\xC9t\xE9 2026.SMP"},
      {"", "l'\xE9t\xE9.SMP", ici + "/l'\xE9t\xE9.SMP"},
      {"Sous dossier", "x.SMP", ici + "/Sous dossier/x.SMP"},
      {"/srv/a/../b/.", "x", "/srv/b/x"},
  };
  for (const Cas& c : cas) {
    std::string r;
    TPath::Combine(c.dossier, c.nom, r);
    EXPECT_EQ(r, c.attendu) << c.dossier << " + " << c.nom;
  }
  std::string r;
  TPath::NomComplet("Exemples\\base \"1\".SMP", r);
  EXPECT_EQ(r, ici + "/Exemples/base \"1\".SMP");
  EXPECT_EQ(TPath::Separateur(), '/');
  // The current folder belongs to the whole process, so later tests would otherwise run from this
  // one.
  std::filesystem::current_path(ancien);
}

TEST(KvPath, ExistsForFilesAndFolders) {
  test::DossierEssai d("kvpath");
  std::ofstream(d.chemin / "\xC3\xA9t\xC3\xA9 'x'.txt") << "x";
  const std::string dossier = d.chemin.string();
  EXPECT_TRUE(TPath::Exists(dossier));
  EXPECT_TRUE(TPath::Exists(dossier + "/\xE9t\xE9 'x'.txt"));
  // Accents count: a plain e does not match the accented name.
  EXPECT_FALSE(TPath::Exists(dossier + "/ete 'x'.txt"));
  EXPECT_FALSE(TPath::Exists(""));
}

namespace {

// One letter before a colon reads as a drive, so "a:b" is refused while "ab:c" passes. The name
// with a null character needs its explicit length 3; as a plain literal it would stop at "a" and
// be accepted.
TEST(KvPath, ANameFromOutsideIsOneEntryOfAFolder) {
  const struct {
    std::string nom;
    bool simple;
  } kCas[] = {{"Ecole.SMP", true},     {"Lyc\xE9\x65 Nord 2.0.CRS", true}, {"...", true},
              {"ab:c", true},          {"", false},                       {".", false},
              {"..", false},           {"a/b", false},                    {"..\\x", false},
              {"/etc", false},         {"C:x", false}, {"a:b", false},                 {"z:", false},
              {"a\nb", false},         {"a\tb", false},                   {"a\x7F", false},
              {std::string("a\0b", 3), false}};
  for (const auto& c : kCas) EXPECT_EQ(velcor::TPath::NomSimple(c.nom), c.simple) << c.nom;
  EXPECT_EQ(velcor::TPath::PartieNom("D:\\Bases\\Ecole.SMP"), "Ecole.SMP");
  EXPECT_EQ(velcor::TPath::PartieNom("../../x/Ecole"), "Ecole");
  EXPECT_EQ(velcor::TPath::PartieNom("C:Ecole"), "Ecole");
  EXPECT_EQ(velcor::TPath::PartieNom("dossier/"), "");
  EXPECT_EQ(velcor::TPath::PartieNom("Ecole"), "Ecole");
}

}  // namespace
