#include "EnvironnementDonnees.h"

#include <unistd.h>

#include <sstream>

#include "data/base/ModulesDonnees.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/ServicesRessources.h"
#include "kernel/ChangementDeLangue.h"
#include "tests/data/DroitsTousAccordes.h"
#include "tests/support/Demarrage.h"

namespace velcor::test {

namespace {

// The French texts of the built language module, for the whole program: the program folder is
// set when the program loads, before any environment of any test file starts a chain (the
// kernel's chain builds the dictionary from that folder).
[[maybe_unused]] const bool kDossierProgramme =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrage = velcor::test::DemarrerPourLeProgramme(DemarrageDonnees);

// After the units have started: the rights of a base opened without a server.
class EnvironnementDroits : public ::testing::Environment {
 public:
  void SetUp() override { AccorderTousLesDroits(); }
};
const auto* const kDroits = ::testing::AddGlobalTestEnvironment(new EnvironnementDroits);

int compteur = 0;

}  // namespace

DossierTemporaire::DossierTemporaire() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  chemin_ = std::filesystem::temp_directory_path() /
            ("velcor_donnees_" + std::to_string(::getpid()) + "_" + (info ? info->name() : "x") + "_" +
             std::to_string(++compteur));
  std::filesystem::remove_all(chemin_);
  std::filesystem::create_directories(chemin_);
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code e;
  std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, e);
  std::filesystem::remove_all(chemin_, e);
}

void AccorderTousLesDroits() {
  AccorderDroitsDonnees();
}

std::string LireOctets(const std::string& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(flux), {});
}

void EcrireOctets(const std::string& fichier, const std::string& octets) {
  std::ofstream flux(fichier, std::ios::binary | std::ios::trunc);
  flux << octets;
}

std::string Hex(const std::string& texte) {
  std::string octets;
  std::istringstream flux(texte);
  std::string mot;
  while (flux >> mot) octets.push_back(static_cast<char>(std::stoul(mot, nullptr, 16)));
  return octets;
}

}  // namespace velcor::test
