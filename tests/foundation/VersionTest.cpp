/*
 * Checks version comparison and formatting against one fixed four-part version, 5.0.6.1. One table
 * drives the comparisons that take an array and a last index; direct calls cover those that take a
 * count of parts, then a second table covers the text form.
 */
#include "foundation/Version.h"

#include <gtest/gtest.h>

using namespace velcor;

namespace {
const TypeVersion client{"TESSALY", 5, 0, 6, 1};
}

TEST(Version, ComparisonsOnPartsAskedFor) {
  struct Cas {
    std::int32_t parties[4];
    // Index of the last part compared, not a count: 1 compares parts 0 and 1, and 3 compares all
    // four.
    int i;
    bool inferieure, inferieureOuEgale, egale;
  };
  const Cas cas[] = {
      {{5, 0, 7, 0}, 1, false, true, true},    // 5.0 = 5.0
      {{5, 0, 7, 0}, 2, true, true, false},    // 5.0.6 < 5.0.7
      {{5, 0, 6, 1}, 3, false, true, true},
      {{5, 0, 6, 0}, 3, false, false, false},  // build decides
      {{4, 9, 9, 9}, 3, false, false, false},  // major decides first
      {{6, 0, 0, 0}, 0, true, true, false},
      {{5, 0, 6, 1}, -1, false, true, true},   // nothing compared
      {{-1, 0, 0, 0}, 0, true, true, false},   // parts are unsigned: -1 is the largest
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(VersionInferieure(client, c.parties, c.i), c.inferieure) << c.parties[0] << " i=" << c.i;
    EXPECT_EQ(VersionInferieureOuEgale(client, c.parties, c.i), c.inferieureOuEgale) << c.i;
    EXPECT_EQ(VersionEgale(client, c.parties, c.i), c.egale) << c.i;
  }
  // Read as unsigned, -2 becomes 4294967294, so this major is above 5, not below it.
  TypeVersion negatif{"", -2, 0, 0, 0};
  EXPECT_FALSE(VersionInferieureA(negatif, 5, 0, 0, 0, 1));
}

TEST(Version, FirstNPartsFormsAndTexts) {
  EXPECT_TRUE(VersionEgaleA(client, 5, 0, 6, 1234, 3));
  EXPECT_FALSE(VersionEgaleA(client, 5, 0, 6, 1234, 4));
  // A count of zero answers false even for equal parts, whereas index -1 above answers true for
  // equality.
  EXPECT_FALSE(VersionEgaleA(client, 5, 0, 6, 1, 0));
  EXPECT_TRUE(VersionInferieureA(client, 5, 1, 0, 0, 2));
  EXPECT_FALSE(VersionInferieureA(client, 5, 1, 0, 0, 1));
  EXPECT_FALSE(VersionInferieureA(client, 9, 9, 9, 9, 0));
  // The names differ, yet 5.0 matches 5.0; a third part sets 6 against 7.
  EXPECT_TRUE(VersionsEgales(client, TypeVersion{"autre", 5, 0, 7, 0}, 2));
  EXPECT_FALSE(VersionsEgales(client, TypeVersion{"autre", 5, 0, 7, 0}, 3));
  EXPECT_FALSE(VersionsEgales(client, client, 0));

  struct Cas {
    bool avecNom;
    int n;
    const char* attendu;
  };
  const Cas cas[] = {{false, 4, "5.0.6.1"}, {false, 2, "5.0"}, {false, 0, ""},
                     {true, 3, "TESSALY version 5.0.6"}, {true, 0, "TESSALY version "}};
  for (const Cas& c : cas) {
    // Old text is put in first so that appending instead of replacing would fail.
    std::string texte = "ancien";
    VersionEnTexte(client, c.avecNom, c.n, "version", texte);
    EXPECT_EQ(texte, c.attendu);
  }
  std::string texte;
  VersionEnTexte(TypeVersion{"", 5, 0, 6, 1}, true, 2, "version", texte);
  EXPECT_EQ(texte, "5.0");
}
