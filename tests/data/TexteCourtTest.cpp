// A short text copied from a stored record into a record in memory: its length byte (cut to the
// field's size), its characters, and zeros after them up to the field's end, whatever the source
// holds past its length and the field held before; the byte after the field is never written.

#include "data/tables/TexteCourt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct CasCopie {
  const char* Nom;
  std::vector<uint8_t> Source;   // the stored field: length byte, characters, what follows
  int32_t Maximum;
  bool SurPlace;                 // the source is the field itself
  std::vector<uint8_t> Attendu;  // the field's Maximum + 1 bytes after the copy
};

class TexteCourtCopier : public ::testing::TestWithParam<CasCopie> {};

TEST_P(TexteCourtCopier, LaisseLeChampQueLaisseLEcritureDuTexte) {
  const CasCopie& c = GetParam();
  constexpr uint8_t kAvant = 0xAA, kApres = 0x5C;
  // The field, then one byte past it; a field read in place starts as the source.
  std::vector<uint8_t> champ(static_cast<size_t>(c.Maximum) + 2, kAvant);
  champ.back() = kApres;
  std::vector<uint8_t> source = c.Source;
  if (c.SurPlace) {
    champ.assign(c.Source.begin(), c.Source.end());
    champ.resize(static_cast<size_t>(c.Maximum) + 1, kAvant);
    champ.push_back(kApres);
  }
  texte_court::Copier(champ.data(), c.SurPlace ? champ.data() : source.data(), c.Maximum);
  const std::vector<uint8_t> ecrit(champ.begin(), champ.end() - 1);
  EXPECT_EQ(ecrit, c.Attendu) << c.Nom;
  EXPECT_EQ(champ.back(), kApres) << c.Nom << ": the byte after the field";
  EXPECT_EQ(source, c.Source) << c.Nom << ": the source is only read";
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TexteCourtCopier,
    ::testing::Values(
        CasCopie{"vide", {0, 'x', 'y'}, 5, false, {0, 0, 0, 0, 0, 0}},
        CasCopie{"court, la suite de la source laissee", {3, 'a', 'b', 'c', 'X', 'Y'}, 5, false, {3, 'a', 'b', 'c', 0, 0}},
        CasCopie{"plein", {5, 'a', 'b', 'c', 'd', 'e'}, 5, false, {5, 'a', 'b', 'c', 'd', 'e'}},
        CasCopie{"longueur au-dela du champ", {9, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}, 5, false,
                 {5, 'a', 'b', 'c', 'd', 'e'}},
        CasCopie{"sur place", {2, 'a', 'b', 'Q', 'R'}, 4, true, {2, 'a', 'b', 0, 0}},
        CasCopie{"sur place, longueur au-dela", {7, 'a', 'b', 'c', 'd'}, 3, true, {3, 'a', 'b', 'c'}},
        // Fields of eight characters and more: the widest copied character by character, and past it.
        CasCopie{"huit, longueur au-dela", {11, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k'}, 8, false,
                 {8, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}},
        CasCopie{"long, la suite de la source laissee", {4, 'a', 'b', 'c', 'd', 'X', 'Y', 'Z', 'W', 'V', 'U', 'T', 'S'}, 12,
                 false, {4, 'a', 'b', 'c', 'd', 0, 0, 0, 0, 0, 0, 0, 0}},
        CasCopie{"long, sur place", {12, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm'}, 10, true,
                 {10, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'}},
        // In a field of more than eight: each length up to 16 read in its own pieces, and past them.
        CasCopie{"long, un", {1, 'a', 'X', 'Y', 'Z'}, 10, false, {1, 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        CasCopie{"long, deux", {2, 'a', 'b', 'X', 'Y'}, 10, false, {2, 'a', 'b', 0, 0, 0, 0, 0, 0, 0, 0}},
        CasCopie{"long, trois", {3, 'a', 'b', 'c', 'X'}, 10, false, {3, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0}},
        CasCopie{"long, vide", {0, 'X', 'Y'}, 10, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        CasCopie{"long, sept", {7, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'X'}, 10, false,
                 {7, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 0, 0, 0}},
        CasCopie{"long, neuf, la suite laissee", {9, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'X', 'Y'}, 12, false,
                 {9, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0, 0, 0}},
        CasCopie{"long, seize",
                 {16, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'X'}, 20, false,
                 {16, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 0, 0, 0, 0}},
        CasCopie{"long, dix-sept",
                 {17, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'X'}, 20, false,
                 {17, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 0, 0, 0}},
        CasCopie{"long, seize, longueur au-dela",
                 {30, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q'}, 16, false,
                 {16, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p'}},
        CasCopie{"long, trois, sur place", {3, 'a', 'b', 'c', 'X', 'Y'}, 10, true, {3, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0}},
        CasCopie{"long, cinq, sur place", {5, 'a', 'b', 'c', 'd', 'e', 'X'}, 10, true,
                 {5, 'a', 'b', 'c', 'd', 'e', 0, 0, 0, 0, 0}},
        CasCopie{"long, vingt, sur place",
                 {20, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'X'},
                 22, true,
                 {20, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 0, 0}}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
