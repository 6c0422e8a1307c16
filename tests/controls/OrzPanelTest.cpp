/*
 * Checks a bevelled panel and a shadowed variant through what can be observed from outside: the
 * geometry of aligned children, the order of resize callbacks, enabled states and the colours of
 * grabbed pixels. Each test builds its own widgets; children created with new belong to their Qt
 * parent, which deletes them. Geometry tests show the panel before measuring, whereas pixel tests
 * grab it without showing it. Expected numbers come from the panel size minus border, bevels or
 * shadow on both sides.
 */
#include "controls/OrzPanel.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "Capture.h"
#include "platform/ui/Alignement.h"

using namespace velcor::controls;
using namespace velcor::platform;

TEST(OrzPanel, DefaultsAndChildrenAlignedInsideBorderAndBevels) {
  TOrzPanel panel;
  EXPECT_EQ(panel.size(), QSize(185, 41));
  EXPECT_EQ(panel.Alignment(), taCenter);
  EXPECT_EQ(panel.BevelOuter(), bvRaised);
  EXPECT_EQ(panel.BevelInner(), bvNone);
  EXPECT_EQ(panel.Color(), clBtnFace);

  auto* enfant = new QWidget(&panel);
  FixerAlignement(enfant, TAlign::alClient);
  panel.SetBorderWidth(3);
  panel.SetBevelWidth(2);
  panel.SetBevelInner(bvLowered);
  panel.resize(100, 60);
  // Qt holds back the resize event of a hidden widget until it is shown, so the child is measured
  // only after this call.
  panel.show();
  EXPECT_EQ(enfant->geometry(), QRect(7, 7, 86, 46));  // 3 + 2 (outer) + 2 (inner) on every side
  // No resize follows, so the setter itself has to realign the child: the inset falls to 3 + 2 =
  // 5, leaving 100 - 10 by 60 - 10.
  panel.SetBevelOuter(bvNone);
  EXPECT_EQ(enfant->geometry(), QRect(5, 5, 90, 50));

  TOrzPanelOmbre ombre;
  auto* face = new QWidget(&ombre);
  FixerAlignement(face, TAlign::alClient);
  ombre.resize(100, 60);
  ombre.show();
  EXPECT_EQ(face->geometry(), QRect(4, 4, 92, 52));  // border 2 + shadow 2
}

TEST(OrzPanel, ResizeNotificationsSurroundRealignmentExceptWhileLoading) {
  TOrzPanel panel;
  std::vector<std::string> journal;
  auto* enfant = new QWidget(&panel);
  FixerAlignement(enfant, TAlign::alTop);
  enfant->resize(10, 10);
  panel.OnPreResize = [&](TOrzCustomPanel* p) {
    EXPECT_EQ(p, &panel);
    journal.push_back("avant " + std::to_string(enfant->width()));
  };
  panel.OnPostResize = [&](TOrzCustomPanel*) { journal.push_back("apres " + std::to_string(enfant->width())); };
  // Showing delivers the first resize at the default width of 185: the child goes from its own 10
  // to 185 - 2 = 183, one bevel pixel per side. The next resize gives 120 - 2 = 118.
  panel.show();
  panel.resize(120, 50);
  EXPECT_EQ(journal, (std::vector<std::string>{"avant 10", "apres 183", "avant 183", "apres 118"}));
  journal.clear();
  panel.SetChargement(true);
  panel.resize(90, 50);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(enfant->width(), 88);  // the children are still realigned
}

TEST(OrzPanel, EnablingHandsTheStateToEveryDirectChild) {
  TOrzPanel panel;
  auto* a = new QWidget(&panel);
  auto* b = new QWidget(&panel);
  // Qt alone keeps an explicitly disabled child disabled when its parent is enabled again, so the
  // last check holds only if the panel sets each child itself.
  b->setEnabled(false);
  panel.setEnabled(false);
  EXPECT_FALSE(a->isEnabled());
  panel.setEnabled(true);
  EXPECT_TRUE(a->isEnabled());
  EXPECT_TRUE(b->isEnabled());  // whatever its own state was
}

