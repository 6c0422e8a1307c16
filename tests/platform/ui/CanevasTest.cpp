#include "platform/ui/Canevas.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace velcor::platform;

namespace {

QImage Fond(int l, int h) {
  QImage image(l, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

bool Est(const QImage& image, int x, int y, TColor c) { return image.pixelColor(x, y) == VersQColor(c); }

}  // namespace

TEST(Canevas, LinesLeaveTheirEndPointUndrawn) {
  QImage image = Fond(10, 10);
  {
    QPainter p(&image);
    Canevas c(p);
    c.Pen.Couleur = clRed;
    c.MoveTo(1, 1);
    c.LineTo(5, 1);
    c.MoveTo(1, 3);
    c.LineTo(4, 6);
  }
  for (int x = 1; x < 5; ++x) EXPECT_TRUE(Est(image, x, 1, clRed)) << x;
  EXPECT_TRUE(Est(image, 5, 1, clWhite));
  EXPECT_TRUE(Est(image, 3, 5, clRed));
  EXPECT_TRUE(Est(image, 4, 6, clWhite));
}

TEST(Canevas, Frame3DPaintsTopLeftAndBottomRightAndShrinks) {
  QImage image = Fond(10, 10);
  TRect r{0, 0, 10, 10};
  {
    QPainter p(&image);
    Canevas c(p);
    c.Frame3D(r, clWhite, clBlack, 2);
    c.Frame3D(r, clRed, clRed, 0);
  }
  EXPECT_EQ(r, (TRect{2, 2, 8, 8}));
  EXPECT_TRUE(Est(image, 0, 5, clWhite));
  EXPECT_TRUE(Est(image, 5, 0, clWhite));
  EXPECT_TRUE(Est(image, 9, 5, clBlack));
  EXPECT_TRUE(Est(image, 5, 9, clBlack));
  EXPECT_TRUE(Est(image, 9, 0, clBlack));  // the corners that both sides reach take the bottom colour
  EXPECT_TRUE(Est(image, 0, 9, clBlack));
  EXPECT_TRUE(Est(image, 1, 1, clWhite));
  EXPECT_TRUE(Est(image, 8, 8, clBlack));
  EXPECT_TRUE(Est(image, 2, 2, clWhite) && image.pixelColor(2, 2) == QColor(Qt::white));
}

TEST(Canevas, CalcRectMeasuresWithoutDrawingAndWordBreakWraps) {
  QImage image = Fond(200, 100);
  QPainter p(&image);
  Canevas c(p);
  c.Font.Hauteur = 12;
  TRect une{10, 10, 10, 10};
  c.DrawText(une, "Deux mots", DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(une.Left, 10);
  EXPECT_EQ(une.Largeur(), c.TextWidth("Deux mots"));
  EXPECT_EQ(une.Hauteur(), c.TextHeight("W"));
  TRect etroite{0, 0, c.TextWidth("Deux") + 2, 0};
  c.DrawText(etroite, "Deux mots", DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(etroite.Hauteur(), 2 * c.TextHeight("W"));
  TRect vide{0, 0, 50, 0};
  EXPECT_EQ(c.DrawText(vide, "", DT_CALCRECT), 0);
  p.end();
  EXPECT_EQ(image.pixelColor(12, 15), QColor(Qt::white));
}

TEST(Canevas, PrefixCharactersAreHiddenUnlessNoPrefix) {
  QImage image = Fond(200, 40);
  QPainter p(&image);
  Canevas c(p);
  TRect avec{0, 0, 0, 0}, sans{0, 0, 0, 0};
  c.DrawText(avec, "&Oui", DT_CALCRECT | DT_SINGLELINE);
  c.DrawText(sans, "&Oui", DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(avec.Largeur(), c.TextWidth("Oui"));
  EXPECT_EQ(sans.Largeur(), c.TextWidth("&Oui"));
}

TEST(Canevas, FontsMapToThePinnedFamily) {
  Police arial;
  arial.Nom = "Arial";
  EXPECT_EQ(arial.VersQFont().family(), QString::fromLatin1(kFamilleSubstitution));
  Police courier;
  courier.Nom = "courier new";
  EXPECT_EQ(courier.VersQFont().family(), QStringLiteral("DejaVu Sans Mono"));
  arial.Hauteur = -13;
  EXPECT_EQ(arial.VersQFont().pixelSize(), 13);
}
