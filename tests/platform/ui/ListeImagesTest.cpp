/*
 * Checks the colour-keyed and greyed pictures pixel by pixel, and the list that holds pictures at
 * its own size. The sources are built in memory, so the expected pixels follow from the one or two
 * set by hand.
 */
#include "platform/ui/ListeImages.h"

#include <gtest/gtest.h>

using namespace velcor::platform;

TEST(ListeImages, MaskColourBecomesTransparentAndDefaultTakesTheBottomLeftPixel) {
  QImage source(4, 4, QImage::Format_RGB32);
  source.fill(VersQColor(clOlive));
  source.setPixelColor(1, 1, Qt::black);
  const QImage m = ImageMasquee(source, clOlive);
  EXPECT_EQ(qAlpha(m.pixel(0, 0)), 0);
  EXPECT_EQ(m.pixelColor(1, 1), QColor(Qt::black));
  // The bottom-left pixel (0, 3) is olive, so clDefault must give the same mask as naming clOlive.
  const QImage d = ImageMasquee(source, clDefault);
  EXPECT_EQ(qAlpha(d.pixel(3, 3)), 0);
  EXPECT_EQ(qAlpha(ImageMasquee(source, clNone).pixel(0, 0)), 255);
}

TEST(ListeImages, DisabledImageEmbossesTheDarkPartsOnly) {
  QImage source(4, 4, QImage::Format_ARGB32);
  source.fill(Qt::transparent);
  source.setPixelColor(1, 1, Qt::black);
  source.setPixelColor(2, 2, Qt::white);  // light parts vanish
  const QImage d = ImageDesactivee(source);
  EXPECT_EQ(d.pixelColor(1, 1), VersQColor(clBtnShadow));
  EXPECT_EQ(d.pixelColor(2, 2), VersQColor(clBtnHighlight));  // the highlight one pixel right and down
  EXPECT_EQ(qAlpha(d.pixel(0, 0)), 0);
  // If the white pixel at (2, 2) counted as dark, its highlight would land here.
  EXPECT_EQ(qAlpha(d.pixel(3, 3)), 0);
}

TEST(ListeImages, ImagesTakeTheListSize) {
  ListeImages liste(8, 8);
  QImage grande(20, 20, QImage::Format_RGB32);
  grande.fill(Qt::red);
  EXPECT_EQ(liste.AddMasked(grande, clNone), 0);
  EXPECT_EQ(liste.AddEmpty(), 1);
  EXPECT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.Image(0).size(), QSize(8, 8));
  EXPECT_EQ(qAlpha(liste.Image(1).pixel(0, 0)), 0);
}
