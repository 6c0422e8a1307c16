// The names of published images and parameter files as a table: made from a resource and a
// period, read back to the same number and period, and the names off the scheme skipped; the
// root page's folder and extension.
#include <gtest/gtest.h>

#include "publication/web/NomFichierComplet.h"
#include "publication/web/ProducteurPagesHTML.h"

namespace velcor::publication {
namespace {

// Starts from the empty set and includes both end weeks, so Semaines(52, 52) holds the last week
// alone.
TypeDomaineHebdomadaire Semaines(int premiere, int derniere) {
  TypeDomaineHebdomadaire d{};
  d.Inclure(premiere, derniere);
  return d;
}

TEST(NomsPublies, MadeAndReadBack) {
  const struct {
    char lettre;
    int32_t numero;
    bool parMois;
    // Week n is bit n - 1 of the 13 hexadecimal digits: weeks 1 to 3 give 7, and week 52 is bit
    // 51, an 8 in the first digit.
    TypeDomaineHebdomadaire semaines;
    // Here month n is bit n, but the name stores it one bit lower: bits 1, 2 and 13 become 0, 1
    // and 12, written 1003.
    TypeEnsembleMois mois;
    // A letter, the number on ten digits, S for weeks or M for months, then the 13 digits of the
    // period: 25 characters. 2147483647 fills the ten digits exactly.
    const char* nom;
  } cas[] = {
      {'E', 123, false, Semaines(1, 3), 0, "E0000000123S0000000000007"},
      {'E', 123, false, Semaines(1, 52), 0, "E0000000123SFFFFFFFFFFFFF"},
      {'D', 7, false, Semaines(52, 52), 0, "D0000000007S8000000000000"},
      {'S', 2147483647, false, Semaines(1, 1), 0, "S2147483647S0000000000001"},
      {'O', 45, true, {}, static_cast<TypeEnsembleMois>((1 << 1) | (1 << 2) | (1 << 13)), "O0000000045M0000000001003"},
      {'T', 9, true, {}, static_cast<TypeEnsembleMois>(1 << 5), "T0000000009M0000000000010"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(NomPublie(c.lettre, c.numero, c.parMois, c.semaines, c.mois), c.nom);
    // The extension is needed for reading, though Radical comes back without it.
    const std::optional<TypeNomPublie> lu = LireNomPublie(std::string(c.nom) + ".gif");
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(lu->Numero, c.numero);
    EXPECT_EQ(lu->Radical, c.nom);
    EXPECT_EQ(lu->Periode, c.parMois ? 'M' : 'S');
    if (c.parMois) EXPECT_EQ(MoisDepuisHexa(lu->Code), c.mois);
    else EXPECT_EQ(DomaineDepuisHexa(lu->Code), c.semaines);
  }
  // Names the program never writes: skipped by the scans.
  for (const char* hors : {"logo.gif", "E000000012XS0000000000007.gif", "X0000000123S0000000000007.gif",
                           "E0000000123Q0000000000007.gif", "E0000000123S000000000000g.gif", "E0000000123S00000000000007.gif",
                           "../x.gif", "E0000000123S0000000000007"})
    EXPECT_FALSE(LireNomPublie(hors).has_value()) << hors;
  // A decimal code between two at signs becomes its character, 64 being the at sign itself. "@9x@"
  // is not a number and stays as it is.
  EXPECT_EQ(DecoderArobases("a@64@b@9x@"), "a@b@9x@");
  // The carriage return and line feed together give a single break.
  EXPECT_EQ(TexteEnHtmlAvecBR("a<b\r\n\xE9"), "a&lt;b<BR/>&eacute;");
}

TEST(NomsPublies, RootFolderAndExtension) {
  const struct {
    const char* nom;
    const char* repertoire;
    const char* extension;
  } cas[] = {{"D:\\Pub\\Lycee\\index.htm", "D:\\Pub\\Lycee", ".htm"},
             {"C:\\accueil.html", "C:", ".html"},
             {"index", "", ""},
             {"/home/u/pub.d/index", "/home/u/pub.d", ""}};
  for (const auto& c : cas) {
    const TNomFichierCompletHTML n(c.nom);
    // The folder ends before the last separator, of either kind, without keeping it:
    // "C:\accueil.html" gives "C:".
    EXPECT_EQ(n.Repertoire(), c.repertoire) << c.nom;
    // Only a dot in the last part counts, so the one in "pub.d" gives no extension.
    EXPECT_EQ(n.Extension(), c.extension) << c.nom;
  }
  ::setenv("XDG_DATA_HOME", "/tmp/donnees", 1);
  // The spaces before ".tsb" are dropped while the one inside the name is kept.
  EXPECT_EQ(TNomFichierCompletHTML::RacineParDefaut("C:\\Bases\\Lycee Nord  .tsb"),
            "/tmp/donnees/Velcor/Dossier_HTML/Lycee Nord/index.htm");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(CheminSysteme("R\\enseignants\\a.gif"), "R/enseignants/a.gif");
}

}  // namespace
}  // namespace velcor::publication
