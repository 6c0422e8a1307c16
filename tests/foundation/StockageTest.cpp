#include "foundation/Stockage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
void* E(uintptr_t v) { return reinterpret_cast<void*>(v); }
uintptr_t V(void* p) { return reinterpret_cast<uintptr_t>(p); }
}  // namespace

TEST(Stockage, PileEtFile) {
  TPile pile;
  TStockage file(TStockage::kFile);
  EXPECT_FALSE(pile.NonVide());
  EXPECT_EQ(pile.Depiler(), nullptr);
  for (uintptr_t v = 1; v <= 3; ++v) {
    pile.Empiler(E(v));
    file.Empiler(E(v));
  }
  EXPECT_TRUE(pile.NonVide());
  std::vector<uintptr_t> depilePile, depileFile;
  while (pile.NonVide()) depilePile.push_back(V(pile.Depiler()));
  while (file.NonVide()) depileFile.push_back(V(file.Depiler()));
  EXPECT_EQ(depilePile, (std::vector<uintptr_t>{3, 2, 1}));
  EXPECT_EQ(depileFile, (std::vector<uintptr_t>{1, 2, 3}));
  EXPECT_EQ(file.Depiler(), nullptr);
}

TEST(Stockage, BlocsDeDixEntrees) {
  TPile pile;
  EXPECT_EQ(pile.NombreBlocs(), 0);
  for (uintptr_t v = 1; v <= 10; ++v) pile.Empiler(E(v));
  EXPECT_EQ(pile.NombreBlocs(), 1);
  pile.Empiler(E(11));
  EXPECT_EQ(pile.NombreBlocs(), 2);
  pile.Depiler();  // ten left: they fit in one block less
  EXPECT_EQ(pile.NombreBlocs(), 1);
  for (int i = 0; i < 10; ++i) pile.Depiler();
  EXPECT_EQ(pile.NombreBlocs(), 1) << "emptied, the store keeps its first block for the next save";
  // Large stores grow by half: few reallocations, and every entry comes back.
  int changements = 0;
  for (uintptr_t v = 1; v <= 100000; ++v) {
    const int32_t avant = pile.NombreBlocs();
    pile.Empiler(E(v));
    changements += pile.NombreBlocs() != avant;
  }
  EXPECT_LT(changements, 40);
  for (uintptr_t v = 100000; v >= 1; --v) ASSERT_EQ(V(pile.Depiler()), v);
  EXPECT_EQ(pile.NombreBlocs(), 1);
}

TEST(Stockage, AjouterTout) {
  TPile a;
  TStockage b(TStockage::kFile);
  a.Empiler(E(1));
  b.Empiler(E(2));
  b.Empiler(E(3));
  a.AjouterTout(&b);
  a.AjouterTout(nullptr);
  EXPECT_EQ(a.NombreEntrees(), 3);
  EXPECT_EQ(V(a.Depiler()), 3u);
  EXPECT_EQ(V(a.Depiler()), 2u);
  EXPECT_EQ(b.NombreEntrees(), 2);  // the source is left as it was
  a.AjouterTout(&a);
  EXPECT_EQ(a.NombreEntrees(), 2);
}
