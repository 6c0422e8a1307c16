// Checks, traces and deletion lists of indexed tables: a table's check gathers the reference
// checks and the articles' own checks of its rows; a table and an index trace themselves to
// the byte; the list of deletable articles keeps exactly those whose deletion test passes; a
// table freed under a transient copy of one of its rows leaves the copy without origin.

#include <gtest/gtest.h>

#include <stdexcept>

#include "ArticlesEssai.h"
#include "ArticlesIndex.h"
#include "foundation/Arbre.h"
#include "foundation/ServiceVelcor.h"
#include "kernel/ChampInteger.h"
#include "kernel/ListeArticles.h"
#include "kernel/TableDeTransitoires.h"

// A product whose own check refuses a negative price; the message carries the options asked.
class TProduitV : public TArticle {
  VELCOR_ARTICLE(TProduitV, TArticle)
 public:
  using TArticle::TArticle;
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override {
    if (GetInteger(1) >= 0) return;
    auto* e = new TErreur("Prix negatif " + GetString(0) + " " + TChaineVerification::TexteOptions(options));
    if (erreur == nullptr)
      erreur = e;
    else
      erreur->AjouterFils(e);
  }
};
VELCOR_PROPRIETES(TProduitV, Propriete(0, "Code", "STRING", tkLString), Propriete(1, "Prix", "INTEGER", tkInteger))

// A stock line: a product that must not be null, and a quantity its own check wants non-zero.
class TStockV : public TArticle {
  VELCOR_ARTICLE(TStockV, TArticle)
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ChampsPublies(const TClasseArticle& classe) {
    TListeChampsPublies* liste = TArticle::ChampsPublies(classe);
    liste->Champ(0)->SetReferenceNulle(false);
    return liste;
  }
  void Verifier(TypeOptionsVerification, TErreur*& erreur) override {
    if (GetInteger(1) != 0) return;
    auto* e = new TErreur("Quantite nulle");
    if (erreur == nullptr)
      erreur = e;
    else
      erreur->AjouterFils(e);
  }
};
VELCOR_PROPRIETES(TStockV, ProprieteArticle<TProduitV>(0, "Produit"), Propriete(1, "Quantite", "INTEGER", tkInteger))

namespace {

class VerificationTable : public ::testing::Test {
 protected:
  TTable produits{TProduitV::ClasseArticleStatique(), nullptr};
  TTable stocks{TStockV::ClasseArticleStatique(), nullptr};
  TBrouillonIdx bProduits{TProduitV::ClasseArticleStatique()};
  TBrouillonIdx bStocks{TStockV::ClasseArticleStatique()};

