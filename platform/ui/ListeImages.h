#pragma once
// An image list as the class library has it: images of one size, each with its transparent parts
// taken from a mask colour, drawn enabled or disabled (the disabled look is the embossed silhouette
// of the image's dark parts, in the highlight and shadow colours).

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/ui/Couleurs.h"

namespace velcor::platform {

// The image with every pixel of the mask colour made transparent; clDefault takes the colour of
// the bottom-left pixel, clNone keeps every pixel.
QImage ImageMasquee(const QImage& source, TColor masque);

// The embossed silhouette of an image's dark opaque pixels: highlight one pixel right and down,
// then shadow in place, on a transparent background.
QImage ImageDesactivee(const QImage& masquee);

class ListeImages {
 public:
  ListeImages(int largeur, int hauteur) : largeur_(largeur), hauteur_(hauteur) {}
  virtual ~ListeImages() = default;

  int Width() const { return largeur_; }
  int Height() const { return hauteur_; }
  int Count() const { return static_cast<int>(images_.size()); }

  // Adds the image (cut or padded to the list's size) masked with the colour; answers its index.
  int AddMasked(const QImage& image, TColor masque);
  // Adds an empty (transparent) image; answers its index.
  int AddEmpty();
  void Replace(int index, const QImage& image, TColor masque);
  const QImage& Image(int index) const { return images_[static_cast<std::size_t>(index)]; }

  void Draw(QPainter& peintre, int x, int y, int index, bool active = true) const;

 private:
  QImage AuFormat(const QImage& image, TColor masque) const;
  int largeur_;
  int hauteur_;
  std::vector<QImage> images_;
};

}  // namespace velcor::platform
