/*
 * Checks the small ghost window that follows a drag: where it is placed, its outline, its colours
 * and its painted picture. Placement is a pure calculation on rectangles, while the other tests
 * create real ghosts. The current ghost is held in one global pointer that creation replaces and
 * destruction clears, so a test that creates one must destroy it before it ends.
 */
#include "controls/Fantome.h"

#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/TexteCle.h"

using namespace velcor::controls;
using namespace velcor::platform;

TEST(Fantome, PlacementOnTheMonitorAndTheDesktop) {
  const QRect moniteur(0, 0, 1280, 1024), bureau(0, 0, 1280, 1024);
  const QSize taille(100, 40);
  struct Cas {
    bool forme, bulle, dessous, ajuster;
    QPoint point;
    QPoint attendu;
    bool queueADroite;
  };
  // The ghost is 100 by 40. Held 3 pixels inside the edges it stops at x = 1280 − 100 − 3 = 1177
  // and y = 1024 − 40 − 3 = 981. Placed above, it rises by 30, from 400 to 370, and from 10 it
  // stops at 0 instead of −20. An adjusted balloon near the right edge goes wholly left of the
  // point: 1250 − 100 = 1150.
  const Cas cas[] = {
      {true, false, true, false, {500, 400}, {500, 400}, false},    // shaped: at the point
      {false, false, true, false, {500, 400}, {503, 403}, false},   // other ghosts: 3 pixels off
      {true, true, true, false, {500, 400}, {500, 405}, false},     // a balloon moves down by 5
      {true, false, true, false, {1250, 400}, {1177, 400}, false},  // right-aligned 3 pixels inside
      {true, false, true, false, {-20, 1000}, {3, 981}, false},     // left of the monitor, past the bottom
      {true, false, false, false, {500, 400}, {500, 370}, false},   // above: 3/4 of its height up
      {true, false, false, false, {500, 10}, {500, 0}, false},
      {true, true, true, true, {1250, 400}, {1150, 405}, true},     // adjusted near the right: tail right, left of the point
      {true, true, true, true, {500, 400}, {500, 405}, false},
      {false, false, true, true, {1250, 1010}, {1177, 981}, false},  // other ghosts stay inside every edge
  };
  for (const Cas& c : cas) {
    const PlacementFantome p =
        CalculerPlacementFantome(c.forme, c.bulle, c.dessous, false, taille, c.point, c.ajuster, moniteur, bureau);
    EXPECT_EQ(p.Position, c.attendu) << c.point.x() << "," << c.point.y();
    EXPECT_EQ(p.QueueADroite, c.queueADroite) << c.point.x() << "," << c.point.y();
  }
}

TEST(Fantome, ShapeIsARoundedRectangleWithItsTail) {
  const QRegion sansQueue = TFantome::RegionFantome(100, 40, false, false);
  EXPECT_TRUE(sansQueue.contains(QPoint(50, 20)));
  EXPECT_FALSE(sansQueue.contains(QPoint(0, 0)));  // rounded corner
  const QRegion droite = TFantome::RegionFantome(100, 40, true, true);
  EXPECT_TRUE(droite.contains(QPoint(97, 37)));    // the tail reaches the bottom-right corner
  EXPECT_FALSE(droite.contains(QPoint(2, 38)));
  const QRegion gauche = TFantome::RegionFantome(100, 40, true, false);
  EXPECT_TRUE(gauche.contains(QPoint(2, 38)));
  EXPECT_FALSE(gauche.contains(QPoint(97, 37)));
}

TEST(Fantome, OneGhostAtATimeAndTheTargetColours) {
  // The caption comes from the translation hook, with a Latin-1 byte for the accent. The hook is
  // global, hence the reset at the end of the test.
  FixerTraduction([](const char* cle) { return std::string(cle) == "FantomeSelection" ? "S\xE9lection" : ""; });
  ProprietesFantome liste;
  liste.LargeurColonne = 90;
  liste.HauteurLigne = 22;
  liste.Suppression = true;
  TFantome* premier = CreerFantomeListe(liste);
  EXPECT_EQ(Fantome, premier);
  EXPECT_EQ(premier->Color, clRed);
  EXPECT_EQ(premier->size(), QSize(90, 22));
  EXPECT_EQ(premier->Caption, "S\xE9lection");
  TFantome* bulle = CreerFantomeBulle(liste);
  EXPECT_EQ(Fantome, bulle);  // the first one went
  EXPECT_TRUE(bulle->Bulle);
  PlacerFantomeCible(QPoint(100, 100), QPoint(5, 5), 50, 50);
  EXPECT_EQ(Fantome->Color, clYellow);
  EXPECT_EQ(Fantome->Font.Couleur, clBlack);
  // The target is 50 wide, so x = 50 is already outside it: the right edge is excluded and the
  // ghost turns back to red on white.
  PlacerFantomeCible(QPoint(100, 100), QPoint(50, 5), 50, 50);
  EXPECT_EQ(Fantome->Color, clRed);
  EXPECT_EQ(Fantome->Font.Couleur, clWhite);
  DetruireFantome();
  EXPECT_EQ(Fantome, nullptr);
  // Destroying when there is no ghost must do nothing.
  DetruireFantome();
  FixerTraduction(nullptr);
}

TEST(Fantome, ScreenshotOfAShapedBalloon) {
  ProprietesFantome liste;
  liste.Forme = true;
  liste.Texte = true;
  liste.LargeurColonne = 150;
  liste.HauteurLigne = 20;
  TFantome* f = CreerFantomeBulle(liste);
  f->Caption = "Semaines 3 \xE0 12\nSalle B204";
  f->Font.Hauteur = 12;
  // The point has to be close to the right edge of the screen, otherwise the tail would stay on
  // the left.
  PlacerFantome(QPoint(1200, 300), true);
  EXPECT_TRUE(f->QueueADroite);
  const QImage image = Capturer(*f, "fantome");
  EXPECT_EQ(image.pixelColor(f->width() / 2, 0), QColor(Qt::black));  // the outline
  EXPECT_EQ(image.pixelColor(5, f->height() / 2), QColor(Qt::white));  // face, left of the text
  DetruireFantome();
}
