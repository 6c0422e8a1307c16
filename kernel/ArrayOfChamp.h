#pragma once
// TArrayOfChamp: typed arrays of columns, the one compilation of the container template for
// this type (plain form only). Criterion 0 orders columns by name without case, 1 by address;
// any other criterion finds every two columns equal. Copying an array copies each column (a
// new column of the same class, assigned from the source) with the TParametreAssignationChamp
// context, which binds the copies to its destination table; any other context is an
// EInvalidCast. The array never frees its columns: their table owns them. Nothing is streamed.

#include <cstdint>
#include <string>

#include "kernel/Array.h"

class TCustomChamp;

struct TraitsChamp {
  using Element = TCustomChamp*;
  static constexpr const char* NomTableau = "TArrayOfChamp";
  static constexpr const char* NomType = "TCustomChamp";
  static int8_t Comparer(TCustomChamp* a, TCustomChamp* b, TypeCritere critere, TypeCritere);
  // A new column that the caller owns.
  static TCustomChamp* Copier(TCustomChamp* e, TObject* contexte);
  static std::string TracerElement(TCustomChamp* e, bool detail, TCustomTraceur* traceur);
};

extern template class TCustomArrayOf<TraitsChamp>;
extern template class TArrayOf<TraitsChamp>;
using TArrayOfChamp = TArrayOf<TraitsChamp>;
