/*
 * Keeps images as transparent ARGB frames of one size and draws them normal or disabled. Incoming
 * images pass through ImageMasquee and then AuFormat before they are stored, so Draw needs no
 * mask; the disabled look is derived from the stored image at each such call.
 */
#include "platform/ui/ListeImages.h"

namespace velcor::platform {

QImage ImageMasquee(const QImage& source, TColor masque) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  if (masque == clNone || image.isNull()) return image;
  // Alpha is left out of the comparison, so a half-transparent pixel of the mask colour is cleared
  // too. The null test above protects the read of the bottom-left pixel.
  const QRgb cle = masque == clDefault ? (image.pixel(0, image.height() - 1) & 0x00FFFFFFu)
                                       : (VersQColor(masque).rgb() & 0x00FFFFFFu);
  for (int y = 0; y < image.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((ligne[x] & 0x00FFFFFFu) == cle) ligne[x] = 0;
  }
  return image;
}

QImage ImageDesactivee(const QImage& masquee) {
  const QImage source = masquee.convertToFormat(QImage::Format_ARGB32);
  QImage sortie(source.size(), QImage::Format_ARGB32);
  sortie.fill(Qt::transparent);
  const QRgb clair = VersQColor(clBtnHighlight).rgba();
  const QRgb ombre = VersQColor(clBtnShadow).rgba();
  // Light pixels vanish, as they do in a monochrome copy; what remains is the drawing's outline.
  auto sombre = [&](int x, int y) {
    const QRgb p = source.pixel(x, y);
    return qAlpha(p) >= 128 && qGray(p) < 192;
  };
  // Highlights are finished before any shadow is set, so shadows win where they meet. With dark
  // pixels at (0,0) and (1,1), the highlight of the first falls on (1,1) and is then covered.
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      if (sombre(x, y) && x + 1 < source.width() && y + 1 < source.height()) sortie.setPixel(x + 1, y + 1, clair);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      if (sombre(x, y)) sortie.setPixel(x, y, ombre);
  return sortie;
}

QImage ListeImages::AuFormat(const QImage& image, TColor masque) const {
  QImage cadre(largeur_, hauteur_, QImage::Format_ARGB32);
  cadre.fill(Qt::transparent);
  QPainter p(&cadre);
  // Source mode copies alpha as it is instead of blending. Drawing starts at the top left, so
  // excess is cut at the right and bottom.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, ImageMasquee(image, masque));
  return cadre;
}

int ListeImages::AddMasked(const QImage& image, TColor masque) {
  images_.push_back(AuFormat(image, masque));
  return Count() - 1;
}

int ListeImages::AddEmpty() {
  QImage vide(largeur_, hauteur_, QImage::Format_ARGB32);
  vide.fill(Qt::transparent);
  images_.push_back(vide);
  return Count() - 1;
}

void ListeImages::Replace(int index, const QImage& image, TColor masque) {
  // An index out of range is ignored, and the list does not grow.
  if (index < 0 || index >= Count()) return;
  images_[static_cast<std::size_t>(index)] = AuFormat(image, masque);
}

void ListeImages::Draw(QPainter& peintre, int x, int y, int index, bool active) const {
  if (index < 0 || index >= Count()) return;
  const QImage& image = images_[static_cast<std::size_t>(index)];
  peintre.drawImage(x, y, active ? image : ImageDesactivee(image));
}

}  // namespace velcor::platform
