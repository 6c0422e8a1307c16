/*
 * Checks the product version as a fixed byte record, as formatted text and as the start of the
 * main window's title. The text cases go through a table, each row giving the inputs and the exact
 * string expected. The title cases build on the same version text, so a change to the product's
 * numbers breaks all the groups together.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shell/Titre.h"
#include "shell/VersionProduit.h"

namespace velcor::shell {
namespace {

TEST(VersionProduit, RecordTravelsAs272HandWrittenBytes) {
  // Byte 0 holds the name's length and the name follows it; unused name bytes and the minor number
  // at 260 must stay zero.
  std::string attendu(272, '\0');
  attendu[0] = 7;
  std::memcpy(&attendu[1], "TESSALY", 7);
  attendu[256] = 5;  // major 5, minor 0
  attendu[264] = 6;  // release
  attendu[268] = 1;  // build
  EXPECT_EQ(VersionProduitEnOctets(), attendu);
}

struct CasVersion {
  TypeVersion version;
  int profondeur;
  bool avecMot, avecNom;
  int genre;
  const char* attendu;
};

TEST(VersionProduit, FormaterVersionTable) {
  const TypeVersion produit = VersionProduit();
  // Majors 4 and 5 appear as 2006 and 2007, the rest after " - "; majors 3 and 6 appear as they
  // are, with the minor even at depth 1.
  const CasVersion cas[] = {
      {produit, 4, true, true, GenreProduitDefaut, "TESSALY Client 2007 - 0.6.1"},
      {produit, 4, false, true, GenreProduitDefaut, "TESSALY 2007 - 0.6.1"},
      {produit, 0, true, true, GenreProduitClient, "TESSALY Client "},
      {produit, 0, false, true, GenreProduitClient, "TESSALY "},
      {produit, 0, true, true, GenreProduitAucun, "TESSALY"},
      {produit, 4, true, true, GenreProduitNet, "TESSALYNet 2007 - 0.6.1"},
      {produit, 3, true, true, GenreProduitControleur, "TESSALY Contr\xF4leur 2007 - 0.6"},
      {produit, 2, true, false, GenreProduitServeur, " Serveur 2007 - 0"},
      {produit, 1, true, false, GenreProduitServiceWeb, " Service Web 2007"},
      {produit, 1, false, false, 0, " 2007"},
      {{"X", 3, 2, 1, 9}, 2, false, false, 0, " 3.2"},
      {{"X", 3, 2, 1, 9}, 1, false, false, 0, " 3.2"},
      {{"X", 3, 2, 1, 9}, 4, false, true, 0, "X 3.2.1.9"},
      {{"X", 4, 1, 2, 3}, 3, false, false, 0, " 2006 - 1.2"},
      {{"X", 6, 1, 2, 3}, 1, false, false, 0, " 6 - 1"},
  };
  for (const CasVersion& c : cas) {
    // Old text, so that appending instead of replacing fails the comparison.
    std::string texte = "ancien";
    FormaterVersion(c.version, c.profondeur, c.avecMot, c.avecNom, c.genre, texte);
    EXPECT_EQ(texte, c.attendu) << "depth " << c.profondeur << " major " << c.version.Majeure;
  }
}

TEST(TitreFenetre, VersionThenSessionThenBaseFile) {
  struct Cas {
    InfosTitre infos;
    const char* attendu;
  };
  // An empty user name falls back to the code; a base file without an extension gives empty
  // brackets.
  const Cas cas[] = {
      {{}, "TESSALY Client 2007 - 0.6.1"},
      {{true, "Durand", "DUR", true, "", false}, "TESSALY Client 2007 - 0.6.1 - Durand en modification"},
      {{true, "", "DUR", false, "", false}, "TESSALY Client 2007 - 0.6.1 - DUR en consultation"},
      {{false, "Durand", "DUR", true, "Lycee.SMP", false}, "TESSALY Client 2007 - 0.6.1 - [Lycee]"},
      {{false, "", "", false, "Lycee.SMP", true}, "TESSALY Client 2007 - 0.6.1 - [Lycee (modifi\xE9)]"},
      {{true, "Martin", "MAR", false, "Base 2.SMP", true},
       "TESSALY Client 2007 - 0.6.1 - Martin en consultation - [Base 2 (modifi\xE9)]"},
      {{false, "", "", false, "abc", false}, "TESSALY Client 2007 - 0.6.1 - []"},
  };
  for (const Cas& c : cas) {
    std::string texte;
    TitreFenetre(c.infos, texte);
    EXPECT_EQ(texte, c.attendu);
  }
}

TEST(TitreFenetre, TakesTheSessionFromItsHook) {
  LireInfosTitre = [] { return InfosTitre{true, "Durand", "", true, "", false}; };
  std::string texte;
  TitreFenetre(texte);
  // The hook is global, so it is cleared before the check for the tests that follow.
  LireInfosTitre = nullptr;
  EXPECT_EQ(texte, "TESSALY Client 2007 - 0.6.1 - Durand en modification");
}

}  // namespace
}  // namespace velcor::shell
