// Every translation key the network data module names has its French text in lang/fr.txt, and the
// texts used as formats take the values the module gives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "kernel/Traduction.h"

namespace fs = std::filesystem;

namespace {

// Reads the file in binary, so accented bytes reach the comparisons unchanged. A file that can't
// be opened gives an empty string and no error.
std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(ClesTraductionModule, EveryKeyHasAFrenchText) {
  std::set<std::string> cles;
  std::istringstream flux(Lire(fs::path(VELCOR_SOURCE_DIR) / "lang/fr.txt"));
  for (std::string ligne; std::getline(flux, ligne);) {
    const auto egal = ligne.find('=');
    // A key counts only when text follows its sign: "Cle=" has egal + 1 equal to its size, stays
    // out of the set and is later reported as missing.
    if (!ligne.empty() && ligne[0] != '#' && egal != std::string::npos && egal + 1 < ligne.size())
      cles.insert(ligne.substr(0, egal));
  }
  // Group 1 is the literal without its quotes. A literal holding an escape or a space doesn't
  // match, which is why the accented key is checked on its own below.
  const std::regex cle(R"re("((?:Ecr|Ecran|Sup|Vcl|Ts|TS|NetClient)[A-Za-z0-9_.]{3,})")re");
  std::vector<std::string> manquantes;
  size_t trouvees = 0;
  for (const auto& entree : fs::directory_iterator(fs::path(VELCOR_SOURCE_DIR) / "session")) {
    if (entree.path().extension() != ".cpp") continue;
    const std::string source = Lire(entree.path());
    for (std::sregex_iterator i(source.begin(), source.end(), cle), fin; i != fin; ++i) {
      ++trouvees;
      if (!cles.count((*i)[1])) manquantes.push_back((*i)[1]);
    }
  }
  // The floor keeps the test from passing on an empty scan, where nothing found means nothing
  // missing. On the next line front() is evaluated only when the list isn't empty.
  EXPECT_GE(trouvees, 60u);
  EXPECT_TRUE(manquantes.empty()) << manquantes.front();
  // The one key written with an accent, as the code names it (CP1252).
  EXPECT_FALSE(Traduire("SupConstCr\xE9" "er_une_copie_de_la_base7").empty());
}

TEST(ClesTraductionModule, FormatsTakeTheirValues) {
  // Finding the marker in the result shows that the text has a place for its value.
  for (const char* c : {"EcrNetClientBlacklistageSurServeur", "EcrNetClientBlacklistageSurControleur",
                        "EcrNetClientAdresseIpNonAutoriseeFormat", "EcrNetClientFormatConfigurerCnxServeur"})
    EXPECT_NE(TraduireFormat(c, {"@"}).find('@'), std::string::npos) << c;
  EXPECT_NE(TraduireFormat("EcrNetClientVersionServeurIncompatibleFormat", {"A", "B"}).find('B'), std::string::npos);
  EXPECT_NE(TraduireFormat("EcrLicencesGroupeInconnu1", {"A", "B"}).find('B'), std::string::npos);
  EXPECT_NE(TraduireFormat("TSServeurPrincipalNouveauAvertissementPerteConnexionControleur", {15, std::string("9:05")})
                .find("15"),
            std::string::npos);
}

}  // namespace
