#include "kernel/ParametreDuree.h"

#include "foundation/FormateurDuree.h"
#include "kernel/AssociationNomClasse.h"

void TraitsParametreDuree::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", TFormateurDureePourDebogage().VersTexte(v));
}

void InitialiserModuleParametreDuree() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreDuree::ClasseStatique());
  EnregistrerClasseParametre(&TParametreDuree::ClasseStatique(), "TypeDureeStockee");
}
