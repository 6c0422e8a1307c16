// The flat image button driven by simulated mouse events: the image of each state and their
// priorities, groups and AllowAllUp, the size taken from the strip, the transparent colour; a
// screenshot of the five states under build/screens/.
#include "reports/timetable/KvFlatBoutonImage.h"

#include <QEnterEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace velcor::rapports {
namespace {

// Five images of 25 x 20, one colour each (normal red, disabled grey, pressed green, down blue, hot
// yellow), each with a magenta (transparent) top-left corner pixel.
const QColor kCouleurs[5] = {Qt::red, Qt::gray, Qt::green, Qt::blue, Qt::yellow};

QImage Bandeau() {
  QImage b(125, 20, QImage::Format_RGB32);
  QPainter p(&b);
  for (int i = 0; i < 5; ++i) {
    p.fillRect(i * 25, 0, 25, 20, kCouleurs[i]);
    p.fillRect(i * 25, 0, 1, 1, QColor(255, 0, 255));
  }
  return b;
}

// The image number shown, read from the painted state image's middle.
int ImageMontree(TKvFlatBoutonImage& b) {
  const QColor c = b.ImageEtat().pixelColor(12, 15);
  for (int i = 0; i < 5; ++i)
    if (c == kCouleurs[i]) return i;
  return -1;
}

void Entrer(TKvFlatBoutonImage& b) {
  QEnterEvent e(QPointF(5, 5), QPointF(5, 5), b.mapToGlobal(QPointF(5, 5)));
  QCoreApplication::sendEvent(&b, &e);
}
void Sortir(TKvFlatBoutonImage& b) {
  QEvent e(QEvent::Leave);
  QCoreApplication::sendEvent(&b, &e);
}
void Cliquer(TKvFlatBoutonImage* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5)); }

class BoutonImage : public ::testing::Test {
 protected:
  BoutonImage() {
    const QImage bandeau = Bandeau();
    for (int i = 0; i < 3; ++i) {
      boutons_[i] = new TKvFlatBoutonImage(&parent_);
      boutons_[i]->DefinirImage(&bandeau);
      boutons_[i]->move(i * 30, 0);
    }
    parent_.resize(200, 40);
  }
  QWidget parent_;
  TKvFlatBoutonImage* boutons_[3];
};

TEST_F(BoutonImage, TailleDuBandeauEtCouleurTransparente) {
  TKvFlatBoutonImage seul;
  EXPECT_EQ(seul.size(), QSize(20, 20));
  EXPECT_EQ(boutons_[0]->size(), QSize(25, 20));  // a 125-pixel strip
  EXPECT_EQ(boutons_[0]->NumeroImage(), 0);
  EXPECT_EQ(ImageMontree(*boutons_[0]), 0);
  EXPECT_EQ(qAlpha(boutons_[0]->ImageEtat().pixel(0, 0)), 0);
  boutons_[0]->SetTransparent(false);
  EXPECT_EQ(boutons_[0]->ImageEtat().pixelColor(0, 0), QColor(255, 0, 255));
  boutons_[0]->DefinirImage(nullptr);
  EXPECT_TRUE(boutons_[0]->ImageEtat().isNull());
}

TEST_F(BoutonImage, AppuyeJusquAuRelachementMemeSurvole) {
  TKvFlatBoutonImage& b = *boutons_[0];
  int clics = 0;
  bool appuyeAuClic = false;
  b.OnClick = [&](TKvFlatBoutonImage* s) {
    ++clics;
    appuyeAuClic = s->EstAppuye();
  };
  int entrees = 0, sorties = 0;
  b.OnMouseEnter = [&](TKvFlatBoutonImage*) { ++entrees; };
  b.OnMouseLeave = [&](TKvFlatBoutonImage*) { ++sorties; };
  Entrer(b);
  EXPECT_EQ(ImageMontree(b), 4);
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b.EstAppuye());
  EXPECT_FALSE(b.EstSurvole());
  EXPECT_EQ(ImageMontree(b), 2);
  Sortir(b);
  Entrer(b);
  EXPECT_TRUE(b.EstSurvole());
  EXPECT_EQ(ImageMontree(b), 2) << "pressed wins over hot";
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(appuyeAuClic) << "the click sees the button still pressed";
  EXPECT_FALSE(b.EstAppuye());
  EXPECT_FALSE(b.EstEnfonce()) << "without a group a button is never left down";
  EXPECT_EQ(ImageMontree(b), 4);
  EXPECT_EQ(entrees, 2);
  EXPECT_EQ(sorties, 1);
  // A release outside the button is no click.
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(100, 5));
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(b.EstAppuye());
  // Without a group, putting it down does nothing.
  b.DefinirEnfonce(true);
  EXPECT_FALSE(b.EstEnfonce());
}

