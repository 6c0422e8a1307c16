#include "kernel/ParametreReferenceArticle.h"

#include "foundation/RegistreClasses.h"
#include "kernel/CustomTable.h"

void TraitsParametreReferenceArticle::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += traceur.EcrirePaire("Table", v.Table->Tracer(true, &traceur));
  texte += traceur.EcrirePaire("IndiceArticle", std::to_string(v.NumeroArticle));
}

void InitialiserModuleParametreReferenceArticle() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametreReferenceArticle::ClasseStatique());
}
