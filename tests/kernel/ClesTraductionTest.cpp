// Every key that the program's code asks the dictionary for has its French text in lang/fr.txt,
// and the built language module answers it.

#include "kernel/Traduction.h"
#include "platform/core/Cp1252.h"

#include "OutilsLangue.h"

#include <filesystem>
#include <regex>
#include <set>

using namespace velcor;
using namespace velcor::test;

namespace {

namespace fs = std::filesystem;

// A key as the dictionary holds it: Windows-1252 bytes, in capitals (keys compare without case;
// accented letters are kept as they are written and compared as they are).
std::string CleEnMajuscules(std::string cle) {
  for (char& c : cle) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return cle;
}

// The bytes of a key written in a C++ literal: "\xE9" escapes stand for one byte.
std::string CleDuLitteral(const std::string& litteral) {
  std::string cle;
  for (size_t i = 0; i < litteral.size(); ++i) {
    const bool octet = litteral[i] == '\\' && i + 3 < litteral.size() && litteral[i + 1] == 'x' &&
                       std::isxdigit(static_cast<unsigned char>(litteral[i + 2])) &&
                       std::isxdigit(static_cast<unsigned char>(litteral[i + 3]));
    if (octet) {
      cle.push_back(static_cast<char>(std::stoi(litteral.substr(i + 2, 2), nullptr, 16)));
      i += 3;
    } else {
      cle.push_back(litteral[i]);
    }
  }
  return cle;
}

// Keys of lang/fr.txt (UTF-8 there), as the dictionary holds them.
std::set<std::string> ClesDuFichierDeTextes() {
  std::set<std::string> cles;
  std::istringstream flux(LireFichier(std::string(VELCOR_SOURCE_DIR) + "/lang/fr.txt"));
  std::string ligne;
  while (std::getline(flux, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    // A key holding "=" writes it "\=".
    size_t egal = ligne.find('=');
    while (egal != std::string::npos && egal > 0 && ligne[egal - 1] == '\\') egal = ligne.find('=', egal + 1);
    if (egal == std::string::npos || egal + 1 >= ligne.size() || ligne[egal + 1] == '\r') continue;
    std::string cle = ligne.substr(0, egal);
    for (size_t i = cle.find("\\="); i != std::string::npos; i = cle.find("\\=", i)) cle.erase(i, 1);
    cles.insert(CleEnMajuscules(velcor::platform::Utf8VersCp1252(cle)));
  }
  return cles;
}

class ClesTraduction : public AvecRepertoireProgramme {};

}  // namespace

TEST_F(ClesTraduction, EveryKeyUsedInTheCodeHasAFrenchText) {
  const std::set<std::string> textes = ClesDuFichierDeTextes();
  ASSERT_FALSE(textes.empty());
  const std::regex appel(R"re(\b(?:TraduireCle|Traduire|TraduireFormat|TraduireCleEnHtml)\s*\(\s*"((?:[^"\\]|\\.)*)")re");
  const fs::path racine = VELCOR_SOURCE_DIR;
  std::vector<std::string> manquantes;
  int fichiers = 0;
  for (auto it = fs::recursive_directory_iterator(racine); it != fs::recursive_directory_iterator(); ++it) {
    const std::string nom = it->path().filename().string();
    if (it->is_directory()) {
      // Tests ask for keys of their own modules; build trees hold copies.
      if (nom == "tests" || nom.rfind("build", 0) == 0 || nom[0] == '.') it.disable_recursion_pending();
      continue;
    }
    const std::string extension = it->path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    ++fichiers;
    const std::string source = LireFichier(it->path().string());
    for (std::sregex_iterator m(source.begin(), source.end(), appel), fin; m != fin; ++m) {
      const std::string cle = CleEnMajuscules(CleDuLitteral((*m)[1].str()));
      if (!textes.count(cle))
        manquantes.push_back(fs::relative(it->path(), racine).string() + " : " + (*m)[1].str());
    }
  }
  EXPECT_GT(fichiers, 0);
  EXPECT_TRUE(manquantes.empty()) << "Cl\xC3\xA9s sans texte dans lang/fr.txt :\n" << [&] {
    std::string liste;
    for (const std::string& m : manquantes) liste += "  " + m + "\n";
    return liste;
  }();
}

TEST_F(ClesTraduction, BuiltModuleAnswersEveryKeyOfTheTexts) {
  const std::string programme = std::string(VELCOR_BINARY_DIR) + "/app/";
  ASSERT_TRUE(fs::exists(programme + "Config.lng")) << "lang/ n'a pas construit Config.lng";
  DefinirRepertoireProgramme(programme);
  InitialiserTraduction();
  EXPECT_EQ(TraduireCle("ChangementDeLangue_RS_LocaleModuleDeRessources"), "1036");
  EXPECT_EQ(TraduireCle("supconstfermer"), "Fermer");
  for (const std::string& cle : ClesDuFichierDeTextes()) EXPECT_NE(TraduireCle(cle), "") << cle;
  EXPECT_NE(TraduireCle("EcrMenusEchecChangementDeLangue").find("\r\n"), std::string::npos);
}
