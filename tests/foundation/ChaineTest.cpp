/*
 * Checks the text helpers: padding, copying into a fixed buffer, trimming and cutting at a
 * separator. They change their arguments in place, so the tests look at both the result and what
 * remains of the source.
 */
#include "foundation/Chaine.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Chaine, PaddingToAWidth) {
  std::string r;
  TMethodesChaine::CompleterABlancs("abc", r, 5);
  EXPECT_EQ(r, "abc  ");
  // A width below the length does not cut the text.
  TMethodesChaine::CompleterABlancs("abc", r, 2);
  EXPECT_EQ(r, "abc");
}

TEST(Chaine, CopyIntoAFixedBufferWritesExactlyLastPlusOne) {
  char tampon[9];
  // The filler shows which bytes the copy leaves alone.
  std::fill(std::begin(tampon), std::end(tampon), '#');
  // The last argument is the last index written: 2 means three bytes, and 6 below means five
  // letters and two blanks.
  TMethodesChaine::CopierDansTampon("abcde", tampon, 2);
  EXPECT_EQ(std::string(tampon, 9), "abc######");
  TMethodesChaine::CopierDansTampon("abcde", tampon, 6);
  EXPECT_EQ(std::string(tampon, 9), "abcde  ##");  // no terminating zero, nothing past 6
}

TEST(Chaine, TrimmingCountsBlanksAndTabs) {
  std::string t = " \t ab c\t ";
  EXPECT_EQ(TMethodesChaine::SupprimerBlancsDebut(t), 3);
  EXPECT_EQ(t, "ab c\t ");
  EXPECT_EQ(TMethodesChaine::SupprimerBlancsFin(t), 2);
  EXPECT_EQ(t, "ab c");
  t = " \t\t  ";
  // A text made of blanks alone is counted once, not from both ends.
  EXPECT_EQ(TMethodesChaine::SupprimerBlancs(t), 5);
  EXPECT_EQ(t, "");
  t = "\nx";  // only blanks and tabs count
  EXPECT_EQ(TMethodesChaine::SupprimerBlancs(t), 0);
}

TEST(Chaine, ExtractUpToACharacter) {
  std::string t = "[1..5,8]", partie = "x";
  // The separator is dropped from both sides, and the old content of partie is replaced even when
  // nothing precedes it.
  TMethodesChaine::ExtraireJusqua(t, '[', partie);
  EXPECT_EQ(partie, "");
  EXPECT_EQ(t, "1..5,8]");
  TMethodesChaine::ExtraireJusqua(t, ',', partie);
  EXPECT_EQ(partie, "1..5");
  EXPECT_EQ(t, "8]");
  // Without a separator the whole rest is taken and the source ends empty.
  TMethodesChaine::ExtraireJusqua(t, ',', partie);
  EXPECT_EQ(partie, "8]");
  EXPECT_EQ(t, "");
  TMethodesChaine::ExtraireJusqua(t, ',', partie);
  EXPECT_EQ(partie, "");
  EXPECT_EQ(t, "");
}
