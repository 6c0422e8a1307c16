/*
 * Checks the picture helpers by reading pixels back, then a panel whose owner draws through
 * OnPaint over the panel's own background. Grabbing the panel into an image is what triggers the
 * painting, so no window has to be shown.
 */
#include "controls/Ressources.h"

#include <QPainter>
#include <gtest/gtest.h>

#include "controls/graphpan.h"

using namespace velcor::controls;
using namespace velcor::platform;

TEST(Ressources, MissingPictureIsTwoByTwoAndPngIsFlattenedOnTheColour) {
  EXPECT_EQ(ChargerImageRessource("PAS_DE_TELLE_IMAGE").size(), QSize(2, 2));
  QImage png(3, 3, QImage::Format_ARGB32);
  png.fill(Qt::transparent);
  png.setPixelColor(1, 1, Qt::blue);
  const QImage bitmap = DessinerPNGSurBitmap(png, clFuchsia);
  EXPECT_EQ(bitmap.size(), QSize(3, 3));
  EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::magenta));
  EXPECT_EQ(bitmap.pixelColor(1, 1), QColor(Qt::blue));
  int compteur = 0;
  // The return value stays 0 while the counter passed by reference goes up by one.
  EXPECT_EQ(CompterUnElement(compteur), 0);
  EXPECT_EQ(compteur, 1);
  EXPECT_TRUE(AccepterTout());
}

TEST(Ressources, GraphicPanelPaintsThenLetsItsOwnerDraw) {
  TGraphicPanel panel;
  panel.resize(40, 20);
  panel.SetColor(clNavy);
  TGraphicPanel* envoyeur = nullptr;
  panel.OnPaint = [&](TGraphicPanel* p, Canevas& c) {
    envoyeur = p;
    c.Brush.Couleur = clYellow;
    c.FillRect(TRect{10, 5, 20, 15});
  };
  const QImage image = panel.grab().toImage();
  EXPECT_EQ(envoyeur, &panel);
  // The point (5, 10) lies left of the owner's rectangle and keeps the panel's navy, while (15,
  // 10) lies inside it.
  EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::darkBlue));
  EXPECT_EQ(image.pixelColor(15, 10), QColor(Qt::yellow));
}
