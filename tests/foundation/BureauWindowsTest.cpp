/*
 * Creates shortcuts as .desktop files in a temporary home folder and checks their content, their
 * place and the refusals. The fixture points HOME and the XDG variables at that folder before each
 * test and puts the old values back afterwards, so the real desktop is not touched. Creer fills in
 * a typical shortcut; tests needing other arguments call CreerRaccourci directly.
 */
#include "foundation/BureauWindows.h"

#include "tests/foundation/DossierEssai.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

using namespace velcor;
namespace fs = std::filesystem;

namespace {

class BureauWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      const char* x = std::getenv(v);
      // The value is copied because a later setenv may invalidate the pointer from getenv. nullopt
      // marks a variable that was unset, which differs from an empty one.
      gardes_.push_back({v, x ? std::optional<std::string>(x) : std::nullopt});
    }
    ::setenv("HOME", d_.chemin.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (d_.chemin / "config").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    // The desktop folder has to exist beforehand, as shortcut creation does not make it.
    fs::create_directories(d_.chemin / "Desktop");
  }
  void TearDown() override {
    for (auto& [nom, valeur] : gardes_)
      if (valeur)
        ::setenv(nom, valeur->c_str(), 1);
      else
        ::unsetenv(nom);
  }
  static std::string Lire(const fs::path& f) {
    std::ifstream e(f, std::ios::binary);
    // The empty second iterator marks the end of the stream. Reading in binary keeps the bytes as
    // written for exact comparison.
    return {std::istreambuf_iterator<char>(e), {}};
  }
  int Creer(const std::string& nom, int emplacement = EmplacementBureau,
            const std::string& sousDossier = "") {
    return CreerRaccourci(nom, "/opt/velcor/client", "\"" + nom + "\"", sousDossier, emplacement,
                          "/opt/velcor", "Connexion " + nom, "/opt/velcor/client.png");
  }
  test::DossierEssai d_{"bureau"};
  std::vector<std::pair<const char*, std::optional<std::string>>> gardes_;
};

}  // namespace

TEST_F(BureauWindowsTest, CreatedThenDuplicateLeftUntouched) {
  // The name is given in a single-byte encoding (0xE9 for é) and must come out as UTF-8 (0xC3
  // 0xA9) in both file name and content. The next letter is written \x65 because a plain e would
  // be read as one more hex digit of the escape.
  EXPECT_EQ(Creer("Lyc\xE9\x65 Hugo"), RaccourciCree);
  const fs::path f = d_.chemin / "Desktop" / "Lyc\xC3\xA9\x65 Hugo.desktop";
  EXPECT_EQ(Lire(f),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Lyc\xC3\xA9\x65 Hugo\n"
            "Comment=Connexion Lyc\xC3\xA9\x65 Hugo\n"
            "Exec=\"/opt/velcor/client\" \"Lyc\xC3\xA9\x65 Hugo\"\n"
            "Path=/opt/velcor\n"
            "Icon=/opt/velcor/client.png\n"
            "Terminal=false\n");
  EXPECT_TRUE((fs::status(f).permissions() & fs::perms::owner_exec) != fs::perms::none);
  // The same name with another program: the answer reports the duplicate and the first file keeps
  // its Exec line.
  EXPECT_EQ(CreerRaccourci("Lyc\xE9\x65 Hugo", "/autre", "", "", EmplacementBureau, "", "", ""),
            RaccourciExisteDeja);
  EXPECT_NE(Lire(f).find("Exec=\"/opt/velcor/client\""), std::string::npos);
}

