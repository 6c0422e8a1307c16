#pragma once
// Typed arrays of row references (TypeReferenceArticle): TArrayOfReferenceArticle, the one
// compilation of the container template for this type. References are ordered by table address
// then row number, both unsigned, or by one column of the referenced rows when the comparison
// parameter names it. A null reference traces as nothing; another as a "classe" block with
// the lines "IndiceArticle" and "Table", or, with the detail flag, as the row's trace.

#include <cstdint>
#include <string>

#include "kernel/Array.h"
#include "kernel/TypeDBNoyau.h"

struct TraitsReferenceArticle {
  using Element = TypeReferenceArticle;
  static constexpr const char* NomTableau = "TArrayOfReferenceArticle";
  static constexpr const char* NomType = "TypeReferenceArticle";
  // Without a parameter: by table address, then by row number, both unsigned. With one (a
  // TParametreInteger holding a column position): that column's comparison of the two rows,
  // the criterion handed on; references that column cannot compare keep the plain order.
  static int8_t Comparer(const Element& a, const Element& b, TypeCritere critere, TypeCritere parametre);
  static Element Copier(const Element& e, TObject*) { return e; }
  static std::string TracerElement(const Element& e, bool detail, TCustomTraceur* traceur);
};

extern template class TCustomArrayOf<TraitsReferenceArticle>;
extern template class TArrayOf<TraitsReferenceArticle>;
using TArrayOfReferenceArticle = TArrayOf<TraitsReferenceArticle>;
