#include "kernel/ParametreInteger.h"

#include "kernel/AssociationNomClasse.h"

void TraitsParametreInteger::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", std::to_string(v));
}

void InitialiserModuleParametreInteger() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreInteger::ClasseStatique());
  EnregistrerClasseParametre(&TParametreInteger::ClasseStatique(), "INTEGER");
  EnregistrerClasseParametre(&TParametreInteger::ClasseStatique(), "LongInt");
}
