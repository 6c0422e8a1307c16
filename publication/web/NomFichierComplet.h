#pragma once
// A full file name and its parts, as the publication keeps its root page: the folder (without its
// trailing separator; "C:" for a page right under "C:\") and the extension with its dot. Names are
// stored as written, "\" included; the files are reached with "/" in its place.
//
//   "D:\Pub\Lycee\index.htm": folder "D:\Pub\Lycee", extension ".htm"

#include <string>

namespace velcor::publication {

class TNomFichierComplet {
 public:
  TNomFichierComplet() = default;
  explicit TNomFichierComplet(std::string nom) : NomFichier(std::move(nom)) {}
  std::string Repertoire() const;
  std::string Extension() const;

  std::string NomFichier;
};

class TNomFichierCompletHTML : public TNomFichierComplet {
 public:
  using TNomFichierComplet::TNomFichierComplet;
  // The default root page of a base: under the user's data folder ($XDG_DATA_HOME, else
  // $HOME/.local/share), "Velcor/Dossier_HTML/", the base's file name without folder, extension
  // and trailing blanks, "/index.htm": a folder the user can write to once the program is
  // installed.
  static std::string RacineParDefaut(const std::string& nomBase);
};

// A stored name as the file system takes it: every "\" turned into "/".
std::string CheminSysteme(const std::string& nom);

}  // namespace velcor::publication
