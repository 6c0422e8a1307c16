#pragma once
// Questions about the logged-in user (found by his code, CodeUtilisateurConnecte), the requests
// that ask the server to create, modify or delete a user or a server profile, the TCP port
// proposed for a new server profile and the desktop shortcut that opens the client on a profile.
//   create user 0x10008: the code as string[3] (4 bytes) | modify user 0x10009: scrambled user
//   form | delete user 0x10010: uint32 id | create profile 0xD0004: the 640-byte record |
//   modify profile 0xD0005: the record completed from the stored one | delete profile 0xD0006:
//   uint32 id. Each waits for the server's answer: result byte, int32 id.

#include <cstdint>
#include <string>
#include <string_view>

#include "network/users/BaseUtilisateurs.h"

namespace velcor::reseau {

inline constexpr uint32_t CM_CREER_UTILISATEUR = 0x10008;
inline constexpr uint32_t CM_MODIFIER_UTILISATEUR = 0x10009;
inline constexpr uint32_t CM_SUPPRIMER_UTILISATEUR = 0x10010;
inline constexpr uint32_t CM_CREER_PROFIL_SRV = 0xD0004;
inline constexpr uint32_t CM_MODIFIER_PROFIL_SRV = 0xD0005;
inline constexpr uint32_t CM_SUPPRIMER_PROFIL_SRV = 0xD0006;
inline constexpr uint16_t kPortProfilParDefaut = 49500;

// TypeResultatReponseLogin.
inline constexpr uint8_t LoginOk = 0;
inline constexpr uint8_t UtilisateurDejaLogue = 1;
inline constexpr uint8_t LoginDejaConnecte = 2;
inline constexpr uint8_t MotDePasseIncorrect = 3;
inline constexpr uint8_t LoginInconnu = 4;
inline constexpr uint8_t GroupeInconnu = 5;
inline constexpr uint8_t ConnexionInternetInterdite = 7;
inline constexpr uint8_t ConnexionRefusee = 8;
inline constexpr uint8_t ConnexionPointNetRefusee = 9;
inline constexpr uint8_t ArretDuServeurDeLicences = 10;

bool CreerUtilisateurServeur(std::string_view code);
bool ModifierUtilisateurServeur(const TypeUtilisateur& utilisateur);
bool SupprimerUtilisateurServeur();
bool CreerProfilServeurSurServeur(const TypeProfilServeur& profil);
bool ModifierProfilServeurSurServeur(TypeProfilServeur profil);
bool SupprimerProfilServeurSurServeur();

bool TrouverUtilisateurParCode(std::string_view code);
bool UtilisateurCourantEstSuperviseur();
bool UtilisateurConnecteEstSuperviseur();
bool UtilisateurCourantEstAdministrateur();
bool UtilisateurAdministreProfilServeur(std::string_view code);
bool UtilisateurCourantAdministreProfilServeur();
bool UtilisateurCourantAAccesProfilServeur();
// `resultat`: LoginOk, LoginInconnu or MotDePasseIncorrect.
bool VerifierIdentifiants(std::string_view code, std::string_view motDePasse, uint8_t& resultat);

// Gives the record being sent what the profile editor does not edit, from the stored profile
// the profile table stands on.
void CompleterProfilServeur(TypeProfilServeur& profil);
uint16_t ProchainPortTcpLibre(uint16_t parDefaut = kPortProfilParDefaut);
// The port a profile's port text names: a number, else a TCP service's port, else 0.
uint16_t PortDuTexte(const std::string& texte);
// The shortcut's file name (without extension) made of a profile's name: letters, digits,
// blanks, '-', '_' and '.' kept (accented letters of the code page too), any other character a
// '_', no leading '.' nor blank, at most 64 characters; "_" for an empty result.
std::string NomFichierRaccourciSur(const std::string& nomCp1252);
// Puts on the desktop the launcher of `programme` with the profile's name as its one argument;
// answers RaccourciCree, RaccourciErreurSysteme or RaccourciExisteDeja (foundation/BureauWindows.h)
// and tells the outcome through the network's information message.
int CreerRaccourciServeur(const std::string& nomProfil, const std::string& programme);
// The same for a stored profile and this program (-1: no such profile).
int CreerRaccourciProfilServeur(uint32_t profil);
std::string NomProfilServeur(uint32_t profil);

}  // namespace velcor::reseau
