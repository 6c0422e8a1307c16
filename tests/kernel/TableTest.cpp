// Indexed tables: uniqueness refusals, lazy and descending indexes, events, searches, row
// handles and their release at the end of the turn, and the three deletion rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ArticlesIndex.h"
#include "foundation/ObjetAbonnant.h"
#include "foundation/ServiceVelcor.h"
#include "kernel/FabriqueArticles.h"
#include "kernel/ListeArticles.h"
#include "kernel/ServiceCollectables.h"

namespace {

class TCompteur : public TObjetAbonne {
 public:
  std::vector<TypeEventId> recus;
  bool SurNotification(TObject*, TypeEventId id, TObject*) override {
    recus.push_back(id);
    return true;
  }
};

class TableFixture : public ::testing::Test {
 protected:
  void TearDown() override { Collecter(); }
  static void Collecter() {
    if (auto* s = dynamic_cast<TServiceCollectables*>(TServiceCollectablesApplication::Detenteur().Service())) {
      TErreur* e = nullptr;
      s->Collecter(s->Options(), e);
    }
  }
  // The rows of an index in rank order (0-based rows).
  static std::vector<int32_t> Ordre(TTable& t, int32_t index) {
    std::vector<int32_t> lignes;
    for (int32_t r = 1;; ++r) {
      const int32_t n = t.NumeroAuRang(r, index);
      if (n == MaxInt) break;
      lignes.push_back(n - 1);
    }
    return lignes;
  }
  static std::string Code(TTable& t, int32_t ligne) { return t.Article(ligne + 1)->GetString(0); }
};

using Table = TableFixture;

TEST_F(Table, IndexZeroListsRowsInRowOrderAfterDeletionAndReuse) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  ASSERT_EQ(t.NombreIndex(), 1);
  EXPECT_EQ(t.Index(0)->Nom(), "Index0");
  for (const char* c : {"c", "a", "b", "d"}) ASSERT_NE(Creer(t, *Client(b, c, 1)), MaxInt);
  ASSERT_TRUE(t.SupprimerNumero(2));
  EXPECT_EQ(Ordre(t, 0), (std::vector<int32_t>{0, 2, 3}));
  EXPECT_EQ(Creer(t, *Client(b, "e", 1)), 1);  // the freed row comes back
  EXPECT_EQ(Ordre(t, 0), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(Table, UniqueKeyRefusalsLeaveTheTableUnchanged) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  const int32_t ix = t.CreerIndexSegments("Code", {{0, 0, 0}}, ruiCleUnique);
  ASSERT_EQ(ix, 1);
  ASSERT_EQ(Creer(t, *Client(b, "a", 1)), 0);
  ASSERT_EQ(Creer(t, *Client(b, "b", 2)), 1);

  // A second "a": refused, one row fewer than asked, nothing moved.
  EXPECT_EQ(Creer(t, *Client(b, "a", 3)), MaxInt);
  EXPECT_EQ(t.CodeErreur(), TTable::kDoublon);
  EXPECT_EQ(t.MessageErreur(), "Table : Cr\xE9" "ation d'un doublon");
  EXPECT_EQ(t.IndexRefusant(), ix);
  EXPECT_EQ(t.NombreArticles(), 2);
  EXPECT_EQ(Ordre(t, ix), (std::vector<int32_t>{0, 1}));

  // Row 1 renamed "a": refused; it keeps "b" and its place.
  int32_t ligne = 1;
  EXPECT_FALSE(t.AssignerArticle(*Client(b, "a", 2), ligne));
  EXPECT_EQ(Code(t, 1), "b");
  EXPECT_EQ(Ordre(t, ix), (std::vector<int32_t>{0, 1}));
  // A write of the same key with another age is not a duplicate of itself.
  EXPECT_TRUE(t.AssignerArticle(*Client(b, "b", 9), ligne));
  EXPECT_EQ(t.Article(2)->GetInteger(1), 9);
}


// A key of more entries than a search keeps on its stack: ordered by age, then code (the
// repeated entries never decide), and a row equal on every entry is refused.
TEST_F(Table, UniqueKeyOfManyEntriesOrdersAndRefuses) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  const int32_t ix =
      t.CreerIndexSegments("Large", {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}}, ruiCleUnique);
  ASSERT_EQ(ix, 1);
  ASSERT_EQ(t.Index(ix)->NombreCles(), 6);
  for (auto [code, age] : {std::pair{"a", 2}, {"b", 1}, {"c", 2}, {"d", 1}, {"e", 3}})
    ASSERT_NE(Creer(t, *Client(b, code, age)), MaxInt) << code;
  // Age ascending, then code descending.
  EXPECT_EQ(Ordre(t, ix), (std::vector<int32_t>{3, 1, 2, 0, 4}));
  EXPECT_EQ(Creer(t, *Client(b, "C", 2)), MaxInt);  // codes compare without case
  EXPECT_EQ(t.IndexRefusant(), ix);
  EXPECT_NE(Creer(t, *Client(b, "c", 4)), MaxInt);
  EXPECT_EQ(t.NombreArticles(), 6);
  uint8_t statut = 9;
  EXPECT_EQ(t.Chercher(*Client(b, "a", 2), ix, statut), 4);
  EXPECT_EQ(statut, 0);
}
TEST_F(Table, UniqueUnlessZeroAcceptsSeveralNullKeys) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  const int32_t ix = t.CreerIndexSegments("Age", {{1, 0, 0}}, ruiCleUniqueSiNonNulle);
  EXPECT_NE(Creer(t, *Client(b, "a", 0)), MaxInt);
  EXPECT_NE(Creer(t, *Client(b, "b", 0)), MaxInt);
  EXPECT_NE(Creer(t, *Client(b, "c", 5)), MaxInt);
  EXPECT_EQ(Creer(t, *Client(b, "d", 5)), MaxInt);
  EXPECT_EQ(Ordre(t, ix).size(), 3u);
}

