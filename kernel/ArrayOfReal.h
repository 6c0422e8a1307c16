#pragma once
// Typed arrays of 8-byte floats, equal within a relative tolerance of 1e-12 (at least 1e-12):
// TArrayOfReal, TPagedArrayOfReal and TFixedArrayOfReal, the one compilation of the container template for this type.

#include <cstdint>
#include <algorithm>
#include <cmath>

#include "kernel/ArrayOfDouble.h"

struct TraitsReal {
  using Element = double;
  static constexpr const char* NomTableau = "TArrayOfReal";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfReal";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfReal";
  static constexpr const char* NomPage = "TPageOfReal";
  static constexpr const char* NomType = "Real";
  static int8_t Comparer(double a, double b, TypeCritere, TypeCritere) {
    const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    if (std::fabs(a - b) <= tolerance) return 0;
    return a < b ? -1 : 1;
  }
  static double Copier(double e, TObject*) { return e; }
  static void Ecrire(double e, IFormatter& f) { f.WriteDouble(e); }
  static double Lire(IFormatter& f) { return format_tableau::LireDouble(f); }
  static std::string Texte(double e) { return TexteFlottant(e); }
};

VELCOR_DECLARER_TABLEAUX(TraitsReal);

using TArrayOfReal = TArrayOf<TraitsReal>;
using TPagedArrayOfReal = TPagedArrayOf<TraitsReal>;
using TFixedArrayOfReal = TFixedArrayOf<TraitsReal>;
