// The XML export of the kernel: a table's schema (its declared indexes with their rules, key
// directions and modes), its rows as articles, a transient copy's own edited values, and the
// whole document of a base with the referential, checked against hand-written documents and
// by xmllint.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "ArticlesIndex.h"
#include "foundation/ServiceVelcor.h"
#include "kernel/ExportableXML.h"
#include "kernel/ListeArticles.h"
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

namespace {

constexpr const char* kEntete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string Exporter(IExportableXML& objet, int32_t mode) {
  NoeudXml racine("export");
  NoeudXml* sortie = nullptr;
  objet.ExporterXML(racine, mode, sortie);
  return EcrireDocumentXml(racine);
}

// The document is well formed for a reader other than ours.
bool BienForme(const NoeudXml& racine, const char* nom) {
  const std::string chemin = std::string(VELCOR_BINARY_DIR) + "/" + nom;
  if (!velcor::platform::EnregistrerDocumentXml(racine, chemin)) return false;
  const int code = std::system(("xmllint --noout '" + chemin + "'").c_str());
  std::remove(chemin.c_str());
  return code == 0;
}

class ExportableXML : public ::testing::Test {
 protected:
  void SetUp() override { PreparerColonnesIdx(); }
  void TearDown() override { TServicesApplication::ExecuterTout(); }
};

TEST_F(ExportableXML, TableSchemaListsTheDeclaredIndexesWithTheirRules) {
  TTable t(TCleExport::ClasseArticleStatique(), nullptr);
  // An index made after construction is not part of the schema.
  ASSERT_NE(t.CreerIndexSegments("Tardif", {{1, 0, 0}}, ruiSansRegle), MaxInt);
  EXPECT_EQ(Exporter(t, 1), std::string(kEntete) +
                                "<export>\n"
                                "  <table classe=\"TCleExport\">\n"
                                "    <index nom=\"ParCode\" unicite=\"unique\">\n"
                                "      <champ nom=\"Code\" type=\"STRING\" sens=\"croissant\" mode=\"0\"/>\n"
                                "    </index>\n"
                                "    <index nom=\"ParRang\" unicite=\"sans\">\n"
                                "      <champ nom=\"Rang\" type=\"INTEGER\" sens=\"decroissant\" mode=\"3\"/>\n"
                                "    </index>\n"
                                "    <index nom=\"CodeRang\" unicite=\"saufzero\">\n"
                                "      <champ nom=\"Code\" type=\"STRING\" sens=\"croissant\" mode=\"0\"/>\n"
                                "      <champ nom=\"Rang\" type=\"INTEGER\" sens=\"croissant\" mode=\"1\"/>\n"
                                "    </index>\n"
                                "  </table>\n"
                                "</export>\n");
  NoeudXml racine("export");
  NoeudXml* sortie = nullptr;
  t.ExporterXML(racine, 1, sortie);
  EXPECT_TRUE(BienForme(racine, "export-schema-test.xml"));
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

}  // namespace