// With the table loading, the duplicate test before the write is skipped and the index
// itself refuses: the row must come back whole, not half in the indexes.
TEST_F(Table, AnIndexRefusingPartWayRollsTheRowBack) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  const int32_t parAge = t.CreerIndexSegments("Age", {{1, 0, 0}}, ruiSansRegle);
  const int32_t parCode = t.CreerIndexSegments("Code", {{0, 0, 0}}, ruiCleUnique);
  ASSERT_EQ(Creer(t, *Client(b, "a", 1)), 0);
  ASSERT_EQ(Creer(t, *Client(b, "b", 2)), 1);
  t.SetEtat(EI_EnChargement);

  int32_t ligne = 1;
  EXPECT_FALSE(t.AssignerArticle(*Client(b, "a", 7), ligne));
  EXPECT_EQ(t.CodeErreur(), TTable::kErreurIndexation);
  EXPECT_EQ(Code(t, 1), "b");
  EXPECT_EQ(t.Article(2)->GetInteger(1), 2);
  EXPECT_EQ(Ordre(t, parCode), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Ordre(t, parAge), (std::vector<int32_t>{0, 1}));

  EXPECT_EQ(Creer(t, *Client(b, "b", 0)), MaxInt);
  EXPECT_EQ(t.NombreArticles(), 2);
  EXPECT_EQ(Ordre(t, 0), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Ordre(t, parAge), (std::vector<int32_t>{0, 1}));
}

TEST_F(Table, WritesPublishTheirEventsAndAnUnchangedWriteNone) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  TCompteur compteur;
  t.Abonner(&compteur, {-1});
  const int32_t ligne0 = Creer(t, *Client(b, "a", 1));
  EXPECT_EQ(compteur.recus, (std::vector<TypeEventId>{EventAvantModificationArticle, EventApresModificationArticle}));
  compteur.recus.clear();
  int32_t ligne = ligne0;
  EXPECT_TRUE(t.AssignerArticle(*Client(b, "a", 1), ligne));
  EXPECT_TRUE(compteur.recus.empty());
  EXPECT_TRUE(t.SupprimerNumero(ligne0 + 1));
  EXPECT_EQ(compteur.recus, (std::vector<TypeEventId>{EventAvantSuppressionArticle, EventApresSuppressionArticle}));
  t.Desabonner(&compteur);
}

