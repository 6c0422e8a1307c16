#pragma once
// Stream form of the typed arrays, written through a formatter (booleans 1 byte, integers
// 4 bytes little-endian):
//   LibererElements (bool), capacity (int32), AvecDoublons (bool), ToujoursTrie (bool),
//   ElementsParPage (int32), Dynamique (bool), CritereComparaison (int32),
//   NombreMaxElements (int32)                       -- TriInverse and ParametreComparaison are not kept
//   plain and fixed form: NombreElements (int32), one bool per slot 0..capacity-1 (occupied),
//     then for each occupied slot in ascending order its slot number (int32) and its element
//   paged form: the number of pages (int32), then each page as an object record (class name,
//     "NIL", the page's own plain form)
// Elements are written by their instance: integers, booleans, floats as doubles, texts as
// int32 length and bytes, objects as object records, week sets as an int32 count and each
// week number as an int32, ascending.
// Example: a TArrayOfInteger of page 4 holding 7 in slot 1 is
//   00 | 04 00 00 00 | 01 | 00 | 04 00 00 00 | 00 | 00 00 00 00 | FF FF FF 7F |
//   01 00 00 00 | 00 01 00 00 | 01 00 00 00 07 00 00 00
// Reading checks every count and slot number against the data: a negative count, a count
// past the bytes left, a page size outside 1..kElementsParPageMaximum, a paged capacity past
// the int32 range, a slot outside the capacity, out of order or not marked occupied, a count
// that disagrees with the occupied slots, or a short value is a read error (EReadError). The
// LibererElements read is kept for element types that are values; objects read belong to the
// array when its kind frees elements (TArrayOfTObject), and are refused by the other forms.

#include <cstdint>
#include <string>

#include "foundation/Formateur.h"

namespace format_tableau {

// The largest page size a stream may give: storage grows by whole pages, so a page size read
// is an allocation that no count of the stream bounds.
inline constexpr int32_t kElementsParPageMaximum = 1 << 16;

// Size of the settings that open every form.
inline constexpr int kTailleReglages = 4 * 1 + 4 * 4;

// A value read whole, or a read error.
inline void Lu(int32_t lus, int32_t attendus) {
  if (lus != attendus) throw velcor::platform::EReadError();
}

inline int32_t LireEntier(IFormatter& f) {
  int32_t v = 0;
  Lu(f.ReadInteger(v), 4);
  return v;
}

inline bool LireBooleen(IFormatter& f) {
  bool v = false;
  Lu(f.ReadBoolean(v), 1);
  return v;
}

inline double LireDouble(IFormatter& f) {
  double v = 0;
  Lu(f.ReadDouble(v), 8);
  return v;
}

inline std::string LireTexte(IFormatter& f) {
  std::string t;
  const int32_t lus = f.ReadString(t);
  if (lus < 0 || static_cast<size_t>(lus) != t.size()) throw velcor::platform::EReadError();
  return t;
}

inline std::u16string LireTexteLarge(IFormatter& f) {
  std::u16string t;
  const int32_t lus = f.ReadWideString(t);
  if (lus < 0 || static_cast<size_t>(lus) != 2 * t.size()) throw velcor::platform::EReadError();
  return t;
}

// A count of items of at least `tailleMinimale` bytes each that must fit in what is left.
inline int32_t LireNombre(IFormatter& f, int64_t tailleMinimale) {
  const int32_t n = LireEntier(f);
  if (n < 0 || int64_t{n} * tailleMinimale > f.Restant()) throw velcor::platform::EReadError();
  return n;
}

}  // namespace format_tableau
