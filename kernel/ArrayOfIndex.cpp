#include "kernel/ArrayOfIndex.h"

#include <memory>

#include "kernel/Index.h"
#include "platform/core/Collation.h"
#include "platform/core/EInvalidCast.h"

template class TCustomArrayOf<TraitsIndex>;
template class TArrayOf<TraitsIndex>;

int8_t TraitsIndex::Comparer(TIndex* a, TIndex* b, TypeCritere, TypeCritere) {
  if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
  const int r = velcor::platform::ComparerTexteSansCasse(a->Nom(), b->Nom());
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

TIndex* TraitsIndex::Copier(TIndex* e, TObject* contexte) {
  const auto& parametre = velcor::platform::Transtyper<TParametreAssignationIndex>(contexte);
  if (e == nullptr) return nullptr;
  auto copie = std::make_unique<TIndex>(std::string(), nullptr, std::vector<TypeSegmentIndex>{}, ruiSansRegle);
  copie->Assigner(*e, parametre.TableCible());
  return copie.release();
}
