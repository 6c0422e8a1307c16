/*
 * Tests row handles: objects that point at a row of a table and read, compare, copy, create,
 * change or delete it. A free handle is re-pointed by an assignment, a row handle writes the
 * values into its row, and a transient copy holds its own values and remembers the row it came
 * from. Operations that can fail return an error tree, with nullptr for success, and its nested
 * levels give the cause. Row numbers given to handles count from 1, while Ligne and the references
 * count from 0.
 */
#include "kernel/Article.h"

#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "foundation/ServiceVelcor.h"
#include "kernel/ChampReference.h"
#include "kernel/ChampString.h"
#include "kernel/TableDeTransitoires.h"

// Each test gets a fresh, empty table, so the first row created is number 1 for a handle and 0 in
// a reference.
class Article : public ::testing::Test {
 protected:
  TTableEssai table{TArticleEssai::ClasseArticleStatique(), nullptr};
};

TEST_F(Article, NumerosDeSerieSuccessifs) {
  // MaxInt stands for no row; Ligne returns the same value after a handle is detached.
  TArticleEssai a(&table, TArticle::kHandleLibre, MaxInt);
  TArticleCible b(&table, TArticle::kHandleLibre, MaxInt);
  EXPECT_GE(a.NumeroSerie(), 1);
  // The two classes draw from one counter, so numbers follow on across classes.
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
  // The unary plus turns the lambdas into plain function pointers of one type, which the list
  // needs. The four calls cover reading and writing a column of another kind, asking for an object
  // where there is none, and a position without a column.
  for (auto appel : appels) {
    try {
      appel(a);
      // Without this, an access that wrongly succeeds would pass unnoticed.
      ADD_FAILURE() << "no exception";
    } catch (const velcor::platform::EInvalidCast& e) {
      EXPECT_STREQ(e.what(), "Invalid class typecast");
    }
  }
  TArticleEssai sansTable(nullptr, TArticle::kHandleLibre, 1);
  // Without a table the accessor must throw the same exception, not follow the null pointer.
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
  // Row 0 is also the number of a real first row, so the null table is what marks an empty
  // reference.
  EXPECT_EQ(zero.Table, nullptr);
  a.Detacher();
  EXPECT_FALSE(a.EstValide());
  EXPECT_EQ(a.Ligne(), MaxInt);
}

TEST_F(Article, ComparerSelonLaClasseOuLesValeurs) {
  TTableEssai cibles(TArticleCible::ClasseArticleStatique(), nullptr);
  // Rows of different classes are ordered by class name, rows of one class by their values.
  TArticleEssai e(&table, TArticle::kHandleLigne, table.Nouveau());
  TArticleCible c(&cibles, TArticle::kHandleLigne, cibles.Nouveau());
  // "TArticleCible" sorts before "TArticleEssai".
  EXPECT_LT(e.Comparer(c), 0);
  EXPECT_GT(c.Comparer(e), 0);
  EXPECT_EQ(e.Comparer(e), 0);
  TArticleEssai f(&table, TArticle::kHandleLigne, table.Nouveau());
  f.SetNumero(3);
  // The untouched row e, with Numero 0, sorts after the row holding 3.
  EXPECT_EQ(e.Comparer(f), 1);
  EXPECT_EQ(f.Comparer(e), -1);
}

