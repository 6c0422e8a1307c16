#include "foundation/FormatBinaire.h"

#include <bit>

namespace velcor::format_binaire {

namespace {
constexpr int kBiaisDouble = 1023;
constexpr int kBiaisExtended = 16383;
constexpr uint64_t kFractionDouble = (uint64_t{1} << 52) - 1;
constexpr uint64_t kBitEntier = uint64_t{1} << 63;

void Ecrire(uint8_t* octets, bool signe, int exposant, uint64_t significande) {
  EncoderLE<uint64_t>(significande, octets);
  EncoderLE<uint16_t>(static_cast<uint16_t>((signe ? 0x8000 : 0) | (exposant & 0x7FFF)), octets + 8);
}

double DepuisBits(uint64_t bits) {
  double valeur;
  std::memcpy(&valeur, &bits, sizeof valeur);
  return valeur;
}
}  // namespace

void EncoderExtended(double valeur, uint8_t* octets) {
  uint64_t bits;
  std::memcpy(&bits, &valeur, sizeof bits);
  const bool signe = (bits >> 63) != 0;
  const int exposant = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & kFractionDouble;
  if (exposant == 0x7FF) {  // infinity or NaN: the payload keeps its place
    Ecrire(octets, signe, 0x7FFF, kBitEntier | (fraction << 11));
  } else if (exposant == 0) {
    if (fraction == 0) {
      Ecrire(octets, signe, 0, 0);
    } else {  // subnormal double: normal in the wider exponent range
      const int decalage = std::countl_zero(fraction);
      Ecrire(octets, signe, kBiaisExtended - 1074 + 63 - decalage, fraction << decalage);
    }
  } else {
    Ecrire(octets, signe, exposant - kBiaisDouble + kBiaisExtended, kBitEntier | (fraction << 11));
  }
}

double DecoderExtended(const uint8_t* octets) {
  const uint64_t significande = DecoderLE<uint64_t>(octets);
  const uint16_t haut = DecoderLE<uint16_t>(octets + 8);
  const uint64_t signe = static_cast<uint64_t>(haut >> 15) << 63;
  const int exposant = haut & 0x7FFF;
  if (exposant == 0x7FFF) {
    if ((significande << 1) == 0) return DepuisBits(signe | (uint64_t{0x7FF} << 52));
    uint64_t fraction = (significande >> 11) & kFractionDouble;
    if (fraction == 0) fraction = uint64_t{1} << 51;
    return DepuisBits(signe | (uint64_t{0x7FF} << 52) | fraction);
  }
  if (significande == 0) return DepuisBits(signe);

  // value = m × 2^(e − 63) with m's top bit set; an unnormal or denormal significand is
  // normalised first.
  const int decalage = std::countl_zero(significande);
  const uint64_t m = significande << decalage;
  const int e = (exposant == 0 ? 1 : exposant) - kBiaisExtended - decalage;
  if (e > kBiaisDouble) return DepuisBits(signe | (uint64_t{0x7FF} << 52));

  // Bits of m dropped to fit the double: 11 for a normal result, more below 2^-1022.
  const int perte = e >= 1 - kBiaisDouble ? 11 : 11 + (1 - kBiaisDouble - e);
  uint64_t garde;
  bool arrondirHaut;
  if (perte >= 65) {
    garde = 0;
    arrondirHaut = false;  // below half of the smallest subnormal
  } else if (perte == 64) {
    garde = 0;
    arrondirHaut = m > kBitEntier;  // exactly half rounds to even (zero)
  } else {
    garde = m >> perte;
    const uint64_t reste = m & ((uint64_t{1} << perte) - 1);
    const uint64_t moitie = uint64_t{1} << (perte - 1);
    arrondirHaut = reste > moitie || (reste == moitie && (garde & 1) != 0);
  }
  if (arrondirHaut) ++garde;

  if (e >= 1 - kBiaisDouble) {
    int exposantDouble = e + kBiaisDouble;
    if (garde == (uint64_t{1} << 53)) {  // rounding carried into a new bit
      garde >>= 1;
      ++exposantDouble;
    }
    if (exposantDouble >= 0x7FF) return DepuisBits(signe | (uint64_t{0x7FF} << 52));
    return DepuisBits(signe | (uint64_t(exposantDouble) << 52) | (garde & kFractionDouble));
  }
  // Subnormal (a carry into bit 52 gives the smallest normal, which the bits encode alike).
  return DepuisBits(signe | garde);
}

}  // namespace velcor::format_binaire
