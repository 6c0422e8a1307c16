#pragma once
// Typed arrays of byte booleans (false before true): TArrayOfBooleen, TPagedArrayOfBooleen and
// TFixedArrayOfBooleen, the one compilation of the container template for this type.

#include <cstdint>
#include <string>

#include "kernel/PagedArray.h"

struct TraitsBooleen {
  using Element = bool;
  static constexpr const char* NomTableau = "TArrayOfBooleen";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfBooleen";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfBooleen";
  static constexpr const char* NomPage = "TPageOfBooleen";
  static constexpr const char* NomType = "Booleen";
  static constexpr bool EgalEstIdentique = true;
  static int8_t Comparer(bool a, bool b, TypeCritere, TypeCritere) {
    return a == b ? 0 : (a ? 1 : -1);
  }
  static bool Copier(bool e, TObject*) { return e; }
  static void Ecrire(bool e, IFormatter& f) { f.WriteBoolean(e); }
  static bool Lire(IFormatter& f) { return format_tableau::LireBooleen(f); }
  static std::string Texte(bool e) { return e ? "True" : "False"; }
};

VELCOR_DECLARER_TABLEAUX(TraitsBooleen);

using TArrayOfBooleen = TArrayOf<TraitsBooleen>;
using TPagedArrayOfBooleen = TPagedArrayOf<TraitsBooleen>;
using TFixedArrayOfBooleen = TFixedArrayOf<TraitsBooleen>;