TEST_F(Table, SearchesAndRanks) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  const int32_t ix = t.CreerIndexSegments("Code", {{0, 0, 0}}, ruiSansRegle);
  const int32_t desc = t.CreerIndexSegments("AgeDesc", {{1, 1, 0}}, ruiSansRegle);
  for (auto [c, a] : std::vector<std::pair<const char*, int>>{{"m", 3}, {"c", 7}, {"m", 7}, {"x", 1}})
    Creer(t, *Client(b, c, a));
  EXPECT_EQ(t.CreerIndexSegments("INDEX0", {}, ruiSansRegle), -1);
  EXPECT_EQ(Ordre(t, ix), (std::vector<int32_t>{1, 0, 2, 3}));     // equal "m": lower row first
  EXPECT_EQ(Ordre(t, desc), (std::vector<int32_t>{1, 2, 0, 3}));   // 7, 7, 3, 1

  uint8_t statut = 9;
  EXPECT_EQ(t.Chercher(*Client(b, "z", 0), ix, statut), MaxInt);
  EXPECT_EQ(statut, 2);
  EXPECT_EQ(t.Chercher(*Client(b, "d", 0), ix, statut), 2);
  EXPECT_EQ(statut, 1);
  EXPECT_EQ(t.Chercher(*Client(b, "m", 0), ix, statut), 2);
  EXPECT_EQ(statut, 0);

  EXPECT_EQ(t.NumeroAuRang(0, ix), MaxInt);
  EXPECT_EQ(t.CodeErreur(), TCustomTable::kArticleInexistant);
  EXPECT_EQ(t.NumeroAuRang(1, 7), MaxInt);
  EXPECT_EQ(t.CodeErreur(), TTable::kIndexInexistant);
  EXPECT_EQ(t.MessageErreur(), "Table : Index non existant");
  TArticle* a = t.ArticleAuRang(ix, 4);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetString(0), "x");
  EXPECT_EQ(a->Rang(), 4);
  // Asked as a transient copy: a copy of the same row, not the row's handle.
  TArticle* copie = t.ArticleAuRang(ix, 4, true);
  ASSERT_NE(copie, nullptr);
  EXPECT_NE(copie, a);
  EXPECT_EQ(copie->Genre(), TArticle::kCopieTransitoire);
  EXPECT_EQ(copie->GetString(0), "x");
  EXPECT_EQ(copie->Reference().NumeroArticle, a->Ligne());
  EXPECT_EQ(copie->Rang(), 4);
  EXPECT_EQ(t.ArticleAuRang(ix, 5, true), nullptr);
  EXPECT_EQ(t.CodeErreur(), TCustomTable::kArticleInexistant);
}

// Many pending rows, changed and deleted between searches: the lazy index must agree with a
// plain sort by (key, row) every time.
TEST_F(Table, LazyPlacementAgreesWithAFullSort) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  const int32_t ix = t.CreerIndexSegments("Age", {{1, 0, 0}}, ruiSansRegle);
  std::mt19937 alea(7);
  for (int i = 0; i < 300; ++i) Creer(t, *Client(b, "k", static_cast<int32_t>(alea() % 50)));
  for (int tour = 0; tour < 5; ++tour) {
    for (int i = 0; i < 40; ++i) {
      int32_t ligne = static_cast<int32_t>(alea() % 300);
      if (!t.ArticleExiste(ligne)) continue;
      if (i % 7 == 0) {
        t.SupprimerNumero(ligne + 1);
      } else {
        t.AssignerArticle(*Client(b, "k", static_cast<int32_t>(alea() % 50)), ligne);
      }
    }
    std::vector<int32_t> attendu;
    for (int32_t l = 0; l < 300; ++l)
      if (t.ArticleExiste(l)) attendu.push_back(l);
    std::stable_sort(attendu.begin(), attendu.end(), [&](int32_t x, int32_t y) {
      return t.Article(x + 1)->GetInteger(1) < t.Article(y + 1)->GetInteger(1);
    });
    ASSERT_EQ(Ordre(t, ix), attendu) << "tour " << tour;
  }
}

