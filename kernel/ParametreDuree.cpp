#include "kernel/ParametreDuree.h"

#include "kernel/ArrayOfDouble.h"
#include "kernel/AssociationNomClasse.h"

void TraitsParametreDuree::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", TexteFlottant(v.Valeur()));
}

void InitialiserModuleParametreDuree() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreDuree::ClasseStatique());
  EnregistrerClasseParametre(&TParametreDuree::ClasseStatique(), "TypeDureeStockee");
}
