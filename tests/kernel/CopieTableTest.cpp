// Copies of columns and tables: a copied table is deep and independent across every column
// kind, a copied indexed table answers through its own re-bound indexes, values travel from a
// column to a column of another table through typed parameters, and the copy contexts refuse
// what is not theirs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArticlesEssai.h"
#include "ArticlesIndex.h"
#include "kernel/ArrayOfChamp.h"
#include "kernel/ArrayOfIndex.h"
#include "kernel/Base.h"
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
#include "kernel/FabriqueArticles.h"
#include "kernel/ParametreBooleen.h"
#include "kernel/ParametreCardinal.h"
#include "kernel/ParametreDouble.h"
#include "kernel/ParametreDuree.h"
#include "kernel/ParametreInt64.h"
#include "kernel/ParametreInteger.h"
#include "kernel/ParametreInterface.h"
#include "kernel/ParametreObject.h"
#include "kernel/ParametreReal.h"
#include "kernel/ParametreReferenceArticle.h"
#include "kernel/ParametreSingle.h"
#include "kernel/ParametreString.h"
#include "kernel/ParametreTDateTime.h"
#include "kernel/ParametreWideString.h"
#include "kernel/ServiceCollectables.h"
#include "platform/core/EInvalidCast.h"

namespace {

// Checks table copies by writing rows, copying them and comparing what both sides hold afterwards.
// Remplir writes all fourteen columns of a row from one seed and Etat turns a row into texts, so
// two rows are equal when their text lists are; Col gives both the typed column they need. The
// index and reference tests instead build clients and orders, the latter two through
// ClientsEtCommandes. Two countings meet here: column calls, ArticleExiste and references take
// rows from 0, while Nouveau, DetruireArticle and SupprimerNumero work with numbers from 1, so
// number 2 is row 1.
template <class C>
C& Col(TCustomTable& t, int32_t p) {
  // The reference form of dynamic_cast throws std::bad_cast when column p is of another class, so
  // a changed column order stops the test instead of being read through the wrong type.
  return dynamic_cast<C&>(*t.Colonne(p));
}

// Every column of a TArticleEssai row gets a value derived from the seed.
void Remplir(TCustomTable& t, int32_t ligne, int32_t graine, TObjetInterfacable* objet, TCustomTable* cible) {
  Col<TChampInteger>(t, 0).SetValeur(ligne, graine);
  Col<TChampBooleen>(t, 1).SetValeur(ligne, graine % 2 == 1);
  // Above 2147483647, so the value does not fit a signed 32-bit integer; the next column likewise
  // goes past 32 bits with 2^40.
  Col<TChampCardinal>(t, 2).SetValeur(ligne, 4000000000u + static_cast<uint32_t>(graine));
  Col<TChampInt64>(t, 3).SetValeur(ligne, (int64_t{1} << 40) + graine);
  // The fractions .25, .5 and .75 are exact in binary, so these three columns hold their values
  // without rounding for the small seeds used here.
  Col<TChampDouble>(t, 4).SetValeur(ligne, graine + 0.25);
  Col<TChampReal>(t, 5).SetValeur(ligne, graine + 0.5);
  Col<TChampSingle>(t, 6).SetValeur(ligne, static_cast<float>(graine) + 0.75f);
  Col<TChampTDateTime>(t, 7).SetValeur(ligne, 45000.5 + graine);
  TypeDureeStockee duree;
  duree.Initialiser(graine / 24.0);
  Col<TChampDuree>(t, 8).SetValeur(ligne, duree);
  Col<TChampString>(t, 9).SetValeur(ligne, "nom" + std::to_string(graine));
  Col<TChampWideString>(t, 10).SetValeur(ligne, u"large" + std::u16string(1, static_cast<char16_t>(u'a' + graine)));
  Col<TChampObject>(t, 11).SetValeur(ligne, objet);
  Col<TChampInterface>(t, 12).SetValeur(ligne, objet);
  // The parity of the seed picks row 0 or 1 of `cible`, which therefore needs two rows before this
  // call. Seed 5 refers to row 1, seed 6 to row 0.
  Col<TChampReference>(t, 13).SetValeur(ligne, RefIdx(cible, graine % 2));
}

// The row's values, one text per column; objects, interfaces and references by identity.
std::vector<std::string> Etat(TCustomTable& t, int32_t ligne) {
  std::vector<std::string> textes;
  for (int32_t p = 0; p < t.NombreColonnes(); ++p) {
    TCustomChamp* c = t.Colonne(p);
    // A free cell gets a marker of its own, so it cannot pass for a cell that holds 0 or an empty
    // text.
    if (c->EstLibre(ligne)) {
      textes.push_back("<libre>");
    } else if (p == 11) {
      textes.push_back(std::to_string(reinterpret_cast<uintptr_t>(Col<TChampObject>(t, p).Valeur(ligne))));
    } else if (p == 12) {
      textes.push_back(std::to_string(reinterpret_cast<uintptr_t>(Col<TChampInterface>(t, p).Valeur(ligne))));
    } else if (p == 13) {
      const TypeReferenceArticle r = Col<TChampReference>(t, p).Valeur(ligne);
      // Table and row both go into the text: the same row number in two tables must not compare
      // equal.
      textes.push_back(std::to_string(reinterpret_cast<uintptr_t>(r.Table)) + ":" + std::to_string(r.NumeroArticle));
    } else {
      textes.push_back(c->ValeurEnTexte(ligne));
    }
  }
  return textes;
}

// Runs a collection after each test. The tables are locals of the test body, so they are already
// destroyed when TearDown starts. If the service is of another class, the cast gives null and the
// collection is skipped.
class CopieTableFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    if (auto* s = dynamic_cast<TServiceCollectables*>(TServiceCollectablesApplication::Detenteur().Service())) {
      TErreur* e = nullptr;
      s->Collecter(s->Options(), e);
    }
  }
};

