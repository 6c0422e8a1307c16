#include "kernel/ParametreTDateTime.h"

#include "kernel/ArrayOfTDateTime.h"
#include "kernel/AssociationNomClasse.h"

void TraitsParametreTDateTime::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", TraitsTDateTime::Texte(v));
}

void InitialiserModuleParametreTDateTime() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreTDateTime::ClasseStatique());
  EnregistrerClasseParametre(&TParametreTDateTime::ClasseStatique(), "TDateTime");
}
