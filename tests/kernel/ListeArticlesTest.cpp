// Lists of row references: copies from a start, the reference an article stands for, and walks
// that drop what is no row of an indexed table before the treatment sees it.

#include "kernel/ListeArticles.h"

#include <gtest/gtest.h>

#include <vector>

#include "ArticlesIndex.h"
#include "foundation/ServiceVelcor.h"
#include "kernel/TableDeTransitoires.h"

namespace {

// Records the rows it is given.
class TReleveur : public TCustomTraiterArticle {
 public:
  std::vector<int32_t> lignes;
  bool Traiter(TListeArticles&) override {
    lignes.push_back(ReferenceCourante().NumeroArticle);
    return false;
  }
};

std::vector<int32_t> Lignes(const TListeArticles& liste) {
  std::vector<int32_t> lignes;
  for (int32_t i = 0; i < liste.Nombre(); ++i) lignes.push_back(liste.Reference(i).NumeroArticle);
  return lignes;
}

class ListeArticlesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    t_ = std::make_unique<TTable>(TClientIdx::ClasseArticleStatique(), nullptr);
    TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
    for (const char* c : {"a", "b", "c"}) Creer(*t_, *Client(b, c, 1));
  }
  void TearDown() override {
    TServicesApplication::ExecuterTout();
    t_.reset();
  }
  std::unique_ptr<TTable> t_;
};

using ListeArticles = ListeArticlesFixture;

TEST_F(ListeArticles, CopiesFromAStartAndAddsTheRowAnArticleStandsFor) {
  TListeArticles* tout = t_->ListeArticles(0);
  ASSERT_NE(tout, nullptr);
  EXPECT_TRUE(tout->EstRamasse());
  TListeArticles liste(false, true, 32);
  liste.Copier(*tout, 1);
  EXPECT_EQ(Lignes(liste), (std::vector<int32_t>{1, 2}));
  liste.Copier(*tout, 3);
  EXPECT_EQ(liste.Nombre(), 0);
  TListeArticles copie(*tout, false);
  EXPECT_EQ(Lignes(copie), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_FALSE(copie.EstRamasse());

  // A transient copy is listed as its origin; a handle whose row was deleted is not listed.
  TArticle* transitoire = t_->Article(2, true);
  ASSERT_NE(transitoire, nullptr);
  liste.AjouterArticle(*transitoire);
  EXPECT_EQ(liste.Reference(0).Table, t_.get());
  EXPECT_EQ(liste.Reference(0).NumeroArticle, 1);
  TArticle* supprime = t_->Article(3);
  ASSERT_TRUE(t_->SupprimerNumero(3));
  liste.AjouterArticle(*supprime);
  EXPECT_EQ(liste.Nombre(), 1);
  delete tout;
}

TEST_F(ListeArticles, AWalkDropsReferencesThatAreNoRowOfAnIndexedTable) {
  TArticle* transitoire = t_->Article(1, true);
  ASSERT_NE(transitoire, nullptr);
  TListeArticles liste(false, true, 32);
  liste.Ajouter(RefIdx(transitoire->Table(), transitoire->Ligne()));  // a row of a transient table
  liste.Ajouter(RefIdx(nullptr, 0));
  liste.Ajouter(RefIdx(t_.get(), 2));
  liste.Ajouter(RefIdx(t_.get(), 7));  // no such row
  TReleveur releveur;
  EXPECT_FALSE(liste.Traiter(releveur));
  EXPECT_EQ(releveur.lignes, (std::vector<int32_t>{2}));
  EXPECT_EQ(Lignes(liste), (std::vector<int32_t>{2}));
}

}  // namespace
