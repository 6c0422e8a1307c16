#include "foundation/KvFile.h"

#include "foundation/KvPath.h"
#include "platform/core/Chemins.h"

#include <system_error>

namespace velcor {

bool TFile::Exists(const std::string& nom) {
  std::error_code e;
  const std::filesystem::path p = platform::VersChemin(nom);
  return !nom.empty() && std::filesystem::exists(p, e) && !std::filesystem::is_directory(p, e);
}

void TFile::NomComplet(const std::string& nom, std::string& resultat) {
  if (nom.find_first_of("\\/") != std::string::npos) {
    resultat = nom;
    return;
  }
  TPath::NomComplet(nom, resultat);
}

}  // namespace velcor