// Runs of deletions with no read in between, then writes that reuse the freed rows, refused
// duplicates and key changes: both indexes stay in order and a deleted key is free again.
TEST_F(Table, RunsOfDeletionsThenWritesKeepEveryIndexInOrder) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  const int32_t parCode = t.CreerIndexSegments("Code", {{0, 0, 0}}, ruiCleUnique);
  const int32_t parAge = t.CreerIndexSegments("Age", {{1, 0, 0}}, ruiSansRegle);
  std::mt19937 alea(11);
  std::set<std::string> pris;
  auto nouveauCode = [&] {  // three lower-case letters: text order is byte order
    for (;;) {
      uint32_t v = static_cast<uint32_t>(alea() % 17576);
      std::string c(3, 'a');
      for (int k = 2; k >= 0; --k, v /= 26) c[static_cast<size_t>(k)] = static_cast<char>('a' + v % 26);
      if (pris.insert(c).second) return c;
    }
  };
  auto age = [&] { return static_cast<int32_t>(alea() % 30); };
  auto ligneExistante = [&] {
    for (;;) {
      const auto l = static_cast<int32_t>(alea() % 400);
      if (t.ArticleExiste(l)) return l;
    }
  };
  for (int i = 0; i < 400; ++i) ASSERT_NE(Creer(t, *Client(b, nouveauCode(), age())), MaxInt);
  for (int tour = 0; tour < 4; ++tour) {
    for (int i = 0; i < 120; ++i) {
      const int32_t l = ligneExistante();
      pris.erase(Code(t, l));
      ASSERT_TRUE(t.SupprimerNumero(l + 1));
    }
    for (int i = 0; i < 60; ++i) {
      if (i % 5 == 0) {
        EXPECT_EQ(Creer(t, *Client(b, *pris.begin(), age())), MaxInt);
        EXPECT_EQ(t.CodeErreur(), TTable::kDoublon);
      } else {
        ASSERT_NE(Creer(t, *Client(b, nouveauCode(), age())), MaxInt);
      }
    }
    for (int i = 0; i < 20; ++i) {
      int32_t l = ligneExistante();
      const std::string ancien = Code(t, l);
      ASSERT_TRUE(t.AssignerArticle(*Client(b, nouveauCode(), age()), l));
      pris.erase(ancien);
    }
    std::vector<int32_t> lignes;
    for (int32_t l = 0; l < 400; ++l)
      if (t.ArticleExiste(l)) lignes.push_back(l);
    std::vector<int32_t> parCodes = lignes, parAges = lignes;
    std::sort(parCodes.begin(), parCodes.end(), [&](int32_t x, int32_t y) { return Code(t, x) < Code(t, y); });
    std::stable_sort(parAges.begin(), parAges.end(), [&](int32_t x, int32_t y) {
      return t.Article(x + 1)->GetInteger(1) < t.Article(y + 1)->GetInteger(1);
    });
    ASSERT_EQ(Ordre(t, parCode), parCodes) << "tour " << tour;
    ASSERT_EQ(Ordre(t, parAge), parAges) << "tour " << tour;
  }
}

