/*
 * Compares pairs of keys laid out as records hold them and checks the sign each routine gives: raw
 * bytes, integers, reals, short strings and week sets. The routines take two addresses and a
 * length, so the integer test can keep them in a table as plain function values. Expected results
 * are exactly -1, 0 or 1, so a routine answering another negative or positive number fails here.
 * The local helpers build the operands byte by byte.
 */
#include "foundation/Comparai.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace {

// A short string: a length byte then the characters.
std::string Courte(const std::string& texte) { return std::string(1, static_cast<char>(texte.size())) + texte; }

// A 7-byte week set holding the given weeks (week n is bit n mod 8 of byte n div 8).
struct Semaines {
  // Must start at zero, because the constructor only ORs bits in.
  uint8_t octets[7] = {};
  Semaines(std::initializer_list<int> semaines) {
    // Week 9 sets bit 1 of byte 1, and week 52 bit 4 of byte 6. A number above 55 would write past
    // the seven bytes.
    for (int n : semaines) octets[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
  }
};

}  // namespace

TEST(Comparai, Memoire) {
  const uint8_t a[] = {1, 2, 3}, b[] = {1, 2, 4}, c[] = {1, 2, 0x80};
  EXPECT_EQ(ComparerMemoire(a, b, 3), -1);
  EXPECT_EQ(ComparerMemoire(b, a, 3), 1);
  EXPECT_EQ(ComparerMemoire(a, c, 3), -1);  // bytes are unsigned
  EXPECT_EQ(ComparerMemoire(a, a, 3), 0);
  EXPECT_EQ(ComparerMemoireInverse(a, b, 3), 1);
  EXPECT_EQ(ComparerMemoireInverse(b, a, 3), -1);
  // With length 0 the differing third byte is not looked at, in either direction.
  EXPECT_EQ(ComparerMemoire(a, b, 0), 0);
  EXPECT_EQ(ComparerMemoireInverse(a, b, 0), 0);
}

TEST(Comparai, EntiersSignesEtNonSignes) {
  // Operands are kept as uint32_t even for the signed routines: the same four bytes 0xFFFFFFFF
  // count as 4294967295 for one routine and -1 for another.
  struct Cas { ComparateurCle routine; uint32_t a, b; int32_t attendu; };
  const uint32_t max = std::numeric_limits<uint32_t>::max();
  const Cas cas[] = {
      {ComparerCardinal, max, 1, 1},          {ComparerCardinal, 1, max, -1},
      {ComparerCardinal, 7, 7, 0},            {ComparerCardinalInverse, max, 1, -1},
      {ComparerCardinalInverse, 1, 2, 1},     {ComparerCardinalInverse, 3, 3, 0},
      {ComparerEntier, max, 1, -1},           {ComparerEntier, 1, max, 1},  // -1 before 1
      {ComparerEntier, 0x80000000u, 0x7FFFFFFFu, -1},
      {ComparerEntierLong, max, 1, -1},       {ComparerEntierLong, 5, 5, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.routine(&c.a, &c.b, 4), c.attendu) << c.a << " " << c.b;
}

TEST(Comparai, Octets) {
  struct Cas { uint8_t a, b; int32_t attendu; };
  const Cas cas[] = {{1, 4, -1}, {4, 1, 1}, {0, 255, -1}, {9, 9, 0}};
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerOctet(&c.a, &c.b, 1), c.attendu);
    EXPECT_EQ(ComparerOctetInverse(&c.a, &c.b, 1), -c.attendu);
  }
}

TEST(Comparai, ValeursMalAligneesDansUnEnregistrement) {
  // Fields of records sit at any byte offset.
  uint8_t a[9] = {}, b[9] = {};
  const uint32_t va = 2, vb = 3;
  // The values go in by memcpy, since offset 1 gives no alignment guarantee for a direct store.
  // Nine bytes leave room for the 8-byte reals used below.
  std::memcpy(a + 1, &va, 4);
  std::memcpy(b + 1, &vb, 4);
  EXPECT_EQ(ComparerCardinal(a + 1, b + 1, 4), -1);
  const double da = 1.5, db = 1.25;
  std::memcpy(a + 1, &da, 8);
  std::memcpy(b + 1, &db, 8);
  EXPECT_EQ(ComparerReel(a + 1, b + 1, 8), 1);
}