using CopieTable = CopieTableFixture;

// The clients "a" and "b", and three orders of clients b, a, b (rows 0 to 2), written from `bo`.
void ClientsEtCommandes(TTable& clients, TTable& commandes, TBrouillonIdx& bo) {
  // The helper returns void because a failed ASSERT leaves only the function it stands in; callers
  // wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well. The drafts for clients are needed
  // only here, while `bo` comes from the caller, which may go on writing orders with it.
  TBrouillonIdx bc(TClientIdx::ClasseArticleStatique());
  for (const char* c : {"a", "b"}) ASSERT_NE(Creer(clients, *Client(bc, c, 1)), MaxInt);
  // Client 1 is "b" and client 0 is "a", in the order of creation above. Orders 0 and 2 thus share
  // client "b", the pair that the reference look-ups expect.
  for (int32_t client : {1, 0, 1}) ASSERT_NE(Creer(commandes, *Lien(bo, &clients, client)), MaxInt);
}

TEST_F(CopieTable, CopieProfondeEtIndependanteDeChaqueGenreDeColonne) {
  // Declared before the tables and so destroyed after them: their reference cells point at its
  // rows.
  TTableEssai cibles(TArticleCible::ClasseArticleStatique(), nullptr);
  cibles.Nouveau();
  cibles.Nouveau();
  TObjetInterfacable objet1, objet2;
  TTableEssai source(TArticleEssai::ClasseArticleStatique(), nullptr);
  for (int32_t i = 0; i < 3; ++i) {
    source.Nouveau();
    Remplir(source, i, i + 1, &objet1, &cibles);
  }
  ASSERT_TRUE(source.DetruireArticle(2));  // row 1 free, on the free-number stack

  TTableEssai copie(TArticleEssai::ClasseArticleStatique(), nullptr);
  // No base is given, so the copied references keep pointing at `cibles`; the comparison of the
  // rows' texts below relies on it.
  copie.Assigner(source, nullptr);

  ASSERT_EQ(copie.NombreColonnes(), 14);
  EXPECT_EQ(copie.NombreArticles(), 2);
  for (int32_t p = 0; p < 14; ++p) {
    TCustomChamp* c = copie.Colonne(p);
    EXPECT_NE(c, source.Colonne(p));
    // Compares the addresses of the class objects: each copied column must be of exactly the
    // source column's class.
    EXPECT_EQ(&c->Classe(), &source.Colonne(p)->Classe()) << p;
    EXPECT_EQ(c->Table(), &copie);
    EXPECT_EQ(c->Position(), p);
    EXPECT_EQ(c->Nom(), source.Colonne(p)->Nom());
    EXPECT_NE(c->EventId(), source.Colonne(p)->EventId()) << "a copy publishes its own changes";
  }
  // A reference column carries settings besides its values, the class it refers to and its
  // deletion rule, and both must follow the copy.
  auto& reference = Col<TChampReference>(copie, 13);
  EXPECT_EQ(reference.ClasseReferencee(), &TArticleCible::ClasseArticleStatique());
  EXPECT_EQ(reference.RegleSuppressionReference(), Col<TChampReference>(source, 13).RegleSuppressionReference());
  for (int32_t ligne : {0, 2}) EXPECT_EQ(Etat(copie, ligne), Etat(source, ligne)) << ligne;
  EXPECT_FALSE(copie.ArticleExiste(1));

  // Changing every column of the source leaves the copy as it was, and the other way round.
  const auto avant0 = Etat(copie, 0), avant2 = Etat(copie, 2);
  // Row 0 was filled with seed 1. Seed 6 has the other parity, so the boolean goes from true to
  // false and the reference from row 1 to row 0; an odd seed would leave both as they were and
  // fail the check that every column changed.
  Remplir(source, 0, 6, &objet2, &cibles);
  ASSERT_TRUE(source.DetruireArticle(3));
  const auto change = Etat(source, 0);
  for (size_t p = 0; p < change.size(); ++p) EXPECT_NE(change[p], avant0[p]) << "column " << p << " not changed";
  EXPECT_EQ(Etat(copie, 0), avant0);
  EXPECT_EQ(Etat(copie, 2), avant2);
  EXPECT_TRUE(copie.ArticleExiste(2));

  Remplir(copie, 2, 9, &objet2, &cibles);
  EXPECT_EQ(Etat(source, 0), change);
  // The same rows are handed out next in both (the free-number stack was copied).
  EXPECT_EQ(copie.Nouveau(), 2);
}

