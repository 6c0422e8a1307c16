/*
 * Tests the speed button in three layers: the glyph with its shared image cache, the layout
 * computed without any widget, and the button itself under mouse events, dialog keys and painting.
 * Bande supplies image strips whose colours tell which image a state has picked, and Cliquer sends
 * a press and a release straight to the widget through Souris. The cache outlives a single glyph,
 * so its test ends the glyphs' scope before looking for an empty cache. The grouped layout test
 * changes one parameter record step by step, so each block depends on the fields left by those
 * before it.
 */
#include "controls/OrzSpeedButton.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include "Capture.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

// A strip of `n` square images of side `cote`, each a dark square on the transparent olive.
QImage Bande(int n, int cote) {
  // The format has no alpha, so transparency can only come from the olive fill. Four images of
  // side 16 make a 64 x 16 strip, which the glyph counts as 4.
  QImage image(n * cote, cote, QImage::Format_RGB32);
  image.fill(VersQColor(clOlive));
  QPainter p(&image);
  const QColor couleurs[] = {Qt::darkBlue, Qt::gray, Qt::darkRed, Qt::darkGreen};
  // The inset of 3 keeps the corners olive. With a side of 16 the square covers 3 to 12, so pixel
  // (8, 8) shows the image's own colour.
  for (int i = 0; i < n; ++i) p.fillRect(i * cote + 3, 3, cote - 6, cote - 6, couleurs[i % 4]);
  return image;
}

void Souris(QWidget& w, QEvent::Type type, QPoint p) {
  // Qt gives the buttons still held after the event, so a release of the left button reports none.
  QMouseEvent e(type, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

void Cliquer(QWidget& w) {
  Souris(w, QEvent::MouseButtonPress, QPoint(5, 5));
  Souris(w, QEvent::MouseButtonRelease, QPoint(5, 5));
}

}  // namespace

TEST(OrzSpeedButton, GlyphCountFromTheBitmapsSize) {
  struct Cas { int largeur, hauteur, attendu; };
  // The count is width over height when that is whole and at most 4. 80 x 16 would give 5 and 50 x
  // 16 is not whole, so both fall back to 1.
  const Cas cas[] = {{64, 16, 4}, {80, 16, 1}, {32, 16, 2}, {16, 16, 1}, {50, 16, 1}, {48, 16, 3}};
  for (const Cas& c : cas) {
    TButtonGlyph glyphe;
    QImage image(c.largeur, c.hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    glyphe.SetGlyph(image);
    EXPECT_EQ(glyphe.NumGlyphs(), c.attendu) << c.largeur << "x" << c.hauteur;
  }
  TOrzSpeedButton bouton;
  // A count set by hand is brought down to 4, not reset to 1.
  bouton.SetNumGlyphs(9);
  EXPECT_EQ(bouton.NumGlyphs(), 4);
}

TEST(OrzSpeedButton, StateImagesShareOneCachedListPerCellSize) {
  {
    // The inner scope destroys all three glyphs before the final check on the cache.
    TButtonGlyph a, b;
    a.SetGlyph(Bande(2, 16));
    b.SetGlyph(Bande(4, 16));
    EXPECT_EQ(CacheGlyphes(), nullptr);  // made on first need only
    const int haut = a.ImagePourEtat(bsUp);
    EXPECT_EQ(a.ImagePourEtat(bsDown), haut);  // fewer than 3 images: down shows up
    EXPECT_NE(b.ImagePourEtat(bsDown), b.ImagePourEtat(bsUp));
    EXPECT_EQ(a.Liste(), b.Liste());
    // Three images so far: one for a, whose up and down share it, and two for b.
    EXPECT_EQ(a.Liste()->Compte(), 3);
    const QImage image = a.Liste()->Image(haut);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);  // the olive is transparent
    EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::darkBlue));
    const QImage inactif = a.Liste()->Image(a.ImagePourEtat(bsDisabled));
    EXPECT_EQ(inactif.pixelColor(8, 8), QColor(Qt::gray));  // its own disabled image, grey kept
    a.LibererImages();
    // The disabled image had raised the count to 4. Releasing a takes away its two images and
    // leaves those of b.
    EXPECT_EQ(b.Liste()->Compte(), 2);
    TButtonGlyph vide;
    EXPECT_EQ(vide.ImagePourEtat(bsUp), -1);
  }
  EXPECT_EQ(CacheGlyphes(), nullptr);  // the last glyph freed the empty cache
}

