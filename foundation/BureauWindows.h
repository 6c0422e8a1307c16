#pragma once
// Shortcuts to a program, as freedesktop launcher files (".desktop") on the user's desktop or
// in the applications menu. The shortcut's name only names the file inside the chosen folder,
// and every text is escaped in the file, so no name can write elsewhere nor add to the entry.

#include <string>

namespace velcor {

enum : int {
  EmplacementBureau = 0,
  EmplacementLancementRapide = 1,  // no such folder here: the answer is 1
  EmplacementEnvoyerVers = 2,      // no such folder here: the answer is 1
  EmplacementMenuDemarrer = 3,
};

enum : int { RaccourciCree = 0, RaccourciErreurSysteme = 1, RaccourciExisteDeja = 2 };

// 0 when created; 1 when no folder was found for the location, the subfolder holds a ".."
// step, or the file could not be written; 2 when a shortcut of that name already exists there (it is left untouched).
// `arguments` is a command line (blanks separate, double quotes group).
int CreerRaccourci(const std::string& nomRaccourci, const std::string& cible,
                   const std::string& arguments, const std::string& sousDossier, int emplacement,
                   const std::string& dossierTravail, const std::string& description,
                   const std::string& icone);

}  // namespace velcor
