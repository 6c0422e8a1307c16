#include "kernel/ChampReference.h"

#include <gtest/gtest.h>

#include "ArticlesIndex.h"
#include "kernel/ListeArticles.h"
#include "kernel/Referentiel.h"
#include "kernel/ServiceCollectables.h"

// A reference to a client that refuses the null reference; its rows go with their client.
class TNoteStricte : public TArticle {
  VELCOR_ARTICLE(TNoteStricte, TArticle)
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ChampsPublies(const TClasseArticle& classe) {
    TListeChampsPublies* liste = TArticle::ChampsPublies(classe);
    liste->Champ(0)->SetReferenceNulle(false);
    liste->Champ(0)->SetRegleSuppressionReference(RSR_Suppression);
    return liste;
  }
};

VELCOR_PROPRIETES(TNoteStricte, ProprieteArticle<TClientIdx>(0, "Client"))

namespace {

class ChampReference : public ::testing::Test {
 protected:
  void TearDown() override {
    if (auto* s = dynamic_cast<TServiceCollectables*>(TServiceCollectablesApplication::Detenteur().Service())) {
      TErreur* e = nullptr;
      s->Collecter(s->Options(), e);
    }
  }
};

// A null reference in an indexed column that refuses null is stored but left out of the
// reference index; the row comes back in once it holds a reference, and its deletion (in
// cascade or on its own) works either way. Without an index the null is not refused there,
// only by the reference check.
TEST_F(ChampReference, NulleRefuseeHorsDeLIndex) {
  TTable clients(TClientIdx::ClasseArticleStatique(), nullptr);
  TTable notes(TNoteStricte::ClasseArticleStatique(), nullptr);
  TBrouillonIdx bClients(TClientIdx::ClasseArticleStatique());
  TBrouillonIdx bNotes(TNoteStricte::ClasseArticleStatique());
  const int32_t dupont = Creer(clients, *Client(bClients, "dupont", 40));
  auto& colonne = dynamic_cast<TChampReference&>(*notes.Colonne(0));
  ASSERT_NE(colonne.IndexReferences(), nullptr);

  const int32_t a = Creer(notes, *Lien(bNotes, nullptr, MaxInt));
  const int32_t b = Creer(notes, *Lien(bNotes, nullptr, MaxInt));
  ASSERT_NE(a, MaxInt);
  ASSERT_NE(b, MaxInt);
  EXPECT_FALSE(colonne.ApresModification(a));
  EXPECT_TRUE(colonne.ListerReferencants(ReferenceArticleNulle).empty());
  EXPECT_NE(notes.VerifierReferences(a), nullptr);

  int32_t ligne = a;
  ASSERT_TRUE(notes.AssignerArticle(*Lien(bNotes, &clients, dupont), ligne));
  EXPECT_EQ(colonne.ListerReferencants(RefIdx(&clients, dupont)), (std::vector<int32_t>{a}));
  EXPECT_EQ(notes.VerifierReferences(a), nullptr);
  ASSERT_TRUE(clients.SupprimerNumero(dupont + 1));
  EXPECT_FALSE(notes.ArticleExiste(a));
  EXPECT_TRUE(notes.SupprimerNumero(b + 1));
  EXPECT_EQ(notes.NombreArticles(), 0);

  // The draft table has no reference index: the null passes there, the rules 0 and 1 refuse it.
  auto& brouillon = dynamic_cast<TChampReference&>(*bNotes.Colonne(0));
  EXPECT_EQ(brouillon.IndexReferences(), nullptr);
  EXPECT_TRUE(brouillon.ApresModification(0));
  EXPECT_FALSE(brouillon.AccepteReference(ReferenceArticleNulle));

  // Whether some row holds a reference, through the index and by a search of the values: a
  // deletion skips its listing when none does.
  // (The first new client takes dupont's row, which earlier draft rows still point at.)
  Creer(clients, *Client(bClients, "durand", 30));
  const int32_t martin = Creer(clients, *Client(bClients, "martin", 30));
  const int32_t petit = Creer(clients, *Client(bClients, "petit", 30));
  const TypeReferenceArticle versMartin = RefIdx(&clients, martin);
  EXPECT_FALSE(brouillon.AReferencant(versMartin));
  EXPECT_FALSE(TReferentiel::AReferencants(versMartin));
  const int32_t c = Creer(notes, *Lien(bNotes, &clients, martin));  // its draft row holds it too
  EXPECT_TRUE(colonne.AReferencant(versMartin));
  EXPECT_TRUE(brouillon.AReferencant(versMartin));
  EXPECT_TRUE(TReferentiel::AReferencants(versMartin));
  EXPECT_FALSE(colonne.AReferencant(RefIdx(&clients, petit)));
  EXPECT_FALSE(brouillon.AReferencant(RefIdx(&clients, petit)));
  ASSERT_TRUE(notes.SupprimerNumero(c + 1));
  EXPECT_FALSE(colonne.AReferencant(versMartin));
}

}  // namespace
