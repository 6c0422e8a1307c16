/*
 * Tests a resizable bit array and the static helpers that work on raw 32-bit words. Hand-worked
 * cases come first, many of them placed at the boundary between two words, then a long random run
 * compares the array with a plain vector after mixed changes. Positions count from 0 but ranks of
 * set bits count from 1. A search that fails returns -1 or the size of the array, depending on the
 * method, so callers must know which one they get.
 */
#include "kernel/ArrayOfBit.h"
#include "kernel/BitSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// As a bound of CompterUns this stands for an open end: the first position on the left, the last
// on the right.
constexpr int32_t MinInt = TArrayOfBit::MinInt;

TArrayOfBit AvecUns(int32_t taille, std::initializer_list<int32_t> uns) {
  TArrayOfBit b(taille);
  for (int32_t p : uns) b.MettreUn(p);
  return b;
}

// Reads bit by bit through EstUn, so the expected lists do not depend on the searches under test.
std::vector<int32_t> Uns(const TArrayOfBit& b) {
  std::vector<int32_t> r;
  for (int32_t p = 0; p < b.Taille(); ++p)
    if (b.EstUn(p)) r.push_back(p);
  return r;
}

TEST(ArrayOfBit, EmptyArrayOfFortyBits) {
  TArrayOfBit b(40);
  // 40 bits take two 32-bit words, leaving 24 bits of the second outside the array.
  EXPECT_EQ(b.NombreMots(), 2);
  EXPECT_EQ(b.PremierZero(), 0);
  EXPECT_EQ(b.DernierUn(), -1);
  // A rank beyond the number of set bits gives the size; rank 0 gives -1.
  EXPECT_EQ(b.PositionDuNieme(1), 40);
  EXPECT_EQ(b.PositionDuNieme(0), -1);
  EXPECT_EQ(b.CompterUns(MinInt, MinInt), 0);
  TArrayOfBit vide;
  EXPECT_EQ(vide.CompterUns(MinInt, MinInt), 0);
  EXPECT_EQ(vide.PremierZero(), 0);
  vide.RetirerBit(0);  // no words: nothing happens
  vide.InsererBit(0);
}

TEST(ArrayOfBit, FullArraySkipsWholeWords) {
  TArrayOfBit b(40);
  for (int32_t p = 0; p < 40; ++p) b.MettreUn(p);
  EXPECT_EQ(b.PremierZero(), 40);
  EXPECT_EQ(b.DernierUn(), 39);
  EXPECT_EQ(b.PositionDuNieme(33), 32);
  EXPECT_EQ(b.PositionDuNieme(40), 39);
  EXPECT_EQ(b.PositionDuNieme(41), 40);
  EXPECT_EQ(b.CompterUns(0, 5), 6);
  // Both bounds are included: 3 to 35 is 33 positions, across two words.
  EXPECT_EQ(b.CompterUns(3, 35), 33);
  EXPECT_EQ(b.CompterUns(MinInt, MinInt), 40);
  // With no clear bit left this returns -1, whereas PremierZero returns the size.
  EXPECT_EQ(b.NiemeZeroApres(1, -1), -1);
}

TEST(ArrayOfBit, RemoveAndInsertShiftAcrossWords) {
  TArrayOfBit b = AvecUns(8, {0, 1, 5});
  // Bit 5 slides down to 4 and the size stays 8, a clear bit entering at the end. Inserting at 1
  // moves it back to 5 but brings in a clear bit, so the removed one is not restored.
  b.RetirerBit(1);
  EXPECT_EQ(Uns(b), (std::vector<int32_t>{0, 4}));
  b.InsererBit(1);
  EXPECT_EQ(Uns(b), (std::vector<int32_t>{0, 5}));

  // Carries between words, both ways; the last position drops out on insertion.
  TArrayOfBit c = AvecUns(70, {3, 31, 32, 63, 64, 69});
  c.RetirerBit(3);
  EXPECT_EQ(Uns(c), (std::vector<int32_t>{30, 31, 62, 63, 68}));
  c.InsererBit(0);
  EXPECT_EQ(Uns(c), (std::vector<int32_t>{31, 32, 63, 64, 69}));
  // The bit at 69 would move to 70, outside the array, and is lost.
  c.InsererBit(31);
  EXPECT_EQ(Uns(c), (std::vector<int32_t>{32, 33, 64, 65}));
  c.RetirerBit(31);
  EXPECT_EQ(Uns(c), (std::vector<int32_t>{31, 32, 63, 64}));
  c.RetirerBit(69);
  EXPECT_EQ(Uns(c), (std::vector<int32_t>{31, 32, 63, 64}));
}

