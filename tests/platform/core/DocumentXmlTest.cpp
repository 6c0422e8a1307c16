#include "platform/core/DocumentXml.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(racine.Fils(1), nullptr);
  EXPECT_EQ(EcrireDocumentXml(racine),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<data>\n"
            "  <table classe=\"TCours\" numero=\"7\">\n"
            "    <champ nom=\"Libell\xC3\xA9\">a &lt; b &amp; &quot;c&quot; \xE2\x82\xAC</champ>\n"
            "  </table>\n"
            "</data>\n");
}
