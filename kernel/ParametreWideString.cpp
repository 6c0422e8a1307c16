#include "kernel/ParametreWideString.h"

#include "kernel/AssociationNomClasse.h"
#include "platform/core/Cp1252.h"

void TraitsParametreWideString::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Valeur", velcor::platform::Utf16VersCp1252(v));
}

void InitialiserModuleParametreWideString() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreWideString::ClasseStatique());
  EnregistrerClasseParametre(&TParametreWideString::ClasseStatique(), "WideString");
}
