/*
 * Checks the three-way comparison of durations held as doubles, then the operations on one stored
 * value.
 */
#include "foundation/Duree.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Duree, ComparisonWithinRelativeTolerance) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Cas { double a, b; int attendu; };
  // The tolerance scales with the operands: 1e6 and 1e6 + 1e-7 differ by 1e-13 in proportion and
  // are equal. Near zero an absolute bound is needed, or 0.0 and 1e-13 would differ. Equal
  // infinities cannot be tested by subtraction, which gives NaN.
  const Cas cas[] = {{1.0, 1.0 + 1e-13, 0}, {1.0, 1.0 + 1e-11, -1}, {1.0 + 1e-11, 1.0, 1},
                     {0.0, 1e-13, 0},       {0.0, 2e-12, -1},       {1e6, 1e6 + 1e-7, 0},
                     {1e6, 1e6 + 1e-5, -1}, {inf, inf, 0},          {-inf, inf, -1},
                     {-inf, -inf, 0},       {inf, 1e300, 1},        {2.0, -2.0, 1}};
  for (const Cas& c : cas) EXPECT_EQ(TypeDureeStockee::Comparer(c.a, c.b), c.attendu) << c.a << " ? " << c.b;
}

TEST(Duree, ValueOperations) {
  TypeDureeStockee d;
  EXPECT_EQ(d.Valeur(), 0.0);
  d.Initialiser(0.25);
  EXPECT_TRUE(d.EgaleA(0.25 + 1e-14));
  EXPECT_TRUE(d.SuperieureA(0.2));
  EXPECT_FALSE(d.SuperieureA(0.25));
  EXPECT_EQ(d.Multiplier(4), 1.0);
  TypeDureeStockee copie;
  copie.Copier(d);
  // Still 0.25, so Multiplier returned the product and left d alone.
  EXPECT_EQ(copie.Valeur(), 0.25);
  EXPECT_FALSE(d.EstInfinie());
  d.Initialiser(-std::numeric_limits<double>::infinity());
  EXPECT_TRUE(d.EstInfinie());
  d.Initialiser(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(d.EstNaN());
  static_assert(sizeof(TypeDureeStockee) == 8);
}