TEST_F(Article, AssignerSelonLeGenre) {
  TArticleEssai a(&table, TArticle::kHandleLigne, table.Nouveau());
  TArticleEssai b(&table, TArticle::kHandleLigne, table.Nouveau());
  a.SetNumero(5);
  // This handle starts on b's row. If Assigner wrote through it, b would take the 5.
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

TEST_F(Article, CreerUneLigneOuUnArbreDErreur) {
  TTableEssai autre(TArticleEssai::ClasseArticleStatique(), nullptr);
  // Creer adds a row to the table it is given, copies the values there and moves the handle onto
  // it. On success a therefore leaves autre for table.
  TArticleEssai a(&autre, TArticle::kHandleLibre, autre.Nouveau());
  a.SetNumero(8);
  EXPECT_EQ(TexteErreur(a.Creer(&table)), "nullptr");
  EXPECT_EQ(a.Table(), &table);
  EXPECT_EQ(a.Ligne(), 0);
  EXPECT_EQ(a.Numero(), 8);

  TTablePleine pleine(TArticleEssai::ClasseArticleStatique(), nullptr);
  // The literal is split after \xE9 because the following "e" is a hexadecimal digit and would be
  // read as part of the escape.
  EXPECT_EQ(TexteErreur(a.Creer(&pleine)),
            "TErreur\r\n"
            "  Message = TArticleEssai.Creer : Impossible de cr\xE9"
            "er l'article\r\n"
            "  TErreur\r\n"
            "    Message = CustomTable : Table pleine\r\n");
}

TEST_F(Article, ModifierEtSupprimer) {
  TArticleEssai a(&table, TArticle::kHandleLigne, table.Nouveau());
  EXPECT_EQ(TexteErreur(a.Modifier(nullptr)), "nullptr");
  TArticleEssai perdu(&table, TArticle::kHandleLigne, 9);
  EXPECT_EQ(TexteErreur(a.Modifier(&perdu)),
            "TErreur\r\n  Message = TArticle.Modifier : Impossible d'assigner l'article\r\n");

  // The outer level names the failed operation, the inner one the table's reason.
  EXPECT_EQ(TexteErreur(perdu.Supprimer()),
            "TErreur\r\n"
            "  Message = TArticleEssai.Supprimer : Impossible de supprimer l'article\r\n"
            "  TErreur\r\n"
            "    Message = CustomTable : Article inexistant\r\n");
  EXPECT_EQ(TexteErreur(a.Supprimer()), "nullptr");
  // A successful deletion also detaches the handle, leaving it without table or row.
  EXPECT_EQ(a.Table(), nullptr);
  EXPECT_EQ(a.Ligne(), MaxInt);
  EXPECT_FALSE(a.EstValide());
  EXPECT_EQ(table.NombreArticles(), 0);
}

TEST_F(Article, TesterSuppression) {
  // In liens, column 0 lets a link row be deleted along with its target, while column 1 forbids
  // deleting the target. The column in gardes refers to link rows and protects them in turn.
  TTableEssai cibles(TArticleCible::ClasseArticleStatique(), nullptr);
  TTableEssai liens(TArticleLien::ClasseArticleStatique(), nullptr);
  TTableEssai gardes(TArticleGarde::ClasseArticleStatique(), nullptr);
  TArticleCible libre(&cibles, TArticle::kHandleLigne, cibles.Nouveau());
  TArticleCible cible(&cibles, TArticle::kHandleLigne, cibles.Nouveau());
  EXPECT_EQ(TexteErreur(cible.TesterSuppression()), "nullptr");

  // A row deleted with the target is itself kept by a guard: its refusal comes under the target's.
  auto& cascade = dynamic_cast<TChampReference&>(*liens.Colonne(0));
  const int32_t lien = liens.Nouveau() - 1;
  // The arguments are the target row, its table, then the row that holds the reference. Both rows
  // count from 0, hence the - 1 on Nouveau.
  cascade.AffecterReference(cible.Ligne(), &cibles, lien);
  EXPECT_EQ(TexteErreur(cible.TesterSuppression()), "nullptr");
  dynamic_cast<TChampReference&>(*gardes.Colonne(0)).AffecterReference(lien, &liens, gardes.Nouveau() - 1);
  EXPECT_EQ(TexteErreur(cible.TesterSuppression()),
            "TErreur\r\n"
            "  Message = Suppression article Impossible : TArticleCible\r\n"
            "  TErreur\r\n"
            "    Message = Suppression article Impossible : TArticleLien\r\n");

  // A forbidding reference refuses the deletion at once.
  dynamic_cast<TChampReference&>(*liens.Colonne(1)).AffecterReference(libre.Ligne(), &cibles, lien);
  // The refusal has a single level, since it comes from a reference to the row itself and not from
  // a row further along.
  EXPECT_EQ(TexteErreur(libre.TesterSuppression()),
            "TErreur\r\n  Message = Suppression article Impossible : TArticleCible\r\n");
}

namespace {

// Frees the transient copies of the test (and their rows) before its tables go.
struct TCollecteEnFin {
  ~TCollecteEnFin() { TServicesApplication::ExecuterTout(); }
};

}  // namespace

TEST_F(Article, CopieTransitoireRattacheeAuxLignes) {
  // Declared first so that it is destroyed after the local handles; the fixture's table still
  // exists at that point.
  TCollecteEnFin collecte;
  const TClasseArticle& classe = TArticleEssai::ClasseArticleStatique();
  TArticleEssai premier(&table, TArticle::kHandleLigne, table.Nouveau());
  premier.SetNumero(5);
  // The copy lives in the transient table of its class, with row 1 of table as its origin.
  // Changing it leaves that row alone until it is written back.
  auto* copie = static_cast<TArticleEssai*>(TArticle::ObtenirTransitoire(classe, &table, 1));
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->Table(), &TArticle::TableTransitoires(classe));
  EXPECT_EQ(copie->Numero(), 5);

  // Written as a new row, the copy stands for that row: its next write-back goes there.
  copie->SetNumero(6);
  EXPECT_EQ(TexteErreur(copie->Creer(&table)), "nullptr");
  EXPECT_EQ(copie->Reference().NumeroArticle, 1);
  copie->SetNumero(7);
  // With nullptr as source, Modifier writes the copy's own values to its origin, now the second
  // row. The first keeps its 5.
  EXPECT_EQ(TexteErreur(copie->Modifier(nullptr)), "nullptr");
  TArticleEssai second(&table, TArticle::kHandleLibre, 2);
  EXPECT_EQ(second.Numero(), 7);
  EXPECT_EQ(premier.Numero(), 5);

  // Detached, it keeps its values and has nothing to write back to.
  copie->DetacherOrigine();
  EXPECT_EQ(copie->Numero(), 7);
  EXPECT_EQ(TexteErreur(copie->Modifier(nullptr)),
            "TErreur\r\n"
            "  Message = TArticleEssai.Modifier : Impossible de modifier l'article\r\n"
            "  TErreur\r\n"
            "    Message = TableDeTransitoires : Pas d'article original\r\n");

  // Re-pointed with or without the row's values.
  copie->Positionner(&table, 1, false);
  // Row 1 holds 5, so the 7 shows that false moved the origin and loaded nothing.
  EXPECT_EQ(copie->Numero(), 7);
  EXPECT_EQ(copie->Reference().NumeroArticle, 0);
  copie->Positionner(&table, 2, true);
  EXPECT_EQ(copie->Numero(), 7);
  // Row 2 holds the same 7 as the copy and cannot prove a reload; going back to row 1, with its 5,
  // does.
  copie->Positionner(&table, 1, true);
  EXPECT_EQ(copie->Numero(), 5);

  // Assigner takes the values only; Affecter also the source's row as origin.
  EXPECT_TRUE(copie->Assigner(second));
  EXPECT_EQ(copie->Numero(), 7);
  EXPECT_EQ(copie->Reference().NumeroArticle, 0);
  EXPECT_EQ(premier.Numero(), 5);
  // Both the copy and second hold 7 here, so a different value is needed to show that Affecter
  // copies.
  copie->SetNumero(8);
  EXPECT_TRUE(copie->Affecter(second));
  EXPECT_EQ(copie->Numero(), 7);
  EXPECT_EQ(copie->Reference().NumeroArticle, 1);
  // A copy given as the source of another copy passes on its origin.
  TArticleEssai* autre = static_cast<TArticleEssai*>(TArticle::ObtenirTransitoire(classe, &table, 1));
  ASSERT_NE(autre, nullptr);
  EXPECT_TRUE(autre->Affecter(*copie));
  // autre began on row 0. It takes the origin of copie, not the place of copie in the transient
  // table.
  EXPECT_EQ(autre->Reference().NumeroArticle, 1);

  // Reset to the null values, still standing for its row.
  copie->Reinitialiser();
  EXPECT_EQ(copie->Numero(), 0);
  EXPECT_EQ(copie->Reference().NumeroArticle, 1);
  // The reset stays in the copy; its origin row keeps 7 until a write-back.
  EXPECT_EQ(second.Numero(), 7);

  // Other copies such as autre are still alive, so only the difference is checked. Liberer must
  // lower the count at once, and copie may not be used after it.
  const int32_t vivants = TArticle::TableTransitoires(classe).Fabrique().NombreVivants();
  copie->Liberer();
  EXPECT_EQ(TArticle::TableTransitoires(classe).Fabrique().NombreVivants(), vivants - 1);
}