TEST_F(BoutonImage, GroupeCommeDesBoutonsRadio) {
  for (auto* b : boutons_) b->SetGroupIndex(1);
  Cliquer(boutons_[0]);
  EXPECT_TRUE(boutons_[0]->EstEnfonce());
  EXPECT_EQ(ImageMontree(*boutons_[0]), 3);
  // A press on a button that is down does not press it, and its click leaves it down.
  int clics = 0;
  boutons_[0]->OnClick = [&](TKvFlatBoutonImage*) { ++clics; };
  Cliquer(boutons_[0]);
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(boutons_[0]->EstEnfonce());
  Cliquer(boutons_[1]);
  EXPECT_TRUE(boutons_[1]->EstEnfonce());
  EXPECT_FALSE(boutons_[0]->EstEnfonce());
  EXPECT_FALSE(boutons_[2]->EstEnfonce());
  boutons_[2]->DefinirEnfonce(true);
  EXPECT_TRUE(boutons_[2]->EstEnfonce());
  EXPECT_FALSE(boutons_[1]->EstEnfonce());

  // AllowAllUp set on one goes to the whole group; then the one down goes up on a click.
  boutons_[0]->SetAllowAllUp(true);
  EXPECT_TRUE(boutons_[1]->AllowAllUp());
  EXPECT_TRUE(boutons_[2]->AllowAllUp());
  Cliquer(boutons_[2]);
  EXPECT_FALSE(boutons_[2]->EstEnfonce());
  EXPECT_FALSE(boutons_[0]->EstEnfonce() || boutons_[1]->EstEnfonce()) << "all up";
  boutons_[2]->DefinirEnfonce(true);
  // A button of another group is left alone.
  TKvFlatBoutonImage autre(&parent_);
  autre.SetGroupIndex(2);
  autre.DefinirEnfonce(true);
  EXPECT_TRUE(boutons_[2]->EstEnfonce());
  EXPECT_TRUE(autre.EstEnfonce());
}

TEST_F(BoutonImage, DesactiveMontreLImage1MemeEnfonce) {
  TKvFlatBoutonImage& b = *boutons_[0];
  b.SetGroupIndex(1);
  b.DefinirEnfonce(true);
  b.setEnabled(false);
  EXPECT_EQ(ImageMontree(b), 1);
  b.setEnabled(true);
  EXPECT_EQ(ImageMontree(b), 3);
}

TEST_F(BoutonImage, CaptureDesCinqEtats) {
  QWidget fond;
  fond.resize(160, 30);
  fond.setAutoFillBackground(true);
  QPalette pal = fond.palette();
  pal.setColor(QPalette::Window, Qt::white);
  fond.setPalette(pal);
  const QImage bandeau = Bandeau();
  TKvFlatBoutonImage* b[5];
  for (int i = 0; i < 5; ++i) {
    b[i] = new TKvFlatBoutonImage(&fond);
    b[i]->DefinirImage(&bandeau);
    b[i]->move(5 + i * 30, 5);
  }
  b[1]->setEnabled(false);
  QTest::mousePress(b[2], Qt::LeftButton, {}, QPoint(5, 5));
  b[3]->SetGroupIndex(7);
  b[3]->DefinirEnfonce(true);
  b[3]->SetCaption("3");
  Entrer(*b[4]);
  const QImage capture = fond.grab().toImage();
  capture.save(QStringLiteral(VELCOR_BINARY_DIR "/screens/bouton-image-plat.png"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(capture.pixelColor(5 + i * 30 + 20, 5 + 15), kCouleurs[i]) << i;
  // The transparent corner shows the background.
  EXPECT_EQ(capture.pixelColor(5, 5), QColor(Qt::white));
  QTest::mouseRelease(b[2], Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace
}  // namespace velcor::rapports