TEST(OrzSpeedButton, GroupDownAndUpRules) {
  QWidget parent;
  TOrzSpeedButton* b[3];
  for (auto& x : b) {
    x = new TOrzSpeedButton(&parent);
    x->SetGroupIndex(1);
  }
  auto* seul = new TOrzSpeedButton(&parent);
  seul->SetDown(true);
  EXPECT_FALSE(seul->Down());  // without a group a button is never down

  int clics = 0;
  b[1]->OnClick = [&](TOrzSpeedButton*) { ++clics; };
  Cliquer(*b[0]);
  EXPECT_TRUE(b[0]->Down());
  EXPECT_EQ(b[0]->Etat(), bsExclusive);
  Cliquer(*b[1]);
  EXPECT_TRUE(b[1]->Down());
  EXPECT_FALSE(b[0]->Down());  // pressing the second releases the first
  EXPECT_EQ(b[0]->Etat(), bsUp);
  Cliquer(*b[1]);
  EXPECT_TRUE(b[1]->Down());  // without AllowAllUp the down button stays down
  EXPECT_EQ(clics, 2);        // but it still clicks
  // Set on one button and read on another, to show that the whole group is concerned.
  b[1]->SetAllowAllUp(true);
  EXPECT_TRUE(b[2]->AllowAllUp());  // the group shares the setting
  Cliquer(*b[1]);
  EXPECT_FALSE(b[1]->Down());

  // Released outside, a pressed button neither toggles nor clicks.
  Souris(*b[2], QEvent::MouseButtonPress, QPoint(5, 5));
  EXPECT_EQ(b[2]->Etat(), bsDown);
  // Leaving the button while the mouse is held shows it up again, before any release.
  Souris(*b[2], QEvent::MouseMove, QPoint(50, 50));
  EXPECT_EQ(b[2]->Etat(), bsUp);
  Souris(*b[2], QEvent::MouseButtonRelease, QPoint(50, 50));
  EXPECT_FALSE(b[2]->Down());
  b[2]->setEnabled(false);
  b[2]->grab();
  EXPECT_EQ(b[2]->Etat(), bsDisabled);
}

TEST(OrzSpeedButton, DialogKeysAndModalResult) {
  QDialog dialogue;
  auto* ok = new TOrzSpeedButton(&dialogue);
  ok->Default = true;
  ok->ModalResult = 1;
  ok->SetCaption("&Oui");
  auto* annuler = new TOrzSpeedButton(&dialogue);
  annuler->Cancel = true;
  annuler->ModalResult = 2;
  annuler->SetCaption("Annuler");
  dialogue.show();
  struct Cas { int touche; Qt::KeyboardModifiers mod; QString texte; bool traite; int resultat; };
  const Cas cas[] = {
      {Qt::Key_Escape, Qt::ShiftModifier, {}, false, 0},
      {Qt::Key_Escape, Qt::ControlModifier, {}, false, 0},
      {Qt::Key_Escape, Qt::AltModifier, {}, false, 0},
      {Qt::Key_Escape, Qt::NoModifier, {}, true, 2},
      {Qt::Key_Return, Qt::NoModifier, {}, true, 1},
      {Qt::Key_Enter, Qt::KeypadModifier, {}, true, 1},
      {Qt::Key_O, Qt::NoModifier, QStringLiteral("o"), true, 1},
      {Qt::Key_N, Qt::NoModifier, QStringLiteral("n"), false, 0},
  };
  for (const Cas& c : cas) {
    // Reset for each case, so a result left by the case before cannot pass for this one; 0 then
    // means that no button answered.
    dialogue.setResult(0);
    QKeyEvent e(QEvent::KeyPress, c.touche, c.mod, c.texte);
    EXPECT_EQ(TOrzSpeedButton::TraiterToucheDialogue(&dialogue, &e), c.traite) << c.touche << " " << int(c.mod);
    EXPECT_EQ(dialogue.result(), c.resultat) << c.touche;
  }
  // A disabled Cancel button leaves Escape unhandled, though the same key gave 2 above.
  annuler->setEnabled(false);
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_FALSE(TOrzSpeedButton::TraiterToucheDialogue(&dialogue, &echap));
}