TEST(Comparai, Mots) {
  const uint32_t a[] = {1, 0xFFFFFFFF, 3}, b[] = {1, 2, 0};
  EXPECT_EQ(ComparerMots(a, b, 12), 1);  // second word decides, unsigned
  EXPECT_EQ(ComparerMots(b, a, 12), -1);
  // The length is in bytes: 4 covers the first word alone, which is 1 on both sides.
  EXPECT_EQ(ComparerMots(a, b, 4), 0);
  EXPECT_EQ(ComparerMots(a, b, 0), 0);
}

TEST(Comparai, Reels) {
  struct Cas { double a, b; int32_t attendu; };
  // The tolerance grows with the values: near 0 a gap of 1e-11 separates them, while at 1e6 a gap
  // of 1e-7 still counts as equal and 1e-5 does not.
  const Cas cas[] = {
      {1.0, 1.0 + 1e-13, 0}, {0.0, 1e-13, 0},  {0.0, 1e-11, -1}, {1e6, 1e6 + 1e-7, 0},
      {1e6, 1e6 + 1e-5, -1}, {2.0, 1.0, 1},    {-1.0, 1.0, -1},  {-5.0, -5.0, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerReel(&c.a, &c.b, 8), c.attendu) << c.a << " " << c.b;
    EXPECT_EQ(ComparerTableauReels(&c.a, &c.b, 8), c.attendu);
  }
  // The first pair is equal within tolerance, so 2.0 against 3.0 decides; the last pair would give
  // the opposite sign if it were reached.
  const double a[] = {1.0, 2.0, 9.0}, b[] = {1.0 + 1e-14, 3.0, 0.0};
  EXPECT_EQ(ComparerTableauReels(a, b, 24), -1);
  EXPECT_EQ(ComparerTableauReels(a, b, 8), 0);
}

TEST(Comparai, ChaineCourteSansCasse) {
  struct Cas { std::string a, b; int32_t attendu; };
  // An accent breaks a tie between equal letters but does not outrank a letter: accented "Elodie"
  // follows "elodie" yet precedes "Fanny", although byte 0xC9 is above 'F'.
  const Cas cas[] = {
      {"Dupont", "DUPONT", 0}, {"Dupont", "Durand", -1}, {"Martin", "dupont", 1},
      {"", "a", -1},           {"\xC9lodie", "elodie", 1}, {"\xC9lodie", "Fanny", -1},
  };
  for (const Cas& c : cas) {
    const std::string a = Courte(c.a), b = Courte(c.b);
    EXPECT_EQ(ComparerChaineCourte(a.data(), b.data(), 31), c.attendu) << c.a << " / " << c.b;
  }
  // Only the length byte's characters count.
  const std::string a = Courte("abc") + "zzz", b = Courte("ABC") + "aaa";
  EXPECT_EQ(ComparerChaineCourte(a.data(), b.data(), 0), 0);
}

TEST(Comparai, Domaines) {
  struct Cas { Semaines a, b; int32_t attendu; };
  // The lowest week held by one set alone decides, and the set holding it comes first. So the
  // empty set sorts after {52}.
  const Cas cas[] = {
      {{3, 9}, {3, 5}, 1},  // week 5 is in B only and comes first
      {{3, 5}, {3, 9}, -1},
      {{}, {52}, 1},
      {{52}, {}, -1},
      {{1}, {2}, -1},
      {{7, 8}, {7, 8}, 0},
      {{}, {}, 0},
      {{1, 52}, {1, 51}, 1},
  };
  for (const Cas& c : cas) EXPECT_EQ(ComparerDomaines(c.a.octets, c.b.octets, 7), c.attendu);
  // Bits that hold no week do not make two sets different.
  Semaines a{4}, b{4};
  // Weeks run from 1 to 52, so bit 0 of the first byte and bits 5 to 7 of the last stand for no
  // week.
  a.octets[0] |= 1;
  b.octets[6] |= 0xE0;
  EXPECT_EQ(ComparerDomaines(a.octets, b.octets, 0), 0);
}
