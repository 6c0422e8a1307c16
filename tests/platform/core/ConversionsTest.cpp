/*
 * Checks the reading of 32-bit integers from text, both in the form that returns an empty result
 * on failure and in the form that throws.
 */
#include "platform/core/Conversions.h"

#include <gtest/gtest.h>

using namespace velcor::platform;

// Leading spaces and a sign are accepted, but a trailing space or a leading tab is not;
// 2147483648, one past the largest value, is refused and not wrapped.
TEST(Conversions, StrictIntegers) {
  struct Cas { const char* texte; bool valide; int32_t valeur; };
  const Cas cas[] = {{"0", true, 0},          {"45", true, 45},         {"-12", true, -12},
                     {"+7", true, 7},          {"  30", true, 30},       {"2147483647", true, 2147483647},
                     {"-2147483648", true, INT32_MIN},
                     {"2147483648", false, 0}, {"99999999999", false, 0}, {"", false, 0},
                     {"-", false, 0},          {"30 ", false, 0},       {"1h", false, 0},
                     {"\t3", false, 0},        {"1.5", false, 0}};
  for (const Cas& c : cas) {
    const auto lu = EssayerTexteEnEntier(c.texte);
    EXPECT_EQ(lu.has_value(), c.valide) << '"' << c.texte << '"';
    // A failed EXPECT does not stop the test, so an empty result must not be dereferenced here.
    if (c.valide && lu) {
      EXPECT_EQ(*lu, c.valeur) << c.texte;
    }
  }
}

TEST(Conversions, FailureRaisesTheLibraryMessage) {
  try {
    TexteEnEntier("1x");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'1x' n'est pas une valeur enti\xE8re correcte");
  }
}
