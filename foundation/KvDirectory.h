#pragma once
// Class operations on folders; never instantiated. Paths are the system's texts.

#include <string>

namespace velcor {

class TDirectory {
 public:
  TDirectory() = delete;

  // Creates the folder and every missing parent; true when the folder exists afterwards.
  static bool CreateDirectory(const std::string& chemin);
  static bool Exists(const std::string& chemin);
};

}  // namespace velcor
