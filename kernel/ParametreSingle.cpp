#include "kernel/ParametreSingle.h"

#include "kernel/ArrayOfDouble.h"
#include "kernel/AssociationNomClasse.h"

void TraitsParametreSingle::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", TexteFlottant(static_cast<double>(v)));
}

void InitialiserModuleParametreSingle() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreSingle::ClasseStatique());
  EnregistrerClasseParametre(&TParametreSingle::ClasseStatique(), "Single");
}
