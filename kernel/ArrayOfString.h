#pragma once
// Typed arrays of 8-bit texts (Windows-1252 bytes) compared without case in the user's
// locale order: TArrayOfString, TPagedArrayOfString and TFixedArrayOfString, the one
// compilation of the container template for this type.

#include <cstdint>
#include <string>

#include "kernel/PagedArray.h"
#include "platform/core/Collation.h"

struct TraitsString {
  using Element = std::string;
  static constexpr const char* NomTableau = "TArrayOfString";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfString";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfString";
  static constexpr const char* NomPage = "TPageOfString";
  static constexpr const char* NomType = "STRING";
  static int8_t Comparer(const std::string& a, const std::string& b, TypeCritere, TypeCritere) {
    return static_cast<int8_t>(velcor::platform::ComparerTexteSansCasse(a, b));
  }
  static std::string Copier(const std::string& e, TObject*) { return e; }
  static void Ecrire(const std::string& e, IFormatter& f) { f.WriteString(e); }
  static std::string Lire(IFormatter& f) { return format_tableau::LireTexte(f); }
  static std::string Texte(const std::string& e) { return e; }
};

VELCOR_DECLARER_TABLEAUX(TraitsString);

using TArrayOfString = TArrayOf<TraitsString>;
using TPagedArrayOfString = TPagedArrayOf<TraitsString>;
using TFixedArrayOfString = TFixedArrayOf<TraitsString>;