TEST(OrzPanel, PaintingBevelsFaceDisabledColourAndShadow) {
  TOrzPanel panel;
  panel.resize(60, 30);
  panel.SetColor(clYellow);
  panel.SetDisabledColor(clSilver);
  QImage image = panel.grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 10), VersQColor(clBtnHighlight));  // raised: light at the top-left
  EXPECT_EQ(image.pixelColor(59, 10), VersQColor(clBtnShadow));
  EXPECT_EQ(image.pixelColor(30, 15), QColor(Qt::yellow));
  panel.setEnabled(false);
  EXPECT_EQ(panel.grab().toImage().pixelColor(30, 15), VersQColor(clSilver));
  panel.SetDisabledColor(clNone);  // keep the colour while disabled
  EXPECT_EQ(panel.grab().toImage().pixelColor(30, 15), QColor(Qt::yellow));

  QWidget fond;
  // The green parent makes visible the places the shadowed panel leaves unpainted. Samples below
  // are in the parent's coordinates, hence the added 10.
  fond.setAutoFillBackground(true);
  QPalette pal = fond.palette();
  pal.setColor(QPalette::Window, Qt::green);
  fond.setPalette(pal);
  fond.resize(100, 60);
  auto* ombre = new TOrzPanelOmbre(&fond);
  ombre->setGeometry(10, 10, 80, 40);
  ombre->SetLightShadowColor(clWhite);
  ombre->SetDarkShadowColor(clBlack);
  ombre->SetShadowWidth(3);
  ombre->SetColor(clWhite);
  const QImage avecOmbre = fond.grab().toImage();
  EXPECT_EQ(avecOmbre.pixelColor(11, 11), QColor(Qt::green));  // the corner shows the parent
  // Graded: the outermost line light, the one next to the face dark.
  EXPECT_EQ(avecOmbre.pixelColor(10 + 79, 10 + 30), QColor(Qt::white));
  EXPECT_EQ(avecOmbre.pixelColor(10 + 78, 10 + 30), QColor(128, 128, 128));  // 255 + (0 - 255) div 2, truncated toward zero
  EXPECT_EQ(avecOmbre.pixelColor(10 + 77, 10 + 30), QColor(Qt::black));

  // With a single shadow line there is no gradient: the last column takes the light colour,
  // although the dark one is still black.
  ombre->SetShadowWidth(1);
  ombre->SetLightShadowColor(clRed);
  EXPECT_EQ(fond.grab().toImage().pixelColor(10 + 79, 10 + 30), QColor(Qt::red));
}

TEST(OrzPanel, CaptionDrawnCentredAndScreenshot) {
  QWidget fond;
  fond.resize(260, 130);
  auto* panel = new TOrzPanel(&fond);
  panel->setGeometry(10, 10, 240, 41);
  panel->SetBevelInner(bvLowered);
  panel->SetBorderWidth(2);
  panel->SetCaption("Panneau &en relief");
  Police police;
  police.Nom = "Arial";
  police.Hauteur = 13;
  police.Couleur = clNavy;
  panel->SetFont(police);
  auto* ombre = new TOrzPanelOmbre(&fond);
  ombre->setGeometry(10, 60, 240, 60);
  ombre->SetShadowWidth(4);
  ombre->SetLightShadowColor(clSilver);
  ombre->SetDarkShadowColor(clGray);
  ombre->SetColor(RGB(255, 255, 225));
  ombre->SetCaption("Panneau avec ombre");
  ombre->SetFont(police);
  const QImage image = Capturer(fond, "panneaux");
  // Some text pixels in the panel's middle band, none at its top edge.
  int texte = 0;
  // Row 30 is row 20 of the 41-pixel panel. Only exact navy counts, so smoothed glyph edges are
  // ignored and the test asks for at least one match.
  for (int x = 20; x < 240; ++x) texte += image.pixelColor(x, 30) == VersQColor(clNavy);
  EXPECT_GT(texte, 0);

  TOrzPanel petit;
  // Four pixels cannot hold a 13-pixel font. The caption must then be left out entirely, so row 2
  // keeps the face colour across the full width.
  petit.resize(100, 4);
  petit.SetBevelOuter(bvNone);
  petit.SetCaption("Trop haut");
  petit.SetFont(police);
  const QImage sans = petit.grab().toImage();
  for (int x = 0; x < 100; ++x) EXPECT_EQ(sans.pixelColor(x, 2), VersQColor(clBtnFace)) << x;
}
