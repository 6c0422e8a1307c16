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

  // The rule for every name that comes from outside (the wire, an archive, a server profile) and
  // becomes part of a path: it names one entry of a folder and nothing else. True when the name
  // is not empty, holds no separator ('/' or '\'), is neither "." nor "..", has no drive form
  // ("C:") and no control character (below 0x20, or 0x7F).
  static bool NomSimple(const std::string& nom);
  // The part after the last separator (and after a drive form): what names the file in a path
  // that a server or an archive gives with its own folders.
  static std::string PartieNom(const std::string& chemin);
};

}  // namespace velcor