TEST_F(CopieTable, TableIndexeeCopieRepondParSesPropresIndex) {
  // Held by a pointer so that the source can be destroyed in the middle of the test. The reference
  // `source` must not be used after the reset below.
  auto possedee = std::make_unique<TTable>(TClientIdx::ClasseArticleStatique(), nullptr);
  TTable& source = *possedee;
  TBrouillonIdx b(TClientIdx::ClasseArticleStatique());
  // Each segment gives column position, direction and mode. "Code" sorts column 0 upwards and
  // accepts no duplicate; "Age" sorts column 1 downwards, direction 1, without a rule.
  const int32_t code = source.CreerIndexSegments("Code", {{0, 0, 0}}, ruiCleUnique);
  const int32_t age = source.CreerIndexSegments("Age", {{1, 1, 0}}, ruiSansRegle);
  for (auto [c, a] : {std::pair{"d", 4}, {"b", 2}, {"a", 1}, {"c", 3}})
    ASSERT_NE(Creer(source, *Client(b, c, a)), MaxInt);
  ASSERT_TRUE(source.SupprimerNumero(2));  // "b"

  TTable copie(TClientIdx::ClasseArticleStatique(), nullptr);
  copie.Assigner(source, nullptr);

  // Two indexes were made above; the third is the one the table has from its creation.
  ASSERT_EQ(copie.NombreIndex(), 3);
  EXPECT_EQ(copie.IndexParDefaut(), source.IndexParDefaut());
  for (int32_t i = 0; i < 3; ++i) {
    TIndex* ix = copie.Index(i);
    EXPECT_NE(ix, source.Index(i));
    EXPECT_EQ(ix->Nom(), source.Index(i)->Nom());
    EXPECT_EQ(ix->Table(), &copie);
    // A key holds a pointer to its column. It must be the copy's column at the same position,
    // since a pointer to the source's column would dangle once the source is freed.
    for (int32_t k = 0; k < ix->NombreCles(); ++k)
      EXPECT_EQ(ix->Entree(k).Champ, copie.Colonne(ix->Entree(k).Position));
  }
  // Lists the codes in the order of one index. Ranks start at 1, and NumeroAuRang answers MaxInt
  // past the last one, which ends the loop.
  auto ordre = [](TTable& t, int32_t index) {
    std::vector<std::string> codes;
    for (int32_t r = 1; t.NumeroAuRang(r, index) != MaxInt; ++r)
      codes.push_back(t.Article(t.NumeroAuRang(r, index))->GetString(0));
    return codes;
  };
  EXPECT_EQ(ordre(copie, code), (std::vector<std::string>{"a", "c", "d"}));
  // Without "b" the ages are d 4, c 3 and a 1, listed from the highest down.
  EXPECT_EQ(ordre(copie, age), (std::vector<std::string>{"d", "c", "a"}));
  EXPECT_EQ(copie.Article(1)->Table(), &copie);

  // Look-ups and writes on the copy go through its own indexes.
  uint8_t statut = 9;
  EXPECT_EQ(copie.Chercher(*Client(b, "c", 0), code, statut), 2);
  // `statut` went in as 9, so the 0 was written by the look-up.
  EXPECT_EQ(statut, 0);
  // Age 7 is not in the copy; only the code "a" collides, so the refusal comes from the copied
  // uniqueness rule.
  EXPECT_EQ(Creer(copie, *Client(b, "a", 7)), MaxInt);
  EXPECT_EQ(copie.CodeErreur(), TTable::kDoublon);
  // Accepted because "b" was deleted before the copy was made. Its age 5 puts it ahead of "d" with
  // 4 in the age order.
  ASSERT_NE(Creer(copie, *Client(b, "b", 5)), MaxInt);
  EXPECT_EQ(ordre(copie, code), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(ordre(copie, age), (std::vector<std::string>{"b", "d", "c", "a"}));
  // The source's indexes did not see it.
  EXPECT_EQ(ordre(source, code), (std::vector<std::string>{"a", "c", "d"}));
  ASSERT_NE(Creer(source, *Client(b, "e", 0)), MaxInt);
  EXPECT_EQ(ordre(copie, code), (std::vector<std::string>{"a", "b", "c", "d"}));

  // The copy owes the source nothing: freed, it leaves the copy whole.
  possedee.reset();
  // The source took an "e" of its own a moment ago; had that key reached the copy's unique index,
  // this row would be refused.
  ASSERT_NE(Creer(copie, *Client(b, "e", 9)), MaxInt);
  EXPECT_EQ(ordre(copie, code), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(ordre(copie, age), (std::vector<std::string>{"e", "b", "d", "c", "a"}));
  // Number 1 is "d", the first client created, so it is "d" that drops out of the age order.
  EXPECT_TRUE(copie.SupprimerNumero(1));
  EXPECT_EQ(ordre(copie, age), (std::vector<std::string>{"e", "b", "c", "a"}));
}

TEST_F(CopieTable, ColonneReferenceCopieeGardeSonIndexDeReferences) {
  TTable clients(TClientIdx::ClasseArticleStatique(), nullptr);
  TTable commandes(TCommandeIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx bo(TCommandeIdx::ClasseArticleStatique());
  ASSERT_NO_FATAL_FAILURE(ClientsEtCommandes(clients, commandes, bo));

  TTable copie(TCommandeIdx::ClasseArticleStatique(), nullptr);
  copie.Assigner(commandes, nullptr);
  auto& colonne = Col<TChampReference>(copie, 0);
  // Fatal, because the index is dereferenced two lines below.
  ASSERT_NE(colonne.IndexReferences(), nullptr);
  EXPECT_NE(colonne.IndexReferences(), Col<TChampReference>(commandes, 0).IndexReferences());
  EXPECT_EQ(colonne.IndexReferences()->Table(), &copie);
  EXPECT_EQ(colonne.ListerReferencants(RefIdx(&clients, 1)), (std::vector<int32_t>{0, 2}));

  // The copy's index follows the copy's writes only.
  ASSERT_NE(Creer(copie, *Lien(bo, &clients, 1)), MaxInt);
  // The new order is row 3 and refers to client row 1, so it joins rows 0 and 2 here and stays out
  // of the source's list.
  EXPECT_EQ(colonne.ListerReferencants(RefIdx(&clients, 1)), (std::vector<int32_t>{0, 2, 3}));
  EXPECT_EQ(Col<TChampReference>(commandes, 0).ListerReferencants(RefIdx(&clients, 1)), (std::vector<int32_t>{0, 2}));
}

TEST_F(CopieTable, ReferencesCopieesDansUneBaseVisentSesTables) {
  TTable clients(TClientIdx::ClasseArticleStatique(), nullptr);
  TTable commandes(TCommandeIdx::ClasseArticleStatique(), nullptr);
  TBrouillonIdx bo(TCommandeIdx::ClasseArticleStatique());
  ASSERT_NO_FATAL_FAILURE(ClientsEtCommandes(clients, commandes, bo));

  // A base that holds a table of clients: the copied references point at it, and the copy's
  // reference index finds them there.
  TBase avec("Avec", false);
  // The table of clients exists in the base before the orders are assigned, so their references
  // have a table of the right row class to move to.
  TTable* clientsDeBase = avec.CreerTable(TClientIdx::ClasseArticleStatique());
  clientsDeBase->Assigner(clients, &avec);
  TTable* copie = avec.CreerTable(TCommandeIdx::ClasseArticleStatique());
  copie->Assigner(commandes, &avec);
  auto& colonne = Col<TChampReference>(*copie, 0);
  for (int32_t ligne = 0; ligne < 3; ++ligne) EXPECT_EQ(colonne.Valeur(ligne).Table, clientsDeBase) << ligne;
  // Only the table changes in a copied reference, not the row: client 1 is still "b", with orders
  // 0 and 2. The index must be keyed on the new table, so the old one finds nothing.
  EXPECT_EQ(colonne.ListerReferencants(RefIdx(clientsDeBase, 1)), (std::vector<int32_t>{0, 2}));
  EXPECT_TRUE(colonne.ListerReferencants(RefIdx(&clients, 1)).empty());

  // A base without one: the references become null.
  TBase sans("Sans", false);
  TTable* orpheline = sans.CreerTable(TCommandeIdx::ClasseArticleStatique());
  // The base holds no table of TClientIdx rows, so the references have no target in it and are
  // cleared rather than left pointing outside the base.
  orpheline->Assigner(commandes, &sans);
  for (int32_t ligne = 0; ligne < 3; ++ligne)
    EXPECT_TRUE(EstReferenceArticleNulle(Col<TChampReference>(*orpheline, 0).Valeur(ligne))) << ligne;
  // The source still points where it did.
  EXPECT_EQ(Col<TChampReference>(commandes, 0).Valeur(0), RefIdx(&clients, 1));
}

// A parameter of the class that carries each column kind of TArticleEssai, in column order.
std::vector<std::function<std::unique_ptr<TCustomParametre>()>> ParametresParColonne() {
  // The position in this list is the column position, and the test below picks by it; a column
  // added to TArticleEssai needs its entry at the same place. Factories rather than objects give
  // each transfer a new parameter.
  return {[] { return std::make_unique<TParametreInteger>("p", false); },
          [] { return std::make_unique<TParametreBooleen>("p", false); },
          [] { return std::make_unique<TParametreCardinal>("p", false); },
          [] { return std::make_unique<TParametreInt64>("p", false); },
          [] { return std::make_unique<TParametreDouble>("p", false); },
          [] { return std::make_unique<TParametreReal>("p", false); },
          [] { return std::make_unique<TParametreSingle>("p", false); },
          [] { return std::make_unique<TParametreTDateTime>("p", false); },
          [] { return std::make_unique<TParametreDuree>("p", false); },
          [] { return std::make_unique<TParametreString>("p", false); },
          [] { return std::make_unique<TParametreWideString>("p", false); },
          [] { return std::make_unique<TParametreObject>("p", false); },
          [] { return std::make_unique<TParametreInterface>("p", false); },
          [] { return std::make_unique<TParametreReferenceArticle>("p", false); }};
}

TEST_F(CopieTable, ValeursParParametreEntreDeuxTables) {
  TTableEssai cibles(TArticleCible::ClasseArticleStatique(), nullptr);
  cibles.Nouveau();
  cibles.Nouveau();
  TObjetInterfacable objet;
  TTableEssai source(TArticleEssai::ClasseArticleStatique(), nullptr);
  TTableEssai cible(TArticleEssai::ClasseArticleStatique(), nullptr);
  source.Nouveau();
  source.Nouveau();
  // Source row 1 goes to target row 2, so a transfer that ignored either row number would show.
  Remplir(source, 1, 5, &objet, &cibles);
  for (int32_t i = 0; i < 3; ++i) cible.Nouveau();

  const auto fabriques = ParametresParColonne();
  for (int32_t p = 0; p < 14; ++p) {
    auto parametre = fabriques[static_cast<size_t>(p)]();
    source.Colonne(p)->VersParametre(1, *parametre);
    cible.Colonne(p)->DepuisParametre(2, *parametre);
  }
  EXPECT_EQ(Etat(cible, 2), Etat(source, 1));

  // A parameter of another kind is refused both ways and changes nothing.
  for (int32_t p = 0; p < 14; ++p) {
    // Takes the parameter class of the next column: column 0, an integer, gets the boolean one,
    // and column 13 wraps round to the integer one. No two neighbours share a class, so each
    // pairing is a mismatch.
    auto autre = fabriques[static_cast<size_t>((p + 1) % 14)]();
    EXPECT_THROW(source.Colonne(p)->VersParametre(1, *autre), velcor::platform::EInvalidCast) << p;
    EXPECT_THROW(cible.Colonne(p)->DepuisParametre(2, *autre), velcor::platform::EInvalidCast) << p;
  }
  EXPECT_EQ(Etat(cible, 2), Etat(source, 1));
}

TEST_F(CopieTable, TableauxDeColonnesEtDIndexRefusentUnAutreContexte) {
  TTableEssai table(TArticleEssai::ClasseArticleStatique(), nullptr);
  TCustomChamp* numero = table.Colonne(0);  // "Numero"
  TCustomChamp* nom = table.Colonne(9);     // "Nom"
  TCustomChamp* actif = table.Colonne(1);   // "Actif"
  struct Cas {
    TCustomChamp* a;
    TCustomChamp* b;
    TypeCritere critere;
    int8_t attendu;
  };
  // Criterion 0 compares names: "Nom" comes before "Numero" because 'o' precedes 'u', hence -1.
  // Criterion 1 compares addresses, so the expected sign is worked out at run time. Criterion 2
  // answers 0 even for two different columns.
  const Cas cas[] = {{nom, numero, 0, -1}, {numero, nom, 0, 1},
                     {nom, nom, 0, 0},     {nom, numero, 1, static_cast<int8_t>(nom < numero ? -1 : 1)},
                     {nom, nom, 1, 0},     {nom, actif, 2, 0}};
  for (const Cas& c : cas) EXPECT_EQ(TraitsChamp::Comparer(c.a, c.b, c.critere, 0), c.attendu);
  TCustomChamp* majuscules = table.Colonne(10);  // "NomLarge" against "nomlarge"
  // A copy outside the table's own columns can be renamed without touching the table. Names that
  // differ only in case must compare equal under criterion 0.
  auto renomme = majuscules->Copier(TParametreAssignationChamp(0, 0, &table, &table));
  renomme->Renommer("nomlarge");
  EXPECT_EQ(TraitsChamp::Comparer(majuscules, renomme.get(), 0, 0), 0);

  TArrayOfChamp colonnes(32, true, false);
  colonnes.Ajouter(numero);
  TArrayOfChamp copies(32, true, false);
  TParametreString mauvais("x", false);
  // The second argument is the copy context, and a column array needs the one made for columns. A
  // parameter of another class and a null one are both refused with the same exception.
  EXPECT_THROW(copies.Assigner(colonnes, &mauvais), velcor::platform::EInvalidCast);
  EXPECT_THROW(copies.Assigner(colonnes, nullptr), velcor::platform::EInvalidCast);
  // A column copies only from a column of its own class.
  EXPECT_THROW(numero->Assigner(*nom, TParametreAssignationChamp(0, 0, &table, &table)),
               velcor::platform::EInvalidCast);
  // The refused copy from "Nom" must leave the column's own name in place.
  EXPECT_EQ(numero->Nom(), "Numero");

  TTable indexee(TClientIdx::ClasseArticleStatique(), nullptr);
  TArrayOfIndex index(32, true, false);
  index.Ajouter(indexee.Index(0));
  TArrayOfIndex copiesIndex(32, true, false);
  EXPECT_THROW(copiesIndex.Assigner(index, &mauvais), velcor::platform::EInvalidCast);
}

}  // namespace