  void TearDown() override { TServicesApplication::ExecuterTout(); }
  int32_t Produit(const std::string& code, int32_t prix) {
    auto a = bProduits.Nouveau();
    a->SetString(0, code);
    a->SetInteger(1, prix);
    return Creer(produits, *a);
  }
  int32_t Stock(TCustomTable* table, int32_t ligne, int32_t quantite) {
    auto a = bStocks.Nouveau();
    a->SetValeur<TChampReference>(0, RefIdx(table, ligne));
    a->SetInteger(1, quantite);
    return Creer(stocks, *a);
  }
  static std::string Verifier(TObject* objet, TErreur* erreur = nullptr) {
    IVerifiable* v = Supports<IVerifiable>(objet);
    if (v == nullptr) return "pas verifiable";
    v->Verifier(TCustomVerifiable::kOptionsInitiales, erreur);
    return TexteErreur(erreur);
  }
};

TEST_F(VerificationTable, ArticleErrorsGatheredUnderOneRootInIndexOrder) {
  EXPECT_EQ(Verifier(&produits), "nullptr");  // an empty table
  Produit("a", 10);
  Produit("b", -1);
  Produit("c", -5);
  EXPECT_EQ(Verifier(&produits),
            "TErreur\r\n"
            "  Message = Erreur Verification Articles\r\n"
            "  TErreur\r\n"
            "    Message = Prix negatif b [OV_Globale,OV_AvecTrace..OV_AvecMessage]\r\n"
            "  TErreur\r\n"
            "    Message = Prix negatif c [OV_Globale,OV_AvecTrace..OV_AvecMessage]\r\n");
  // A tree given by the caller receives the errors itself.
  EXPECT_EQ(Verifier(&produits, new TErreur("Racine")),
            "TErreur\r\n"
            "  Message = Racine\r\n"
            "  TErreur\r\n"
            "    Message = Prix negatif b [OV_Globale,OV_AvecTrace..OV_AvecMessage]\r\n"
            "  TErreur\r\n"
            "    Message = Prix negatif c [OV_Globale,OV_AvecTrace..OV_AvecMessage]\r\n");
  // Switched off, the table checks nothing.
  Supports<IVerifiable>(&produits)->SetVerificationActive(false);
  EXPECT_EQ(Verifier(&produits), "nullptr");
  // An article is a verifiable of its own.
  EXPECT_EQ(Verifier(produits.Article(3)),
            "TErreur\r\n  Message = Prix negatif c [OV_Globale,OV_AvecTrace..OV_AvecMessage]\r\n");
  EXPECT_EQ(Verifier(produits.Article(1)), "nullptr");
}

TEST_F(VerificationTable, TheArticleAddsToItsReferenceCheck) {
  const int32_t p = Produit("a", 1);
  Stock(&produits, p, 4);
  Stock(nullptr, MaxInt, 0);  // null product, quantity 0: both checks fail
  Stock(nullptr, MaxInt, 2);  // null product only
  EXPECT_EQ(Verifier(&stocks),
            "TErreur\r\n"
            "  Message = Erreur Verification Articles\r\n"
            "  TErreur\r\n"
            "    Message = Erreur de r\xE8gle d'int\xE9grit\xE9 du champ r\xE9" "f\xE9rence\r\n"
            "    TErreur\r\n"
            "      Message = R\xE9" "f\xE9rence nulle non autoris\xE9" "e pour le champ TStockV.Produit\r\n"
            "    TErreur\r\n"
            "      Message = Quantite nulle\r\n"
            "  TErreur\r\n"
            "    Message = Erreur de r\xE8gle d'int\xE9grit\xE9 du champ r\xE9" "f\xE9rence\r\n"
            "    TErreur\r\n"
            "      Message = R\xE9" "f\xE9rence nulle non autoris\xE9" "e pour le champ TStockV.Produit\r\n");
  // A table without indexes checks nothing of its own.
  TTableEssai simple(TStockV::ClasseArticleStatique(), nullptr);
  simple.Nouveau();
  EXPECT_EQ(Verifier(&simple), "nullptr");
}

TEST_F(VerificationTable, TableTracesToTheByte) {
  Produit("a", 10);
  Produit("b", -1);
  TCustomTraceur traceur;
  const std::string attendu =
      "TTable\r\n"
      "  Nombre Articles = 2\r\n"
      "  TTable (TProduitV)\r\n"
      "    TProduitV\r\n"
      "      Code = a\r\n"
      "      Prix = 10\r\n"
      "    TProduitV\r\n"
      "      Code = b\r\n"
      "      Prix = -1\r\n";
  EXPECT_EQ(produits.Tracer(true, &traceur), attendu);
  EXPECT_EQ(traceur.Contenu(), attendu);
  // Through the table's ITracable, the same block.
  TCustomTraceur autre;
  ITracable* tracable = Supports<ITracable>(&produits);
  ASSERT_NE(tracable, nullptr);
  EXPECT_EQ(tracable->Tracer(true, &autre), attendu);
  EXPECT_EQ(produits.Tracer(false, &autre), "Table de 'TProduitV' (2 \xE9l\xE9ment(s))");
  EXPECT_EQ(produits.TexteCourt(), "a | 10\r\nb | -1");
  tracable->SetTraceActive(false);
  EXPECT_EQ(produits.Tracer(true, &autre), "");
  EXPECT_EQ(produits.TracerElements(true, &autre), "");
  EXPECT_EQ(produits.TexteCourt(), "");
}

TEST_F(VerificationTable, IndexTracesToTheByte) {
  Produit("a", 1);
  Produit("b", 5);
  Produit("c", 3);
  const int32_t ix = produits.CreerIndexSegments("Prix", {{1, 1, 0}}, ruiSansRegle);
  TIndex* index = produits.Index(ix);
  ASSERT_NE(index, nullptr);
  TCustomTraceur traceur;
  // Lazy: the rows wait until the index is first searched.
  EXPECT_EQ(index->TracerProprietes(&traceur),
            "Nom = Prix\r\n"
            "Etat = EI_Valide\r\n"
            "Table de classe = TProduitV\r\n"
            "RegleUnicite = ruiSansRegle\r\n"
            "NombreChamps = 1\r\n"
            "ChampsConcernes = [1]\r\n"
            "Nombre articles tri\xE9s = 0\r\n"
            "Nombre articles \xE0 trier = 3\r\n");
  EXPECT_EQ(produits.NumeroAuRang(1, ix), 2);
  TCustomTraceur bloc;
  index->Tracer(false, &bloc);
  EXPECT_EQ(bloc.Contenu(),
            "TIndex\r\n"
            "  Nom = Prix\r\n"
            "  Etat = EI_Valide\r\n"
            "  Table de classe = TProduitV\r\n"
            "  RegleUnicite = ruiSansRegle\r\n"
            "  NombreChamps = 1\r\n"
            "  ChampsConcernes = [1]\r\n"
            "  Nombre articles tri\xE9s = 3\r\n"
            "  Nombre articles \xE0 trier = 0\r\n"
            "  TTableauIndices\r\n"
            "    TaillePage = 512\r\n"
            "    NombreMaxElements = 512\r\n"
            "    NombreElements = 3\r\n"
            "    Elements = [1, 2, 0]\r\n"
            "  TTableauIndices\r\n"
            "    TaillePage = 512\r\n"
            "    NombreMaxElements = 0\r\n"
            "    NombreElements = 0\r\n"
            "    Elements = []\r\n");
}

// A table whose row handles raise once when asked for their reference, when told to.
class TTableLevanteV : public TTable {
 public:
  using TTable::TTable;
  bool lever = false;
  TypeReferenceArticle Reference(int32_t ligne) override {
    if (lever) {
      lever = false;
      throw std::runtime_error("reference");
    }
    return TTable::Reference(ligne);
  }
};

// Clients, orders deleted with their client, lines deleted with their order, blocks that forbid
// an order's deletion, notes re-pointed at the default client.
class ListeSupprimables : public ::testing::Test {
 protected:
  TTable clients{TClientIdx::ClasseArticleStatique(), nullptr};
  TTableLevanteV commandes{TCommandeIdx::ClasseArticleStatique(), nullptr};
  TTable blocages{TBlocageIdx::ClasseArticleStatique(), nullptr};
  TTable notes{TNoteIdx::ClasseArticleStatique(), nullptr};
  TBrouillonIdx bClients{TClientIdx::ClasseArticleStatique()};
  TBrouillonIdx bCommandes{TCommandeIdx::ClasseArticleStatique()};
  TBrouillonIdx bBlocages{TBlocageIdx::ClasseArticleStatique()};
  TBrouillonIdx bNotes{TNoteIdx::ClasseArticleStatique()};
  int32_t libre = 0, bloque = 0, cascade = 0, commandeBloquee = 0, commandeLibre = 0;

