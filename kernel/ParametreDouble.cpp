#include "kernel/ParametreDouble.h"

#include "kernel/ArrayOfDouble.h"
#include "kernel/AssociationNomClasse.h"

void TraitsParametreDouble::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", TexteFlottant(v));
}

void InitialiserModuleParametreDouble() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreDouble::ClasseStatique());
  EnregistrerClasseParametre(&TParametreDouble::ClasseStatique(), "Double");
}
