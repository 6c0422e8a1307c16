#pragma once
// Class operations on paths; never instantiated. Paths are the system's texts; a '\' in them
// counts as the separator, and full names come back with the system's own separator.

#include <string>

namespace velcor {

class TPath {
 public:
  TPath() = delete;

  static char Separateur();
  // The folder, one separator when it does not already end with one, and the name, expanded to
  // a full path; with an empty folder, the name expanded.
  static void Combine(const std::string& dossier, const std::string& nom, std::string& resultat);
  // The name expanded to a full path against the current folder ("." and ".." resolved).
  static void NomComplet(const std::string& nom, std::string& resultat);
  // True when the path names an existing file or folder.
  static bool Exists(const std::string& chemin);
};

}  // namespace velcor
