/*
 * Turns outlines into integer polygons that QRegion fills with the odd-even rule.
 */
#include "platform/ui/Regions.h"

#include <QPainterPath>

namespace velcor::platform {

QRegion RegionRectangleArrondi(int x1, int y1, int x2, int y2, int largeurCoin, int hauteurCoin) {
  QPainterPath chemin;
  // Corner sizes are full ellipse diameters; addRoundedRect takes radii, so 20 becomes 10.
  chemin.addRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), largeurCoin / 2.0, hauteurCoin / 2.0);
  return QRegion(chemin.toFillPolygon().toPolygon());
}

QRegion RegionPolygone(const std::vector<TPoint>& points) {
  QPolygon poly;
  for (const TPoint& p : points) poly << QPoint(p.X, p.Y);
  return QRegion(poly);
}

}  // namespace velcor::platform
