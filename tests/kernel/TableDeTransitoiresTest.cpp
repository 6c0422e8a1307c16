// Transient copies: one transient table per class, copies written back to their origin,
// copies whose origin is deleted, and transient rows reused after a copy was given back or
// collected, which must never carry the origin of the copy they held before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArticlesIndex.h"
#include "foundation/Arbre.h"
#include "foundation/ObjetAbonnant.h"
#include "foundation/ServiceVelcor.h"
#include "foundation/Traceur.h"
#include "kernel/TableDeTransitoires.h"

namespace {

class TCompteurT : public TObjetAbonne {
 public:
  int recus = 0;
  bool SurNotification(TObject*, TypeEventId, TObject*) override {
    ++recus;
    return true;
  }
};

class TableDeTransitoires : public ::testing::Test {
 protected:
  TTable t{TClientIdx::ClasseArticleStatique(), nullptr};
  TBrouillonIdx b{TClientIdx::ClasseArticleStatique()};
  void SetUp() override {
    for (const char* c : {"a", "b", "c", "d", "e"}) Creer(t, *Client(b, c, 1));
  }
  void TearDown() override { TServicesApplication::ExecuterTout(); }
  TTableDeTransitoires& Transitoires() {
    return TGestionnaireTablesTransitoires::TableTransitoires(TClientIdx::ClasseArticleStatique());
  }
  // Written back to its origin; the error tree, when there is one, is the collector's.
  static bool Ecrire(TArticle& copie) { return copie.Modifier(nullptr) == nullptr; }
};

TEST_F(TableDeTransitoires, OneTablePerClassUntilACollectionFindsItEmpty) {
  TTableDeTransitoires* premiere = &Transitoires();
  EXPECT_EQ(&Transitoires(), premiere);
  TArticle* copie = t.Article(2, true);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->Table(), premiere);
  // Turn 1 frees the copy and hands the now empty table to the collector; turn 2 frees it.
  TServicesApplication::ExecuterTout();
  TServicesApplication::ExecuterTout();
  EXPECT_EQ(TGestionnaireTablesTransitoires::Trouver(TClientIdx::ClasseArticleStatique()), nullptr);
  EXPECT_NE(&Transitoires(), nullptr);
}

TEST_F(TableDeTransitoires, ACopyWrittenBackChangesItsOriginOnce) {
  TCompteurT compteur;
  TArticle* copie = t.Article(5, true);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->GetString(0), "e");
  copie->SetString(0, "z");
  EXPECT_EQ(t.Article(5)->GetString(0), "e");  // only the copy changed
  t.Abonner(&compteur, {EventApresModificationArticle});
  EXPECT_TRUE(Ecrire(*copie));
  EXPECT_EQ(t.Article(5)->GetString(0), "z");
  EXPECT_EQ(compteur.recus, 1);
  t.Desabonner(&compteur);
}

TEST_F(TableDeTransitoires, ACopyWrittenBackRespectsTheUniqueIndex) {
  const int32_t ix = t.CreerIndexSegments("Code", {{0, 0, 0}}, ruiCleUnique);
  TArticle* copie = t.Article(2, true);
  copie->SetString(0, "a");
  EXPECT_FALSE(Ecrire(*copie));
  EXPECT_EQ(t.CodeErreur(), TTable::kDoublon);
  EXPECT_EQ(t.Article(2)->GetString(0), "b");
  // Its own key, unchanged, is not a duplicate of its own row.
  copie->SetString(0, "b");
  copie->SetInteger(1, 8);
  EXPECT_TRUE(Ecrire(*copie));
  uint8_t statut = 9;
  EXPECT_EQ(t.Chercher(*copie, ix, statut), 2);
  EXPECT_EQ(statut, 0);
}

