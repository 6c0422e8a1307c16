#include "kernel/ArrayOfChamp.h"

#include "kernel/CustomChamp.h"
#include "platform/core/Collation.h"
#include "platform/core/EInvalidCast.h"

template class TCustomArrayOf<TraitsChamp>;
template class TArrayOf<TraitsChamp>;

int8_t TraitsChamp::Comparer(TCustomChamp* a, TCustomChamp* b, TypeCritere critere, TypeCritere) {
  if (critere == 0) {
    if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
    const int r = velcor::platform::ComparerTexteSansCasse(a->Nom(), b->Nom());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
  }
  if (critere == 1) {
    const auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  return 0;
}

TCustomChamp* TraitsChamp::Copier(TCustomChamp* e, TObject* contexte) {
  const auto& parametre = velcor::platform::Transtyper<TParametreAssignationChamp>(contexte);
  if (e == nullptr) return nullptr;
  return e->Copier(parametre).release();
}

std::string TraitsChamp::TracerElement(TCustomChamp* e, bool detail, TCustomTraceur* traceur) {
  return e != nullptr ? e->Tracer(detail, traceur) : std::string();
}
