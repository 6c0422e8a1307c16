#pragma once
// Byte layout of the binary formatters. Every value is little-endian:
//   Boolean (0 or 1), Char, ShortInt, Byte ......... 1 byte
//   SmallInt, Word ................................. 2 bytes
//   Integer, Cardinal .............................. 4 bytes
//   Int64 .......................................... 8 bytes
//   Double ......................................... 8 bytes, IEEE binary64
//   Extended ....................................... 10 bytes, x87 extended: bytes 0-7 the
//        64-bit significand with its explicit integer bit, bytes 8-9 the exponent (15 bits,
//        bias 16383) with the sign in bit 15
//   String ......................................... int32 length n, then n bytes (none when n <= 0)
//   WideString ..................................... int32 count n of UTF-16 units, then 2n bytes
//   Object ......................................... String class name, String serializer
//        name or "NIL", then the body; a nil object is the String "NIL" alone
//   Sized block (formatter with sizes) ............. int32 size s, then s bytes
// Example: an error "abc" without sub-errors is 07 00 00 00 "TErreur" 03 00 00 00 "NIL"
// 03 00 00 00 "abc" 00 00 00 00 (29 bytes).

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace velcor::format_binaire {

// The bytes of a text held in a std::string, for the encoders and decoders below.
inline const uint8_t* Octets(std::string_view s) { return reinterpret_cast<const uint8_t*>(s.data()); }
inline uint8_t* Octets(std::string& s) { return reinterpret_cast<uint8_t*>(s.data()); }

inline constexpr char kNomNil[] = "NIL";
inline constexpr int kTailleLongueur = 4;   // the int32 before a text, block or child count
inline constexpr int kTailleExtended = 10;
// The shortest object record: the nil object, a length and "NIL".
inline constexpr int kTailleMinimaleObjet = kTailleLongueur + 3;

template <typename T>
void EncoderLE(T valeur, uint8_t* octets) {
  static_assert(std::is_integral_v<T>);
  using U = std::make_unsigned_t<T>;
  U u = static_cast<U>(valeur);
  for (size_t i = 0; i < sizeof(T); ++i) {
    octets[i] = static_cast<uint8_t>(u & 0xFF);
    if constexpr (sizeof(T) > 1) u = static_cast<U>(u >> 8);
  }
}

template <typename T>
T DecoderLE(const uint8_t* octets) {
  static_assert(std::is_integral_v<T>);
  using U = std::make_unsigned_t<T>;
  U u = 0;
  for (size_t i = sizeof(T); i-- > 0;) {
    if constexpr (sizeof(T) > 1) u = static_cast<U>(u << 8);
    u = static_cast<U>(u | octets[i]);
  }
  return static_cast<T>(u);
}

inline void EncoderDouble(double valeur, uint8_t* octets) {
  uint64_t bits;
  std::memcpy(&bits, &valeur, sizeof bits);
  EncoderLE<uint64_t>(bits, octets);
}

inline double DecoderDouble(const uint8_t* octets) {
  const uint64_t bits = DecoderLE<uint64_t>(octets);
  double valeur;
  std::memcpy(&valeur, &bits, sizeof valeur);
  return valeur;
}

// Exact: every double has one extended form (infinities and NaNs included).
void EncoderExtended(double valeur, uint8_t* octets);
// Rounds to the nearest double, ties to even; too large gives an infinity, too small a
// subnormal or zero. A NaN stays a NaN.
double DecoderExtended(const uint8_t* octets);

}  // namespace velcor::format_binaire
