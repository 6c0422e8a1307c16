/*
 * Checks the conversions between text and integers or booleans against fixed values, and prints
 * the text concerned when one of the text readings fails.
 */
#include "data/base/MethodesConversionChaine.h"

#include <gtest/gtest.h>

namespace {

using C = TMethodesConversionChaine;

TEST(MethodesConversionChaine, IntegersAndBooleansAsText) {
  EXPECT_EQ(C::EntierVersTexteZeros(7, 3), "007");
  EXPECT_EQ(C::EntierVersTexteZeros(1234, 3), "1234");
  EXPECT_EQ(C::EntierVersTexteZeros(0, 0), "0");
  for (const char* vrai : {"1", "TRUE", "true", "Vrai", "VRAI"}) EXPECT_TRUE(C::TexteVersBooleen(vrai)) << vrai;
  for (const char* faux : {"0", "", "oui", "vrais", " 1", "T"}) EXPECT_FALSE(C::TexteVersBooleen(faux)) << faux;
  EXPECT_EQ(C::BooleenVersTexte(true), "vrai");
  EXPECT_EQ(C::BooleenVersTexte(false), "faux");
  struct Cas {
    const char* texte;
    int32_t valeur;
  } cas[] = {{"42", 42}, {"-17", -17}, {"+5", 5}, {"", 0}, {"12a", 0}, {" 3", 0}, {"-", 0}, {"2147483648", 0},
             {"-2147483648", INT32_MIN}};
  // Text that is not wholly a number in range gives 0: "12a" does so just as "" does, and
  // 2147483648 is one past INT32_MAX.
  for (const Cas& c : cas) EXPECT_EQ(C::TexteVersEntier(c.texte), c.valeur) << c.texte;
}

}  // namespace
