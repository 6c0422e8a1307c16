#include "kernel/ArrayOfClasses.h"

#include "foundation/RegistreClasses.h"
#include "platform/core/Collation.h"

template class TCustomArrayOf<TraitsClasses>;
template class TArrayOf<TraitsClasses>;

int8_t TraitsClasses::Comparer(const TClasse* a, const TClasse* b, TypeCritere, TypeCritere) {
  return static_cast<int8_t>(
      velcor::platform::ComparerTexteSansCasse(a != nullptr ? a->Nom : "", b != nullptr ? b->Nom : ""));
}

void TraitsClasses::Ecrire(const TClasse* e, IFormatter& f) { f.WriteString(e != nullptr ? e->Nom : ""); }

const TClasse* TraitsClasses::Lire(IFormatter& f) {
  return TGestionnaireNomsDeClasse::TrouverClasse(format_tableau::LireTexte(f));
}
