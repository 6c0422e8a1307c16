#include "kernel/ParametreObject.h"

#include "kernel/AssociationNomClasse.h"

void TraitsParametreObject::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += TracerObjet(v, true, &traceur);
}

void TraitsParametreObject::Ecrire(IFormatter& f, const Valeur& v) { f.WriteObject(v, nullptr); }

void TraitsParametreObject::Lire(IFormatter& f, Valeur& v) {
  v = f.ReadObject();
  if (v != nullptr) TRamasseMiettes::Detenteur().Ajouter(v);
}

void InitialiserModuleParametreObject() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreObject::ClasseStatique());
  EnregistrerClasseParametre(&TParametreObject::ClasseStatique(), "TObject");
}
