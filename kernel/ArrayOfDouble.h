#pragma once
// Typed arrays of 8-byte floats, equal within 1e-9:
// TArrayOfDouble, TPagedArrayOfDouble and TFixedArrayOfDouble, the one compilation of the container template for this type.

#include <cstdint>
#include <cmath>

#include "kernel/PagedArray.h"

// The general text of a float as the traces show it: up to 15 significant digits, a decimal
// comma, an exponent only when needed ("0,1", "1234,5", "1E20", "1,5E-7").
std::string TexteFlottant(double valeur);

struct TraitsDouble {
  using Element = double;
  static constexpr const char* NomTableau = "TArrayOfDouble";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfDouble";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfDouble";
  static constexpr const char* NomPage = "TPageOfDouble";
  static constexpr const char* NomType = "Double";
  static int8_t Comparer(double a, double b, TypeCritere, TypeCritere) {
    if (std::fabs(a - b) <= 1e-9) return 0;
    return a < b ? -1 : 1;
  }
  static double Copier(double e, TObject*) { return e; }
  static void Ecrire(double e, IFormatter& f) { f.WriteDouble(e); }
  static double Lire(IFormatter& f) { return format_tableau::LireDouble(f); }
  static std::string Texte(double e) { return TexteFlottant(e); }
};

VELCOR_DECLARER_TABLEAUX(TraitsDouble);

using TArrayOfDouble = TArrayOf<TraitsDouble>;
using TPagedArrayOfDouble = TPagedArrayOf<TraitsDouble>;
using TFixedArrayOfDouble = TFixedArrayOf<TraitsDouble>;
