/*
 * Checks the conversions between code page 1252 and Unicode, first one character at a time, then
 * on whole texts in UTF-8, UTF-16 and QString, with what becomes of characters that have no byte.
 */
#include "platform/core/Cp1252.h"
#include "platform/core/TexteQt.h"

#include <gtest/gtest.h>

using namespace velcor::platform;

// Bytes 0x81 and 0x9D map to the code points of the same number, which lets every byte make the
// round trip.
TEST(Cp1252, TableOfTheUpperControlRange) {
  struct Cas { unsigned char octet; char32_t point; };
  const Cas cas[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x8C, 0x0152},
                     {0x92, 0x2019}, {0x96, 0x2013}, {0x9C, 0x0153}, {0x9F, 0x0178},
                     {0x81, 0x0081}, {0x9D, 0x009D}, {0xA0, 0x00A0}, {0xE9, 0x00E9},
                     {0x41, 0x0041}, {0x00, 0x0000}, {0xFF, 0x00FF}};
  for (const Cas& c : cas) {
    EXPECT_EQ(Cp1252VersUnicode(c.octet), c.point) << int(c.octet);
    EXPECT_EQ(UnicodeVersCp1252(c.point), c.octet) << int(c.octet);
  }
  EXPECT_EQ(UnicodeVersCp1252(0x0100), -1);
  EXPECT_EQ(UnicodeVersCp1252(0x0080), -1);  // U+0080 is not byte 0x80 (that is the euro)
}

TEST(Cp1252, EveryByteSurvivesUtf8AndUtf16) {
  std::string tout;
  // Byte 0 is included, so the conversions must go by the length of the text and not stop at a
  // zero.
  for (int i = 0; i < 256; ++i) tout += static_cast<char>(i);
  EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tout)), tout);
  EXPECT_EQ(Utf16VersCp1252(Cp1252VersUtf16(tout)), tout);
  EXPECT_EQ(DepuisQString(VersQString(tout)), tout);
}

TEST(Cp1252, Utf8BytesAreExact) {
  EXPECT_EQ(Cp1252VersUtf8("\x80 \xE9t\xE9"), "\xE2\x82\xAC \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(Utf8VersCp1252("\xC5\x93uvre"), "\x9Cuvre");  // œuvre
}

// A malformed sequence gives a single "?", not one for each byte: \xED\xA0\x80 becomes "?". A byte
// that cannot continue the sequence is kept, as the "(" after \xC3.
TEST(Cp1252, UnmappableAndMalformedInputBecomesReplacement) {
  struct Cas { std::string utf8; std::string attendu; };
  const Cas cas[] = {
      {"a\xE4\xB8\xAD" "b", "a?b"},     // CJK character
      {"\xF0\x9F\x98\x80", "?"},         // emoji
      {"\xC3", "?"},                     // truncated sequence at the end
      {"\xC3(", "?("},                   // bad continuation
      {"\xC0\xAF", "?"},                 // overlong form and its continuation byte
      {"\xED\xA0\x80", "?"},             // encoded surrogate
      {"\xFF", "?"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Utf8VersCp1252(c.utf8), c.attendu) << c.utf8;
  // The surrogate pair counts as one character and gives one "?"; the lone \xDC00 gives its own.
  EXPECT_EQ(Utf16VersCp1252(u"x\xD83D\xDE00y\xDC00"), "x?y?");
  EXPECT_EQ(DepuisQString(QStringLiteral("\u0152il \u4E2D")), "\x8C" "il ?");
}
