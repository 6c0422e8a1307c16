#include "kernel/CustomTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ArticlesEssai.h"
#include "kernel/ChampBooleen.h"
#include "kernel/ChampCardinal.h"
#include "kernel/ChampDouble.h"
#include "kernel/ChampDuree.h"
#include "kernel/ChampInt64.h"
#include "kernel/ChampInteger.h"
#include "kernel/ChampInterface.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampReal.h"
#include "kernel/ChampReference.h"
#include "kernel/ChampSingle.h"
#include "kernel/ChampString.h"
#include "kernel/ChampTDateTime.h"
#include "kernel/ChampWideString.h"

class CustomTable : public ::testing::Test {};

TEST_F(CustomTable, UneColonneParChampDuBonGenre) {
  TTableEssai table(TArticleEssai::ClasseArticleStatique(), nullptr);
  const TClasse* attendues[] = {
      &TChampInteger::ClasseStatique(),   &TChampBooleen::ClasseStatique(),    &TChampCardinal::ClasseStatique(),
      &TChampInt64::ClasseStatique(),     &TChampDouble::ClasseStatique(),     &TChampReal::ClasseStatique(),
      &TChampSingle::ClasseStatique(),    &TChampTDateTime::ClasseStatique(),  &TChampDuree::ClasseStatique(),
      &TChampString::ClasseStatique(),    &TChampWideString::ClasseStatique(), &TChampObject::ClasseStatique(),
      &TChampInterface::ClasseStatique(), &TChampReference::ClasseStatique()};
  ASSERT_EQ(table.NombreColonnes(), 14);
  for (int32_t p = 0; p < 14; ++p) {
    EXPECT_EQ(&table.Colonne(p)->Classe(), attendues[p]) << p;
    EXPECT_EQ(table.Colonne(p)->Position(), p);
    EXPECT_EQ(table.Colonne(p)->Table(), &table);
  }
  EXPECT_EQ(table.Colonne(0)->Nom(), "Numero");
  EXPECT_EQ(table.Colonne(0)->NomDeType(), "INTEGER");
  auto* cible = dynamic_cast<TChampReference*>(table.Colonne(13));
  EXPECT_EQ(cible->ClasseReferencee(), &TArticleCible::ClasseArticleStatique());
  EXPECT_EQ(cible->NomDeType(), "TArticleCible");
  EXPECT_EQ(table.ColonneNommee("nomlarge"), table.Colonne(10));

  TTableEssai vide(TArticleVide::ClasseArticleStatique(), nullptr);
  EXPECT_EQ(vide.NombreColonnes(), 0);
  EXPECT_EQ(vide.Nouveau(), 1);
  EXPECT_FALSE(vide.ArticleExiste(0));
}

TEST_F(CustomTable, LignesReutiliseesDernierLibereDAbord) {
  TTableEssai table(TArticleCible::ClasseArticleStatique(), nullptr);
  for (int32_t attendu = 1; attendu <= 4; ++attendu) EXPECT_EQ(table.Nouveau(), attendu);
  EXPECT_TRUE(table.DetruireArticle(3));
  EXPECT_TRUE(table.DetruireArticle(2));
  EXPECT_EQ(table.NombreArticles(), 2);
  EXPECT_EQ(table.Nouveau(), 2);
  EXPECT_EQ(table.Nouveau(), 3);
  EXPECT_EQ(table.Nouveau(), 5);
  EXPECT_EQ(table.NombreArticles(), 5);
  // A reused row comes back null.
  auto* code = dynamic_cast<TChampString*>(table.Colonne(0));
  code->SetValeur(0, "x");
  EXPECT_TRUE(table.DetruireArticle(1));
  EXPECT_EQ(table.Nouveau(), 1);
  EXPECT_EQ(code->Valeur(0), "");
}