TEST(ArrayOfBit, ClearBitsAfterAPosition) {
  TArrayOfBit b(8);
  EXPECT_EQ(b.NiemeZeroApres(1, 7), -1);
  EXPECT_EQ(b.NiemeZeroApres(1, -1), 0);
  // The search starts strictly after the position: after 2 come 3, 4 and 5, so the third is 5.
  // Only 3 to 7 remain, so a sixth does not exist.
  EXPECT_EQ(b.NiemeZeroApres(3, 2), 5);
  EXPECT_EQ(b.NiemeZeroApres(0, 2), -1);
  EXPECT_EQ(b.NiemeZeroApres(6, 2), -1);
  TArrayOfBit c = AvecUns(70, {});
  for (int32_t p = 0; p < 64; ++p) c.MettreUn(p);
  // Positions 64 to 69 are the only clear ones: the first is 64, the sixth 69, and a seventh gives
  // -1.
  EXPECT_EQ(c.NiemeZeroApres(1, 10), 64);
  EXPECT_EQ(c.NiemeZeroApres(6, 10), 69);
  EXPECT_EQ(c.NiemeZeroApres(7, 10), -1);
}

TEST(ArrayOfBit, ShrinkingClearsTheDroppedBits) {
  TArrayOfBit b(40);
  for (int32_t p = 32; p < 40; ++p) b.MettreUn(p);
  b.SetTaille(33);
  EXPECT_EQ(b.DernierUn(), 32);
  // Growing again shows whether bits 33 to 39 were really cleared or merely hidden by the smaller
  // size.
  b.SetTaille(40);
  EXPECT_EQ(Uns(b), (std::vector<int32_t>{32}));
  b.SetTaille(32);
  b.SetTaille(40);
  EXPECT_EQ(b.DernierUn(), -1);
}

TEST(ArrayOfBit, RankLookupsFollowChanges) {
  // The rank index built by a look-up must not outlive a change of the bits.
  TArrayOfBit b(100);
  // The nth set bit is at 3 × (n - 1), so the tenth is at 27; once bit 0 is cleared, each rank
  // moves on by one and the tenth is at 30.
  for (int32_t p = 0; p < 100; p += 3) b.MettreUn(p);
  EXPECT_EQ(b.PositionDuNieme(10), 27);
  b.MettreZero(0);
  EXPECT_EQ(b.PositionDuNieme(10), 30);
  b.RetirerBit(1);
  EXPECT_EQ(b.PositionDuNieme(1), 2);
  b.InsererBit(0);
  EXPECT_EQ(b.PositionDuNieme(1), 3);
  // The first set bit was at 3, so none is left and the look-up returns the new size.
  b.SetTaille(3);
  EXPECT_EQ(b.PositionDuNieme(2), 3);
}

