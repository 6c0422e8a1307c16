/*
 * Orders two record fields read at raw addresses and tells which comes first. The integer and
 * float routines copy their values out with Lire; integers then go through Signe and floats
 * through ComparerDouble. Descending variants negate the ascending answer, and array variants stop
 * at the first unequal pair. No state is kept between calls.
 */
#include "foundation/Comparai.h"

#include "platform/core/Collation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

template <class T>
T Lire(const void* p) {
  // memcpy lets the field start at any address; dereferencing a cast T pointer would be undefined
  // when misaligned.
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
int32_t Signe(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int32_t ComparerDouble(double a, double b) {
  // The tolerance scales with the smaller magnitude, with 1e-12 as its floor. For 1000000 and
  // 1000000.0000005 it is 1e-6, so the gap of 5e-7 counts as equal.
  const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

}  // namespace

int32_t ComparerMemoire(const void* a, const void* b, int32_t longueur) {
  if (longueur <= 0) return 0;
  const int r = std::memcmp(a, b, static_cast<std::size_t>(longueur));
  // memcmp promises only a sign, so the result is reduced to -1, 0 or 1, which
  // ComparerMemoireInverse can negate without overflow.
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int32_t ComparerMemoireInverse(const void* a, const void* b, int32_t longueur) {
  return -ComparerMemoire(a, b, longueur);
}

int32_t ComparerChaineCourte(const void* a, const void* b, int32_t) {
  const auto* ca = static_cast<const char*>(a);
  const auto* cb = static_cast<const char*>(b);
  // The length byte is read as unsigned; where char is signed, a length over 127 would otherwise
  // become a huge size.
  return velcor::platform::ComparerTexteSansCasse(
      std::string_view(ca + 1, static_cast<unsigned char>(ca[0])),
      std::string_view(cb + 1, static_cast<unsigned char>(cb[0])));
}

int32_t ComparerOctet(const void* a, const void* b, int32_t) {
  return Signe(Lire<uint8_t>(a), Lire<uint8_t>(b));
}

int32_t ComparerOctetInverse(const void* a, const void* b, int32_t longueur) {
  return -ComparerOctet(a, b, longueur);
}

int32_t ComparerCardinal(const void* a, const void* b, int32_t) {
  return Signe(Lire<uint32_t>(a), Lire<uint32_t>(b));
}

int32_t ComparerCardinalInverse(const void* a, const void* b, int32_t longueur) {
  return -ComparerCardinal(a, b, longueur);
}

int32_t ComparerEntier(const void* a, const void* b, int32_t) {
  return Signe(Lire<int32_t>(a), Lire<int32_t>(b));
}

int32_t ComparerEntierLong(const void* a, const void* b, int32_t longueur) {
  return ComparerEntier(a, b, longueur);
}

int32_t ComparerMots(const void* a, const void* b, int32_t longueur) {
  const auto* pa = static_cast<const unsigned char*>(a);
  const auto* pb = static_cast<const unsigned char*>(b);
  // A tail shorter than four bytes is left out: length 10 compares the words at 0 and 4.
  for (int32_t i = 0; i + 4 <= longueur; i += 4) {
    const int32_t r = Signe(Lire<uint32_t>(pa + i), Lire<uint32_t>(pb + i));
    if (r != 0) return r;
  }
  return 0;
}

int32_t ComparerTableauReels(const void* a, const void* b, int32_t longueur) {
  const auto* pa = static_cast<const unsigned char*>(a);
  const auto* pb = static_cast<const unsigned char*>(b);
  for (int32_t i = 0; i + 8 <= longueur; i += 8) {
    const int32_t r = ComparerDouble(Lire<double>(pa + i), Lire<double>(pb + i));
    if (r != 0) return r;
  }
  return 0;
}

int32_t ComparerReel(const void* a, const void* b, int32_t longueur) {
  return ComparerTableauReels(a, b, longueur);
}

int32_t ComparerDomaines(const void* a, const void* b, int32_t) {
  const auto* pa = static_cast<const uint8_t*>(a);
  const auto* pb = static_cast<const uint8_t*>(b);
  // Weeks 1 to 52 only: bit 0 of byte 0 and the top three bits of byte 6 hold no week.
  static constexpr uint8_t kSemaines[7] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
  for (int octet = 0; octet < 7; ++octet) {
    // Week 3 only in A and week 5 only in B give 0x28 here; its lowest bit, 0x08, is set in A, so
    // the answer is -1.
    const uint8_t difference = static_cast<uint8_t>((pa[octet] ^ pb[octet]) & kSemaines[octet]);
    if (difference == 0) continue;
    const uint8_t bit = static_cast<uint8_t>(difference & -difference);  // lowest week that differs
    return (pa[octet] & bit) ? -1 : 1;
  }
  return 0;
}
