#include "foundation/ChaineUnicode.h"

#include "platform/core/EConvertError.h"

#include <gtest/gtest.h>

using velcor::platform::EConvertError;

namespace {

// Counts the conversions the object asks for.
class TChaineComptee : public TChaineUnicode {
  VELCOR_CLASSE(TChaineComptee, TChaineUnicode)
 public:
  std::string VersUTF8(const std::string& texte, uint32_t page) override {
    ++versUtf8;
    return TChaineUnicode::VersUTF8(texte, page);
  }
  std::string DepuisUTF8(const std::string& utf8, uint32_t page) override {
    ++depuisUtf8;
    return TChaineUnicode::DepuisUTF8(utf8, page);
  }
  int versUtf8 = 0;
  int depuisUtf8 = 0;
};

const std::string kEte = "\xE9t\xE9 \x80";            // "été €" in Windows-1252
const std::string kEteUtf8 = "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC";

}  // namespace

TEST(ChaineUnicode, StartsEmptyWithBothValid) {
  TChaineUnicode c;
  EXPECT_EQ(c.EtatCourant(), TChaineUnicode::LesDeux);
  EXPECT_EQ(c.PageDeCode(), 0u);
  EXPECT_EQ(c.UTF8(), "");
  EXPECT_EQ(c.Texte(0), "");
}

TEST(ChaineUnicode, ConvertsLazilyAndOnce) {
  TChaineComptee c;
  c.SetTexte(1252, kEte);
  EXPECT_EQ(c.EtatCourant(), TChaineUnicode::TexteSeul);
  EXPECT_EQ(c.versUtf8, 0);
  EXPECT_EQ(c.UTF8(), kEteUtf8);
  EXPECT_EQ(c.UTF8(), kEteUtf8);
  EXPECT_EQ(c.Texte(1252), kEte);
  EXPECT_EQ(c.versUtf8, 1);
  EXPECT_EQ(c.depuisUtf8, 0);  // the text set is answered, not converted back
  EXPECT_EQ(c.EtatCourant(), TChaineUnicode::LesDeux);

  // The same text again keeps the state; another code page makes UTF-8 the reference.
  c.SetTexte(1252, kEte);
  EXPECT_EQ(c.EtatCourant(), TChaineUnicode::LesDeux);
  EXPECT_EQ(c.Texte(20127), "ete ?");
  EXPECT_EQ(c.PageDeCode(), 20127u);
  EXPECT_EQ(c.Texte(0), kEte);  // from the UTF-8 text, not from the US-ASCII one
  EXPECT_EQ(c.depuisUtf8, 2);

  // Setting UTF-8 then asking a code-page text.
  c.SetUTF8("\xC2\xAB" "caf\xC3\xA9\xE2\x80\x99" "s \xC3\x87" "a");  // «café’s Ça
  EXPECT_EQ(c.EtatCourant(), TChaineUnicode::UTF8Seul);
  EXPECT_EQ(c.Texte(20127), "<cafe's Ca");
  EXPECT_EQ(c.Texte(65001), "\xC2\xAB" "caf\xC3\xA9\xE2\x80\x99" "s \xC3\x87" "a");
}

TEST(ChaineUnicode, ChangingTheCodePageReadsTheTextWithTheOldOne) {
  TChaineUnicode c;
  c.SetTexte(65001, "\xC3\xA9");  // é in UTF-8
  c.SetPageDeCode(1252);
  EXPECT_EQ(c.EtatCourant(), TChaineUnicode::UTF8Seul);
  EXPECT_EQ(c.Texte(1252), "\xE9");
  c.SetTexte(28591, "\xE9");
  EXPECT_EQ(c.UTF8(), "\xC3\xA9");
}

TEST(ChaineUnicode, ClassConversions) {
  EXPECT_EQ(TChaineUnicode::ClasseVersUnicode(kEte, 0), u"été €");
  EXPECT_EQ(TChaineUnicode::ClasseVersUnicode("a\xE9", 20127), u"a?");
  EXPECT_EQ(TChaineUnicode::ClasseVersUnicode(kEteUtf8, 65001), u"été €");
  EXPECT_EQ(TChaineUnicode::ClasseDepuisUnicode(u"été € œ", 1252), "\xE9t\xE9 \x80 \x9C");
  EXPECT_EQ(TChaineUnicode::ClasseDepuisUnicode(u"été € œ", 20127), "ete ? ?");
  EXPECT_EQ(TChaineUnicode::ClasseDepuisUnicode(u"€ Ā", 28591), "? ?");  // the code page lacks them
  EXPECT_EQ(TChaineUnicode::ClasseVersUTF8(kEteUtf8, 65001), kEteUtf8);
  EXPECT_EQ(TChaineUnicode::ClasseDepuisUTF8("\xFF", 65001), "\xFF");  // unchanged, even malformed
  EXPECT_EQ(TChaineUnicode::ClasseDepuisUTF8("\xF0\x9F\x98\x80", 1252), "?");  // outside the BMP
}

TEST(ChaineUnicode, UnknownCodePageIsAnError) {
  const std::string attendu = "La page de code 1251 n'est pas install\xE9" "e";
  auto message = [](auto&& appel) -> std::string {
    try {
      appel();
    } catch (const EConvertError& e) {
      return e.what();
    }
    return "(pas d'erreur)";
  };
  EXPECT_EQ(message([] { TChaineUnicode::ClasseVersUnicode("abc", 1251); }), attendu);
  EXPECT_EQ(message([] { TChaineUnicode::ClasseDepuisUnicode(u"abc", 1251); }), attendu);
  EXPECT_EQ(message([] { TChaineUnicode::ClasseVersUTF8("", 1251); }), attendu);

  // The object keeps what it had before the failed conversion.
  TChaineUnicode c;
  c.SetTexte(1251, "abc");
  EXPECT_EQ(message([&] { c.UTF8(); }), attendu);
  EXPECT_EQ(c.EtatCourant(), TChaineUnicode::TexteSeul);
  EXPECT_EQ(message([&] { c.SetPageDeCode(1252); }), attendu);
  EXPECT_EQ(c.PageDeCode(), 1251u);
  EXPECT_EQ(c.EtatCourant(), TChaineUnicode::TexteSeul);

  c.SetUTF8("abc");
  EXPECT_EQ(message([&] { c.Texte(866); }), "La page de code 866 n'est pas install\xE9" "e");
  EXPECT_EQ(c.Texte(0), "abc");  // the UTF-8 text is still there
}
