#include "kernel/NomTypeEtClasseChamp.h"

#include "kernel/CustomChamp.h"

template class TCustomArrayOf<TraitsNomTypeEtClasseChamp>;
template class TArrayOf<TraitsNomTypeEtClasseChamp>;

std::string NomDeClasseChamp(const TClasseChamp* classe) {
  return classe != nullptr && classe->Classe != nullptr ? classe->Classe->Nom : "";
}
