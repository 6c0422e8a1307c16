#include "kernel/ParametreReal.h"

#include "kernel/ArrayOfDouble.h"
#include "kernel/AssociationNomClasse.h"

void TraitsParametreReal::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", TexteFlottant(v));
}

void InitialiserModuleParametreReal() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreReal::ClasseStatique());
  EnregistrerClasseParametre(&TParametreReal::ClasseStatique(), "Real");
}
