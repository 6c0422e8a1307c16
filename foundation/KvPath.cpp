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

bool TPath::NomSimple(const std::string& nom) {
  if (nom.empty() || nom == "." || nom == "..") return false;
  if (nom.size() >= 2 && nom[1] == ':' && ((nom[0] >= 'A' && nom[0] <= 'Z') || (nom[0] >= 'a' && nom[0] <= 'z')))
    return false;
  for (const char c : nom) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

std::string TPath::PartieNom(const std::string& chemin) {
  size_t debut = chemin.find_last_of("\\/");
  debut = debut == std::string::npos ? 0 : debut + 1;
  if (debut == 0 && chemin.size() >= 2 && chemin[1] == ':' &&
      ((chemin[0] >= 'A' && chemin[0] <= 'Z') || (chemin[0] >= 'a' && chemin[0] <= 'z')))
    debut = 2;
  return chemin.substr(debut);
}

}  // namespace velcor
