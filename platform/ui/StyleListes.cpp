#include "platform/ui/StyleListes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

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

bool LignesEgales(const QImage& a, int ya, const QImage& b, int yb) {
  const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(ya));
  const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(yb));
  return std::equal(la, la + a.width(), lb);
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

  // A vertical bar's groove (Fusion fills the whole bar with it before its buttons and slider):
  // Fusion draws the rows above and below the groove's inside, where its edges turn, into two
  // small pictures; the inside's rows, alike, are the last rows of the first picture spread down by
  // one fill per run of one colour. The pictures must show the inside's rows alike, at both ends.
  bool SillonEtale(const QStyleOptionSlider& barre, QPainter& p, const QWidget* widget) const {
    if (barre.orientation != Qt::Vertical || !(barre.subControls & SC_ScrollBarGroove) || !PeintreSimple(p) ||
        styleHint(SH_ScrollBar_Transient, &barre, widget))
      return false;
    const QRect r = barre.rect;
    const QRect sillon = subControlRect(CC_ScrollBar, &barre, SC_ScrollBarGroove, widget);
    // Rows [r.top, debut) and [fin, r.bottom]: the first's last two rows and the second's first
    // two are inside rows, kept to be compared; the rows between are spread.
    const int debut = sillon.top() + 3, fin = sillon.bottom() - 4;
    constexpr int kEtalees = 32;  // fewer are not worth the two pictures
    if (r.width() < 1 || !r.contains(sillon) || debut - r.top() < 2 || fin - debut < kEtalees) return false;
    QStyleOptionSlider seul = barre;
    seul.subControls = SC_ScrollBarGroove;
    const auto dessiner = [&](int haut, int hauteur) {
      QImage image = Vierge(r.width(), hauteur);
      QPainter q(&image);
      q.translate(-r.left(), -haut);
      baseStyle()->drawComplexControl(CC_ScrollBar, &seul, &q, widget);
      return image;
    };
    const QImage dessus = dessiner(r.top(), debut - r.top());
    const QImage dessous = dessiner(fin, r.bottom() + 1 - fin);
    const int derniere = dessus.height() - 1;
    if (!Opaque(dessus) || !Opaque(dessous) || !LignesEgales(dessus, derniere, dessus, derniere - 1) ||
        !LignesEgales(dessus, derniere, dessous, 0) || !LignesEgales(dessus, derniere, dessous, 1))
      return false;
    p.drawImage(r.topLeft(), dessus);
    const auto* ligne = reinterpret_cast<const QRgb*>(dessus.constScanLine(derniere));
    for (int x = 0; x < r.width();) {
      int finCouleur = x + 1;
      while (finCouleur < r.width() && ligne[finCouleur] == ligne[x]) ++finCouleur;
      p.fillRect(QRect(r.left() + x, debut, finCouleur - x, fin - debut), QColor::fromRgba(ligne[x]));
      x = finCouleur;
    }
    p.drawImage(QPoint(r.left(), fin), dessous);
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
