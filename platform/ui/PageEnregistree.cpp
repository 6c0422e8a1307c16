#include "platform/ui/PageEnregistree.h"

#include <cmath>

namespace velcor::platform {

namespace {

// A picture plays its recording scaled by the destination's resolution over the resolution it
// assumes for itself (the default logical one): playing undoes that scale, so that the recording's
// coordinates, which are the reference printer's dots, are the destination's own.
double ResolutionPropreX() {
  static const int dpi = QPicture().logicalDpiX();
  return dpi;
}
double ResolutionPropreY() {
  static const int dpi = QPicture().logicalDpiY();
  return dpi;
}

int CentiemesMm(int points, int resolution) {
  return resolution > 0 ? static_cast<int>(std::lround(points * 2540.0 / resolution)) : 0;
}

}  // namespace

ReferenceImpression::ReferenceImpression(int resolutionX, int resolutionY, int largeur, int hauteur)
    : resolutionX_(std::max(1, resolutionX)), resolutionY_(std::max(1, resolutionY)), largeur_(largeur),
      hauteur_(hauteur) {}

int ReferenceImpression::metric(PaintDeviceMetric m) const {
  switch (m) {
    case PdmWidth: return largeur_;
    case PdmHeight: return hauteur_;
    case PdmWidthMM: return static_cast<int>(std::lround(largeur_ * 25.4 / resolutionX_));
    case PdmHeightMM: return static_cast<int>(std::lround(hauteur_ * 25.4 / resolutionY_));
    case PdmNumColors: return 1 << 24;
    case PdmDepth: return 24;
    case PdmDpiX:
    case PdmPhysicalDpiX: return resolutionX_;
    case PdmDpiY:
    case PdmPhysicalDpiY: return resolutionY_;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return 0;
  }
}

PageEnregistree::PageEnregistree(const ReferenceImpression& reference, int largeur, int hauteur)
    : reference_(reference.ResolutionX(), reference.ResolutionY(), reference.Largeur(), reference.Hauteur()),
      largeur_(largeur),
      hauteur_(hauteur) {
  image_.setBoundingRect(QRect(0, 0, largeur_, hauteur_));
  peintre_ = std::make_unique<QPainter>(&image_);
  canevas_ = std::make_unique<Canevas>(*peintre_);
  canevas_->DefinirReferenceImpression(&reference_);
}

PageEnregistree::~PageEnregistree() { Terminer(); }

QPainter& PageEnregistree::Peintre() {
  if (!peintre_) throw std::logic_error("page enregistr\xE9" "e termin\xE9" "e");
  return *peintre_;
}

Canevas& PageEnregistree::Canvas() {
  if (!canevas_) throw std::logic_error("page enregistr\xE9" "e termin\xE9" "e");
  return *canevas_;
}

void PageEnregistree::Terminer() {
  if (!peintre_) return;
  canevas_.reset();
  peintre_->end();
  peintre_.reset();
  // The painter's end sets the picture's bounds to what was drawn: the page keeps its own.
  image_.setBoundingRect(QRect(0, 0, largeur_, hauteur_));
}

int PageEnregistree::LargeurCentiemesMm() const { return CentiemesMm(largeur_, reference_.ResolutionX()); }
int PageEnregistree::HauteurCentiemesMm() const { return CentiemesMm(hauteur_, reference_.ResolutionY()); }

void JouerEnregistrement(QPainter& peintre, const QPicture& image, double echelleX, double echelleY, double x, double y) {
  QPaintDevice* cible = peintre.device();
  const double dpiX = cible ? cible->logicalDpiX() : ResolutionPropreX();
  const double dpiY = cible ? cible->logicalDpiY() : ResolutionPropreY();
  peintre.save();
  peintre.translate(x, y);
  peintre.scale(echelleX * ResolutionPropreX() / dpiX, echelleY * ResolutionPropreY() / dpiY);
  peintre.drawPicture(0, 0, image);
  peintre.restore();
}

void PageEnregistree::Dessiner(QPainter& peintre, int x, int y) {
  Terminer();
  JouerEnregistrement(peintre, image_, 1.0, 1.0, x, y);
}

void PageEnregistree::DessinerEtire(QPainter& peintre, const TRect& r) {
  if (largeur_ <= 0 || hauteur_ <= 0) return;
  Terminer();
  JouerEnregistrement(peintre, image_, static_cast<double>(r.Largeur()) / largeur_,
                      static_cast<double>(r.Hauteur()) / hauteur_, r.Left, r.Top);
}

QImage PageEnregistree::Image(int largeur, int hauteur) {
  QImage image(std::max(1, largeur), std::max(1, hauteur), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DessinerEtire(p, Rect(0, 0, image.width(), image.height()));
  return image;
}

}  // namespace velcor::platform