TEST(ArrayOfBit, EveryOperationAgainstAModel) {
  // Single-bit changes keep the rank index up to date while shifts and resizes drop it: random
  // steps over sizes of up to some 160 words, each look-up checked against a plain vector.
  std::mt19937 alea(20);
  TArrayOfBit b;
  std::vector<bool> m;
  // A fixed seed and a plain remainder repeat the same steps on each run; the standard
  // distributions may differ between libraries.
  auto hasard = [&](int64_t n) { return static_cast<int32_t>(alea() % static_cast<uint32_t>(n)); };
  for (int etape = 0; etape < 40000; ++etape) {
    const int32_t taille = static_cast<int32_t>(m.size());
    // Of 100 draws, 2 resize, 38 set, 22 clear, 2 remove, 2 insert and 34 look up.
    const int32_t choix = hasard(100);
    if (choix < 2) {
      const int32_t n = hasard(5200);
      b.SetTaille(n);
      m.resize(static_cast<size_t>(n), false);
    } else if (taille == 0) {
      // hasard(0) would take a remainder by zero, so an empty array waits for the next resize.
      continue;
    } else if (choix < 40) {
      const int32_t p = hasard(taille);
      b.MettreUn(p);
      m[static_cast<size_t>(p)] = true;
    } else if (choix < 62) {
      const int32_t p = hasard(taille);
      b.MettreZero(p);
      m[static_cast<size_t>(p)] = false;
    } else if (choix < 64) {
      const int32_t p = hasard(taille);
      b.RetirerBit(p);
      m.erase(m.begin() + p);
      // Refilling the end keeps the model at the same size, as RetirerBit does.
      m.push_back(false);
    } else if (choix < 66) {
      const int32_t p = hasard(taille);
      b.InsererBit(p);
      m.insert(m.begin() + p, false);
      m.pop_back();
    } else {
      std::vector<int32_t> uns;
      for (int32_t p = 0; p < taille; ++p)
        if (m[static_cast<size_t>(p)]) uns.push_back(p);
      const int32_t compte = static_cast<int32_t>(uns.size());
      // Ranks run from -1 to compte + 1, one step past the valid ones on the high side.
      const int32_t k = hasard(compte + 3) - 1;
      ASSERT_EQ(b.PositionDuNieme(k), k <= 0 ? -1 : (k <= compte ? uns[static_cast<size_t>(k - 1)] : taille))
          << etape;
      const int32_t de = hasard(10) == 0 ? MinInt : hasard(taille + 2) - 1;
      const int32_t a = hasard(10) == 0 ? MinInt : hasard(taille + 2) - 1;
      // Bounds drawn outside the array are clipped here. An upper bound of -1 is left alone and
      // must give a count of 0.
      const int32_t d = de == MinInt || de < 0 ? 0 : de, f = a == MinInt || a >= taille ? taille - 1 : a;
      const auto attendu = std::count_if(uns.begin(), uns.end(), [&](int32_t p) { return p >= d && p <= f; });
      ASSERT_EQ(b.CompterUns(de, a), attendu) << etape << ' ' << de << ' ' << a;
      int32_t zero = 0;
      while (zero < taille && m[static_cast<size_t>(zero)]) ++zero;
      ASSERT_EQ(b.PremierZero(), zero) << etape;
      ASSERT_EQ(b.DernierUn(), uns.empty() ? -1 : uns.back()) << etape;
    }
  }
}

TEST(BitSet, TextOfA32BitSet) {
  // Two neighbouring bits are already written as a range, so bits 0, 1 and 31 give "[0..1,31]".
  const struct {
    uint32_t valeur;
    const char* texte;
  } cas[] = {{0, "[]"},           {1, "[0]"},         {0x6, "[1..2]"},       {0xFFFFFFFFu, "[0..31]"},
             {0xF, "[0..3]"},     {0x5, "[0,2]"},     {0x80000003u, "[0..1,31]"}, {0x80000000u, "[31]"}};
  for (const auto& c : cas) EXPECT_EQ(TMethodesBitSet::EnTexte(c.valeur), c.texte) << c.valeur;
}

TEST(BitSet, WordOperations) {
  uint32_t a[3] = {}, b[3] = {};
  EXPECT_TRUE(TMethodesBitSet::EstVide(a, 96));
  TMethodesBitSet::Inclure(65, a);
  TMethodesBitSet::Inclure(3, b);
  TMethodesBitSet::Inclure(65, b);
  EXPECT_TRUE(TMethodesBitSet::Contient(65, a));
  // Bit 65 is bit 1 of the third word. The last argument counts bits, so 66 is the smallest size
  // that reaches it.
  EXPECT_FALSE(TMethodesBitSet::EstVide(a, 66));
  EXPECT_TRUE(TMethodesBitSet::EstVide(a, 64));  // only the first two words are looked at
  // The result goes into the first operand, which the helpers must allow.
  TMethodesBitSet::Union(a, b, a, 96);
  EXPECT_EQ(a[0], 0x8u);
  TMethodesBitSet::Exclure(3, b);
  TMethodesBitSet::Intersection(a, b, a, 96);
  EXPECT_EQ(a[0], 0u);
  EXPECT_EQ(a[2], 0x2u);
}

}  // namespace
