#pragma once
// Typed arrays of unsigned 32-bit integers (unsigned order): TArrayOfCardinal, TPagedArrayOfCardinal and
// TFixedArrayOfCardinal, the one compilation of the container template for this type.

#include <cstdint>
#include <string>

#include "kernel/PagedArray.h"

struct TraitsCardinal {
  using Element = uint32_t;
  static constexpr const char* NomTableau = "TArrayOfCardinal";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfCardinal";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfCardinal";
  static constexpr const char* NomPage = "TPageOfCardinal";
  static constexpr const char* NomType = "CARDINAL";
  static constexpr bool EgalEstIdentique = true;
  static int8_t Comparer(uint32_t a, uint32_t b, TypeCritere, TypeCritere) {
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  static uint32_t Copier(uint32_t e, TObject*) { return e; }
  static void Ecrire(uint32_t e, IFormatter& f) { f.WriteCardinal(e); }
  static uint32_t Lire(IFormatter& f) {
    uint32_t v = 0;
    format_tableau::Lu(f.ReadCardinal(v), 4);
    return v;
  }
  static std::string Texte(uint32_t e) { return std::to_string(e); }
};

VELCOR_DECLARER_TABLEAUX(TraitsCardinal);

using TArrayOfCardinal = TArrayOf<TraitsCardinal>;
using TPagedArrayOfCardinal = TPagedArrayOf<TraitsCardinal>;
using TFixedArrayOfCardinal = TFixedArrayOf<TraitsCardinal>;
