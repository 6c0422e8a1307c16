#include "kernel/ParametreCardinal.h"

#include "kernel/AssociationNomClasse.h"

void TraitsParametreCardinal::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", std::to_string(v));
}

void InitialiserModuleParametreCardinal() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreCardinal::ClasseStatique());
  EnregistrerClasseParametre(&TParametreCardinal::ClasseStatique(), "CARDINAL");
  EnregistrerClasseParametre(&TParametreCardinal::ClasseStatique(), "LONGCARD");
  EnregistrerClasseParametre(&TParametreCardinal::ClasseStatique(), "UINT32");
}
