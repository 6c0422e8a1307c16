#pragma once
// Whole files and outside commands, for the tests that check what they write with other tools.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velcor::test {

inline std::string LireFichierEntier(const std::filesystem::path& fichier) {
  std::ifstream in(fichier, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes the bytes, the folders made first.
inline void EcrireFichierEntier(const std::filesystem::path& fichier, const std::string& octets) {
  std::filesystem::create_directories(fichier.parent_path());
  std::ofstream(fichier, std::ios::binary) << octets;
}

// Whether a command of that name is on the PATH.
inline bool OutilPresent(const char* outil) {
  return std::system((std::string("command -v ") + outil + " > /dev/null 2>&1").c_str()) == 0;
}

// The standard output of a shell command, and its wait status when asked.
inline std::string SortieCommande(const std::string& commande, int* statut = nullptr) {
  std::string texte;
  FILE* f = ::popen(commande.c_str(), "r");
  if (!f) return texte;
  char tampon[4096];
  size_t n;
  while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) texte.append(tampon, n);
  const int s = ::pclose(f);
  if (statut) *statut = s;
  return texte;
}

}  // namespace velcor::test