// Rows deleted while still pending in a lazy index, in runs and between writes that reuse
// their rows or change keys, with no read in between: the pending list holds exactly the live
// rows, ascending, and the index then sorts them all.
TEST_F(Table, PendingRowsDeletedInRunsLeaveThePendingList) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  const int32_t parAge = t.CreerIndexSegments("Age", {{1, 0, 0}}, ruiSansRegle);
  std::mt19937 alea(23);
  auto age = [&] { return static_cast<int32_t>(alea() % 40); };
  for (int i = 0; i < 300; ++i) ASSERT_NE(Creer(t, *Client(b, "k", age())), MaxInt);
  for (int tour = 0; tour < 6; ++tour) {
    for (int i = 0; i < 90; ++i) {
      const auto l = static_cast<int32_t>(alea() % 320);
      const uint32_t choix = alea() % 10;
      if (!t.ArticleExiste(l)) {
        if (choix < 3) {
          ASSERT_NE(Creer(t, *Client(b, "k", age())), MaxInt);
        }
      } else if (choix < 6) {
        ASSERT_TRUE(t.SupprimerNumero(l + 1));
      } else if (choix < 8) {
        int32_t ligne = l;
        ASSERT_TRUE(t.AssignerArticle(*Client(b, "k", age()), ligne));
      }
    }
    std::vector<int32_t> vivantes;
    for (int32_t l = 0; l < 400; ++l)
      if (t.ArticleExiste(l)) vivantes.push_back(l);
    // Index 0 is never read here: every live row is pending there, and only those.
    const TTableauIndices& attente = t.Index(0)->EnAttente();
    std::vector<int32_t> enAttente;
    for (int32_t i = 1; i <= attente.NombreElements(); ++i) enAttente.push_back(static_cast<int32_t>(attente.Element(i)));
    ASSERT_EQ(enAttente, vivantes) << "tour " << tour;
    std::vector<int32_t> parAges = vivantes;
    std::stable_sort(parAges.begin(), parAges.end(), [&](int32_t x, int32_t y) {
      return t.Article(x + 1)->GetInteger(1) < t.Article(y + 1)->GetInteger(1);
    });
    ASSERT_EQ(Ordre(t, parAge), parAges) << "tour " << tour;
    EXPECT_EQ(t.Index(parAge)->NombreEnAttente(), 0);
  }
}

TEST_F(Table, RowHandlesAreSharedWithinATurnAndReleasedAtItsEnd) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  Creer(t, *Client(b, "a", 1));
  Creer(t, *Client(b, "b", 2));
  TArticle* a = t.Article(1);
  EXPECT_EQ(t.Article(1), a);
  EXPECT_EQ(t.Fabrique().NombreHandles(), 1);
  ASSERT_TRUE(t.SupprimerNumero(1));
  EXPECT_EQ(t.Article(1), nullptr);
  EXPECT_EQ(t.CodeErreur(), TCustomTable::kArticleInexistant);
  ASSERT_NE(t.Article(2), nullptr);
  EXPECT_EQ(t.Fabrique().NombreHandles(), 1);
  // The turn's services run: the collectables service releases every handle.
  TServicesApplication::ExecuterTout();
  EXPECT_EQ(t.Fabrique().NombreHandles(), 0);
  EXPECT_EQ(t.Article(2)->GetString(0), "b");
}

// Clients ← orders (deleted with their client) ← lines (deleted with their order); blocks
// forbid deleting their order; notes go back to the default client.
class Suppression : public TableFixture {
 protected:
  TTable clients{TClientIdx::ClasseArticleStatique(), nullptr};
  TTable commandes{TCommandeIdx::ClasseArticleStatique(), nullptr};
  TTable lignes{TLigneIdx::ClasseArticleStatique(), nullptr};
  TTable blocages{TBlocageIdx::ClasseArticleStatique(), nullptr};
  TTable notes{TNoteIdx::ClasseArticleStatique(), nullptr};
  TBrouillonIdx bClients{TClientIdx::ClasseArticleStatique()};
  TBrouillonIdx bCommandes{TCommandeIdx::ClasseArticleStatique()};
  TBrouillonIdx bLignes{TLigneIdx::ClasseArticleStatique()};
  TBrouillonIdx bBlocages{TBlocageIdx::ClasseArticleStatique()};
  TBrouillonIdx bNotes{TNoteIdx::ClasseArticleStatique()};
  int32_t defaut = 0, dupont = 0, cmd1 = 0, cmd2 = 0;

  void SetUp() override {
    TableFixture::SetUp();
    defaut = Creer(clients, *Client(bClients, "DEFAUT", 0));
    dupont = Creer(clients, *Client(bClients, "dupont", 40));
    cmd1 = Creer(commandes, *Lien(bCommandes, &clients, dupont));
    cmd2 = Creer(commandes, *Lien(bCommandes, &clients, dupont));
    for (int32_t c : {cmd1, cmd2, cmd2}) Creer(lignes, *Lien(bLignes, &commandes, c));
  }
  TypeReferenceArticle Ref(TTable& t, int32_t ligne, int32_t position = 0) {
    return t.Article(ligne + 1)->GetValeur<TChampReference>(position);
  }
};

