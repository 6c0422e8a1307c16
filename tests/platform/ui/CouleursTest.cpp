/*
 * Checks the integer layout of colours, their exchange with QColor, and the fixed values behind
 * system colours.
 */
#include "platform/ui/Couleurs.h"

#include <gtest/gtest.h>

using namespace velcor::platform;

TEST(Couleurs, ValueLayoutIsBlueGreenRed) {
  // Red is the lowest byte: 0x12 + (0x34 << 8) + (0x56 << 16) = 0x563412.
  EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x00563412);
  EXPECT_EQ(clRed, 0x000000FF);
  EXPECT_EQ(clOlive, 0x00008080);
  const QColor c = VersQColor(RGB(10, 20, 30));
  EXPECT_EQ(c, QColor(10, 20, 30));
  EXPECT_EQ(DepuisQColor(QColor(200, 100, 50)), RGB(200, 100, 50));
}

TEST(Couleurs, SystemColoursResolveThroughTheFixedScheme) {
  EXPECT_TRUE(EstCouleurSysteme(clBtnFace));
  EXPECT_FALSE(EstCouleurSysteme(clWhite));
  EXPECT_EQ(CouleurVersRGB(clBtnFace), RGB(240, 240, 240));
  EXPECT_EQ(CouleurVersRGB(clBtnHighlight), clWhite);
  EXPECT_EQ(CouleurVersRGB(clBtnShadow), RGB(160, 160, 160));
  EXPECT_EQ(CouleurVersRGB(clWindowText), clBlack);
  EXPECT_EQ(CouleurVersRGB(CouleurSysteme(200)), clBlack);  // no such index
  EXPECT_EQ(CouleurVersRGB(clNavy), clNavy);
  // VersQColor resolves a system colour itself; callers need not call CouleurVersRGB first.
  EXPECT_EQ(VersQColor(clBtnFace), QColor(240, 240, 240));
}
