#pragma once
// Class operations on files; never instantiated. Names are the system's texts.

#include <string>

namespace velcor {

class TFile {
 public:
  TFile() = delete;

  // True when the name is an existing file (not a folder).
  static bool Exists(const std::string& nom);
  // The name itself when it holds a folder, even a relative one; otherwise the name in the
  // current folder, as a full path.
  static void NomComplet(const std::string& nom, std::string& resultat);
};

}  // namespace velcor