TEST_F(CustomTable, CodesEtTextesDErreur) {
  TTableEssai table(TArticleCible::ClasseArticleStatique(), nullptr);
  EXPECT_EQ(table.CodeErreur(), 0);
  EXPECT_EQ(table.MessageErreur(), "");
  table.Nouveau();
  const int32_t inexistants[] = {2, 0, -3, MaxInt};
  for (int32_t numero : inexistants) {
    EXPECT_FALSE(table.DetruireArticle(numero)) << numero;
    EXPECT_EQ(table.CodeErreur(), -1);
    EXPECT_EQ(table.MessageErreur(), "CustomTable : Article inexistant");
  }
  EXPECT_EQ(table.NombreArticles(), 1);
  // A success leaves the last code.
  EXPECT_TRUE(table.DetruireArticle(1));
  EXPECT_EQ(table.CodeErreur(), -1);

  TArticleCible article(&table, TArticle::kHandleLibre, 1);
  EXPECT_FALSE(table.ModifierArticle(article, 0));
  EXPECT_EQ(table.MessageErreur(), "CustomTable : Article inexistant");
}

TEST_F(CustomTable, CopieEtComparaisonDeLignes) {
  TTableEssai table(TArticleEssai::ClasseArticleStatique(), nullptr);
  TTableEssai autre(TArticleEssai::ClasseArticleStatique(), nullptr);
  TArticleEssai source(&autre, TArticle::kHandleLigne, autre.Nouveau());
  source.SetNumero(12);
  source.SetNom("Zo\xE9");
  const int32_t numero = TCustomTable::CreerArticle(table, source);
  ASSERT_EQ(numero, 1);
  EXPECT_EQ(source.Table(), &table);  // re-pointed at its new row
  TArticleEssai copie(&table, TArticle::kHandleLibre, 1);
  EXPECT_EQ(copie.Numero(), 12);
  EXPECT_EQ(copie.Nom(), "Zo\xE9");

  TArticleEssai b(&table, TArticle::kHandleLigne, table.Nouveau());
  EXPECT_EQ(table.ComparerArticle(0, b), -1);  // b's number 0 sorts before 12
  b.SetNumero(12);
  EXPECT_EQ(table.ComparerArticle(0, b), -1);  // then its empty name before "Zoé"
  b.SetNom("zo\xC9");
  EXPECT_EQ(table.ComparerArticle(0, b), 0);
  EXPECT_EQ(table.TexteArticle(1), "12 | False | 0 | 0 | 0 | 0 | 0 | 30/12/1899 | 0 | zo\xC9 |  | objet | IInterface | ");
}

// An article of a class with fewer columns (here one text column before a reference) fills
// the columns it has; the others keep the new row's null values.
TEST_F(CustomTable, CopieDepuisUneClasseAMoinsDeColonnes) {
  TTableEssai cibles(TArticleCible::ClasseArticleStatique(), nullptr);
  TTableEssai chaines(TArticleChaine::ClasseArticleStatique(), nullptr);
  TArticleCible source(&cibles, TArticle::kHandleLigne, cibles.Nouveau());
  source.SetCode("C1");
  ASSERT_EQ(TCustomTable::CreerArticle(chaines, source), 1);
  EXPECT_EQ(chaines.TexteArticle(0), "C1 | ");
  EXPECT_TRUE(EstReferenceArticleNulle(dynamic_cast<TChampReference&>(*chaines.Colonne(1)).Reference(0)));
}

TEST_F(CustomTable, TexteCourtEtTrace) {
  TTableEssai table(TArticleCible::ClasseArticleStatique(), nullptr);
  for (int i = 0; i < 12; ++i) table.Nouveau();
  EXPECT_EQ(table.TexteCourt(), "Table de 'TArticleCible' (12 \xE9l\xE9ment(s))");
  dynamic_cast<TChampString*>(table.Colonne(0))->SetValeur(3, "C4");
  TCustomTraceur traceur;
  EXPECT_EQ(table.TracerArticle(3, &traceur), "TArticleCible\r\n  Code = C4\r\n");
  EXPECT_EQ(table.TracerArticle(40, &traceur), "");
  table.SetTraceActive(false);
  EXPECT_EQ(table.TexteCourt(), "");
}

