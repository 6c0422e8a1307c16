#include "foundation/Mathematique.h"

#include <bit>
#include <cstdlib>

bool TMethodesMathematique::AjouterSature(int32_t& x, int32_t a) {
  if (x == kPlusInfini || x == kMoinsInfini) return x == kMoinsInfini;
  if (a == kPlusInfini || a == kMoinsInfini) {
    x = a;
    return a == kMoinsInfini;
  }
  const int64_t somme = static_cast<int64_t>(x) + a;
  if (x >= 0) {
    x = somme >= kPlusInfini ? kPlusInfini : static_cast<int32_t>(somme);
    return false;
  }
  if (a < 0 && somme <= kMoinsInfini) {
    x = kMoinsInfini + 1;
    return true;
  }
  x = static_cast<int32_t>(somme);
  return false;
}

bool TMethodesMathematique::AjouterSature16(int16_t& x, int16_t a) {
  if (a == kPlusInfini16 || a == kMoinsInfini16) {
    x = a;
    return a == kMoinsInfini16;
  }
  if (x == kPlusInfini16 || x == kMoinsInfini16) return x == kMoinsInfini16;
  const int32_t somme = x + a;
  if (x >= 0) {
    x = static_cast<int16_t>(somme >= kPlusInfini16 ? kPlusInfini16 : somme);
    return false;
  }
  if (a < 0 && somme <= kMoinsInfini16) {
    x = kMoinsInfini16 + 1;
    return true;
  }
  x = static_cast<int16_t>(somme);
  return false;
}

int32_t TMethodesMathematique::MultiplierSature(int32_t a, int32_t b) {
  if (a == 0) return 0;
  const int64_t absA = std::llabs(a);
  const int64_t absB = std::llabs(b);
  if (absB < kPlusInfini / absA) return a * b;
  return (a >= 0) == (b >= 0) ? kPlusInfini : kMoinsInfini;
}

int TMethodesMathematique::NombreBitsOctet(uint8_t octet) { return std::popcount(octet); }

int TMethodesMathematique::NombreBits(const void* octets, int n) {
  const auto* p = static_cast<const uint8_t*>(octets);
  int total = 0;
  for (int i = 0; i < n; ++i) total += std::popcount(p[i]);
  return total;
}

double TMethodesMathematique::MultiplierReel(double x, int32_t n) { return x * n; }
