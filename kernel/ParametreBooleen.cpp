#include "kernel/ParametreBooleen.h"

#include "kernel/AssociationNomClasse.h"

void TraitsParametreBooleen::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", v ? "True" : "False");
}

void InitialiserModuleParametreBooleen() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreBooleen::ClasseStatique());
  EnregistrerClasseParametre(&TParametreBooleen::ClasseStatique(), "BOOLEAN");
}
