/*
 * Turns a strip of button pictures into masked images shared through lists keyed by cell size.
 * ImagePourEtat creates the cache if there is none, borrows the list for the cell size and keeps
 * one image number per state. LibererImages takes the opposite path: it releases the numbers, then
 * hands back the list, which is destroyed once no image in it is in use. A change to the source or
 * its division passes through that release first, since the numbers describe the old cells.
 */
#include "controls/ButtonGlyph.h"

#include <QPainter>
#include <algorithm>

namespace velcor::controls {

using namespace platform;

namespace {
std::unique_ptr<TGlyphCache>& Cache() {
  static std::unique_ptr<TGlyphCache> cache;
  return cache;
}
}  // namespace

TGlyphCache* CacheGlyphes() { return Cache().get(); }

// Reuses the first free slot before growing the list: flags true, false, true give 1, while three
// taken slots give 3, with an empty image added if the list holds only three.
int TGlyphList::AllouerImage() {
  const auto libre = std::find(utilises_.begin(), utilises_.end(), false);
  const int index = static_cast<int>(libre - utilises_.begin());
  if (index >= Count()) AddEmpty();
  if (index >= static_cast<int>(utilises_.size())) utilises_.resize(static_cast<std::size_t>(index) + 1, false);
  utilises_[static_cast<std::size_t>(index)] = true;
  return index;
}

int TGlyphList::AjouterMasque(const QImage& image, TColor masque) {
  const int index = AllouerImage();
  Replace(index, image, masque);
  ++compte_;
  return index;
}

// A number already free is ignored, so compte_ drops once per image; RendreListe relies on it
// reaching 0.
void TGlyphList::LibererImage(int index) {
  if (index < 0 || index >= static_cast<int>(utilises_.size()) || !utilises_[static_cast<std::size_t>(index)]) return;
  utilises_[static_cast<std::size_t>(index)] = false;
  --compte_;
}

TGlyphList* TGlyphCache::ListePour(int largeur, int hauteur) {
  for (auto it = listes_.rbegin(); it != listes_.rend(); ++it)
    if ((*it)->Width() == largeur && (*it)->Height() == hauteur) return it->get();
  listes_.push_back(std::make_unique<TGlyphList>(largeur, hauteur));
  return listes_.back().get();
}

void TGlyphCache::RendreListe(TGlyphList* liste) {
  if (!liste || liste->Compte() != 0) return;
  std::erase_if(listes_, [liste](const std::unique_ptr<TGlyphList>& l) { return l.get() == liste; });
}

TButtonGlyph::~TButtonGlyph() {
  LibererImages();
  if (Cache() && Cache()->EstVide()) Cache().reset();
}

void TButtonGlyph::SetGlyph(const QImage& image) {
  LibererImages();
  source_ = image;
  // A strip whose width is a multiple of its height is read as square cells: 64 × 16 gives 4
  // images, but 80 × 16 gives 5, over the limit, hence 1. Other proportions keep the current
  // count.
  if (source_.height() > 0 && source_.width() % source_.height() == 0) {
    const int n = source_.width() / source_.height();
    numGlyphs_ = n < 5 ? std::max(1, n) : 1;
  }
  if (OnChange) OnChange();
}

void TButtonGlyph::SetNumGlyphs(int n) {
  n = std::min(n, 4);
  if (n == numGlyphs_ || n <= 0) return;
  LibererImages();
  numGlyphs_ = n;
  if (OnChange) OnChange();
}

QSize TButtonGlyph::TailleCellule() const {
  if (source_.isNull()) return {};
  return QSize(source_.width() / numGlyphs_, source_.height());
}

void TButtonGlyph::LibererImages() {
  for (int& i : index_) {
    if (i >= 0 && liste_) liste_->LibererImage(i);
    i = -1;
  }
  if (liste_ && Cache()) Cache()->RendreListe(liste_);
  liste_ = nullptr;
}

int TButtonGlyph::ImagePourEtat(TButtonState etat) {
  // Fewer than three images means no pressed picture, so bsDown shares the number of bsUp.
  if (etat == bsDown && numGlyphs_ < 3) etat = bsUp;
  int& index = index_[static_cast<std::size_t>(etat)];
  if (index >= 0) return index;
  if (source_.isNull() || source_.width() == 0) return -1;
  const QSize cellule = TailleCellule();
  if (!Cache()) Cache() = std::make_unique<TGlyphCache>();
  if (!liste_) liste_ = Cache()->ListePour(cellule.width(), cellule.height());

  // A state beyond the strip takes the first cell: with two images, bsExclusive (3) is cut from
  // cell 0.
  const int numero = static_cast<int>(etat) < numGlyphs_ ? static_cast<int>(etat) : 0;
  const QImage image = source_.copy(numero * cellule.width(), 0, cellule.width(), cellule.height())
                           .convertToFormat(QImage::Format_ARGB32);
  QImage sortie(cellule, QImage::Format_ARGB32);
  sortie.fill(VersQColor(clBtnFace));
  if (etat == bsDisabled && numGlyphs_ < 2) {
    QPainter p(&sortie);
    p.drawImage(0, 0, ImageDesactivee(ImageMasquee(image, TransparentColor)));
    p.end();
    index = liste_->AjouterMasque(sortie, clDefault);
  } else if (etat == bsDisabled) {
    // The disabled image of the bitmap, recoloured to the present scheme.
    const QRgb blanc = VersQColor(clWhite).rgb(), gris = VersQColor(clGray).rgb();
    const QRgb transparente = VersQColor(TransparentColor).rgb();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        // Alpha is forced to opaque so that the comparisons with the opaque scheme colours can
        // match.
        const QRgb p = image.pixel(x, y) | 0xFF000000u;
        QRgb c = p;
        if (p == blanc)
          c = VersQColor(clBtnHighlight).rgb();
        else if (p == gris)
          c = VersQColor(clBtnShadow).rgb();
        else if (p == transparente)
          c = VersQColor(clBtnFace).rgb();
        sortie.setPixel(x, y, c);
      }
    index = liste_->AjouterMasque(sortie, clDefault);
  } else {
    index = liste_->AjouterMasque(image, TransparentColor);
  }
  return index;
}

}  // namespace velcor::controls
