// The XML export of the kernel: a table's schema (its declared indexes with their rules, key
// directions and modes), its rows as articles, a transient copy's own edited values, and the
// whole document of a base with the referential, checked against hand-written documents and
// by xmllint.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "ArticlesEssai.h"
#include "ArticlesIndex.h"
#include "FixtureReferentiel.h"
#include "foundation/ServiceVelcor.h"
#include "kernel/Base.h"
#include "kernel/ChampBooleen.h"
#include "kernel/ChampDouble.h"
#include "kernel/ChampDuree.h"
#include "kernel/ChampInt64.h"
#include "kernel/ChampReal.h"
#include "kernel/ChampReference.h"
#include "kernel/ChampSingle.h"
#include "kernel/ChampTDateTime.h"
#include "kernel/ChampWideString.h"
#include "kernel/ExportableXML.h"
#include "kernel/ListeArticles.h"
#include "kernel/Referentiel.h"
#include "kernel/TableDeTransitoires.h"
#include "platform/core/DocumentXml.h"

using velcor::platform::EcrireDocumentXml;
using velcor::platform::NoeudXml;

// Codes with a rank; its class declares one index of each uniqueness rule.
class TCleExport : public TArticle {
  VELCOR_ARTICLE(TCleExport, TArticle)
 public:
  using TArticle::TArticle;
  static void DefinirIndex(const TClasseArticle&, TCustomTable* table) {
    auto& t = static_cast<TTable&>(*table);
    t.CreerIndexSegments("ParCode", {{0, 0, 0}}, ruiCleUnique);
    t.CreerIndexSegments("ParRang", {{1, 1, 3}}, ruiSansRegle);
    t.CreerIndexSegments("CodeRang", {{0, 0, 0}, {1, 0, 1}}, ruiCleUniqueSiNonNulle);
  }
};

VELCOR_PROPRIETES(TCleExport, Propriete(0, "Code", "STRING", tkLString), Propriete(1, "Rang", "INTEGER", tkInteger))

// The test article (every column kind once) with a reference to the codes.
class TEssaiExport : public TArticleEssai {
  VELCOR_ARTICLE(TEssaiExport, TArticleEssai)
 public:
  TEssaiExport(TCustomTable* table, uint8_t genre, int32_t numero) : TArticleEssai(table, genre, numero) {}
};

VELCOR_PROPRIETES(TEssaiExport, ProprieteArticle<TCleExport>(14, "Cle"))

