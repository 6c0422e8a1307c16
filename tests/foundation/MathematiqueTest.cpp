/*
 * Checks arithmetic that stops at an infinity instead of overflowing, and the counting of set
 * bits. The sums change their first argument in place and answer a flag about the low end, so each
 * case checks both the new value and the answer.
 */
#include "foundation/Mathematique.h"

#include <gtest/gtest.h>

namespace {
constexpr int32_t kMax = TMethodesMathematique::kPlusInfini;
constexpr int32_t kMin = TMethodesMathematique::kMoinsInfini;
}  // namespace

// A finite sum that reaches the low infinity stops one above it, at -2147483646, and answers true.
// -2147483000 - 646 gives the same value as a plain sum, so only the answer tells the two apart.
TEST(Mathematique, SaturatingSums) {
  struct Cas { int32_t x, a, attendu; bool reponse; };
  const Cas cas[] = {
      {kMax - 1, 5, kMax, false},                 // passes +inf
      {kMax - 5, 5, kMax, false},
      {-2147483640, -100, -2147483646, true},    // reaches -inf: one above it, flagged
      {-2147483000, -647, -2147483646, true},    // exactly -MaxInt
      {-2147483000, -646, -2147483646, false},   // one above: a plain sum
      {kMax, kMin, kMax, false},                 // an infinite x stays
      {kMin, 5, kMin, true},
      {3, kMin, kMin, true},                     // an infinite a replaces a finite x
      {3, kMax, kMax, false},
      {5, -10, -5, false},
      {-5, 3, -2, false},
      {INT32_MIN, -1, -2147483646, true},
  };
  for (const Cas& c : cas) {
    int32_t x = c.x;
    EXPECT_EQ(TMethodesMathematique::AjouterSature(x, c.a), c.reponse) << c.x << " + " << c.a;
    EXPECT_EQ(x, c.attendu) << c.x << " + " << c.a;
  }
}

// The bounds are 32767 and -32767: -32760 - 100 = -32860 falls below, so x becomes -32766.
TEST(Mathematique, SaturatingSums16) {
  struct Cas { int16_t x, a, attendu; bool reponse; };
  const Cas cas[] = {
      {32766, 5, 32767, false},
      {-32760, -100, -32766, true},
      {32767, -32767, -32767, true},   // unlike 32 bits, an infinite a wins over an infinite x
      {-32767, 32767, 32767, false},
      {-32767, 5, -32767, true},
      {100, -50, 50, false},
  };
  for (const Cas& c : cas) {
    int16_t x = c.x;
    EXPECT_EQ(TMethodesMathematique::AjouterSature16(x, c.a), c.reponse) << c.x << " + " << c.a;
    EXPECT_EQ(x, c.attendu) << c.x << " + " << c.a;
  }
}

// 46340 squared is 2147395600 and still fits; 46341 squared is 2147488281, past the 32-bit
// maximum.
TEST(Mathematique, SaturatingProducts) {
  struct Cas { int32_t a, b, attendu; };
  const Cas cas[] = {{70000, -70000, kMin}, {0, kMax, 0},         {3, 4, 12},
                     {-3, 4, -12},          {46340, 46340, 2147395600},
                     {46341, 46341, kMax},  {-46341, -46341, kMax}, {-46341, 46341, kMin},
                     {INT32_MIN, 1, kMin},  {2, 0, 0},             {-70000, 0, 0}};
  for (const Cas& c : cas) EXPECT_EQ(TMethodesMathematique::MultiplierSature(c.a, c.b), c.attendu) << c.a << " x " << c.b;
}

TEST(Mathematique, BitCounts) {
  const uint8_t octets[] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
  // 7 bits in 0xFE, 8 in each of five 0xFF and 5 in 0x1F: 7 + 40 + 5 = 52.
  EXPECT_EQ(TMethodesMathematique::NombreBits(octets, 7), 52);
  EXPECT_EQ(TMethodesMathematique::NombreBits(octets, 1), 7);
  EXPECT_EQ(TMethodesMathematique::NombreBitsOctet(0), 0);
  EXPECT_EQ(TMethodesMathematique::NombreBitsOctet(0xA5), 4);
  EXPECT_DOUBLE_EQ(TMethodesMathematique::MultiplierReel(1.5, -3), -4.5);
}
