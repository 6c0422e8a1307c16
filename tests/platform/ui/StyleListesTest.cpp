// The lists' style draws the frame and the scroll bars with the pixels of the application's
// Fusion: bars of every length, slider place, orientation and state, on painters moved, on
// pictures with and without alpha and on a painter that scales (left to Fusion), and frames.
#include "platform/ui/StyleListes.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <string>

using namespace velcor::platform;

namespace {

// Opens the protected initStyleOption, so that the test gets the option the bar itself would paint
// with.
struct Barre : QScrollBar {
  using QScrollBar::QScrollBar;
  QStyleOptionSlider Option() const {
    QStyleOptionSlider o;
    initStyleOption(&o);
    o.subControls = QStyle::SC_All;  // as the bar's paint asks
    return o;
  }
};

// The same drawing by each style, on a picture of the given format, the painter moved and scaled.
template <typename Dessin>
std::pair<QImage, QImage> DeuxFois(QSize taille, QImage::Format format, QPoint decalage, qreal echelle, Dessin dessin) {
  QImage images[2];
  // Index 0 is the reference and index 1 the style under test; callers unpack the pair in that
  // order as attendue and obtenue.
  QStyle* styles[2] = {QApplication::style(), StyleListes()};
  for (int k = 0; k < 2; ++k) {
    // Two spare pixels are added after scaling, so a drawing that runs past its rectangle shows as
    // a difference. A 16 by 400 bar moved by (1, 1) at scale 2 gets (17, 401) * 2 + (2, 2), a
    // picture of 36 by 804.
    images[k] = QImage((taille + QSize(decalage.x(), decalage.y())) * echelle + QSize(2, 2), format);
    // A new QImage has undefined pixels; without this fill, places that neither style paints could
    // differ by chance.
    images[k].fill(QColor(12, 200, 34));
    QPainter p(&images[k]);
    // Scaling comes before the move, so the offset is scaled too: (1, 1) at scale 2 shifts by two
    // pixels, as the picture's size above allows for.
    p.scale(echelle, echelle);
    p.translate(decalage);
    dessin(*styles[k], p);
  }
  return {images[0], images[1]};
}

TEST(StyleListes, ScrollBarsAndFramesHaveTheApplicationStylesPixels) {
  // Must stop the test here, since DeuxFois dereferences this pointer.
  ASSERT_NE(StyleListes(), nullptr) << "the tests run under Fusion";
  const struct {
    const char* cas;
    Qt::Orientation sens;
    int longueur, maximum, valeur;
    QStyle::State etat;  // added to the bar's own
    QStyle::SubControls actifs;
  } barres[] = {
      {"long, at the top", Qt::Vertical, 773, 5000, 0, {}, QStyle::SC_None},
      {"long, in the middle", Qt::Vertical, 773, 5000, 2500, {}, QStyle::SC_None},
      {"long, at the end", Qt::Vertical, 773, 5000, 5000, {}, QStyle::SC_None},
      {"long slider", Qt::Vertical, 400, 3, 1, {}, QStyle::SC_None},
      {"just long enough", Qt::Vertical, 80, 10, 5, {}, QStyle::SC_None},
      {"too short to spread", Qt::Vertical, 40, 10, 5, {}, QStyle::SC_None},
      {"slider hovered", Qt::Vertical, 300, 100, 50, QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider},
      {"button pressed", Qt::Vertical, 300, 100, 50, QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine},
      {"horizontal", Qt::Horizontal, 1880, 800, 100, {}, QStyle::SC_None},
      {"horizontal, at the end", Qt::Horizontal, 1880, 800, 800, {}, QStyle::SC_None},
      {"horizontal, short", Qt::Horizontal, 90, 10, 5, {}, QStyle::SC_None},
      {"horizontal, slider pressed", Qt::Horizontal, 600, 100, 50, QStyle::State_Sunken, QStyle::SC_ScrollBarSlider},
  };
  const struct {
    const char* cas;
    QImage::Format format;
    QPoint decalage;
    qreal echelle;
  } peintres[] = {{"plain", QImage::Format_ARGB32_Premultiplied, {0, 0}, 1},
                  {"moved", QImage::Format_RGB32, {1880, 3}, 1},
                  {"scaling", QImage::Format_ARGB32_Premultiplied, {1, 1}, 2}};
  // Twelve bars, each enabled and disabled, on three painters: 72 comparisons.
  for (const auto& b : barres)
    for (const bool actif : {true, false}) {
      Barre barre(b.sens);
      barre.setRange(0, b.maximum);
      // The range has to be set first, because setValue clamps to it: under the default maximum of
      // 99, a value of 5000 would be cut.
      barre.setValue(b.valeur);
      barre.setEnabled(actif);
      barre.resize(b.sens == Qt::Vertical ? QSize(16, b.longueur) : QSize(b.longueur, 16));
      QStyleOptionSlider o = barre.Option();
      // Added, not assigned, so that the enabled and horizontal flags taken from the bar stay in
      // place.
      o.state |= b.etat;
      // Tells the style which part the hover or press concerns.
      o.activeSubControls = b.actifs;
      for (const auto& k : peintres) {
        const auto [attendue, obtenue] = DeuxFois(barre.size(), k.format, k.decalage, k.echelle, [&](QStyle& s, QPainter& p) {
          s.drawComplexControl(QStyle::CC_ScrollBar, &o, &p, &barre);
        });
        EXPECT_EQ(obtenue, attendue) << b.cas << (actif ? "" : ", disabled") << ", " << k.cas;
      }
    }
  for (const QSize taille : {QSize(3, 3), QSize(40, 9), QSize(1898, 773)})
    for (const auto& k : peintres) {
      // Filled by hand, because no widget stands behind the frame: the style gets nullptr and has
      // only this option to go by.
      QStyleOptionFrame o;
      o.rect = QRect(QPoint(0, 0), taille);
      o.palette = QApplication::palette();
      o.state = QStyle::State_Enabled;
      const auto [attendue, obtenue] = DeuxFois(taille, k.format, k.decalage, k.echelle, [&](QStyle& s, QPainter& p) {
        s.drawPrimitive(QStyle::PE_Frame, &o, &p, nullptr);
      });
      EXPECT_EQ(obtenue, attendue) << "frame " << taille.width() << "x" << taille.height() << ", " << k.cas;
    }
}

}  // namespace
