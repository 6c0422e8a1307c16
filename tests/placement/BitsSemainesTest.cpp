// The week sets of the evaluation's hot loops as words: a set's seven bytes read into a word and
// written back from one, bit w of the word for bit w & 7 of byte w >> 3.

#include "foundation/BitsSemaines.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace velcor::test {
namespace {

// The set's bytes one by one, little-endian: what the word must hold.
uint64_t OctetParOctet(const TypeDomaineHebdomadaire& d) {
  uint64_t v = 0;
  for (int i = 0; i < kTailleDomaine; ++i) v |= uint64_t{d.Octets[i]} << (8 * i);
  return v;
}

TypeDomaineHebdomadaire Octets(std::initializer_list<uint8_t> octets) {
  TypeDomaineHebdomadaire d;
  int i = 0;
  for (uint8_t o : octets) d.Octets[i++] = o;
  return d;
}

}  // namespace

// Each byte alone (the fourth, read in both halves, among them), bit 0 and the bits past week 52
// (outside the weeks, kept by the raw word), every bit, and a set of distinct bytes.
TEST(BitsSemaines, WordsReadAndWrittenAsTheBytes) {
  const TypeDomaineHebdomadaire cas[] = {
      Octets({0x01}),
      Octets({0, 0x80}),
      Octets({0, 0, 0x40}),
      Octets({0, 0, 0, 0xA5}),
      Octets({0, 0, 0, 0, 0x01}),
      Octets({0, 0, 0, 0, 0, 0x80}),
      Octets({0, 0, 0, 0, 0, 0, 0xE0}),
      Octets({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
      Octets({0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE}),
      kDomaineComplet,
      kDomaineVide,
  };
  for (const TypeDomaineHebdomadaire& d : cas) {
    const uint64_t attendu = OctetParOctet(d);
    SCOPED_TRACE(testing::Message() << std::hex << attendu);
    EXPECT_EQ(bits_semaines::Brut(d), attendu);
    EXPECT_EQ(bits_semaines::Mot(d), attendu & kMasqueSemainesDomaine);
    EXPECT_EQ(bits_semaines::Nombre(attendu), std::popcount(attendu));
    // Written back from the word, with bits past the seventh byte that the set cannot hold.
    TypeDomaineHebdomadaire e = Octets({0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A});
    bits_semaines::EcrireBrut(e, attendu | 0xAB00000000000000ull);
    EXPECT_EQ(e, d);
    EXPECT_EQ(bits_semaines::Domaine(attendu), d);
    // Weeks added to a set keep its bits outside the weeks.
    TypeDomaineHebdomadaire f = Octets({0x01, 0, 0, 0x10, 0, 0, 0xE0});
    const uint64_t avant = OctetParOctet(f);
    bits_semaines::Inclure(f, attendu);
    EXPECT_EQ(OctetParOctet(f), avant | attendu);
  }
}

}  // namespace velcor::test
