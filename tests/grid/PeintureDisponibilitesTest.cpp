// The shared painting of the availability grids: stripe phases, the colours of partial and full
// flags, the stripes drawn where a flag holds on some weeks, and the previews of a drag.

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdint>

#include "BaseGrille.h"
#include "grid/MotsCreneaux.h"
#include "grid/PeintureDisponibilites.h"
#include "platform/ui/Couleurs.h"

namespace velcor::test {
namespace {

class PeintureDisponibilites : public AvecBaseGrille {};

TEST_F(PeintureDisponibilites, StripePhasesFollowTheCellSize) {
  const std::pair<int32_t, int32_t> cas[] = {{5, 2}, {20, 4}, {12, 0}, {24, 12}, {1, 0}, {7, 5}};
  for (const auto& [taille, phase] : cas) EXPECT_EQ(DecalageHachures(taille), phase) << taille;
}

TEST_F(PeintureDisponibilites, AFlagOnAllWeeksFillsAndAPartialOneStripes) {
  const uint32_t grise = CouleurCreneauGrise, rouge = CouleurIndisponibleToutesSemaines, vert = CouleurVoeuToutesSemaines;
  struct Cas {
    uint32_t Mot;
    uint32_t Fond, H1, H2;
  } cas[] = {
      {0, grise, grise, grise},
      {kBitIndispo | kBitIndispoToutesSemaines, rouge, grise, grise},
      {kBitIndispo, grise, rouge, grise},
      {kBitVoeu | kBitVoeuToutesSemaines, vert, grise, grise},
      // Unavailable and wished: both stripe, whatever the weeks.
      {kBitIndispo | kBitIndispoToutesSemaines | kBitVoeu, grise, rouge, vert},
  };
  for (const Cas& c : cas) {
    const CouleursCellule k = CouleursDuMot(c.Mot);
    EXPECT_EQ(k.Fond, c.Fond) << std::hex << c.Mot;
    EXPECT_EQ(k.Hachure1, c.H1) << std::hex << c.Mot;
    EXPECT_EQ(k.Hachure2, c.H2) << std::hex << c.Mot;
  }
}

TEST_F(PeintureDisponibilites, StripesAreTwoPixelsEveryTwelveAndBothColoursShow) {
  QImage image(24, 24, QImage::Format_RGB32);
  image.fill(Qt::gray);
  {
    QPainter p(&image);
    HachurerCellule(p, QRect(0, 0, 24, 24), 0, 0, 0, 0, CouleurIndisponibleToutesSemaines, CouleurVoeuToutesSemaines);
  }
  const QColor rouge = platform::VersQColor(static_cast<platform::TColor>(CouleurIndisponibleToutesSemaines));
  const QColor vert = platform::VersQColor(static_cast<platform::TColor>(CouleurVoeuToutesSemaines));
  // Along the top row: x + y = x, red at 3, 4, 15, 16, green at 7, 8, 19, 20, grey between.
  for (int x = 0; x < 24; ++x) {
    const QColor c = image.pixelColor(x, 0);
    const int m = x % 12;
    if (m == 3 || m == 4) EXPECT_EQ(c, rouge) << x;
    else if (m == 7 || m == 8) EXPECT_EQ(c, vert) << x;
    else EXPECT_EQ(c, QColor(Qt::gray)) << x;
  }
  // The next cell to the right continues the stripes: its phase is that of its column.
  QImage voisine(24, 24, QImage::Format_RGB32);
  voisine.fill(Qt::gray);
  {
    QPainter p(&voisine);
    HachurerCellule(p, QRect(0, 0, 24, 24), 1, 0, DecalageHachures(24), 0, CouleurIndisponibleToutesSemaines, CouleurCreneauGrise);
  }
  EXPECT_EQ(voisine.pixelColor(3, 0), rouge);  // (24 + 3) continues (3) every 12 pixels
}

TEST_F(PeintureDisponibilites, DragPreviewsFollowTheKindsRules) {
  TypeMotsCreneaux mots = AllouerMotsCreneaux();
  TypeMotsCreneaux sauvegarde = AllouerMotsCreneaux();
  TypeMotsCreneaux reference = AllouerMotsCreneaux();
  mots[0] = kBitIndispo | kBitIndispoToutesSemaines;
  mots[1] = kBitVoeu | kBitVoeuToutesSemaines | 7;
  mots[10] = kBitIndispo;  // some weeks only
  CopierMotsCreneaux(mots, sauvegarde);
  // A wish over slots 0..1 of days 0..1: an unavailability on all weeks stays as it is, a partial one
  // takes the wish too.
  ApercuRectangleRessources(mots, sauvegarde, nullptr, false, 0, true, 0, 11);
  EXPECT_EQ(mots[0], kBitIndispo | kBitIndispoToutesSemaines);
  EXPECT_EQ(mots[10], kBitIndispo | kBitVoeu | kBitVoeuToutesSemaines);
  EXPECT_EQ(mots[11], kBitVoeu | kBitVoeuToutesSemaines);
  // Back towards the anchor: the slots that left the rectangle are as before the drag.
  ApercuRectangleRessources(mots, sauvegarde, nullptr, false, 0, true, 0, 1);
  EXPECT_EQ(mots[10], kBitIndispo);
  EXPECT_EQ(mots[11], 0u);
  // An unavailability over a wished slot becomes a plain unavailability on all weeks.
  ApercuRectangleRessources(mots, sauvegarde, nullptr, false, 1, true, 1, 1);
  EXPECT_EQ(mots[1], kBitIndispo | kBitIndispoToutesSemaines);
  // A single room of a group: painted only where the group is unavailable.
  reference[2] = kBitIndispo;
  ApercuRectangleRessources(mots, sauvegarde, reference, false, 1, true, 2, 3);
  EXPECT_EQ(mots[2], kBitIndispo | kBitIndispoToutesSemaines);
  EXPECT_EQ(mots[3], 0u);
  // The group itself: a slot one of its rooms holds keeps its unavailability.
  CopierMotsCreneaux(mots, sauvegarde);
  ApercuRectangleRessources(mots, sauvegarde, reference, true, 1, false, 0, 2);
  EXPECT_EQ(mots[0], 0u);
  EXPECT_EQ(mots[2], kBitIndispo | kBitIndispoToutesSemaines);
  // A drag starting on the painted kind removes it.
  EXPECT_FALSE(DragAjoute(kBitIndispo, 1));
  EXPECT_TRUE(DragAjoute(kBitIndispo, 0));
  LibererMotsCreneaux(reference);
  LibererMotsCreneaux(sauvegarde);
  LibererMotsCreneaux(mots);
}

}  // namespace
}  // namespace velcor::test
