#include "foundation/RetoursChariot.h"

#include <gtest/gtest.h>

TEST(RetoursChariot, EveryModeOnMixedLineEnds) {
  const std::string melange = "a\r\nb\rc\nd";
  struct Cas {
    TypeModeRetourChariot mode;
    std::string attendu;
  };
  const Cas cas[] = {
      {0, "a\r\nb\r\nc\r\nd"},
      {1, "a\nb\nc\nd"},
      {2, "a\rb\rc\rd"},
      {3, "a<BR/>b<BR/>c<BR/>d"},
      {4, "a\\nb\\nc\\nd"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ConvertirRetoursChariot(melange, c.mode), c.attendu) << int(c.mode);
    // Converting again changes nothing; a text without line ends is left as it is.
    EXPECT_EQ(ConvertirRetoursChariot(c.attendu, c.mode), c.attendu) << int(c.mode);
    EXPECT_EQ(ConvertirRetoursChariot("sans fin", c.mode), "sans fin") << int(c.mode);
    EXPECT_EQ(ConvertirRetoursChariot("", c.mode), "") << int(c.mode);
  }
  // Runs of line ends: CR CR LF is two line ends, LF CR is two, CR LF CR LF two.
  EXPECT_EQ(ConvertirRetoursChariot("x\r\r\ny\n\rz\r\n\r\n", 1), "x\n\ny\n\nz\n\n");
  EXPECT_EQ(ConvertirRetoursChariot("\r\n\r", 3), "<BR/><BR/>");
  // Another mode converts nothing.
  EXPECT_EQ(ConvertirRetoursChariot(melange, 5), melange);
}

TEST(RetoursChariot, LineEndTextOfEachMode) {
  EXPECT_EQ(TexteRetourChariot(0), "\r\n");
  EXPECT_EQ(TexteRetourChariot(1), "\n");
  EXPECT_EQ(TexteRetourChariot(2), "\r");
  EXPECT_EQ(TexteRetourChariot(3), "BR");
  EXPECT_EQ(TexteRetourChariot(4), "\\n");
  EXPECT_EQ(TexteRetourChariot(9), "");
}
