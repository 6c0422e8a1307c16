/*
 * Converts a long double to ten bytes and back by arithmetic on its value, so the result does not
 * depend on how the machine stores the type. Both directions share one bias and one special
 * exponent, which must stay the same for a number to survive the round trip.
 */
#include "reports/engine/FormatTLV.h"

#include <cmath>
#include <limits>

namespace format_tlv {

namespace {
constexpr int kBiais = 16383;
constexpr int kExposantSpecial = 0x7FFF;
constexpr uint64_t kBitEntier = uint64_t{1} << 63;
}  // namespace

void EtenduVersOctets(long double x, uint8_t octets[kTailleExtended]) {
  uint64_t mantisse = 0;
  int exposant = 0;
  if (std::isnan(x)) {
    exposant = kExposantSpecial;
    // The second bit keeps the fraction non-zero, which the reader takes as not-a-number rather
    // than infinity.
    mantisse = kBitEntier | kBitEntier >> 1;
  } else if (std::isinf(x)) {
    exposant = kExposantSpecial;
    mantisse = kBitEntier;
  } else if (x != 0) {
    int e = 0;
    const long double m = std::frexp(std::fabs(x), &e);  // |x| = m x 2^e, m in [0.5, 1)
    // For 1.0, frexp gives m = 0.5 and e = 1, so the field is 16383 and the mantissa 2^63.
    exposant = e - 1 + kBiais;
    if (exposant >= kExposantSpecial) {
      exposant = kExposantSpecial;
      mantisse = kBitEntier;
    } else if (exposant <= 0) {  // below the normal range: no integer bit, exponent field 0
      exposant = 0;
      mantisse = static_cast<uint64_t>(std::ldexp(std::fabs(x), kBiais - 1 + 63));
    } else {
      mantisse = static_cast<uint64_t>(std::ldexp(m, 64));
    }
  }
  EcrireEntier64(octets, mantisse);
  const unsigned signeExposant = (std::signbit(x) ? 0x8000u : 0u) | static_cast<unsigned>(exposant);
  octets[8] = static_cast<uint8_t>(signeExposant);
  octets[9] = static_cast<uint8_t>(signeExposant >> 8);
}

long double OctetsVersEtendu(const uint8_t octets[kTailleExtended]) {
  const uint64_t mantisse = LireEntier64(octets);
  const unsigned signeExposant = unsigned{octets[8]} | unsigned{octets[9]} << 8;
  const int exposant = static_cast<int>(signeExposant & 0x7FFF);
  long double v;
  // The shift drops the integer bit, leaving the fraction alone to tell infinity from
  // not-a-number. Below, field 0 is scaled like field 1, matching the writer.
  if (exposant == kExposantSpecial)
    v = (mantisse << 1) == 0 ? std::numeric_limits<long double>::infinity()
                             : std::numeric_limits<long double>::quiet_NaN();
  else
    v = std::ldexp(static_cast<long double>(mantisse), (exposant == 0 ? 1 : exposant) - kBiais - 63);
  return (signeExposant & 0x8000) ? -v : v;
}

}  // namespace format_tlv
