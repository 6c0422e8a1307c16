/*
 * Checks the rounded multiply-then-divide on a table of cases, and the screen metrics and tick
 * counter by bounds only.
 */
#include "platform/ui/Systeme.h"

#include <gtest/gtest.h>

using namespace velcor::platform;

TEST(Systeme, MulDivRoundsToNearestOnA64BitProduct) {
  struct Cas { int a, b, c, attendu; };
  // Halves round away from zero: 5 * 1 / 2 gives 3 and -5 * 1 / 2 gives -3. A zero divisor gives
  // -1, as does 2000000000 * 3 / 2, whose result does not fit an int.
  const Cas cas[] = {
      {100, 5, 10, 50},   {10, 1, 4, 3},     {10, 1, 3, 3},   {-10, 1, 4, -3}, {5, 1, 2, 3},
      {-5, 1, 2, -3},     {7, 1, -2, -4},    {1, 1, 0, -1},   {2000000000, 3, 2, -1},
      {2000000000, 2000000000, 2000000000, 2000000000},  // the product overflows 32 bits but not 64
  };
  for (const Cas& k : cas) EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.attendu) << k.a << "*" << k.b << "/" << k.c;
}

TEST(Systeme, ScreenMetricsComeFromTheTestScreenAndTicksNeverGoBack) {
  EXPECT_GT(MetriqueSysteme(Metrique::LargeurEcran), 0);
  EXPECT_GT(MetriqueSysteme(Metrique::LargeurDefilementV), 0);
  const std::uint64_t avant = CompteurTicks();
  EXPECT_GE(CompteurTicks(), avant);
}