namespace {

constexpr const char* kEntete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The three declared indexes of TCleExport as the schema writes them, each line indented by
// `retrait` (the table's children).
std::string IndexCleExport(const std::string& retrait) {
  std::string texte;
  for (const char* ligne : {"<index nom=\"ParCode\" unicite=\"unique\">",
                            "  <champ nom=\"Code\" type=\"STRING\" sens=\"croissant\" mode=\"0\"/>",
                            "</index>",
                            "<index nom=\"ParRang\" unicite=\"sans\">",
                            "  <champ nom=\"Rang\" type=\"INTEGER\" sens=\"decroissant\" mode=\"3\"/>",
                            "</index>",
                            "<index nom=\"CodeRang\" unicite=\"saufzero\">",
                            "  <champ nom=\"Code\" type=\"STRING\" sens=\"croissant\" mode=\"0\"/>",
                            "  <champ nom=\"Rang\" type=\"INTEGER\" sens=\"croissant\" mode=\"1\"/>",
                            "</index>"})
    texte += retrait + ligne + "\n";
  return texte;
}

std::string Exporter(IExportableXML& objet, int32_t mode) {
  NoeudXml racine("export");
  NoeudXml* sortie = nullptr;
  objet.ExporterXML(racine, mode, sortie);
  return EcrireDocumentXml(racine);
}

using ExportableXML = FixtureReferentielVide;

TEST_F(ExportableXML, TableSchemaListsTheDeclaredIndexesWithTheirRules) {
  TTable t(TCleExport::ClasseArticleStatique(), nullptr);
  // An index made after construction is not part of the schema.
  ASSERT_NE(t.CreerIndexSegments("Tardif", {{1, 0, 0}}, ruiSansRegle), MaxInt);
  EXPECT_EQ(Exporter(t, 1), std::string(kEntete) +
                                "<export>\n"
                                "  <table classe=\"TCleExport\">\n" + IndexCleExport("    ") +
                                "  </table>\n"
                                "</export>\n");
  NoeudXml racine("export");
  NoeudXml* sortie = nullptr;
  t.ExporterXML(racine, 1, sortie);
  EXPECT_TRUE(XmlBienForme(racine, "export-schema-test.xml"));
  // Mode 0 is the bare element; an index writes itself in mode 1 only.
  EXPECT_EQ(Exporter(t, 0), std::string(kEntete) + "<export>\n  <table classe=\"TCleExport\"/>\n</export>\n");
  for (int32_t mode : {0, 2}) {
    NoeudXml racine("export");
    NoeudXml* sortie = &racine;
    t.Index(1)->ExporterXML(racine, mode, sortie);
    EXPECT_EQ(sortie, nullptr);
    EXPECT_EQ(racine.NombreFils(), 0);
  }
  // Every exportable kind answers the interface.
  EXPECT_EQ(Supports<IExportableXML>(&t), static_cast<IExportableXML*>(&t));
  EXPECT_NE(Supports<IExportableXML>(t.Index(1)), nullptr);
  EXPECT_NE(Supports<IExportableXML>(t.Colonne(0)), nullptr);
}

TEST_F(ExportableXML, TableRowsComeInRowOrderWithoutTypes) {
  TTable t(TCleExport::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TCleExport::ClasseArticleStatique());
  for (const char* code : {"b", "a", "c"}) Creer(t, *Client(b, code, 7));
  ASSERT_EQ(t.SupprimerNumero(1), true);
  Creer(t, *Client(b, "d", 0));  // takes the freed row 0 back
  EXPECT_EQ(Exporter(t, 2), std::string(kEntete) +
                                "<export>\n"
                                "  <table classe=\"TCleExport\">\n"
                                "    <article numero=\"1\">\n"
                                "      <champ nom=\"Code\">d</champ>\n"
                                "      <champ nom=\"Rang\">0</champ>\n"
                                "    </article>\n"
                                "    <article numero=\"2\">\n"
                                "      <champ nom=\"Code\">a</champ>\n"
                                "      <champ nom=\"Rang\">7</champ>\n"
                                "    </article>\n"
                                "    <article numero=\"3\">\n"
                                "      <champ nom=\"Code\">c</champ>\n"
                                "      <champ nom=\"Rang\">7</champ>\n"
                                "    </article>\n"
                                "  </table>\n"
                                "</export>\n");
  // Outside the data, an article's fields carry their types.
  EXPECT_EQ(Exporter(*t.Article(3), 0), std::string(kEntete) +
                                            "<export>\n"
                                            "  <article numero=\"3\">\n"
                                            "    <champ nom=\"Code\" type=\"STRING\">c</champ>\n"
                                            "    <champ nom=\"Rang\" type=\"INTEGER\">7</champ>\n"
                                            "  </article>\n"
                                            "</export>\n");
}

TEST_F(ExportableXML, TransientCopyShowsItsOwnUnsavedValuesUnderItsOriginsNumber) {
  TTable t(TCleExport::ClasseArticleStatique(), nullptr);
  TBrouillonIdx b(TCleExport::ClasseArticleStatique());
  for (const char* code : {"a", "b", "c", "d", "e"}) Creer(t, *Client(b, code, 1));
  TArticle* copie = t.Article(5, true);
  ASSERT_NE(copie, nullptr);
  ASSERT_NE(copie->Ligne(), 4);  // its own row is not its origin's row
  copie->SetString(0, "z");
  copie->SetInteger(1, 9);
  EXPECT_EQ(Exporter(*copie, 2), std::string(kEntete) +
                                     "<export>\n"
                                     "  <article numero=\"5\">\n"
                                     "    <champ nom=\"Code\">z</champ>\n"
                                     "    <champ nom=\"Rang\">9</champ>\n"
                                     "  </article>\n"
                                     "</export>\n");
  EXPECT_EQ(t.Article(5)->GetString(0), "e");

  // An article whose row was deleted gives its element with MaxInt and no field.
  TArticle* handle = t.Article(2);
  ASSERT_EQ(t.SupprimerNumero(2), true);
  EXPECT_EQ(Exporter(*handle, 2), std::string(kEntete) + "<export>\n  <article numero=\"2147483647\"/>\n</export>\n");
}

TEST_F(ExportableXML, BaseWithAllFlagsGivesTheTreeTheSchemaAndTheData) {
  TBase base("Essai", false);
  TTable* cles = base.CreerTable(TCleExport::ClasseArticleStatique());
  TTable* essais = base.CreerTable(TEssaiExport::ClasseArticleStatique());
  TBrouillonIdx bc(TCleExport::ClasseArticleStatique());
  ASSERT_EQ(Creer(*cles, *Client(bc, "K<&>", 3)), 0);
  TBrouillonIdx be(TEssaiExport::ClasseArticleStatique());
  auto e = be.Nouveau();
  e->SetInteger(0, -5);
  e->SetValeur<TChampBooleen>(1, true);
  e->SetCardinal(2, 4000000000u);
  e->SetValeur<TChampInt64>(3, -9000000000LL);
  e->SetValeur<TChampDouble>(4, 2.5);
  e->SetValeur<TChampReal>(5, 0.125);
  e->SetValeur<TChampSingle>(6, 1.5f);
  e->SetValeur<TChampTDateTime>(7, 45000.5);
  e->SetValeur<TChampDuree>(8, TypeDureeStockee{0.75});
  e->SetString(9, "Zo\xE9");
  e->SetValeur<TChampWideString>(10, u"d\u00E9j\u00E0");
  e->SetValeur<TChampReference>(14, RefIdx(cles, 0));  // Cible (13) stays null
  ASSERT_EQ(Creer(*essais, *e), 0);

  NoeudXml racine("export");
  TReferentiel::ExporterXML(racine, 7, &base);
  // Texts are written in UTF-8 and escaped; the data carry no types.
  const std::string attendu = std::string(kEntete) +
      "<export>\n"
      "  <referentiel>\n"
      "    <noeud classe=\"TArticle\">\n"
      "      <noeud classe=\"TCleExport\">\n"
      "        <champ nom=\"Code\" type=\"STRING\"/>\n"
      "        <champ nom=\"Rang\" type=\"INTEGER\"/>\n"
      "      </noeud>\n"
      "      <noeud classe=\"TArticleEssai\">\n"
      "        <champ nom=\"Numero\" type=\"TYPENUMEROARTICLE\"/>\n"
      "        <champ nom=\"Actif\" type=\"BOOLEAN\"/>\n"
      "        <champ nom=\"Compteur\" type=\"CARDINAL\"/>\n"
      "        <champ nom=\"Grand\" type=\"INT64\"/>\n"
      "        <champ nom=\"Prix\" type=\"DOUBLE\"/>\n"
      "        <champ nom=\"Taux\" type=\"REAL\"/>\n"
      "        <champ nom=\"Poids\" type=\"SINGLE\"/>\n"
      "        <champ nom=\"Date\" type=\"TDATETIME\"/>\n"
      "        <champ nom=\"Duree\" type=\"TYPEDUREESTOCKEE\"/>\n"
      "        <champ nom=\"Nom\" type=\"STRING\"/>\n"
      "        <champ nom=\"NomLarge\" type=\"WIDESTRING\"/>\n"
      "        <champ nom=\"Objet\" type=\"TOBJECT\"/>\n"
      "        <champ nom=\"Ecouteur\" type=\"IINTERFACE\"/>\n"
      "        <champ nom=\"Cible\" type=\"TARTICLECIBLE\"/>\n"
      "        <noeud classe=\"TEssaiExport\">\n"
      "          <champ nom=\"Cle\" type=\"TCLEEXPORT\"/>\n"
      "        </noeud>\n"
      "      </noeud>\n"
      "    </noeud>\n"
      "  </referentiel>\n"
      "  <schema>\n"
      "    <base classe=\"TBase\">\n"
      "      <table classe=\"TCleExport\">\n" + IndexCleExport("        ") +
      "      </table>\n"
      "      <table classe=\"TEssaiExport\"/>\n"
      "    </base>\n"
      "  </schema>\n"
      "  <data>\n"
      "    <base classe=\"TBase\">\n"
      "      <table classe=\"TCleExport\">\n"
      "        <article numero=\"1\">\n"
      "          <champ nom=\"Code\">K&lt;&amp;&gt;</champ>\n"
      "          <champ nom=\"Rang\">3</champ>\n"
      "        </article>\n"
      "      </table>\n"
      "      <table classe=\"TEssaiExport\">\n"
      "        <article numero=\"1\">\n"
      "          <champ nom=\"Numero\">-5</champ>\n"
      "          <champ nom=\"Actif\">True</champ>\n"
      "          <champ nom=\"Compteur\">4000000000</champ>\n"
      "          <champ nom=\"Grand\">-9000000000</champ>\n"
      "          <champ nom=\"Prix\">2,5</champ>\n"
      "          <champ nom=\"Taux\">0,125</champ>\n"
      "          <champ nom=\"Poids\">1,5</champ>\n"
      "          <champ nom=\"Date\">15/03/2023 12:00:00</champ>\n"
      "          <champ nom=\"Duree\">0,75</champ>\n"
      "          <champ nom=\"Nom\">Zo\xC3\xA9</champ>\n"
      "          <champ nom=\"NomLarge\">d\xC3\xA9j\xC3\xA0</champ>\n"
      "          <champ nom=\"Objet\">objet</champ>\n"
      "          <champ nom=\"Ecouteur\">IInterface</champ>\n"
      "          <champ nom=\"Cible\"/>\n"
      "          <champ nom=\"Cle\">K&lt;&amp;&gt; | 3</champ>\n"
      "        </article>\n"
      "      </table>\n"
      "    </base>\n"
      "  </data>\n"
      "</export>\n";
  EXPECT_EQ(EcrireDocumentXml(racine), attendu);
  EXPECT_TRUE(XmlBienForme(racine, "export-base-test.xml"));
}

// The names of the element's children, in order.
std::vector<std::string> NomsDesFils(const NoeudXml& noeud) {
  std::vector<std::string> noms;
  for (int i = 0; i < noeud.NombreFils(); ++i) noms.push_back(noeud.Fils(i)->Nom());
  return noms;
}

TEST_F(ExportableXML, FlagsChooseThePartsAndTheBaseOrTheFreeTables) {
  TBase base("Essai", false);
  TTable* cles = base.CreerTable(TCleExport::ClasseArticleStatique());
  TTable libre(TArticleCible::ClasseArticleStatique(), nullptr);
  TBrouillonIdx bc(TCleExport::ClasseArticleStatique());
  Creer(*cles, *Client(bc, "k", 1));

  // Flags 1: the tree alone; a base in mode 0 writes the same under the parent itself.
  NoeudXml seul("export");
  TReferentiel::ExporterXML(seul, TReferentiel::kExportReferentiel, &base);
  EXPECT_EQ(NomsDesFils(seul), std::vector<std::string>{"referentiel"});
  NoeudXml parBase("export");
  NoeudXml* sortie = nullptr;
  base.ExporterXML(parBase, 0, sortie);
  EXPECT_EQ(sortie, &parBase);
  EXPECT_EQ(EcrireDocumentXml(parBase), EcrireDocumentXml(seul));

  // Without base, the schema and the data are those of the tables that have none.
  NoeudXml libres("export");
  TReferentiel::ExporterXML(libres, TReferentiel::kExportSchema | TReferentiel::kExportDonnees, nullptr);
  ASSERT_EQ(NomsDesFils(libres), (std::vector<std::string>{"schema", "data"}));
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(NomsDesFils(*libres.Fils(i)), std::vector<std::string>{"table"});
    EXPECT_EQ(libres.Fils(i)->Fils(0)->Attribut("classe"), "TArticleCible");
  }
}

}  // namespace
