#include "platform/core/Format.h"

#include <gtest/gtest.h>

using namespace velcor::platform;

TEST(Format, DirectivesAsTheSystemWritesThem) {
  struct Cas {
    const char* motif;
    std::vector<ArgumentFormat> arguments;
    std::string attendu;
  };
  int valeur = 0;
  const Cas cas[] = {
      {"%s a %d ans", {"Paul", 12}, "Paul a 12 ans"},
      {"%1:s puis %0:s", {"a", "b"}, "b puis a"},
      {"%0:s-%s-%0:s", {"x", "y"}, "x-y-x"},  // after an index, the next argument follows it
      {"[%5d|%-5d|%.3d]", {42, 42, 7}, "[   42|42   |007]"},
      {"%x %.4x %u", {255, 10, -1}, "FF 000A 4294967295"},
      {"%*d", {4, 7}, "   7"},
      {"%.2s", {"abcdef"}, "ab"},
      {"%s", {'c'}, "c"},
      {"%f %.1f %.0f", {2.5, -1.25, 3.0}, "2,50 -1,2 3"},
      {"%n", {1234567.891}, "1\xA0" "234\xA0" "567,89"},
      {"%m", {1234.5}, "1\xA0" "234,50 \x80"},
      {"%e", {1234.5}, "1,23450000000000E+003"},
      {"%g %g", {1234.5, 0.5}, "1234,5 0,5"},
      {"100%% sur %d", {3}, "100% sur 3"},
      {"sans directive", {}, "sans directive"},
      {"%d", {std::int64_t{-9000000000}}, "-9000000000"},
  };
  (void)valeur;
  for (const Cas& c : cas) EXPECT_EQ(Format(c.motif, c.arguments), c.attendu) << c.motif;
  EXPECT_EQ(Format("%p", {static_cast<const void*>(nullptr)}), std::string(2 * sizeof(void*), '0'));
}

TEST(Format, MismatchBetweenPatternAndArgumentsRaises) {
  struct Cas {
    const char* motif;
    std::vector<ArgumentFormat> arguments;
  };
  const Cas cas[] = {
      {"%s %s", {"un"}},            // missing argument
      {"%d", {"texte"}},            // text for an integer
      {"%s", {12}},                 // integer for a text
      {"%f", {12}},                 // integer for a floating value
      {"%d", {1.5}},                // floating value for an integer
      {"%p", {12}},                 // integer for an address
      {"%5:s", {"a"}},              // index past the arguments
      {"%k", {1}},                  // unknown type
      {"%", {1}},                   // pattern ends inside a directive
      {"%.s", {"a"}},               // precision without digits
      {"%*d", {"a", 1}},            // width taken from a text
  };
  for (const Cas& c : cas) EXPECT_THROW(Format(c.motif, c.arguments), EConvertError) << c.motif;
}

TEST(Format, ExtraArgumentsAreIgnored) { EXPECT_EQ(Format("%s", {"a", "b", 3}), "a"); }

// Patterns come from language modules: widths and precisions repeated can ask for any size of
// text, and the cap refuses them before the text is made; a text up to the cap is made.
TEST(Format, NoPatternMakesATextPastTheCap) {
  std::string repete;
  for (int i = 0; i < 300; ++i) repete += "%0:1000000d";
  EXPECT_THROW(Format(repete, {5}), EConvertError);
  EXPECT_THROW(Format("%0:.1000000d%0:.1000000d", {5}), EConvertError);
  EXPECT_THROW(Format("%0:1000000s%0:1000000s", {"a"}), EConvertError);
  EXPECT_THROW(Format("%s%s", {std::string(kTailleMaximaleFormat, 'a'), "b"}), EConvertError);
  EXPECT_THROW(Format(std::string(kTailleMaximaleFormat, 'a') + "%%", {}), EConvertError);
  EXPECT_EQ(Format("%0:1000000d", {5}).size(), 1000000u);
  EXPECT_EQ(Format(std::string(kTailleMaximaleFormat - 1, 'a') + "%%", {}).size(), kTailleMaximaleFormat);
}
