#pragma once
// The user parameters: what one user keeps for himself and several subsystems share.

#include <string>

// The user's own establishment name (his configuration's item 5); an administrator's becomes the
// base's name when the base has none.
extern std::string NomEtablissementUtilisateur;
