#include "kernel/Article.h"

#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "kernel/ChampString.h"

class Article : public ::testing::Test {
 protected:
  void SetUp() override { PreparerColonnes(); }
  TTableEssai table{TArticleEssai::ClasseArticleStatique(), nullptr};
};

TEST_F(Article, NumerosDeSerieSuccessifs) {
  TArticleEssai a(&table, TArticle::kHandleLibre, MaxInt);
  TArticleCible b(&table, TArticle::kHandleLibre, MaxInt);
  EXPECT_GE(a.NumeroSerie(), 1);
  EXPECT_EQ(b.NumeroSerie(), a.NumeroSerie() + 1);
}

TEST_F(Article, AccesseursTypes) {
  TArticleEssai a(&table, TArticle::kHandleLigne, table.Nouveau());
  a.SetNumero(7);
  a.SetCompteur(9);
  a.SetNom("x");
  EXPECT_EQ(a.Numero(), 7);
  EXPECT_EQ(a.Compteur(), 9u);
  EXPECT_EQ(a.Nom(), "x");
  // The same accessors through a second handle on the row.
  TArticleEssai b(&table, TArticle::kHandleLibre, 1);
  EXPECT_EQ(b.Numero(), 7);
}

TEST_F(Article, AccesseurSurUneColonneDUnAutreGenre) {
  TArticleEssai a(&table, TArticle::kHandleLigne, table.Nouveau());
  // Position 1 is the boolean column, position 40 has no column.
  const auto appels = {+[](TArticleEssai& x) { x.GetInteger(1); }, +[](TArticleEssai& x) { x.SetString(0, "a"); },
                       +[](TArticleEssai& x) { x.GetObject(9); }, +[](TArticleEssai& x) { x.GetCardinal(40); }};
  for (auto appel : appels) {
    try {
      appel(a);
      ADD_FAILURE() << "no exception";
    } catch (const velcor::platform::EInvalidCast& e) {
      EXPECT_STREQ(e.what(), "Invalid class typecast");
    }
  }
  TArticleEssai sansTable(nullptr, TArticle::kHandleLibre, 1);
  EXPECT_THROW(sansTable.GetInteger(0), velcor::platform::EInvalidCast);
}

TEST_F(Article, ValiditeEtReference) {
  TArticleEssai a(&table, TArticle::kHandleLigne, table.Nouveau());
  EXPECT_TRUE(a.EstValide());
  const TypeReferenceArticle r = a.Reference();
  EXPECT_EQ(r.NumeroArticle, 0);
  EXPECT_EQ(r.Table, &table);
  TArticleEssai horsTable(&table, TArticle::kHandleLibre, 5);
  EXPECT_FALSE(horsTable.EstValide());
  const TypeReferenceArticle zero = horsTable.Reference();
  EXPECT_EQ(zero.NumeroArticle, 0);
  EXPECT_EQ(zero.Table, nullptr);
  a.Detacher();
  EXPECT_FALSE(a.EstValide());
  EXPECT_EQ(a.Ligne(), MaxInt);
}

TEST_F(Article, ComparerSelonLaClasseOuLesValeurs) {
  TTableEssai cibles(TArticleCible::ClasseArticleStatique(), nullptr);
  TArticleEssai e(&table, TArticle::kHandleLigne, table.Nouveau());
  TArticleCible c(&cibles, TArticle::kHandleLigne, cibles.Nouveau());
  // "TArticleCible" sorts before "TArticleEssai".
  EXPECT_LT(e.Comparer(c), 0);
  EXPECT_GT(c.Comparer(e), 0);
  EXPECT_EQ(e.Comparer(e), 0);
  TArticleEssai f(&table, TArticle::kHandleLigne, table.Nouveau());
  f.SetNumero(3);
  EXPECT_EQ(e.Comparer(f), 1);
  EXPECT_EQ(f.Comparer(e), -1);
}

TEST_F(Article, AssignerSelonLeGenre) {
  TArticleEssai a(&table, TArticle::kHandleLigne, table.Nouveau());
  TArticleEssai b(&table, TArticle::kHandleLigne, table.Nouveau());
  a.SetNumero(5);
  TArticleEssai libre(&table, TArticle::kHandleLibre, 2);
  // A plain handle is re-pointed, nothing written.
  EXPECT_TRUE(libre.Assigner(a));
  EXPECT_EQ(libre.Ligne(), 0);
  EXPECT_EQ(b.Numero(), 0);
  // A row handle gets the values.
  EXPECT_TRUE(b.Assigner(a));
  EXPECT_EQ(b.Numero(), 5);
  EXPECT_EQ(b.Ligne(), 1);
  // Invalid on either side: false.
  TArticleEssai perdu(&table, TArticle::kHandleLigne, 9);
  EXPECT_FALSE(b.Assigner(perdu));
  EXPECT_FALSE(perdu.Affecter(a));
}
