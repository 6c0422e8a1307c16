// The XML form: the exact text of each kind, a file read by an independent parser (Python's
// ElementTree) and read back into the same tree, numbers and Booleans that do not depend on the
// user's locale, and the refusals of the reader.

#include "reports/engine/SauvegardeurXML.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QLocale>
#include <clocale>
#include <filesystem>

#include "platform/core/Cp1252.h"
#include "platform/core/EConvertError.h"
#include "reports/engine/SauvegardeurTLV.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::rapports {
namespace {

// Every kind, with a text that must be escaped and an accented letter.
std::unique_ptr<TProprietes> TousLesTypes() {
  auto arbre = std::make_unique<TProprietes>();
  arbre->Ajouter("i", ValeurInteger(-2));
  arbre->Ajouter("c", ValeurCardinal(4294967295u));
  arbre->Ajouter("l", ValeurInt64(-9000000000LL));
  arbre->Ajouter("x", ValeurExtended(1.5L));
  arbre->Ajouter("s", ValeurString("a < b & \"c\" > \xE9t\xE9"));
  arbre->Ajouter("vide", ValeurString(""));
  arbre->Ajouter("oui", ValeurBoolean(true));
  arbre->Ajouter("non", ValeurBoolean(false));
  // These two bytes hold elements 0, 13 and 15: bit 0 of the first, then bits 5 and 7 of the
  // second, counted from 8.
  const uint8_t ensemble[2] = {0x01, 0xA0};
  arbre->AjouterEnsemble("e", ensemble, 2);
  arbre->Ajouter("b", ValeurBlob({0x00, 0xAB, 0x10}));
  arbre->Ajouter("bv", ValeurBlob({}));
  arbre->Ajouter("p", ValeurProprietes(new TProprietes()));
  arbre->Ajouter("p.q", ValeurInteger(3));
  return arbre;
}

// Entries follow name order, not the order of adding. The set is written over its full 32 bytes:
// four digits for 01A0 and 60 zeros make 64. True is written as -1, empty texts and blobs close
// their own tag, and double quotes stay as they are inside text.
const std::string kTexteTousLesTypes =
    "<Blob nom=\"b\">00AB10</Blob>"
    "<Blob nom=\"bv\"/>"
    "<Cardinal nom=\"c\" val=\"4294967295\"/>"
    "<Set nom=\"e\">01A0" + std::string(60, '0') + "</Set>"
    "<Integer nom=\"i\" val=\"-2\"/>"
    "<Int64 nom=\"l\" val=\"-9000000000\"/>"
    "<Boolean nom=\"non\" val=\"0\"/>"
    "<Boolean nom=\"oui\" val=\"-1\"/>"
    "<Proprietes nom=\"p\"><Integer nom=\"q\" val=\"3\"/></Proprietes>"
    "<String nom=\"s\">a &lt; b &amp; \"c\" &gt; \xE9t\xE9</String>"
    "<String nom=\"vide\"/>"
    "<Extended nom=\"x\" val=\"1.5\"/>";

// The TLV bytes serve as a strict comparison of two trees: they include each entry's kind and
// length as well as its value.
std::string Tlv(const TProprietes& arbre) {
  platform::TMemoryStream flux;
  TSauvegardeurTLV::EcrireTLV(&arbre, flux);
  return std::string(flux.Octets().begin(), flux.Octets().end());
}

// The tree read from `elements` put under a root element (Windows-1252 bytes).
std::unique_ptr<TProprietes> Lu(const std::string& elements) {
  // The elements have no common root, which an XML document requires, so one is added here. The
  // declared encoding lets the parser decode accented bytes such as 0xE9.
  const std::string document = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><racine>" + elements + "</racine>";
  QDomDocument doc;
  QString erreur;
  EXPECT_TRUE(doc.setContent(QByteArray::fromStdString(document), &erreur)) << erreur.toStdString();
  auto arbre = std::make_unique<TProprietes>();
  // LireXML takes the parent element and reads its children. Its exceptions pass through to the
  // caller, which the refusal cases rely on, and the unique_ptr then frees the partly filled tree.
  TSauvegardeurXML::LireXML(*arbre, doc.documentElement());
  return arbre;
}

TEST(SauvegardeurXML, EachKindHasItsExactText) {
  TProprietes vide;
  EXPECT_EQ(TSauvegardeurXML::TexteXML(vide), "");
  TProprietes booleen;
  booleen.Ajouter("a", ValeurBoolean(true));
  EXPECT_EQ(TSauvegardeurXML::TexteXML(booleen), "<Boolean nom=\"a\" val=\"-1\"/>");
  EXPECT_EQ(TSauvegardeurXML::TexteXML(*TousLesTypes()), kTexteTousLesTypes);

  // Appended at the stream's position; a null tree writes nothing.
  platform::TMemoryStream flux;
  // The three bytes already in the stream must still be there afterwards, which shows that
  // EcrireXML neither clears the stream nor goes back to its start.
  flux.WriteBuffer("<r>", 3);
  TSauvegardeurXML::EcrireXML(&booleen, flux);
  TSauvegardeurXML::EcrireXML(nullptr, flux);
  EXPECT_EQ(std::string(flux.Octets().begin(), flux.Octets().end()), "<r><Boolean nom=\"a\" val=\"-1\"/>");
}

TEST(SauvegardeurXML, AFileReadsTheSameInAnIndependentParserAndBackIntoTheTree) {
  ASSERT_TRUE(test::OutilPresent("python3")) << "python3 (with ElementTree) is needed to read the XML back";
  // A user's locale that writes numbers with a comma changes nothing in the file.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  // setlocale returns null when the system lacks this locale. The test then goes on with the Qt
  // locale alone, and there is no C locale to put back.
  const char* localeC = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  const auto arbre = TousLesTypes();
  const std::string elements = TSauvegardeurXML::TexteXML(*arbre);
  // Both locales are put back before the first check on the text, so the later steps and the other
  // tests of the process do not run with French number formats.
  if (localeC != nullptr) std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(elements, kTexteTousLesTypes);

  const std::filesystem::path fichier =
      std::filesystem::path(VELCOR_BINARY_DIR) / "tests/reports/engine/proprietes.xml";
  test::EcrireFichierEntier(fichier, "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Parametres>" + elements +
                                         "</Parametres>\r\n");
  // Starting at -1 means that a status left unset by the helper fails the check below instead of
  // passing for success.
  int statut = -1;
  const std::string lu = test::SortieCommande("PYTHONIOENCODING=utf-8 python3 '" VELCOR_SOURCE_DIR
                                              "/tests/reports/engine/arbre_xml.py' '" + fichier.string() + "'",
                                              &statut);
  EXPECT_EQ(statut, 0);
  // Python is told to print UTF-8 whatever the console uses, so the expected text, written here as
  // Windows-1252 bytes, is converted before the comparison.
  EXPECT_EQ(lu, platform::Cp1252VersUtf8("Blob nom=b [00AB10]\n"
                                         "Blob nom=bv\n"
                                         "Cardinal nom=c val=4294967295\n"
                                         "Set nom=e [01A0" + std::string(60, '0') + "]\n"
                                         "Integer nom=i val=-2\n"
                                         "Int64 nom=l val=-9000000000\n"
                                         "Boolean nom=non val=0\n"
                                         "Boolean nom=oui val=-1\n"
                                         "Proprietes nom=p\n"
                                         "  Integer nom=q val=3\n"
                                         "String nom=s [a < b & \"c\" > \xE9t\xE9]\n"
                                         "String nom=vide\n"
                                         "Extended nom=x val=1.5\n"));

  // Read back: the same tree, kind for kind and byte for byte.
  const auto relu = Lu(elements);
  // TLV is compared rather than XML so that the check does not go through the writer under test a
  // second time.
  EXPECT_EQ(Tlv(*relu), Tlv(*arbre));
}

TEST(SauvegardeurXML, TheReaderTakesCommasAndLocaleWordsAndRefusesOtherNodes) {
  // These are forms the writer does not produce but the reader accepts: a decimal comma, Booleans
  // as words or as 1, a cardinal beyond 32 bits and broken hexadecimal. The line break before the
  // last element also shows that blank text between elements is ignored, where other text is
  // refused.
  const auto arbre = Lu("<Extended nom=\"x\" val=\"2,25\"/><Extended nom=\"y\" val=\"1E+20\"/>"
                        "<Boolean nom=\"a\" val=\"Vrai\"/><Boolean nom=\"b\" val=\"False\"/><Boolean nom=\"c\" val=\"1\"/>"
                        "<Cardinal nom=\"d\" val=\"4294967297\"/><Set nom=\"e\">0F1G</Set><Blob nom=\"f\">0102x3</Blob>"
                        "<String nom=\"g\"></String>\n  <Proprietes nom=\"h\">\n  </Proprietes>");
  ValeurPropriete v;
  arbre->Lire("x", v);
  EXPECT_EQ(EnExtended(v), 2.25L);
  arbre->Lire("y", v);
  // Exact equality holds because 10^20 = 2^20 x 5^20 and 5^20 fits in 47 bits, so the number has
  // an exact binary form.
  EXPECT_EQ(EnExtended(v), 1e20L);
  arbre->Lire("a", v);
  EXPECT_TRUE(EnBoolean(v));
  arbre->Lire("b", v);
  EXPECT_FALSE(EnBoolean(v));
  arbre->Lire("c", v);
  EXPECT_TRUE(EnBoolean(v));
  arbre->Lire("d", v);
  // 4294967297 is 2^32 + 1, so dropping what lies above 32 bits leaves 1.
  EXPECT_EQ(EnCardinal(v), 1u);  // the low 32 bits
  uint8_t e[3];
  arbre->LireEnsemble("e", e, 3);
  EXPECT_EQ((std::vector<int>{e[0], e[1], e[2]}), (std::vector<int>{0x0F, 0, 0}));  // up to the first non-digit
  arbre->Lire("f", v);
  // The blob's size comes from the text length: six characters make three bytes. 01 and 02 are
  // decoded, "x3" is not a pair of digits, and the third byte stays 0.
  EXPECT_EQ(v.Blob, (std::vector<uint8_t>{1, 2, 0}));
  arbre->Lire("g", v);
  EXPECT_EQ(EnString(v), "");
  arbre->Lire("h", v);
  EXPECT_EQ(EnProprietes(v)->Nombre(), 0);

  struct Cas {
    const char* elements;
    std::string message;
  };
  // Tag names are matched with their case, so "integer" is unknown, while property names are not,
  // so "a" and "A" collide. Comments and loose text count as nodes of unknown type, and a fault
  // inside a sub-tree refuses the whole read.
  const std::vector<Cas> refus = {
      {"<integer nom=\"a\" val=\"1\"/>", "Tag de type inconnu : integer"},
      {"texte<Integer nom=\"a\" val=\"1\"/>", "Tag de type inconnu : #text"},
      {"<!-- note --><Integer nom=\"a\" val=\"1\"/>", "Tag de type inconnu : #comment"},
      {"<Proprietes nom=\"p\"><Entier nom=\"a\"/></Proprietes>", "Tag de type inconnu : Entier"},
      {"<Integer nom=\"a\" val=\"1\"/><Integer nom=\"A\" val=\"2\"/>", kTexteDoublonListe},
      {"<Integer nom=\"a\" val=\"1.5\"/>", "'1.5' n'est pas une valeur enti\xE8re correcte"},
      {"<Int64 nom=\"a\" val=\"\"/>", "'' n'est pas une valeur enti\xE8re correcte"},
      {"<Extended nom=\"a\" val=\"1,2,3\"/>", "'1,2,3' n'est pas une valeur en virgule flottante correcte"},
      {"<Boolean nom=\"a\" val=\"peut-\xEAtre\"/>", "'peut-\xEAtre' n'est pas une valeur bool\xE9" "enne correcte"},
  };
  for (const Cas& c : refus) {
    SCOPED_TRACE(c.elements);
    try {
      // The returned tree is dropped at once, since what matters is the exception. It is caught as
      // std::exception because the cases raise different classes and just the message is compared.
      Lu(c.elements);
      ADD_FAILURE() << "read without error";
    } catch (const std::exception& ex) {
      EXPECT_EQ(std::string(ex.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace velcor::rapports