class CustomTableReferences : public CustomTable {
 protected:
  void SetUp() override {
    CustomTable::SetUp();
    cibles = std::make_unique<TTableEssai>(TArticleCible::ClasseArticleStatique(), nullptr);
    liens = std::make_unique<TTableEssai>(TArticleLien::ClasseArticleStatique(), nullptr);
    for (int i = 0; i < 3; ++i) cibles->Nouveau();
    dynamic_cast<TChampString*>(cibles->Colonne(0))->SetValeur(2, "DEFAUT");
  }
  TChampReference& Lien(int32_t p) { return dynamic_cast<TChampReference&>(*liens->Colonne(p)); }
  int32_t NouveauLien(int32_t cascade, int32_t interdite, int32_t parDefaut) {
    const int32_t l = liens->Nouveau() - 1;
    Lien(0).AffecterReference(cascade, cibles.get(), l);
    Lien(1).AffecterReference(interdite, cibles.get(), l);
    Lien(2).AffecterReference(parDefaut, cibles.get(), l);
    return l;
  }
  std::unique_ptr<TTableEssai> cibles, liens;
};

TEST_F(CustomTableReferences, ReglesDeSuppression) {
  const int32_t cascade = NouveauLien(0, 1, 1);
  const int32_t garde = NouveauLien(1, 0, 0);
  // Deleting target 0: the row cascading on it goes, the row forbidding it is left, the
  // row with the default rule moves to the default article (row 2).
  EXPECT_TRUE(cibles->SupprimerNumero(1));
  EXPECT_FALSE(liens->ArticleExiste(cascade));
  ASSERT_TRUE(liens->ArticleExiste(garde));
  EXPECT_EQ(Lien(1).Reference(garde).NumeroArticle, 0);
  EXPECT_EQ(Lien(2).Reference(garde).NumeroArticle, 2);
  EXPECT_EQ(Lien(2).Reference(garde).Table, cibles.get());
  EXPECT_FALSE(cibles->ArticleExiste(0));
}

TEST_F(CustomTableReferences, ValeurParDefautSansArticleParDefautDonneLaReferenceNulle) {
  dynamic_cast<TChampString*>(cibles->Colonne(0))->SetValeur(2, "autre");
  const int32_t l = NouveauLien(1, 1, 0);
  EXPECT_TRUE(cibles->SupprimerNumero(1));
  EXPECT_TRUE(EstReferenceArticleNulle(Lien(2).Reference(l)));
}

TEST_F(CustomTableReferences, AcceptationDesReferences) {
  TypeReferenceArticle nulleAvecTable{nullptr, MaxInt, cibles.get()};
  TypeReferenceArticle valide{nullptr, 1, cibles.get()};
  // Rule 2 without null: null only where a default article stands for it.
  EXPECT_TRUE(Lien(2).AccepteReference(nulleAvecTable));
  EXPECT_FALSE(Lien(2).AccepteReference(ReferenceArticleNulle));
  EXPECT_TRUE(Lien(2).AccepteReference(valide));
  dynamic_cast<TChampString*>(cibles->Colonne(0))->SetValeur(2, "autre");
  EXPECT_FALSE(Lien(2).AccepteReference(nulleAvecTable));
  EXPECT_TRUE(Lien(2).AccepteReference(valide));
  EXPECT_TRUE(Lien(0).AccepteReference(ReferenceArticleNulle));
}

