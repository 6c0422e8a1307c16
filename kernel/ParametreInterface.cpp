#include "kernel/ParametreInterface.h"

#include "foundation/RegistreClasses.h"

void InitialiserModuleParametreInterface() { TGestionnaireNomsDeClasse::Enregistrer(TParametreInterface::ClasseStatique()); }
