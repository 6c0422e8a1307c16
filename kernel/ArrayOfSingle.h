#pragma once
// Typed arrays of 4-byte floats, compared widened, equal within 1e-9:
// TArrayOfSingle, TPagedArrayOfSingle and TFixedArrayOfSingle, the one compilation of the container template for this type.

#include <cstdint>
#include <cmath>

#include "kernel/ArrayOfDouble.h"

struct TraitsSingle {
  using Element = float;
  static constexpr const char* NomTableau = "TArrayOfSingle";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfSingle";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfSingle";
  static constexpr const char* NomPage = "TPageOfSingle";
  static constexpr const char* NomType = "Single";
  static int8_t Comparer(float a, float b, TypeCritere, TypeCritere) {
    const double x = a, y = b;
    if (std::fabs(x - y) <= 1e-9) return 0;
    return x < y ? -1 : 1;
  }
  static float Copier(float e, TObject*) { return e; }
  static void Ecrire(float e, IFormatter& f) { f.WriteDouble(e); }
  static float Lire(IFormatter& f) { return static_cast<float>(format_tableau::LireDouble(f)); }
  static std::string Texte(float e) { return TexteFlottant(e); }
};

VELCOR_DECLARER_TABLEAUX(TraitsSingle);

using TArrayOfSingle = TArrayOf<TraitsSingle>;
using TPagedArrayOfSingle = TPagedArrayOf<TraitsSingle>;
using TFixedArrayOfSingle = TFixedArrayOf<TraitsSingle>;