TEST_F(Suppression, CascadeTwoLevelsDeep) {
  const int32_t note = Creer(notes, *Lien(bNotes, &clients, dupont));
  ASSERT_TRUE(clients.SupprimerNumero(dupont + 1));
  EXPECT_EQ(clients.NombreArticles(), 1);
  EXPECT_EQ(commandes.NombreArticles(), 0);
  EXPECT_EQ(lignes.NombreArticles(), 0);
  EXPECT_EQ(Ordre(lignes, 0), std::vector<int32_t>{});
  // The note now points at the default client.
  EXPECT_EQ(Ref(notes, note), RefIdx(&clients, defaut));
}

TEST_F(Suppression, AForbiddingReferenceTwoLevelsDownLeavesEverythingIntact) {
  Creer(blocages, *Lien(bBlocages, &commandes, cmd2));
  EXPECT_NE(clients.Article(dupont + 1)->TesterSuppression(), nullptr);
  EXPECT_FALSE(clients.SupprimerNumero(dupont + 1));
  EXPECT_EQ(clients.CodeErreur(), TCustomTable::kSuppressionImpossible);
  EXPECT_EQ(clients.NombreArticles(), 2);
  EXPECT_EQ(commandes.NombreArticles(), 2);
  EXPECT_EQ(lignes.NombreArticles(), 3);
  EXPECT_EQ(Ref(commandes, cmd1), RefIdx(&clients, dupont));
  // The order without a block can go, with its line.
  EXPECT_EQ(commandes.Article(cmd1 + 1)->TesterSuppression(), nullptr);
  EXPECT_TRUE(commandes.SupprimerNumero(cmd1 + 1));
  EXPECT_EQ(lignes.NombreArticles(), 2);
}

TEST_F(Suppression, DefaultRuleFallsBackToNullWithoutDefaultArticle) {
  const int32_t note = Creer(notes, *Lien(bNotes, &clients, defaut));
  ASSERT_TRUE(clients.SupprimerNumero(defaut + 1));
  EXPECT_TRUE(EstReferenceArticleNulle(Ref(notes, note)));
  EXPECT_EQ(notes.NombreArticles(), 1);
}

// Runs its action at the before-event of each deletion (with the article given): after the
// row's deletion test has listed the referencing rows, before they are re-pointed or deleted.
class TAvantSuppression : public TObjetAbonne {
 public:
  std::function<void(TObject*)> action;
  bool SurNotification(TObject*, TypeEventId id, TObject* donnee) override {
    if (id == EventAvantSuppressionArticle && action) action(donnee);
    return true;
  }
};

// The deletion reuses what its test listed only while it still holds: an order re-pointed
// elsewhere and an order added between the two are taken as they then stand.
TEST_F(Suppression, ReferencesChangedAfterTheTestAreDeletedAsTheyThenStand) {
  TAvantSuppression abonne;
  int32_t cmd3 = MaxInt;
  abonne.action = [&](TObject*) {
    int32_t ligne = cmd1;
    ASSERT_TRUE(commandes.AssignerArticle(*Lien(bCommandes, &clients, defaut), ligne));
    cmd3 = Creer(commandes, *Lien(bCommandes, &clients, dupont));
  };
  clients.Abonner(&abonne, {EventAvantSuppressionArticle});
  const bool supprime = clients.SupprimerNumero(dupont + 1);
  clients.Desabonner(&abonne);
  ASSERT_TRUE(supprime);
  ASSERT_NE(cmd3, MaxInt);
  EXPECT_EQ(clients.NombreArticles(), 1);
  EXPECT_EQ(commandes.NombreArticles(), 1);
  EXPECT_FALSE(commandes.ArticleExiste(cmd3));
  ASSERT_TRUE(commandes.ArticleExiste(cmd1));
  EXPECT_EQ(Ref(commandes, cmd1), RefIdx(&clients, defaut));
  // cmd1 kept its line; cmd2's two went with it.
  EXPECT_EQ(lignes.NombreArticles(), 1);
}

