/*
 * Pins the exact texts and null rules that the kernel's naming, field-set and article-reference
 * helpers must keep.
 */
#include "kernel/TypeDBNoyau.h"

#include <gtest/gtest.h>

// A number outside the enumeration, such as 3, 9 or 255 here, must give "Inconnu" instead of
// failing.
TEST(TypeDBNoyau, NomsDesEnumerations) {
  EXPECT_EQ(NomEtatInstance(EI_EnChargement), "EI_EnChargement");
  EXPECT_EQ(NomEtatInstance(3), "Inconnu");
  EXPECT_EQ(NomRegleUnicite(ruiCleUniqueSiNonNulle), "ruiCleUniqueSiNonNulle");
  EXPECT_EQ(NomRegleUnicite(9), "Inconnu");
  EXPECT_EQ(NomRegleSuppression(RSR_Suppression), "RSR_Suppression");
  EXPECT_EQ(NomRegleSuppression(RSR_SuppressionInterdite), "RSR_SuppressionInterdite");
  EXPECT_EQ(NomRegleSuppression(RSR_ValeurParDefaut), "RSR_ValeurParDefaut");
  EXPECT_EQ(NomRegleSuppression(255), "Inconnu");
}

// Consecutive bits fold into first..last, even a mere pair: 7, 9, 10 gives "[7,9..10]". Bit 255
// checks a run that ends with the set itself.
TEST(TypeDBNoyau, TexteEnsembleChamps) {
  TypeEnsembleChamps e;
  EXPECT_EQ(TexteEnsembleChamps(e), "[]");
  e.set(0).set(1).set(2).set(5);
  EXPECT_EQ(TexteEnsembleChamps(e), "[0..2,5]");
  e.reset().set(7).set(9).set(10);
  EXPECT_EQ(TexteEnsembleChamps(e), "[7,9..10]");
  e.set();
  EXPECT_EQ(TexteEnsembleChamps(e), "[0..255]");
  e.reset().set(255);
  EXPECT_EQ(TexteEnsembleChamps(e), "[255]");
}

// Either a MaxInt number or a null table makes a reference null; number 0 with a table is a real
// row. The table address is invented, so the check may compare it but must not dereference it.
TEST(TypeDBNoyau, ReferenceNulle) {
  auto* table = reinterpret_cast<TCustomTable*>(0x1000);
  EXPECT_TRUE(EstReferenceArticleNulle(ReferenceArticleNulle));
  EXPECT_TRUE(EstReferenceArticleNulle({nullptr, MaxInt, table}));
  EXPECT_TRUE(EstReferenceArticleNulle({nullptr, 5, nullptr}));
  EXPECT_FALSE(EstReferenceArticleNulle({nullptr, 0, table}));
  EXPECT_EQ(ReferenceArticleNulle.NumeroArticle, 0x7FFFFFFF);
}
