#pragma once
// Typed arrays of row references (TypeReferenceArticle), ordered by table address then row
// number, both unsigned: TArrayOfReferenceArticle, the one compilation of the container
// template for this type. A null reference traces as nothing; another as a "classe" block with
// the lines "IndiceArticle" and "Table", or, with the detail flag, as the row's trace.

#include <cstdint>
#include <string>

#include "kernel/Array.h"
#include "kernel/TypeDBNoyau.h"

struct TraitsReferenceArticle {
  using Element = TypeReferenceArticle;
  static constexpr const char* NomTableau = "TArrayOfReferenceArticle";
  static constexpr const char* NomType = "TypeReferenceArticle";
  static int8_t Comparer(const Element& a, const Element& b, TypeCritere, TypeCritere) {
    const auto x = reinterpret_cast<uintptr_t>(a.Table), y = reinterpret_cast<uintptr_t>(b.Table);
    if (x != y) return x < y ? -1 : 1;
    const auto r = static_cast<uint32_t>(a.NumeroArticle), s = static_cast<uint32_t>(b.NumeroArticle);
    return r < s ? -1 : (r > s ? 1 : 0);
  }
  static Element Copier(const Element& e, TObject*) { return e; }
  static std::string TracerElement(const Element& e, bool detail, TCustomTraceur* traceur);
};

extern template class TCustomArrayOf<TraitsReferenceArticle>;
extern template class TArrayOf<TraitsReferenceArticle>;
using TArrayOfReferenceArticle = TArrayOf<TraitsReferenceArticle>;
