#pragma once
// Typed arrays of 16-bit texts (UTF-16) compared without case in the user's locale order:
// TArrayOfWideString, TPagedArrayOfWideString and TFixedArrayOfWideString, the one
// compilation of the container template for this type.

#include <cstdint>
#include <string>

#include "kernel/PagedArray.h"

struct TraitsWideString {
  using Element = std::u16string;
  static constexpr const char* NomTableau = "TArrayOfWideString";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfWideString";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfWideString";
  static constexpr const char* NomPage = "TPageOfWideString";
  static constexpr const char* NomType = "WideString";
  // The locale order of the system's code page; texts that differ only in characters the
  // code page lacks are told apart by their UTF-16 units.
  static int8_t Comparer(const std::u16string& a, const std::u16string& b, TypeCritere, TypeCritere);
  static std::u16string Copier(const std::u16string& e, TObject*) { return e; }
  static void Ecrire(const std::u16string& e, IFormatter& f) { f.WriteWideString(e); }
  static std::u16string Lire(IFormatter& f);
  static std::string Texte(const std::u16string& e);
};

VELCOR_DECLARER_TABLEAUX(TraitsWideString);

using TArrayOfWideString = TArrayOf<TraitsWideString>;
using TPagedArrayOfWideString = TPagedArrayOf<TraitsWideString>;
using TFixedArrayOfWideString = TFixedArrayOf<TraitsWideString>;