TEST_F(BureauWindowsTest, NoFolderIsNotASuccess) {
  // Quick launch and "send to" have no folder here, and 9 is no known location. All three answer
  // an error rather than a silent success.
  EXPECT_EQ(Creer("a", EmplacementLancementRapide), RaccourciErreurSysteme);
  EXPECT_EQ(Creer("a", EmplacementEnvoyerVers), RaccourciErreurSysteme);
  EXPECT_EQ(Creer("a", 9), RaccourciErreurSysteme);
  fs::remove(d_.chemin / "Desktop");
  EXPECT_EQ(Creer("a"), RaccourciErreurSysteme);
  EXPECT_FALSE(fs::exists(d_.chemin / "Desktop"));  // the desktop is not made up
  // A missing subfolder is not created either: the write fails.
  fs::create_directories(d_.chemin / "Desktop");
  EXPECT_EQ(Creer("a", EmplacementBureau, "Velcor"), RaccourciErreurSysteme);
  fs::create_directories(d_.chemin / "Desktop" / "Velcor");
  EXPECT_EQ(Creer("a", EmplacementBureau, "Velcor"), RaccourciCree);
  EXPECT_TRUE(fs::exists(d_.chemin / "Desktop" / "Velcor" / "a.desktop"));
}

TEST_F(BureauWindowsTest, MenuFolderFollowsTheBaseDirectoryRules) {
  // XDG_DATA_HOME is unset by the fixture, so the folder falls back to .local/share under HOME.
  // Unlike the desktop, it is created when absent.
  EXPECT_EQ(Creer("Profil", EmplacementMenuDemarrer), RaccourciCree);
  EXPECT_TRUE(fs::exists(d_.chemin / ".local/share/applications/Profil.desktop"));
  ::setenv("XDG_DATA_HOME", (d_.chemin / "donnees").c_str(), 1);
  // The variable now selects another folder, so the same name is no duplicate there.
  EXPECT_EQ(Creer("Profil", EmplacementMenuDemarrer), RaccourciCree);
  EXPECT_TRUE(fs::exists(d_.chemin / "donnees/applications/Profil.desktop"));
}

TEST_F(BureauWindowsTest, ANameCannotLeaveTheFolderNorAddToTheEntry) {
  // A name with a folder, a drive, a "." or ".." or a control character is refused whole: nothing
  // is written, neither where it points nor cut down to its last part.
  fs::remove(d_.chemin.parent_path() / "evil.desktop");  // a leftover of an earlier run proves nothing
  // The name with a line break would add an Exec line of its own to the entry, and \x7F is the DEL
  // control character.
  for (const char* nom : {"..\\..\\evil", "../../evil", "..", ".", "C:evil", "/tmp/evil", "x\nExec=sh -c id", "a\x7F", ""})
    EXPECT_EQ(Creer(nom), RaccourciErreurSysteme) << nom;
  EXPECT_TRUE(fs::is_empty(d_.chemin / "Desktop"));
  EXPECT_FALSE(fs::exists(d_.chemin / "evil.desktop"));
  EXPECT_FALSE(fs::exists(d_.chemin.parent_path() / "evil.desktop"));
  // Dots and blanks inside a name are a name.
  EXPECT_EQ(Creer("...Lycee Nord 2.0"), RaccourciCree);
  EXPECT_TRUE(fs::exists(d_.chemin / "Desktop" / "...Lycee Nord 2.0.desktop"));
  // A subfolder cannot climb out of the location's folder either, even into a folder that exists.
  fs::create_directories(d_.chemin / "Desktop" / "Velcor");
  // "../Desktop" leads back to the same folder and is refused all the same: it is the ".." that
  // counts, not where the path ends up.
  for (const char* sous : {"..", "../Desktop", "Velcor/../..", "..\\..", "/../x"})
    EXPECT_EQ(Creer("sortie", EmplacementBureau, sous), RaccourciErreurSysteme) << sous;
  EXPECT_FALSE(fs::exists(d_.chemin / "sortie.desktop"));
  EXPECT_FALSE(fs::exists(d_.chemin / "Desktop" / "sortie.desktop"));

  // Two layers of escaping apply. Within quotes, Exec wants a backslash before $ and ", and the
  // file format then doubles that backslash, so $ is written \\$. The % is doubled so that %f is
  // not taken for a field code.
  EXPECT_EQ(CreerRaccourci("q", "/opt/velcor/client", "\"a\\\" $(id) %f\"", "", EmplacementBureau,
                           "", "", ""),
            RaccourciCree);
  EXPECT_NE(Lire(d_.chemin / "Desktop" / "q.desktop")
                .find("Exec=\"/opt/velcor/client\" \"a\\\\\" \\\\$(id) %%f\"\n"),
            std::string::npos);
}
