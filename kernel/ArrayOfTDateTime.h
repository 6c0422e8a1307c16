#pragma once
// Typed arrays of dates and times as day counts (exact order): TArrayOfTDateTime, TPagedArrayOfTDateTime and
// TFixedArrayOfTDateTime, the one compilation of the container template for this type.

#include <cstdint>
#include <string>

#include "kernel/PagedArray.h"

struct TraitsTDateTime {
  using Element = double;
  static constexpr const char* NomTableau = "TArrayOfTDateTime";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfTDateTime";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfTDateTime";
  static constexpr const char* NomPage = "TPageOfTDateTime";
  static constexpr const char* NomType = "TDateTime";
  static int8_t Comparer(double a, double b, TypeCritere, TypeCritere) {
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  static double Copier(double e, TObject*) { return e; }
  static void Ecrire(double e, IFormatter& f) { f.WriteDouble(e); }
  static double Lire(IFormatter& f) { return format_tableau::LireDouble(f); }
  static std::string Texte(double e);
};

VELCOR_DECLARER_TABLEAUX(TraitsTDateTime);

using TArrayOfTDateTime = TArrayOf<TraitsTDateTime>;
using TPagedArrayOfTDateTime = TPagedArrayOf<TraitsTDateTime>;
using TFixedArrayOfTDateTime = TFixedArrayOf<TraitsTDateTime>;