  void SetUp() override {
    libre = Creer(clients, *Client(bClients, "libre", 1));
    bloque = Creer(clients, *Client(bClients, "bloque", 2));
    cascade = Creer(clients, *Client(bClients, "cascade", 3));
    commandeBloquee = Creer(commandes, *Lien(bCommandes, &clients, bloque));
    commandeLibre = Creer(commandes, *Lien(bCommandes, &clients, cascade));
    Creer(blocages, *Lien(bBlocages, &commandes, commandeBloquee));
    Creer(notes, *Lien(bNotes, &clients, libre));  // re-pointed, never in the way
  }
  void TearDown() override { TServicesApplication::ExecuterTout(); }
  static std::vector<TypeReferenceArticle> References(const TListeArticles& liste) {
    std::vector<TypeReferenceArticle> r;
    for (int32_t i = 0; i < liste.Nombre(); ++i) r.push_back(liste.Reference(i));
    return r;
  }
};

TEST_F(ListeSupprimables, KeepsExactlyTheArticlesWhoseDeletionTestPasses) {
  TListeArticles* tous = clients.ListeArticles(0);
  TListeArticles* supprimables = clients.Article(libre + 1)->ListerSupprimables(*tous);
  ASSERT_NE(supprimables, nullptr);
  EXPECT_EQ(References(*supprimables),
            (std::vector<TypeReferenceArticle>{RefIdx(&clients, libre), RefIdx(&clients, cascade)}));
  EXPECT_TRUE(supprimables->EstRamasse());
  // The test deletes nothing.
  EXPECT_EQ(clients.NombreArticles(), 3);
  EXPECT_EQ(commandes.NombreArticles(), 2);
  EXPECT_EQ(tous->Nombre(), 3);
  delete supprimables;
  delete tous;

  // An order under a forbidding block is left out directly.
  TListeArticles* ordres = commandes.ListeArticles(0);
  TListeArticles* ordresSupprimables = commandes.Article(commandeLibre + 1)->ListerSupprimables(*ordres);
  EXPECT_EQ(References(*ordresSupprimables),
            (std::vector<TypeReferenceArticle>{RefIdx(&commandes, commandeLibre)}));
  delete ordresSupprimables;
  delete ordres;
}

TEST_F(ListeSupprimables, TheDeletionTestNamesTheRowThatRefusesInCascade) {
  const std::string refus =
      "TErreur\r\n"
      "  Message = Suppression article Impossible : TClientIdx\r\n"
      "  TErreur\r\n"
      "    Message = Suppression article Impossible : TCommandeIdx\r\n";
  EXPECT_EQ(TexteErreur(clients.Article(bloque + 1)->TesterSuppression()), refus);
  // A transient copy is tested for the row it stands for.
  EXPECT_EQ(TexteErreur(clients.Article(bloque + 1, true)->TesterSuppression()), refus);
  EXPECT_EQ(TexteErreur(clients.Article(cascade + 1)->TesterSuppression()), "nullptr");
  // The refusal stops the deletion with everything in place.
  EXPECT_FALSE(clients.SupprimerNumero(bloque + 1));
  EXPECT_EQ(commandes.NombreArticles(), 2);
  EXPECT_TRUE(clients.SupprimerNumero(cascade + 1));
  EXPECT_EQ(commandes.NombreArticles(), 1);
}

// A deletion test that raised part-way leaves no row marked as under way: the next test of the
// same row still finds the order that refuses.
TEST_F(ListeSupprimables, ADeletionTestThatRaisedStillRefusesNextTime) {
  commandes.lever = true;
  EXPECT_THROW(delete clients.Article(bloque + 1)->TesterSuppression(), std::runtime_error);
  TErreur* refus = clients.Article(bloque + 1)->TesterSuppression();
  EXPECT_NE(refus, nullptr);
  delete refus;
}

TEST(TableLiberee, CopiesOfItsRowsLoseTheirOriginAndOthersKeepTheirs) {
  TBrouillonIdx brouillon{TClientIdx::ClasseArticleStatique()};
  TTable gardee{TClientIdx::ClasseArticleStatique(), nullptr};
  auto* liberee = new TTable(TClientIdx::ClasseArticleStatique(), nullptr);
  for (const char* c : {"a", "b"}) {
    Creer(gardee, *Client(brouillon, c, 1));
    Creer(*liberee, *Client(brouillon, c, 1));
  }
  TArticle* copie = liberee->Article(2, true);
  TArticle* autre = liberee->Article(1, true);
  TArticle* tenue = gardee.Article(2, true);
  ASSERT_NE(copie, nullptr);
  ASSERT_NE(tenue, nullptr);
  auto& transitoires = dynamic_cast<TTableDeTransitoires&>(*copie->Table());
  delete liberee;

  for (TArticle* c : {copie, autre}) {
    EXPECT_EQ(transitoires.NumeroOrigine(c->Ligne()), MaxInt);
    EXPECT_EQ(transitoires.TableOrigine(c->Ligne()), nullptr);
  }
  EXPECT_EQ(copie->GetString(0), "b");  // the copy keeps its values
  copie->SetString(0, "z");
  EXPECT_EQ(TexteErreur(copie->Modifier(nullptr)),
            "TErreur\r\n"
            "  Message = TClientIdx.Modifier : Impossible de modifier l'article\r\n"
            "  TErreur\r\n"
            "    Message = TableDeTransitoires : Pas d'article original\r\n");
  EXPECT_EQ(TexteErreur(copie->Supprimer()), "nullptr");  // no origin: nothing to delete
  // The other table's copy still stands for its row.
  EXPECT_EQ(transitoires.TableOrigine(tenue->Ligne()), &gardee);
  tenue->SetString(0, "y");
  EXPECT_EQ(TexteErreur(tenue->Modifier(nullptr)), "nullptr");
  EXPECT_EQ(gardee.Article(2)->GetString(0), "y");
  TServicesApplication::ExecuterTout();
}

}  // namespace
