/*
 * Draws three wait pictures with QPainter on transparent images and returns each by value from a
 * function-local static. QImage copies share their pixels until one is changed, so a caller may
 * alter its picture without touching the stored one.
 */
#include "controls/ImagesAttente.h"

#include <QPainter>
#include <QPainterPath>

namespace velcor::controls {

namespace {

// An hourglass filling the rectangle.
void Sablier(QPainter& p, const QRectF& r, const QColor& cadre, const QColor& sable) {
  p.setRenderHint(QPainter::Antialiasing);
  // The glass narrows to a neck 4 pixels wide and stays 2 pixels clear of top and bottom. For the
  // large picture's rectangle (24, 8, 120, 152), cx is 84, l is 43.2, h is 74, and the glass runs
  // from y 10 to 158.
  const double cx = r.center().x(), l = r.width() * 0.36, h = r.height() / 2 - 2;
  const double y0 = r.top() + 2, ym = r.center().y(), y1 = r.bottom() - 2;
  QPainterPath verre;
  verre.moveTo(cx - l, y0);
  verre.lineTo(cx + l, y0);
  verre.lineTo(cx + 2, ym);
  verre.lineTo(cx + l, y1);
  verre.lineTo(cx - l, y1);
  verre.lineTo(cx - 2, ym);
  verre.closeSubpath();
  // A width of 120 gives a pen of 4; the small picture's 24 would give 0.8 and is held at 1.
  p.setPen(QPen(cadre, std::max(1.0, r.width() / 30)));
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawPath(verre);
  QPainterPath haut;
  // At 0.4 of the way to the neck, the glass's half-width is about 0.6 l, so the sand reaches the
  // walls.
  haut.moveTo(cx - l * 0.6, y0 + h * 0.4);
  haut.lineTo(cx + l * 0.6, y0 + h * 0.4);
  haut.lineTo(cx + 1, ym);
  haut.lineTo(cx - 1, ym);
  haut.closeSubpath();
  QPainterPath bas;
  bas.moveTo(cx - l * 0.9, y1);
  bas.lineTo(cx + l * 0.9, y1);
  bas.lineTo(cx, y1 - h * 0.45);
  bas.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(sable);
  p.drawPath(haut);
  p.drawPath(bas);
}

QImage Vide(int l, int h) {
  QImage image(l, h, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it must be cleared before drawing.
  image.fill(Qt::transparent);
  return image;
}

QImage DessinerPatienter() {
  QImage image = Vide(168, 168);
  QPainter p(&image);
  Sablier(p, QRectF(24, 8, 120, 152), QColor(0, 0, 128), QColor(214, 170, 70));
  return image;
}

QImage DessinerPatience2() {
  QImage image = Vide(38, 32);
  QPainter p(&image);
  Sablier(p, QRectF(7, 1, 24, 30), Qt::white, QColor(250, 210, 100));
  return image;
}

QImage DessinerPatienceAvecDefilement() {
  QImage image = Vide(64, 64);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(14, 6, 36, 46));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(20, 14 + i * 7), QPointF(44, 14 + i * 7));
  p.setBrush(QColor(190, 30, 30));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(8, 54, 48, 6));
  return image;
}

}  // namespace

// The pictures never change: each is drawn once, at its first use, and shared afterwards (a wait
// window is made for every long run, and drawing the hourglass each time cost more than a short run).
QImage ImagePatienter() {
  static const QImage image = DessinerPatienter();
  return image;
}

QImage ImagePatience2() {
  static const QImage image = DessinerPatience2();
  return image;
}

QImage ImagePatienceAvecDefilement() {
  static const QImage image = DessinerPatienceAvecDefilement();
  return image;
}

}  // namespace velcor::controls
