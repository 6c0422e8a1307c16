#include "foundation/KvPath.h"

#include "platform/core/Chemins.h"

#include <system_error>

namespace velcor {

char TPath::Separateur() { return platform::SeparateurChemin; }

void TPath::Combine(const std::string& dossier, const std::string& nom, std::string& resultat) {
  std::string chemin = dossier;
  if (!chemin.empty()) {
    if (chemin.back() != '\\' && chemin.back() != Separateur()) chemin += Separateur();
    chemin += nom;
  } else {
    chemin = nom;
  }
  NomComplet(chemin, resultat);
}

void TPath::NomComplet(const std::string& nom, std::string& resultat) {
  std::error_code e;
  const std::filesystem::path p = std::filesystem::absolute(platform::VersChemin(nom), e);
  resultat = e ? nom : platform::DepuisChemin(p.lexically_normal());
}

bool TPath::Exists(const std::string& chemin) {
  std::error_code e;
  return !chemin.empty() && std::filesystem::exists(platform::VersChemin(chemin), e);
}

}  // namespace velcor
