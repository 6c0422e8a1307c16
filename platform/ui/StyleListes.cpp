#include "platform/ui/StyleListes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>
#include <vector>

namespace velcor::platform {

namespace {

// A painter that puts a picture's opaque pixels and a plain fill's where they are drawn, one for
// one: device pixels of whole points, no smoothing, plain over-drawing, no brush left set (the
// frame is drawn with the painter's brush).
bool PeintreSimple(const QPainter& p) {
  const QTransform& m = p.deviceTransform();
  return m.type() <= QTransform::TxTranslate && m.dx() == std::floor(m.dx()) && m.dy() == std::floor(m.dy()) &&
         p.opacity() == 1.0 && p.compositionMode() == QPainter::CompositionMode_SourceOver &&
         !p.testRenderHint(QPainter::Antialiasing) && p.brush().style() == Qt::NoBrush;
}

QImage Vierge(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

bool Opaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(ligne[x]) != 255) return false;
  }
  return true;
}

class StyleListesQt : public QProxyStyle {
 public:
  StyleListesQt() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
    if (element == PE_Frame && option != nullptr && p != nullptr && CadrePlein(*option, *p, widget)) return;
    QProxyStyle::drawPrimitive(element, option, p, widget);
  }

  void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* option, QPainter* p,
                          const QWidget* widget) const override {
    const auto* barre = controle == CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider*>(option) : nullptr;
    if (barre != nullptr && p != nullptr && SillonEtale(*barre, *p, widget)) {
      QStyleOptionSlider reste = *barre;
      reste.subControls &= ~SC_ScrollBarGroove;
      QProxyStyle::drawComplexControl(controle, &reste, p, widget);
      return;
    }
    QProxyStyle::drawComplexControl(controle, option, p, widget);
  }

 private:
  // The frame as four fills of the colour Fusion strokes it with, when Fusion's frame of a small
  // rectangle is a border of one opaque colour around an untouched inside.
  bool CadrePlein(const QStyleOption& option, QPainter& p, const QWidget* widget) const {
    const QRect r = option.rect;
    if (r.width() < 3 || r.height() < 3 || !PeintreSimple(p)) return false;
    constexpr int kCote = 5;
    QImage essai = Vierge(kCote, kCote);
    {
      QStyleOption petit = option;
      petit.rect = QRect(0, 0, kCote, kCote);
      QPainter q(&essai);
      baseStyle()->drawPrimitive(PE_Frame, &petit, &q, widget);
    }
    const QRgb bord = essai.pixel(0, 0);
    if (qAlpha(bord) != 255) return false;
    for (int y = 0; y < kCote; ++y)
      for (int x = 0; x < kCote; ++x) {
        const bool surLeBord = x == 0 || y == 0 || x == kCote - 1 || y == kCote - 1;
        if (surLeBord ? essai.pixel(x, y) != bord : qAlpha(essai.pixel(x, y)) != 0) return false;
      }
    const QColor c = QColor::fromRgba(bord);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), c);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), c);
    return true;
  }

  // A bar's groove, edged along the bar (Fusion fills the whole bar with it before its buttons and
  // slider): Fusion draws the groove of a short bar, the same ends around a few inside lines, into
  // a small picture; its ends are put at the bar's ends and its middle line across the bar, like
  // every inside line, is spread between them by one fill per run of one colour. The short bar's
  // groove must keep the bar's ends, and its picture show its inside lines alike and opaque.
  bool SillonEtale(const QStyleOptionSlider& barre, QPainter& p, const QWidget* widget) const {
    if (!(barre.subControls & SC_ScrollBarGroove) || !PeintreSimple(p) || styleHint(SH_ScrollBar_Transient, &barre, widget))
      return false;
    const bool vertical = barre.orientation == Qt::Vertical;
    const QRect r = barre.rect;
    const QRect sillon = subControlRect(CC_ScrollBar, &barre, SC_ScrollBarGroove, widget);
    if (r.isEmpty() || !r.contains(sillon)) return false;
    // Along the bar: the bar's length, the groove's start from the bar's start and its end from
    // the bar's end.
    const auto le_long = [vertical](const QRect& x) { return vertical ? x.height() : x.width(); };
    const auto debut = [vertical](const QRect& b, const QRect& g) { return vertical ? g.top() - b.top() : g.left() - b.left(); };
    const auto fin = [vertical](const QRect& b, const QRect& g) { return vertical ? b.bottom() - g.bottom() : b.right() - g.right(); };
    // Inside lines kept beyond each end of the short groove, the edges that turn there included;
    // the middle one is spread, the two on each side of it compared with it.
    constexpr int kBord = 6, kEtalees = 32;
    const int avant = debut(r, sillon) + kBord, apres = fin(r, sillon) + kBord;
    const int court = avant + 1 + apres;
    if (le_long(r) - court < kEtalees) return false;
    QStyleOptionSlider seul = barre;
    seul.subControls = SC_ScrollBarGroove;
    seul.rect = vertical ? QRect(0, 0, r.width(), court) : QRect(0, 0, court, r.height());
    const QRect sillonCourt = subControlRect(CC_ScrollBar, &seul, SC_ScrollBarGroove, widget);
    if (debut(seul.rect, sillonCourt) != debut(r, sillon) || fin(seul.rect, sillonCourt) != fin(r, sillon)) return false;
    QImage image = Vierge(seul.rect.width(), seul.rect.height());
    {
      QPainter q(&image);
      baseStyle()->drawComplexControl(CC_ScrollBar, &seul, &q, widget);
    }
    const int travers = vertical ? r.width() : r.height();
    const auto ligne = [&](int k) {
      std::vector<QRgb> l(static_cast<std::size_t>(travers));
      for (int t = 0; t < travers; ++t) l[static_cast<std::size_t>(t)] = vertical ? image.pixel(t, k) : image.pixel(k, t);
      return l;
    };
    const std::vector<QRgb> milieu = ligne(avant);
    if (!Opaque(image)) return false;
    for (int k = avant - 2; k <= avant + 2; ++k)
      if (ligne(k) != milieu) return false;
    // The ends, then the inside between them.
    const int depuis = vertical ? r.top() : r.left(), jusque = depuis + le_long(r) - apres;  // the inside: [depuis + avant, jusque)
    if (vertical) {
      p.drawImage(r.topLeft(), image, QRect(0, 0, travers, avant));
      p.drawImage(QPoint(r.left(), jusque), image, QRect(0, avant + 1, travers, apres));
    } else {
      p.drawImage(r.topLeft(), image, QRect(0, 0, avant, travers));
      p.drawImage(QPoint(jusque, r.top()), image, QRect(avant + 1, 0, apres, travers));
    }
    for (int t = 0; t < travers;) {
      int finCouleur = t + 1;
      while (finCouleur < travers && milieu[static_cast<std::size_t>(finCouleur)] == milieu[static_cast<std::size_t>(t)]) ++finCouleur;
      const QColor c = QColor::fromRgba(milieu[static_cast<std::size_t>(t)]);
      const int a = depuis + avant, longueur = jusque - a;
      p.fillRect(vertical ? QRect(r.left() + t, a, finCouleur - t, longueur) : QRect(a, r.top() + t, longueur, finCouleur - t), c);
      t = finCouleur;
    }
    return true;
  }
};

}  // namespace

QStyle* StyleListes() {
  static QPointer<QStyle> style;
  if (style.isNull() && QApplication::style() != nullptr &&
      QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0) {
    style = new StyleListesQt;
    style->setParent(qApp);
  }
  return style.data();
}

}  // namespace velcor::platform
