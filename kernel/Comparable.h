#pragma once
// Comparable objects. IComparable is how an object compares itself with another under a
// caller's criterion (-1 before, 0 equal, +1 after); TCustomComparable is the abstract base
// of such objects. ComparerObjets compares any two objects: through IComparable when both
// have it, otherwise by address, so that an object that cannot compare itself equals only itself.

#include <cstdint>

#include "foundation/ObjetInterfacable.h"

class IComparable {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
  virtual int8_t Comparer(TObject* autre, intptr_t critere) = 0;

 protected:
  ~IComparable() = default;
};

class TCustomComparable : public TObjetInterfacable, public IComparable {
  VELCOR_CLASSE(TCustomComparable, TObjetInterfacable)
 public:
  int8_t Comparer(TObject* autre, intptr_t critere) override = 0;

  static int8_t ComparerObjets(TObject* a, TObject* b, intptr_t critere);

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
};