TEST_F(TableDeTransitoires, ACopyWhoseOriginIsDeletedCannotBeWrittenBack) {
  TArticle* copie = t.Article(3, true);
  ASSERT_TRUE(t.SupprimerNumero(3));
  EXPECT_EQ(Transitoires().NumeroOrigine(copie->Ligne()), MaxInt);
  copie->SetString(0, "x");
  TErreur* erreur = copie->Modifier(nullptr);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->NombreFils(), 1);
  EXPECT_EQ(Transitoires().MessageErreur(), "TableDeTransitoires : Pas d'article original");
  // Deleting through a copy without origin changes nothing and succeeds.
  EXPECT_TRUE(Transitoires().Supprimer(*copie));
  EXPECT_EQ(t.NombreArticles(), 4);
}

TEST_F(TableDeTransitoires, DeletingThroughACopyDeletesItsOrigin) {
  TArticle* copie = t.Article(4, true);
  EXPECT_TRUE(Transitoires().Supprimer(*copie));
  EXPECT_FALSE(t.ArticleExiste(3));
  EXPECT_EQ(Transitoires().NumeroOrigine(copie->Ligne()), MaxInt);
}

// A transient row reused for another origin must not still be filed under the first one:
// deleting the first origin would otherwise detach the new copy.
TEST_F(TableDeTransitoires, AReusedTransientRowForgetsItsFormerOrigin) {
  TTableDeTransitoires& tt = Transitoires();
  TArticle* premiere = t.Article(1, true);
  const int32_t ligne = premiere->Ligne();
  tt.LibererArticle(premiere);
  TArticle* seconde = t.Article(2, true);
  EXPECT_EQ(seconde->Ligne(), ligne);  // the same handle and row, given back then reused
  ASSERT_TRUE(t.SupprimerNumero(1));
  EXPECT_EQ(tt.NumeroOrigine(seconde->Ligne()), 2);
  seconde->SetString(0, "y");
  EXPECT_TRUE(Ecrire(*seconde));
  EXPECT_EQ(t.Article(2)->GetString(0), "y");

  // The same after a collection destroyed the rows.
  TArticle* troisieme = t.Article(3, true);
  const int32_t avant = troisieme->Ligne();
  tt.ViderLigne(MaxInt);
  TServicesApplication::ExecuterTout();
  TArticle* quatrieme = t.Article(4, true);
  TTableDeTransitoires& tt2 = Transitoires();
  ASSERT_TRUE(t.SupprimerNumero(3));
  EXPECT_EQ(tt2.NumeroOrigine(quatrieme->Ligne()), 4) << "row before: " << avant;
}

TEST_F(TableDeTransitoires, ABlankCopyStandsForNoRowAndCanBeCreated) {
  TArticle* vierge = Transitoires().Article(nullptr, MaxInt);
  ASSERT_NE(vierge, nullptr);
  EXPECT_EQ(Transitoires().NumeroOrigine(vierge->Ligne()), MaxInt);
  EXPECT_EQ(vierge->GetString(0), "");
  vierge->SetString(0, "f");
  EXPECT_EQ(Creer(t, *vierge), 5);
  EXPECT_EQ(Transitoires().Article(&t, MaxInt), nullptr);
}

// Copies still in use when the turn ends are freed anyway, each with one warning line; a copy
// given back before is freed without one.
TEST_F(TableDeTransitoires, ACollectionWarnsOnceForEachCopyStillInUse) {
  TArticle* premiere = t.Article(1, true);
  TArticle* seconde = t.Article(2, true);
  Transitoires().LibererArticle(t.Article(3, true));
  const std::string debut = "Attention : Collecter d'une instance valide : Class = TClientIdx; Handle = ";
  const std::vector<std::string> attendues = {debut + std::to_string(premiere->NumeroSerie()),
                                              debut + std::to_string(seconde->NumeroSerie())};
  std::vector<std::string> avertissements;
  TCustomTraceur* traceur = ObtenirTraceurParDefaut();
  const auto ancien = traceur->SurLigne;
  traceur->SurLigne = [&avertissements](TCustomTraceur*, const std::string& ligne) {
    if (ligne.rfind("Attention", 0) == 0) avertissements.push_back(ligne.substr(0, ligne.find_last_not_of("\r\n") + 1));
  };
  TServicesApplication::ExecuterTout();
  traceur->SurLigne = ancien;
  EXPECT_EQ(avertissements, attendues);
}

}  // namespace
