#pragma once
// Server profiles as the start window's server choice shows them: the published servers in
// name order with their base and administrators, the state of the choice's two buttons, and the
// desktop shortcut that starts this program on one server. The shortcut's file name and its
// argument come from a name the controller sends: the file name keeps only safe characters and
// the argument travels as one quoted word of the launcher's command, so no name can write
// elsewhere or run a command.

#include <cstdint>
#include <string>
#include <vector>

namespace velcor::shell {

struct LigneProfilServeur {
  uint32_t Id = 0;
  std::string Nom;
  std::string Chemin;           // the base's whole path (the hint)
  std::string Base;             // its file name
  std::string Administrateurs;  // codes joined by ", " in user id order, the supervisor left out
  bool Charge = false;
  bool Publie = false;
};

// The published server profiles, in name order (empty without a server-profile table).
std::vector<LigneProfilServeur> ProfilsPublies();
std::string AdministrateursServeur(uint32_t profil);

struct BoutonsChoixServeur {
  bool Raccourci = false;
  bool Connecter = false;
};
// Exactly one selected row whose profile exists enables the shortcut, and the connection when
// that server is published.
BoutonsChoixServeur EtatBoutonsChoix(int selectionnes, bool profilExiste, bool publie);

// The shortcut's file name (without extension) made of a profile's name: letters, digits,
// blanks, '-', '_' and '.' kept (accented letters of the code page too), any other character a
// '_', no leading '.' nor blank, at most 64 characters; "_" for an empty result.
std::string NomFichierRaccourciSur(const std::string& nomCp1252);

// Puts on the desktop the launcher of this program with the profile's name as its argument;
// answers RaccourciCree, RaccourciErreurSysteme or RaccourciExisteDeja (foundation/BureauWindows.h)
// and tells the outcome through the network's information message.
int CreerRaccourciServeur(const std::string& nomProfil, const std::string& programme);

}  // namespace velcor::shell
