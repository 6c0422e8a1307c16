#pragma once
// TMethodesMathematique: saturating integer arithmetic for placement costs, where MaxInt
// stands for +∞ and −MaxInt for −∞ (32767 and −32767 on 16 bits), and bit counts of the
// bytes of week sets. The saturating routines never overflow; they answer true when the
// result lies on the negative infinite side.

#include <cstdint>

class TMethodesMathematique {
 public:
  TMethodesMathematique() = delete;

  static constexpr int32_t kPlusInfini = 2147483647;
  static constexpr int32_t kMoinsInfini = -2147483647;
  static constexpr int16_t kPlusInfini16 = 32767;
  static constexpr int16_t kMoinsInfini16 = -32767;

  // x := x + a. An infinite x stays; an infinite a replaces a finite x; a sum that passes
  // +∞ becomes +∞; one that reaches −∞ becomes −MaxInt + 1 and answers true.
  static bool AjouterSature(int32_t& x, int32_t a);
  // The same on 16 bits, except that an infinite a replaces x even when x is infinite.
  static bool AjouterSature16(int16_t& x, int16_t a);
  // a × b, or ±∞ when the product would not fit (sign of the product, zero counting positive).
  static int32_t MultiplierSature(int32_t a, int32_t b);

  static int NombreBitsOctet(uint8_t octet);
  // Sum of the bits set in n bytes.
  static int NombreBits(const void* octets, int n);

  static double MultiplierReel(double x, int32_t n);
};
