#pragma once
// Typed arrays of interface references, compared by identity (equal only for the same
// reference; different references in address order): TArrayOfIInterface, the one compilation
// of the container template for this type. References are not counted.

#include <cstdint>
#include <string>

#include "kernel/Array.h"

// An interface reference of any kind; the object behind it has an owner.
using TypeInterface = void*;

struct TraitsInterface {
  using Element = TypeInterface;
  static constexpr const char* NomTableau = "TArrayOfIInterface";
  static constexpr const char* NomType = "IInterface";
  static constexpr bool EgalEstIdentique = true;
  static int8_t Comparer(TypeInterface a, TypeInterface b, TypeCritere, TypeCritere) {
    const auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  static TypeInterface Copier(TypeInterface e, TObject*) { return e; }
  static std::string TracerElement(TypeInterface, bool, TCustomTraceur*) { return std::string(); }
};

extern template class TCustomArrayOf<TraitsInterface>;
extern template class TArrayOf<TraitsInterface>;
using TArrayOfIInterface = TArrayOf<TraitsInterface>;