// A subscriber of a table whose rows go in a cascade is handed each row's own handle, the one
// the table gives for the row.
TEST_F(Suppression, SubscribersOfACascadedTableGetTheRowHandles) {
  TAvantSuppression abonne;
  std::vector<int32_t> lignesVues;
  abonne.action = [&](TObject* donnee) {
    auto* article = dynamic_cast<TArticle*>(donnee);
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article, commandes.Article(article->Ligne() + 1));
    lignesVues.push_back(article->Ligne());
  };
  commandes.Abonner(&abonne, {EventAvantSuppressionArticle});
  const bool supprime = clients.SupprimerNumero(dupont + 1);
  commandes.Desabonner(&abonne);
  ASSERT_TRUE(supprime);
  EXPECT_EQ(lignesVues, (std::vector<int32_t>{cmd1, cmd2}));
  EXPECT_EQ(commandes.NombreArticles(), 0);
}

TEST_F(Suppression, WalksDropDeletedRowsAndDestructionStopsAtTheFirstRefusal) {
  TListeArticles* liste = commandes.ListeArticles(0);
  ASSERT_EQ(liste->Nombre(), 2);
  Creer(blocages, *Lien(bBlocages, &commandes, cmd2));
  TTraiterDestruction destruction;
  EXPECT_TRUE(liste->Traiter(destruction));  // cmd1 goes, cmd2 refuses
  EXPECT_EQ(commandes.NombreArticles(), 1);
  EXPECT_EQ(liste->Nombre(), 1);
  delete liste;

  liste = lignes.ListeArticles(0);
  for (int32_t l = 0; l < 3; ++l) lignes.SupprimerNumero(l + 1);
  TTraiterDestruction rien;
  EXPECT_FALSE(liste->Traiter(rien));
  EXPECT_EQ(liste->Nombre(), 0);
  delete liste;
}

}  // namespace

namespace {

// The reference index of an indexed table's reference column follows every write and deletion.
TEST_F(Suppression, IndexReferencesFollowsWritesAndClears) {
  auto* colonne = dynamic_cast<TChampReference*>(commandes.Colonne(0));
  ASSERT_NE(colonne, nullptr);
  ASSERT_NE(colonne->IndexReferences(), nullptr);
  const TypeReferenceArticle d = RefIdx(&clients, dupont);
  EXPECT_EQ(colonne->ListerReferencants(d), (std::vector<int32_t>{cmd1, cmd2}));
  int32_t ligne = cmd1;
  ASSERT_TRUE(commandes.AssignerArticle(*Lien(bCommandes, &clients, defaut), ligne));
  EXPECT_EQ(colonne->ListerReferencants(d), (std::vector<int32_t>{cmd2}));
  EXPECT_EQ(colonne->ListerReferencants(RefIdx(&clients, defaut)), (std::vector<int32_t>{cmd1}));
  const int32_t cmd3 = Creer(commandes, *Lien(bCommandes, &clients, dupont));
  EXPECT_EQ(colonne->ListerReferencants(d), (std::vector<int32_t>{cmd2, cmd3}));
  EXPECT_TRUE(colonne->AnnulerReferences(d));
  EXPECT_FALSE(colonne->AnnulerReferences(d));
  EXPECT_TRUE(colonne->ListerReferencants(d).empty());
  EXPECT_TRUE(EstReferenceArticleNulle(Ref(commandes, cmd3)));
}

// An index with a rule made over rows that already hold duplicates keeps the first of each
// key (in row order); the others stay unplaced and have no rank.
TEST_F(Table, AUniqueIndexMadeOverDuplicatesPlacesTheFirstOfEachKey) {
  TTable t(TClientIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  for (const char* c : {"b", "a", "b", "c", "a"}) Creer(t, *Client(b, c, 1));
  const int32_t ix = t.CreerIndexSegments("Code", {{0, 0, 0}}, ruiCleUnique);
  EXPECT_EQ(Ordre(t, ix), (std::vector<int32_t>{1, 0, 3}));
  EXPECT_EQ(t.Index(ix)->NombreEnAttente(), 2);
}

}  // namespace
