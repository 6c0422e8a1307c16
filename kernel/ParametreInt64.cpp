#include "kernel/ParametreInt64.h"

#include "kernel/AssociationNomClasse.h"

void TraitsParametreInt64::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", std::to_string(v));
}

void InitialiserModuleParametreInt64() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreInt64::ClasseStatique());
  EnregistrerClasseParametre(&TParametreInt64::ClasseStatique(), "Int64");
}
