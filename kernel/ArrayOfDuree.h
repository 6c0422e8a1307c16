#pragma once
// Typed arrays of stored durations (days as a double, compared within the library's relative
// tolerance): TArrayOfDuree, TPagedArrayOfDuree and TFixedArrayOfDuree, the one compilation
// of the container template for this type.

#include <cstdint>
#include <string>

#include "foundation/Duree.h"
#include "kernel/ArrayOfDouble.h"

struct TraitsDuree {
  using Element = TypeDureeStockee;
  static constexpr const char* NomTableau = "TArrayOfDuree";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfDuree";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfDuree";
  static constexpr const char* NomPage = "TPageOfDuree";
  static constexpr const char* NomType = "TypeDureeStockee";
  static int8_t Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b, TypeCritere, TypeCritere) {
    return static_cast<int8_t>(TypeDureeStockee::Comparer(a.ValeurJours, b.ValeurJours));
  }
  static TypeDureeStockee Copier(const TypeDureeStockee& e, TObject*) { return e; }
  static void Ecrire(const TypeDureeStockee& e, IFormatter& f) { f.WriteDouble(e.ValeurJours); }
  static TypeDureeStockee Lire(IFormatter& f) {
    TypeDureeStockee d;
    d.Initialiser(format_tableau::LireDouble(f));
    return d;
  }
  static std::string Texte(const TypeDureeStockee& e) { return TexteFlottant(e.ValeurJours); }
};

VELCOR_DECLARER_TABLEAUX(TraitsDuree);

using TArrayOfDuree = TArrayOf<TraitsDuree>;
using TPagedArrayOfDuree = TPagedArrayOf<TraitsDuree>;
using TFixedArrayOfDuree = TFixedArrayOf<TraitsDuree>;
