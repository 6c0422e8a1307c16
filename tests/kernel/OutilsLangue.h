#pragma once
// Helpers of the translation tests: a program directory of their own with "Config.lng" and
// language modules, and a return to the state of program load between tests.

#include "kernel/ChangementDeLangue.h"
#include "kernel/Traduction.h"
#include "platform/core/ChainesRessource.h"
#include "platform/core/ConteneurRessources.h"
#include "platform/core/Modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace velcor::test {

inline std::string Element(const std::string& cle, const std::string& texte) {
  return "<chaine cle=\"" + cle + "\">" + texte + "</chaine>\r\n";
}

inline std::string Chaines(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n" + elements + "</chaines>\r\n";
}

inline void EcrireFichier(const std::string& fichier, const std::string& octets) {
  std::ofstream flux(fichier, std::ios::binary | std::ios::trunc);
  flux << octets;
}

inline std::string LireFichier(const std::string& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(flux), {});
}

// A module holding `chaines` as its "CHAINES" (none when empty) plus further resources.
inline std::string Module(const std::string& chaines,
                          std::vector<platform::RessourceConteneur> autres = {}) {
  if (!chaines.empty()) autres.insert(autres.begin(), {platform::kTypeDonnees, "CHAINES", chaines});
  if (autres.empty()) autres.push_back({platform::kTypeDonnees, "AUTRE", "x"});
  return *platform::EncoderConteneur(autres);
}

// Back to program load: no dictionary, no resource module decided, "Config.lng" unread.
inline void RemettreAZero() {
  FinaliserDictionnaire();
  for (const platform::EntreeListeModules& m : platform::ListeModules())
    if (m.ResInstance != 0 && m.ResInstance != m.Instance) platform::LibererModule(m.ResInstance);
  platform::ReinitialiserListeModules();
  FinaliserChangementDeLangue();
  platform::InstallerTraducteurRessources(nullptr);
}

class AvecRepertoireProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    repertoire_ = std::filesystem::temp_directory_path() /
                  ("velcor_langue_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(repertoire_);
    std::filesystem::create_directories(repertoire_);
    RemettreAZero();
    DefinirRepertoireProgramme(repertoire_.string());
  }
  void TearDown() override {
    RemettreAZero();
    DefinirRepertoireProgramme("");
    std::filesystem::remove_all(repertoire_);
  }
  std::string Chemin(const std::string& nom) const { return (repertoire_ / nom).string(); }
  void Config(const std::string& texte) {
    EcrireFichier(Chemin("Config.lng"), texte);
    FinaliserChangementDeLangue();
  }
  std::filesystem::path repertoire_;
};

}  // namespace velcor::test
