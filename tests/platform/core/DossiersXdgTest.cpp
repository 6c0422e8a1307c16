/*
 * Checks how the desktop and applications folders are worked out from HOME, the XDG variables and
 * the user-dirs.dirs file. The fixture saves three variables, points them at a scratch folder and
 * puts them back afterwards, so the real user's settings play no part. The test then changes the
 * file and the environment between calls, and each call has to answer for the new state.
 */
#include "platform/core/Chemins.h"
#include "platform/core/DossiersXdg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <unistd.h>

using namespace velcor::platform;
namespace fs = std::filesystem;

namespace {

class DossiersXdgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      const char* x = std::getenv(v);
      // An unset variable is kept as nullopt, apart from one set to an empty text, so that
      // TearDown unsets it again instead of leaving it empty.
      gardes_.push_back({v, x ? std::optional<std::string>(x) : std::nullopt});
    }
    dossier_ = fs::temp_directory_path() / ("xdg-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_ / "config");
    ::setenv("HOME", dossier_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dossier_ / "config").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
  }
  void TearDown() override {
    for (auto& [nom, valeur] : gardes_)
      if (valeur)
        ::setenv(nom, valeur->c_str(), 1);
      else
        ::unsetenv(nom);
    fs::remove_all(dossier_);
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> gardes_;
  fs::path dossier_;
};

}  // namespace

TEST_F(DossiersXdgTest, DesktopAndApplicationsFolders) {
  EXPECT_EQ(DossierBureau(), dossier_ / "Desktop");
  EXPECT_EQ(DossierApplications(), dossier_ / ".local/share/applications");
  std::ofstream(dossier_ / "config" / "user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/T\"\n"
         "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n";
  EXPECT_EQ(DossierBureau(), fs::path(dossier_.string() + "/Bureau"));
  // The unnamed stream truncates the file and closes it at the end of the statement, so the text
  // is on disk before the next call reads it.
  std::ofstream(dossier_ / "config" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"/srv/bureau\"\n";
  EXPECT_EQ(DossierBureau(), fs::path("/srv/bureau"));
  ::setenv("XDG_DATA_HOME", "/d", 1);
  EXPECT_EQ(DossierApplications(), fs::path("/d/applications"));
  ::setenv("XDG_DATA_HOME", "relative", 1);  // not a full path: ignored
  EXPECT_EQ(DossierApplications(), dossier_ / ".local/share/applications");
}

