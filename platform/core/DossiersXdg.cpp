/*
 * Finds the user's folders from environment variables and the user-dirs.dirs file. Each lookup
 * tries the specific setting first and falls back to a path under $HOME. Nothing is cached, and
 * the folders found are not checked for existence.
 */
#include "platform/core/DossiersXdg.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace velcor::platform {

namespace {

// Unset, empty and relative values all count as missing.
std::optional<std::filesystem::path> Absolu(const char* variable) {
  const char* v = std::getenv(variable);
  if (!v || v[0] != '/') return std::nullopt;
  return std::filesystem::path(v);
}

std::optional<std::filesystem::path> DossierConfiguration() {
  if (auto c = Absolu("XDG_CONFIG_HOME")) return c;
  if (auto h = Absolu("HOME")) return *h / ".config";
  return std::nullopt;
}

// The value of XDG_<nom>_DIR in user-dirs.dirs: "$HOME/…" or an absolute path, in double quotes.
std::optional<std::filesystem::path> DossierUtilisateur(const std::string& nom) {
  auto config = DossierConfiguration();
  if (!config) return std::nullopt;
  std::ifstream f(*config / "user-dirs.dirs");
  const std::string prefixe = "XDG_" + nom + "_DIR=\"";
  // A later usable line replaces an earlier one. A file that cannot be opened gives no lines,
  // hence no folder.
  std::optional<std::filesystem::path> trouve;
  std::string ligne;
  while (std::getline(f, ligne)) {
    // The prefix ends with the opening quote, so the length test stops that same quote from
    // passing as the closing one.
    if (!ligne.starts_with(prefixe) || ligne.size() < prefixe.size() + 1 || ligne.back() != '"')
      continue;
    std::string valeur = ligne.substr(prefixe.size(), ligne.size() - prefixe.size() - 1);
    std::string sortie;
    for (std::size_t i = 0; i < valeur.size(); ++i) {
      // A backslash is dropped and the character after it kept as it is.
      if (valeur[i] == '\\' && i + 1 < valeur.size()) ++i;
      sortie += valeur[i];
    }
    if (sortie.starts_with("$HOME")) {
      auto h = Absolu("HOME");
      if (!h) continue;
      // Joined as strings: with HOME=/home/u, "$HOME/Bureau" gives /home/u/Bureau, whereas the
      // path operator would let "/Bureau" replace the home folder.
      trouve = std::filesystem::path(h->string() + sortie.substr(5));
    } else if (!sortie.empty() && sortie.front() == '/') {
      trouve = std::filesystem::path(sortie);
    }
  }
  return trouve;
}

}  // namespace

std::optional<std::filesystem::path> DossierBureau() {
  if (auto d = DossierUtilisateur("DESKTOP")) return d;
  if (auto h = Absolu("HOME")) return *h / "Desktop";
  return std::nullopt;
}

std::optional<std::filesystem::path> DossierApplications() {
  if (auto d = Absolu("XDG_DATA_HOME")) return *d / "applications";
  if (auto h = Absolu("HOME")) return *h / ".local" / "share" / "applications";
  return std::nullopt;
}

}  // namespace velcor::platform
