#pragma once
// Typed arrays of signed 64-bit integers (signed order): TArrayOfInt64, TPagedArrayOfInt64 and
// TFixedArrayOfInt64, the one compilation of the container template for this type.

#include <cstdint>
#include <string>

#include "kernel/PagedArray.h"

struct TraitsInt64 {
  using Element = int64_t;
  static constexpr const char* NomTableau = "TArrayOfInt64";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfInt64";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfInt64";
  static constexpr const char* NomPage = "TPageOfInt64";
  static constexpr const char* NomType = "INT64";
  static constexpr bool EgalEstIdentique = true;
  static int8_t Comparer(int64_t a, int64_t b, TypeCritere, TypeCritere) {
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  static int64_t Copier(int64_t e, TObject*) { return e; }
  static void Ecrire(int64_t e, IFormatter& f) { f.WriteInt64(e); }
  static int64_t Lire(IFormatter& f) {
    int64_t v = 0;
    format_tableau::Lu(f.ReadInt64(v), 8);
    return v;
  }
  static std::string Texte(int64_t e) { return std::to_string(e); }
};

VELCOR_DECLARER_TABLEAUX(TraitsInt64);

using TArrayOfInt64 = TArrayOf<TraitsInt64>;
using TPagedArrayOfInt64 = TPagedArrayOf<TraitsInt64>;
using TFixedArrayOfInt64 = TFixedArrayOf<TraitsInt64>;
