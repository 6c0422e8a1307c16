#include "kernel/ParametreString.h"

#include "kernel/AssociationNomClasse.h"

void TraitsParametreString::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", v);
}

void InitialiserModuleParametreString() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreString::ClasseStatique());
  EnregistrerClasseParametre(&TParametreString::ClasseStatique(), "STRING");
}