TEST(OrzSpeedButton, GroupedLayoutCentresAndPinsToMargins) {
  // Builds a text measure that ignores the room offered and returns a fixed size. The size is
  // captured by value because the inner lambda outlives the call that made it.
  auto mesure = [](QSize t) { return [t](const TRect&) { return t; }; };
  ParametresDisposition p;
  p.Client = QSize(100, 30);
  p.Glyphe = QSize(16, 16);
  DispositionBouton d = CalculerDisposition(p, mesure(QSize(40, 14)));
  // Free length 100 - 16 - 40 = 44, gap 4: margin (44 - 4 + 1) div 2 = 20.
  EXPECT_EQ(d.Glyphe, QPoint(20, 7));
  // The caption starts at 20 + 16 + 4 = 40, and its top is (30 - 14) / 2 = 8.
  EXPECT_EQ(d.Legende, (TRect{40, 8, 80, 22}));

  p.Layout = blGlyphRight;
  d = CalculerDisposition(p, mesure(QSize(40, 14)));
  // With the order reversed the caption takes the margin of 20, and the glyph follows at 20 + 40 +
  // 4 = 64.
  EXPECT_EQ(d.Glyphe, QPoint(64, 7));
  EXPECT_EQ(d.Legende.Left, 20);

  p.Layout = blGlyphTop;
  p.Client = QSize(60, 60);
  d = CalculerDisposition(p, mesure(QSize(40, 14)));
  EXPECT_EQ(d.Glyphe, QPoint(22, 13));  // free 60 - 16 - 14 = 30: margin (30 - 4 + 1) div 2
  // The caption's top is 13 + 16 + 4 = 33; each element is centred across the width on its own.
  EXPECT_EQ(d.Legende, (TRect{10, 33, 50, 47}));

  p.Layout = blGlyphLeft;
  p.Client = QSize(100, 30);
  p.GlyphAlign = p.CaptionAlign = baLeft;
  p.GlyphHorizMargin = 5;
  p.CaptionHorizMargin = 2;
  d = CalculerDisposition(p, mesure(QSize(40, 14)));
  EXPECT_EQ(d.Glyphe.x(), 5);  // the element that starts first keeps its margin
  // 5 + 16 + 4 = 25: the caption follows the glyph, and its own margin of 2 plays no part.
  EXPECT_EQ(d.Legende.Left, 25);

  p.GlyphAlign = p.CaptionAlign = baRight;
  d = CalculerDisposition(p, mesure(QSize(40, 14)));
  EXPECT_EQ(d.Legende.Right, 98);  // the caption ends last, at its own margin
  // The caption starts at 98 - 40 = 58, so the glyph stands at 58 - 4 - 16 = 38, whatever its own
  // margin.
  EXPECT_EQ(d.Glyphe.x(), 38);

  p.Spacing = -1;
  p.GlyphAlign = p.CaptionAlign = baCenter;
  d = CalculerDisposition(p, mesure(QSize(40, 14)));
  EXPECT_EQ(d.Glyphe.x(), 14);  // a third of the free 44, gap = the caption margin 2
  // 14 + 16 + 2 = 32.
  EXPECT_EQ(d.Legende.Left, 32);

  p.Decalage = QPoint(1, 1);
  p.Glyphe = QSize();
  p.Spacing = 4;
  d = CalculerDisposition(p, mesure(QSize(40, 14)));
  // Centred, the caption starts at (100 - 40) / 2 = 30; the offset of (1, 1) then moves it to 31
  // and its top from 8 to 9.
  EXPECT_EQ(d.Legende, (TRect{31, 9, 71, 23}));  // no glyph: the caption alone, centred, pressed
}

TEST(OrzSpeedButton, IndependentLayoutGivesTheGlyphsSideAway) {
  ParametresDisposition p;
  p.Client = QSize(120, 30);
  p.Glyphe = QSize(16, 16);
  p.GlyphAlign = baLeft;
  p.CaptionAlign = baCenter;
  p.GlyphHorizMargin = 4;
  p.CaptionHorizMargin = 0;
  TRect zoneMesuree;
  const DispositionBouton d = CalculerDisposition(p, [&](const TRect& z) {
    // Keeps the room offered to the caption, which the fixed measure of the other test ignores.
    zoneMesuree = z;
    return QSize(200, 14);  // wider than any room: cut to it
  });
  EXPECT_EQ(zoneMesuree.Left, 4 + 4 + 16);
  EXPECT_EQ(d.Glyphe, QPoint(4, 7));
  // The text asks for 200 but gets the 96 pixels left after margin, gap and glyph.
  EXPECT_EQ(d.Legende.Largeur(), 120 - 24);
}

TEST(OrzSpeedButton, ScreenshotOfAButtonRow) {
  QWidget rangee;
  rangee.resize(420, 40);
  rangee.setAutoFillBackground(true);
  QPalette pal = rangee.palette();
  pal.setColor(QPalette::Window, VersQColor(clBtnFace));
  rangee.setPalette(pal);
  const char* legendes[] = {"&Oui", "&Non", "Annuler", "", "Groupe"};
  Police police;
  police.Nom = "Arial";
  police.Hauteur = 12;
  police.Gras = true;
  TOrzSpeedButton* boutons[5];
  for (int i = 0; i < 5; ++i) {
    auto* b = boutons[i] = new TOrzSpeedButton(&rangee);
    // Each button is 75 wide with a gap of 7, so button i starts at 8 + 82 i; the pixel checks
    // below use the same step.
    b->setGeometry(8 + i * 82, 8, 75, 25);
    b->SetCaption(legendes[i]);
    b->Font = police;
    b->CaptionAlignment = taCenter;
  }
  boutons[0]->SetGlyph(Bande(1, 16));
  boutons[0]->Default = true;
  boutons[1]->setEnabled(false);
  boutons[2]->BevelInnerWidth = 1;
  boutons[3]->SetGlyph(Bande(4, 16));
  boutons[3]->setEnabled(false);
  boutons[4]->SetGroupIndex(3);
  // The group has to be set first, since a button without one refuses to go down.
  boutons[4]->SetDown(true);
  boutons[4]->SetTransparent(false);
  boutons[4]->SetColorBtn(bsExclusive, clSilver);
  const QImage image = Capturer(rangee, "boutons");
  EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::white));       // raised frame: white top-left border
  // 74 and 24 are the last column and row of a 75 x 25 button, its bottom-right corner.
  EXPECT_EQ(image.pixelColor(8 + 74, 8 + 24), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(8 + 4 * 82, 8), QColor(Qt::black));  // down: black top-left border
  EXPECT_EQ(image.pixelColor(8 + 4 * 82 + 5, 8 + 20), VersQColor(clSilver));  // opaque: the exclusive colour
}
