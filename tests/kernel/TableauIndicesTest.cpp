/*
 * Exercises a paged array of unsigned 32-bit values read by positions that start at 1: sorted and
 * positional insertion, growth and shrinkage, set operations and text traces. Valeurs copies an
 * array into a vector so that its whole content is compared at once, and Trie builds sorted
 * operands through AjouterTrie. The arrays are local to each test and mostly use pages of 4, so a
 * handful of values already crosses a page boundary.
 */
#include "kernel/TableauIndices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<uint32_t> Valeurs(const TTableauIndices& t) {
  std::vector<uint32_t> r;
  for (int32_t p = 1; p <= t.NombreElements(); ++p) r.push_back(t.Element(p));
  return r;
}

// The result of AjouterTrie is ignored, so a value repeated in the list is dropped silently.
std::unique_ptr<TTableauIndices> Trie(std::initializer_list<uint32_t> valeurs, int32_t page = 4) {
  auto t = std::make_unique<TTableauIndices>(page);
  for (uint32_t v : valeurs) t->AjouterTrie(v);
  return t;
}

TEST(TableauIndices, SortedInsertRefusesPresentValuesAndComparesUnsigned) {
  TTableauIndices t(4);
  EXPECT_TRUE(t.AjouterTrie(5));
  EXPECT_TRUE(t.AjouterTrie(1));
  EXPECT_TRUE(t.AjouterTrie(3));
  EXPECT_FALSE(t.AjouterTrie(3));
  EXPECT_EQ(Valeurs(t), (std::vector<uint32_t>{1, 3, 5}));
  // Compared as signed numbers, the two values with the top bit set would be negative and come
  // before 1.
  TTableauIndices u(4);
  u.AjouterTrie(0xFFFFFFFFu);
  u.AjouterTrie(1);
  u.AjouterTrie(0x80000000u);
  EXPECT_EQ(Valeurs(u), (std::vector<uint32_t>{1, 0x80000000u, 0xFFFFFFFFu}));
  EXPECT_TRUE(u.Retirer(0x80000000u));
  EXPECT_FALSE(u.Retirer(7));
  EXPECT_EQ(Valeurs(u), (std::vector<uint32_t>{1, 0xFFFFFFFFu}));
}

TEST(TableauIndices, GrowsAndShrinksByWholePages) {
  TTableauIndices t(4);
  EXPECT_EQ(t.NombreMaxElements(), 0);
  for (uint32_t v = 1; v <= 5; ++v) t.Ajouter(v);
  EXPECT_EQ(t.NombreMaxElements(), 8);
  // Four elements fit one page, so the emptied second page goes at once, and the next addition
  // takes it again.
  t.SupprimerA(5);
  EXPECT_EQ(t.NombreElements(), 4);
  EXPECT_EQ(t.NombreMaxElements(), 4);
  t.Ajouter(5);
  EXPECT_EQ(t.NombreMaxElements(), 8);
  for (int i = 0; i < 5; ++i) t.SupprimerA(1);
  EXPECT_EQ(t.NombreMaxElements(), 0);
  t.Vider();
  EXPECT_EQ(t.NombreElements(), 0);
}

TEST(TableauIndices, InsertAtAPosition) {
  TTableauIndices t(4);
  EXPECT_FALSE(t.Inserer(9, 0));
  EXPECT_TRUE(t.Inserer(7, 3));
  EXPECT_EQ(Valeurs(t), (std::vector<uint32_t>{0, 0, 7}));
  EXPECT_TRUE(t.Inserer(1, 1));
  EXPECT_EQ(Valeurs(t), (std::vector<uint32_t>{1, 0, 0, 7}));
  EXPECT_TRUE(t.Inserer(2, 2));  // full: one more page
  EXPECT_EQ(t.NombreMaxElements(), 8);
  // Five values are held, so positions 6 to 10 are filled with zeros and 11 elements need three
  // pages.
  EXPECT_TRUE(t.Inserer(4, 11));  // beyond the capacity: pages until it fits
  EXPECT_EQ(t.NombreMaxElements(), 12);
  EXPECT_EQ(Valeurs(t), (std::vector<uint32_t>{1, 2, 0, 0, 7, 0, 0, 0, 0, 0, 4}));
}

TEST(TableauIndices, UnionIntersectionAndDuplicates) {
  auto a = Trie({1, 4});
  a->Union(*Trie({2, 4, 9}));
  EXPECT_EQ(Valeurs(*a), (std::vector<uint32_t>{1, 2, 4, 9}));
  auto b = Trie({5, 6});
  b->Union(*Trie({1, 2, 3, 4, 7, 8, 9}));  // crosses page boundaries
  EXPECT_EQ(Valeurs(*b), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(b->NombreMaxElements(), 12);
  TTableauIndices vide(4);
  vide.Union(*Trie({2, 4}));
  EXPECT_EQ(Valeurs(vide), (std::vector<uint32_t>{2, 4}));

  // The operands have pages of 4 and 7; the result takes the second one's.
  auto i = TTableauIndices::Intersection(*Trie({1, 2, 4}), *Trie({2, 3, 4}, 7));
  EXPECT_EQ(Valeurs(*i), (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(i->TaillePage(), 7);

  TTableauIndices d(4);
  for (uint32_t v : {3, 1, 3, 2, 1}) d.Ajouter(v);
  d.SupprimerDoublons();
  EXPECT_EQ(Valeurs(d), (std::vector<uint32_t>{3, 1, 2}));
  // Three values remain, yet 16 places are held: unlike SupprimerA, this call does not cut the
  // capacity down to the pages needed.
  EXPECT_EQ(d.NombreMaxElements(), 16);

  TTableauIndices e(4);
  e.AjouterTableau(*Trie({5, 6}));
  e.AjouterTableau(*Trie({1, 6}));
  // Source and destination are the same array: its four values must be added once, not chased as
  // the array grows.
  e.AjouterTableau(e);
  EXPECT_EQ(Valeurs(e), (std::vector<uint32_t>{5, 6, 1, 6, 5, 6, 1, 6}));
}

TEST(TableauIndices, Traces) {
  TCustomTraceur traceur;
  auto t = Trie({7, 0xFFFFFFFFu}, 16);
  EXPECT_EQ(t->Tracer(false, &traceur),
            "TTableauIndices\r\n  TaillePage = 16\r\n  NombreMaxElements = 16\r\n  NombreElements = 2\r\n"
            "Elements = [7, 4294967295]");
  // The tracer receives the element list indented and ended by a line break, the returned string
  // has neither.
  EXPECT_EQ(traceur.Contenu(),
            "TTableauIndices\r\n  TaillePage = 16\r\n  NombreMaxElements = 16\r\n  NombreElements = 2\r\n"
            "  Elements = [7, 4294967295]\r\n");
  EXPECT_EQ(t->TracerElements(true, &traceur),
            "CARDINAL\r\n  Valeur = 7\r\nCARDINAL\r\n  Valeur = 4294967295\r\n");
  t->SetTraceActive(false);
  EXPECT_EQ(t->Tracer(true, &traceur), "");
  EXPECT_EQ(TracerObjet(t.get(), true, &traceur), "");
}

}  // namespace
