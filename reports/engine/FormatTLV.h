#pragma once
// The TLV form of a property tree, stated once. All integers are little-endian; texts are the
// tree's 8-bit bytes without terminator.
//   level  = "TLVtlv" (6 bytes) | count (int32) | count entries in the level's sorted order
//   entry  = name length (int32, at least 1) | name | tag (1 byte, TypeValeurPropriete)
//            | value length (int32; absent for tag 6) | value (value length bytes, or for tag 6
//            a nested level)
//   values: 0 Integer 4 bytes, 1 Cardinal 4, 2 Int64 8, 3 Extended 10 (80-bit: 64-bit mantissa
//           with its integer bit, then sign and 15-bit exponent biased by 16383), 4 String its
//           length, 5 Boolean 1 (0 or 1), 7 Set 32, 8 Blob its length.
// Example: a tree holding only the Boolean "a" set to true is 21 bytes:
//   54 4C 56 74 6C 76 | 01 00 00 00 | 01 00 00 00 | 61 | 05 | 01 00 00 00 | 01
// A reader takes a fixed-size value of another length as absent (its bytes skipped) and counts
// an entry of a tag above 8 as uninterpreted (its bytes skipped). It checks every count and
// length against the bytes left before taking them, and the nesting against a bound.

#include <cstdint>
#include <cstring>
#include <string>

namespace format_tlv {

inline constexpr char kMagie[] = "TLVtlv";
inline constexpr int kTailleMagie = 6;
inline constexpr int kTailleEnTete = kTailleMagie + 4;
// The smallest entry: a name length, a one-byte name, a tag and a value length of 0.
inline constexpr int kTailleEntreeMinimale = 4 + 1 + 1 + 4;
// Nested levels a reader follows: the program's trees are a few levels deep, and a level of
// 16 bytes nested in itself must not take the reader's stack.
inline constexpr int kProfondeurMaximale = 64;

inline constexpr int kTailleInteger = 4;
inline constexpr int kTailleCardinal = 4;
inline constexpr int kTailleInt64 = 8;
inline constexpr int kTailleExtended = 10;
inline constexpr int kTailleBoolean = 1;
inline constexpr int kTailleSet = 32;

inline void EcrireEntier32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint32_t LireEntier32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
inline void EcrireEntier64(uint8_t* p, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint64_t LireEntier64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// Bytes as two capital hexadecimal digits each, high digit first: how the header error shows
// the bytes found and how the XML form writes sets and blobs.
inline std::string Hexa(const uint8_t* octets, size_t n) {
  static constexpr char kChiffres[] = "0123456789ABCDEF";
  std::string texte;
  texte.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) {
    texte += kChiffres[octets[i] >> 4];
    texte += kChiffres[octets[i] & 15];
  }
  return texte;
}

// The 80-bit extended form of a number and back, computed from its value rather than from the
// machine's layout: exact wherever long double holds 64 bits of mantissa (x86's 80-bit form,
// the 128-bit form); rounded to the machine's precision elsewhere.
void EtenduVersOctets(long double x, uint8_t octets[kTailleExtended]);
long double OctetsVersEtendu(const uint8_t octets[kTailleExtended]);

}  // namespace format_tlv
