#include "data/base/ParametresUtilisateur.h"

std::string NomEtablissementUtilisateur;
