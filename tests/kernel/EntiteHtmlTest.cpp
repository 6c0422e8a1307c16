#include "kernel/EntiteHtml.h"

#include "platform/core/Format.h"

#include <gtest/gtest.h>

using namespace velcor;
using namespace velcor::platform;

TEST(EntiteHtml, TableHoldsTheEntitiesOfHtml4) {
  const TEntitesHtml table;
  EXPECT_EQ(table.Nombre(), 252u);
  struct Cas {
    const char* entite;
    std::uint32_t code;
  };
  const Cas cas[] = {{"&quot;", 34}, {"&amp;", 38}, {"&lt;", 60}, {"&gt;", 62}, {"&nbsp;", 160},
                     {"&Eacute;", 201}, {"&eacute;", 233}, {"&yuml;", 255}, {"&fnof;", 402},
                     {"&Yuml;", 376}, {"&sigmaf;", 962}, {"&hellip;", 8230}, {"&euro;", 8364},
                     {"&diams;", 9830}, {"&rsaquo;", 8250}};
  for (const Cas& c : cas) {
    EXPECT_EQ(table.CodeDEntite(c.entite), c.code) << c.entite;
    EXPECT_EQ(table.EntiteDeCode(c.code), c.entite);
  }
  EXPECT_FALSE(table.CodeDEntite("&EURO;"));
  EXPECT_EQ(table.EntiteDeCode(65), "");
}

TEST(EntiteHtml, TextToHtmlAndBack) {
  struct Cas {
    std::string texte;  // Windows-1252
    int pageDeCode;
    std::string html;
  };
  const Cas cas[] = {
      {"\xE9t\xE9", 20127, "&eacute;t&eacute;"},
      {"\x80", 20127, "&euro;"},
      {"\x80", 1252, "\x80"},
      {"a < b & c > d \"e\"", 20127, "a &lt; b &amp; c &gt; d \"e\""},
      {"\xC9l\xE8ve \x8Etat", 20127, "&Eacute;l&egrave;ve &#381;tat"},  // no name for Z caron
      {"\xC9l\xE8ve", 65001, "\xC3\x89l\xC3\xA8ve"},
      {"\x9C" "uvre \x85", 28591, "&oelig;uvre &hellip;"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TFragmentHtml::TexteEnHtml(nullptr, c.texte, c.pageDeCode), c.html) << c.texte;
    if (c.pageDeCode != 65001) {
      EXPECT_EQ(TFragmentHtml::HtmlEnTexte(nullptr, c.html), c.texte) << c.html;
    }
  }
  EXPECT_EQ(TFragmentHtml::HtmlEnTexte(nullptr, "&quot;x&quot; &amp;amp; &#65;"), "&quot;x&quot; &amp; &#65;");
}

TEST(EntiteHtml, NamedAndNumericEntities) {
  const TEntitesHtml& table = EntitesHtmlParDefaut();
  EXPECT_EQ(table.NommeesVersNumeriques("&Eacute;&eacute; &#65; x"), "&#201;&#233; &#65; x");
  EXPECT_EQ(table.NumeriquesVersNommees("&#201;&#38;&#65; & seul"), "&Eacute;&amp;&#65; & seul");
  EXPECT_EQ(table.NumeriquesVersNommees("&#x26;&#$E9;"), "&amp;&eacute;");  // as integers are read
  EXPECT_EQ(table.NumeriquesVersNommeesW(u"\u00E9&#8364;"), u"\u00E9&euro;");
}

TEST(EntiteHtml, MalformedEntitiesRaiseTheirMessage) {
  struct Cas {
    std::string texte;
    std::string message;
  };
  const Cas cas[] = {
      {"&inconnue;", "L'entit\xE9 HTML '&inconnue;' est inconnue"},
      {"a & b;", "L'entit\xE9 HTML '& b;' est inconnue"},
      {"&EURO;", "L'entit\xE9 HTML '&EURO;' est inconnue"},
      {"ab&eacute", "Une entit\xE9 html n'est pas termin\xE9" "e dans la cha\xEEne 'ab&eacute' \xE0 la position 3"},
      {"&#70000;", "L'entit\xE9 HTML '&#70000;' est invalide, cha\xEEne '&#70000;', position 1"},
      {"x&#-1;", "L'entit\xE9 HTML '&#-1;' est invalide, cha\xEEne 'x&#-1;', position 2"},
      {"&#;", "L'entit\xE9 HTML '&#;' est invalide, cha\xEEne '&#;', position 1"},
      {"&#12a;", "L'entit\xE9 HTML '&#12a;' est invalide, cha\xEEne '&#12a;', position 1"},
  };
  for (const Cas& c : cas) {
    try {
      EntitesHtmlParDefaut().NommeesVersNumeriques(c.texte);
      ADD_FAILURE() << c.texte;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  EXPECT_THROW(EntitesHtmlParDefaut().NumeriquesVersNommees("&#99999;"), EConvertError);
  EXPECT_THROW(EntitesHtmlParDefaut().NumeriquesVersNommees("&#12"), EConvertError);
}

TEST(EntiteHtml, FragmentKeepsHtmlInEveryForm) {
  TFragmentHtml fragment;
  fragment.SetTexte(1252, "caf\xE9 &lt;b&gt; &eacute;t&eacute; &#8364;");
  // Real characters above 127 in UTF-8, entities below.
  EXPECT_EQ(fragment.UTF8(), "caf\xC3\xA9 &lt;b&gt; \xC3\xA9t\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(fragment.Texte(20127), "caf&eacute; &lt;b&gt; &eacute;t&eacute; &euro;");
  EXPECT_EQ(fragment.Texte(1252), "caf\xE9 &lt;b&gt; \xE9t\xE9 \x80");

  TFragmentHtml faux;
  faux.SetTexte(1252, "a & b");
  EXPECT_THROW(faux.UTF8(), EConvertError);  // plain text must go through TexteEnHtml
  EXPECT_EQ(faux.Texte(1252), "a & b");      // the object keeps its previous state
}
