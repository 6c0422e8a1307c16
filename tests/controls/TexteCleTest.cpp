// Every key the controls ask for has its French text in lang/fr.txt, and the dictionary answers them.
#include "controls/TexteCle.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Majuscules(std::string s) {
  // The cast to unsigned char is required: toupper is undefined for the negative values that
  // accented bytes have where char is signed.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

TEST(TexteCle, EveryKeyOfTheControlsHasAFrenchText) {
  std::set<std::string> textes;
  std::istringstream flux(Lire(fs::path(VELCOR_SOURCE_DIR) / "lang/fr.txt"));
  for (std::string ligne; std::getline(flux, ligne);) {
    const auto egal = ligne.find('=');
    // A key with nothing after its sign counts as missing: "ABC=" has egal 3 and size 4, so 3 + 1
    // >= 4 skips it.
    if (ligne.empty() || ligne[0] == '#' || egal == std::string::npos || egal + 1 >= ligne.size()) continue;
    textes.insert(Majuscules(ligne.substr(0, egal)));
  }
  // Only calls with a literal key match, and group 1 holds that key; a key passed in a variable is
  // not checked.
  const std::regex appel(R"re(\bTexteCle\s*\(\s*"([^"]*)")re");
  std::vector<std::string> manquantes;
  int cles = 0;
  for (const auto& entree : fs::directory_iterator(fs::path(VELCOR_SOURCE_DIR) / "controls")) {
    const std::string source = Lire(entree.path());
    for (std::sregex_iterator m(source.begin(), source.end(), appel), fin; m != fin; ++m, ++cles)
      if (!textes.count(Majuscules((*m)[1].str())))
        manquantes.push_back(entree.path().filename().string() + " : " + (*m)[1].str());
  }
  // Guards the next check, which would also pass if the scan matched no call. Repeated keys count
  // each time.
  EXPECT_GT(cles, 20);
  EXPECT_TRUE(manquantes.empty()) << ::testing::PrintToString(manquantes);
}

TEST(TexteCle, WithoutAReplacementTheDictionaryAnswersAndAnAbsentKeyIsEmpty) {
  velcor::controls::FixerTraduction(nullptr);
  EXPECT_EQ(velcor::controls::TexteCle("UneCleQuiNExistePas"), "");
  velcor::controls::FixerTraduction([](const char* cle) { return std::string("<") + cle + ">"; });
  EXPECT_EQ(velcor::controls::TexteCle("A"), "<A>");
  // The replacement is global, so it has to be removed or later tests in the same process would
  // get "<...>" texts.
  velcor::controls::FixerTraduction(nullptr);
}
