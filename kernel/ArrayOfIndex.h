#pragma once
// TArrayOfIndex: typed arrays of indexes, the one compilation of the container template for
// this type (plain form only), ordered by index name without case. Copying an array copies
// each index (a new index assigned from the source) with the TParametreAssignationIndex
// context, which binds the copies to its target table; any other context is an EInvalidCast.
// The array never frees its indexes: their table owns them. Nothing is traced or streamed.

#include <cstdint>
#include <string>

#include "kernel/Array.h"

class TIndex;

struct TraitsIndex {
  using Element = TIndex*;
  static constexpr const char* NomTableau = "TArrayOfIndex";
  static constexpr const char* NomType = "TIndex";
  static int8_t Comparer(TIndex* a, TIndex* b, TypeCritere, TypeCritere);
  // A new index that the caller owns.
  static TIndex* Copier(TIndex* e, TObject* contexte);
  static std::string TracerElement(TIndex*, bool, TCustomTraceur*) { return std::string(); }
};

extern template class TCustomArrayOf<TraitsIndex>;
extern template class TArrayOf<TraitsIndex>;
using TArrayOfIndex = TArrayOf<TraitsIndex>;
