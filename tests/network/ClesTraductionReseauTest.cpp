// Every translation key the network floor looks up has its French text in lang/fr.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

TEST(ClesTraductionReseau, EveryKeyHasAFrenchText) {
  auto lire = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  };
  std::set<std::string> cles;
  std::istringstream flux(lire(fs::path(VELCOR_SOURCE_DIR) / "lang/fr.txt"));
  for (std::string ligne; std::getline(flux, ligne);) {
    const auto egal = ligne.find('=');
    if (!ligne.empty() && ligne[0] != '#' && egal != std::string::npos && egal + 1 < ligne.size())
      cles.insert(ligne.substr(0, egal));
  }
  // Keys are passed to Traduire / TraduireFormat, or named where an error event picks its text.
  const std::regex cle(R"re("((?:VclComm|VclTcp|NetClient|NetUser|GroupeUtilisateurs|ProfilServeur)[A-Za-z]+)")re");
  std::vector<std::string> manquantes;
  size_t trouvees = 0;
  for (const auto& entree : fs::recursive_directory_iterator(fs::path(VELCOR_SOURCE_DIR) / "network")) {
    if (entree.path().extension() != ".cpp") continue;
    const std::string source = lire(entree.path());
    for (std::sregex_iterator i(source.begin(), source.end(), cle), fin; i != fin; ++i) {
      ++trouvees;
      if (!cles.count((*i)[1])) manquantes.push_back((*i)[1]);
    }
  }
  EXPECT_GE(trouvees, 9u);
  EXPECT_TRUE(manquantes.empty()) << manquantes.front();
}
