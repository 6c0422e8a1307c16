// The rounded hint windows.
#include <QApplication>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/KvHint.h"

using namespace velcor::controls;

TEST(KvHint, RoundedSizingAddsTwiceTheRadiusCappedByHalfTheSize) {
  TKvHintArrondi court;
  TKvHintSansAnimation simple;
  const QRect base = simple.CalcHintRect(300, "a");
  const QRect r = court.CalcHintRect(300, "a");
  // Half of the smaller side caps the radius, so the corners of a tiny hint cannot overlap; 8 is
  // the most it can be.
  const int attendu = std::min({base.width() / 2, base.height() / 2, 8});
  // Makes sure the cap is really at work here; with a radius of 8 this case would repeat the one
  // below.
  EXPECT_LT(attendu, 8);  // a one-letter hint is narrower than 16 pixels
  EXPECT_EQ(court.Rayon(), attendu);
  EXPECT_EQ(r.width(), base.width() + 2 * attendu);
  // Wrapped over several lines, the hint is high enough for the full radius.
  const QRect long_ = court.CalcHintRect(100, "Un texte assez long pour un vrai rayon");
  EXPECT_EQ(court.Rayon(), 8);
  // The radius widens the hint but adds nothing to its height.
  EXPECT_EQ(long_.height(), simple.CalcHintRect(100, "Un texte assez long pour un vrai rayon").height());
}

TEST(KvHint, TitledHintIsWidenedWhenItsBodyIsNarrower) {
  TKvHintArrondiBlancAvecTitre titre;
  TKvHintArrondiBlanc blanc;
  // The first line break separates the title from the body. Here the title is the wider part and
  // 50 pixels are added; in the other text the body is wider and nothing is.
  const std::string etroit = "Un titre plut\xF4t long\r\nbref";
  const std::string large = "Bref\r\nUn corps de texte bien plus large";
  EXPECT_EQ(titre.CalcHintRect(400, etroit).width(), blanc.CalcHintRect(400, etroit).width() + 50);
  EXPECT_EQ(titre.CalcHintRect(400, large).width(), blanc.CalcHintRect(400, large).width());
  std::string t, reste;
  SeparerTitre("Seul", t, reste);
  EXPECT_EQ(t, "Seul");
  EXPECT_EQ(reste, "");
}

TEST(KvHint, ShowsWithoutAnimationAndPutsTheSettingBack) {
  QApplication::setEffectEnabled(Qt::UI_General, true);
  // Qt reports each effect as off while UI_General is off, so both are switched on before the
  // check.
  QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
  ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateTooltip));
  TKvHintArrondiBlancAvecTitre bulle;
  const std::string texte = "Cours de math\xE9matiques\r\nLundi 8h00 - 10h00, salle 12";
  QRect r = bulle.CalcHintRect(250, texte);
  r.moveTo(40, 40);
  bulle.ActivateHint(r, texte);
  EXPECT_TRUE(bulle.isVisible());
  // The rounded shape is not applied on showing but left pending until the first paint, which the
  // capture triggers.
  EXPECT_TRUE(bulle.RegionEnAttente());
  // Showing the hint must leave the application's tooltip setting as it found it.
  EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateTooltip));
  const QImage image = Capturer(bulle, "bulle-titre");
  EXPECT_FALSE(bulle.RegionEnAttente());  // the shape was set by the first paint
  EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() - 1)), QColor(Qt::black));  // the frame
  EXPECT_EQ(QColor(image.pixel(3, image.height() / 2)), QColor(Qt::white));  // the margin of the radius
}