TEST_F(CustomTableReferences, AffecterEtAnnulerDesReferences) {
  for (int i = 0; i < 6; ++i) NouveauLien(MaxInt, MaxInt, MaxInt);
  Lien(0).AffecterReference(MaxInt, cibles.get(), 0);
  EXPECT_TRUE(EstReferenceArticleNulle(Lien(0).Reference(0)));
  EXPECT_EQ(Lien(0).Reference(0).Table, nullptr);
  Lien(0).AffecterReference(4, nullptr, 0);
  EXPECT_EQ(Lien(0).Reference(0).NumeroArticle, MaxInt);
  const TypeReferenceArticle r{nullptr, 1, cibles.get()};
  Lien(0).AffecterReference(1, cibles.get(), 2);
  Lien(0).AffecterReference(1, cibles.get(), 5);
  EXPECT_EQ(Lien(0).ListerReferencants(r), (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(Lien(0).ValeurEnTexte(2), "");  // the target row's empty code
  EXPECT_TRUE(Lien(0).AnnulerReferences(r));
  EXPECT_TRUE(EstReferenceArticleNulle(Lien(0).Reference(5)));
  EXPECT_FALSE(Lien(0).AnnulerReferences(r));
}

TEST_F(CustomTable, CascadeEnChaineEtCycle) {
  TTableEssai table(TArticleChaine::ClasseArticleStatique(), nullptr);
  for (int i = 0; i < 4; ++i) table.Nouveau();
  auto& suivant = dynamic_cast<TChampReference&>(*table.Colonne(1));
  // 1 -> 0, 2 -> 1, 0 -> 2 (a cycle), 3 -> 3 (itself).
  suivant.AffecterReference(0, &table, 1);
  suivant.AffecterReference(1, &table, 2);
  suivant.AffecterReference(2, &table, 0);
  suivant.AffecterReference(3, &table, 3);
  EXPECT_EQ(table.TexteArticle(0), " |  |  | ");
  EXPECT_TRUE(table.SupprimerNumero(1));
  EXPECT_EQ(table.NombreArticles(), 1);
  EXPECT_TRUE(table.ArticleExiste(3));
  EXPECT_TRUE(table.SupprimerNumero(4));
  EXPECT_EQ(table.NombreArticles(), 0);
}

namespace {

// A table whose deletion of one row raises, once.
class TTableLevante : public TTableEssai {
 public:
  using TTableEssai::TTableEssai;
  int32_t levee = MaxInt;
  bool SupprimerNumero(int32_t numero) override {
    if (numero == levee) {
      levee = MaxInt;
      throw std::runtime_error("suppression");
    }
    return TTableEssai::SupprimerNumero(numero);
  }
};

}  // namespace

// A cascade that raised part-way leaves no row marked as under way: the next deletion of the
// same row takes its referencing rows with it again.
TEST_F(CustomTable, CascadeApresUneExceptionSupprimeEncore) {
  TTableLevante table(TArticleChaine::ClasseArticleStatique(), nullptr);
  for (int i = 0; i < 3; ++i) table.Nouveau();
  auto& suivant = dynamic_cast<TChampReference&>(*table.Colonne(1));
  suivant.AffecterReference(0, &table, 1);
  suivant.AffecterReference(1, &table, 2);
  table.levee = 3;
  EXPECT_THROW(table.SupprimerNumero(1), std::runtime_error);
  EXPECT_EQ(table.NombreArticles(), 3);
  EXPECT_TRUE(table.SupprimerNumero(1));
  EXPECT_EQ(table.NombreArticles(), 0);
}

TEST_F(CustomTableReferences, VerifierLesReferences) {
  const int32_t l = NouveauLien(0, 0, 0);
  EXPECT_EQ(TexteErreur(liens->VerifierReferences(l)), "nullptr");
  // Null in the column that refuses it, while no default article stands for it.
  dynamic_cast<TChampString*>(cibles->Colonne(0))->SetValeur(2, "autre");
  Lien(2).AffecterReference(MaxInt, nullptr, l);
  EXPECT_EQ(TexteErreur(liens->VerifierReferences(l)),
            "TErreur\r\n"
            "  Message = Erreur de r\xE8gle d'int\xE9grit\xE9 du champ r\xE9"
            "f\xE9rence\r\n"
            "  TErreur\r\n"
            "    Message = R\xE9"
            "f\xE9rence nulle non autoris\xE9"
            "e pour le champ TArticleLien.ParDefaut\r\n");
}
