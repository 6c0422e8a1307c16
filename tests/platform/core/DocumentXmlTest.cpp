/*
 * Checks the XML tree and its writing. Names and texts enter as code page 1252 bytes and come out
 * as escaped UTF-8, either as a string or as a saved file. Both ways out refuse an ill-formed
 * tree, the string by being empty and the save by returning false.
 */
#include "platform/core/DocumentXml.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

using velcor::platform::EcrireDocumentXml;
using velcor::platform::NoeudXml;

TEST(DocumentXml, AttributesInOrderTextsEscapedAndConvertedFromTheCodePage) {
  NoeudXml racine("data");
  NoeudXml* table = racine.AjouterElement("table");
  table->DefinirAttribut("classe", "TSalle");
  table->DefinirAttribut("numero", 7LL);
  table->DefinirAttribut("classe", "TCours");  // replaced in place
  NoeudXml* champ = table->AjouterElement("champ");
  champ->DefinirAttribut("nom", "Libell\xE9");
  champ->DefinirTexte("a < b & \"c\" \x80");
  EXPECT_EQ(table->Attribut("numero"), "7");
  EXPECT_EQ(table->Attribut("absent"), "");
  EXPECT_EQ(champ->Parent(), table);
  // Children are numbered from 0, so 1 is already past the only child, which gives null.
  EXPECT_EQ(racine.Fils(1), nullptr);
  EXPECT_EQ(EcrireDocumentXml(racine),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<data>\n"
            "  <table classe=\"TCours\" numero=\"7\">\n"
            "    <champ nom=\"Libell\xC3\xA9\">a &lt; b &amp; &quot;c&quot; \xE2\x82\xAC</champ>\n"
            "  </table>\n"
            "</data>\n");
}

// A tree that would make an ill-formed document gives no document, and its save fails and
// writes nothing; a sound one is saved whole.
TEST(DocumentXml, IllFormedTreesAreNotWritten) {
  // A digit, "-" or \xB7 may stand inside a name but not begin it, as "1er" here and "a-1.b" below
  // show.
  for (const char* nom : {"", "deux mots", "1er", "-a", "a<b", "a&b", "\xB7x", "a\tb"})
    EXPECT_FALSE(velcor::platform::NomXmlValide(nom)) << nom;
  for (const char* nom : {"a", "_x", "x:y", "a-1.b", "Libell\xE9", "\xC9t\xE9", "x\xB7y"})
    EXPECT_TRUE(velcor::platform::NomXmlValide(nom)) << nom;

  const std::string chemin = ::testing::TempDir() + "document-mal-forme.xml";
  // A file left by an earlier run would make the later check that nothing was written fail.
  std::remove(chemin.c_str());
  // Builds a fresh tree for each case, lets the case spoil or fill its table element, and returns
  // the text together with the result of the save.
  auto essai = [&](auto&& garnir) {
    NoeudXml racine("data");
    NoeudXml* table = racine.AjouterElement("table");
    garnir(*table);
    return std::pair{EcrireDocumentXml(racine), velcor::platform::EnregistrerDocumentXml(racine, chemin)};
  };
  const auto blanc = essai([](NoeudXml& t) { t.AjouterElement("deux mots"); });
  const auto vide = essai([](NoeudXml& t) { t.AjouterElement(""); });
  const auto attribut = essai([](NoeudXml& t) { t.DefinirAttribut("a b", "x"); });
  const auto controle = essai([](NoeudXml& t) { t.DefinirTexte("a\x01" "b"); });
  const auto valeur = essai([](NoeudXml& t) { t.DefinirAttribut("a", "\x1F"); });
  for (const auto& [texte, enregistre] : {blanc, vide, attribut, controle, valeur}) {
    EXPECT_EQ(texte, "");
    EXPECT_FALSE(enregistre);
  }
  // The five refused saves shared this path, so one look covers them all.
  EXPECT_FALSE(std::ifstream(chemin).good());

  // Tab, carriage return and line feed are the control characters below U+0020 that XML 1.0
  // allows, unlike \x01 and \x1F above.
  const auto sain = essai([](NoeudXml& t) { t.DefinirTexte("a\tb\r\nc"); });
  EXPECT_NE(sain.first, "");
  EXPECT_TRUE(sain.second);
  std::ifstream lu(chemin, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), sain.first);
  std::remove(chemin.c_str());
  // A file that cannot be made is told.
  NoeudXml racine("data");
  // The missing directories are not created on the way.
  EXPECT_FALSE(velcor::platform::EnregistrerDocumentXml(racine, ::testing::TempDir() + "absent/sous/dossier.xml"));
}
