#include "foundation/TableUsAscii.h"

#include <gtest/gtest.h>

TEST(TableUsAscii, StandInsOfTheListedCharacters) {
  const auto& t = TableUsAscii();
  struct Cas {
    char16_t unite;
    char attendu;
  };
  const Cas cas[] = {
      {u'A', 'A'},   {u'~', '~'},   {0x00, 0x00},  {0x7F, 0x7F},
      {u'é', 'e'},   {u'à', 'a'},   {u'Ç', 'C'},   {u'ÿ', 'y'},   {u'É', 'E'},
      {u'ô', 'o'},   {u'Ÿ', 'Y'},   {u'Š', 'S'},   {u'ž', 'z'},   {u'ệ', 'e'},
      {0x00A0, ' '}, {u'«', '<'},   {0x2019, '\''},
      {u'€', '?'},   {u'»', '?'},   {u'œ', '?'},   {u'Æ', '?'},   {u'ß', '?'},
      {u'ø', '?'},   {0x2018, '?'}, {0x0080, '?'}, {0xFFFF, '?'}, {0xD800, '?'},
  };
  for (const Cas& c : cas) EXPECT_EQ(t[c.unite], c.attendu) << std::hex << int(c.unite);
}
