/*
 * Checks which code page numbers are accepted and how bytes turn into UTF-16 or UTF-8 and back,
 * with page 0 expected to decode like 1252.
 */
#include "platform/core/PageDeCode.h"

#include <gtest/gtest.h>

using namespace velcor::platform;

TEST(PageDeCode, InstalledCodePages) {
  for (uint32_t page : {0u, 1252u, 28591u, 65001u}) EXPECT_TRUE(PageDeCodeInstallee(page)) << page;
  for (uint32_t page : {1u, 437u, 1251u, 20127u}) {
    EXPECT_FALSE(PageDeCodeInstallee(page)) << page;
    EXPECT_FALSE(PageDeCodeVersUtf16("a", page).has_value()) << page;
    EXPECT_FALSE(Utf16VersPageDeCode(u"a", page).has_value()) << page;
  }
}

TEST(PageDeCode, ConversionsBothWays) {
  EXPECT_EQ(*PageDeCodeVersUtf16("\x80\xE9", 0), u"€é");
  EXPECT_EQ(*PageDeCodeVersUtf16("\x80\xE9", 28591), u"\u0080é");
  EXPECT_EQ(*PageDeCodeVersUtf16("\xE2\x82\xAC", 65001), u"€");
  // The literal is split because a hex escape swallows the hex digits after it, and b is one.
  EXPECT_EQ(*PageDeCodeVersUtf16("a\xFF" "b", 65001), u"a\uFFFDb");
  EXPECT_EQ(*Utf16VersPageDeCode(u"€é", 1252), "\x80\xE9");
  EXPECT_EQ(*Utf16VersPageDeCode(u"€é", 28591, '#'), "#\xE9");
  EXPECT_EQ(Utf16VersUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
  // A lone surrogate comes out as U+FFFD in UTF-8.
  EXPECT_EQ(Utf16VersUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8VersUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}
