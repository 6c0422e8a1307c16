/*
 * Loads named pictures through the platform and flattens one by painting it over an opaque bitmap,
 * where half-transparent pixels blend with the fill colour.
 */
#include "controls/Ressources.h"

#include <QPainter>

#include "platform/ui/Ressources.h"

namespace velcor::controls {

QImage ChargerImageRessource(const std::string& nom) { return platform::ChargerImageNommee(nom); }

QImage DessinerPNGSurBitmap(const QImage& png, platform::TColor couleur) {
  QImage bitmap(png.size(), QImage::Format_RGB32);
  bitmap.fill(platform::VersQColor(couleur));
  QPainter peintre(&bitmap);
  peintre.drawImage(0, 0, png);
  return bitmap;
}

}  // namespace velcor::controls
