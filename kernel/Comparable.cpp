/*
 * Compares objects by their own criterion when both support IComparable, otherwise by address.
 */
#include "kernel/Comparable.h"

#include <functional>

int8_t TCustomComparable::ComparerObjets(TObject* a, TObject* b, intptr_t critere) {
  IComparable* ca = Supports<IComparable>(a);
  if (ca != nullptr && Supports<IComparable>(b) != nullptr) return ca->Comparer(b, critere);
  // std::less orders even unrelated pointers consistently, which a plain < does not guarantee.
  if (std::less<TObject*>()(a, b)) return -1;
  return a == b ? 0 : 1;
}

void* TCustomComparable::ObtenirInterface(const TGUID& iid) {
  if (iid == IComparable::IID) return static_cast<IComparable*>(this);
  return TObjetInterfacable::ObtenirInterface(iid);
}
