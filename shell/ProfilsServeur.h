#pragma once
// Server profiles as the start window's server choice shows them: the published servers in
// name order with their base and administrators, and the state of the choice's two buttons.
// The desktop shortcut of a profile is the user base's (network/users/UtilisateurConnecte.h).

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

}  // namespace velcor::shell
