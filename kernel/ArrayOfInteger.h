#pragma once
// Typed arrays of signed 32-bit integers (signed order): TArrayOfInteger, TPagedArrayOfInteger
// and TFixedArrayOfInteger, the one compilation of the container template for this type.

#include <cstdint>
#include <string>

#include "kernel/PagedArray.h"

struct TraitsInteger {
  using Element = int32_t;
  static constexpr const char* NomTableau = "TArrayOfInteger";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfInteger";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfInteger";
  static constexpr const char* NomPage = "TPageOfInteger";
  static constexpr const char* NomType = "INTEGER";
  static constexpr bool EgalEstIdentique = true;
  static int8_t Comparer(int32_t a, int32_t b, TypeCritere, TypeCritere) { return a < b ? -1 : (a > b ? 1 : 0); }
  static int32_t Copier(int32_t e, TObject*) { return e; }
  static void Ecrire(int32_t e, IFormatter& f) { f.WriteInteger(e); }
  static int32_t Lire(IFormatter& f) { return format_tableau::LireEntier(f); }
  static std::string Texte(int32_t e) { return std::to_string(e); }
};

VELCOR_DECLARER_TABLEAUX(TraitsInteger);

using TArrayOfInteger = TArrayOf<TraitsInteger>;
using TPagedArrayOfInteger = TPagedArrayOf<TraitsInteger>;
using TFixedArrayOfInteger = TFixedArrayOf<TraitsInteger>;
