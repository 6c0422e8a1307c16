#pragma once
// Glyphs of the speed buttons. A source bitmap holds up to four images side by side (up, disabled,
// down, exclusive); each state's image is made once, on first need, into a masked image list shared
// by every button whose cells have the same size. The lists live in one process-wide cache that the
// last glyph to go frees when it is empty.

#include <QImage>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/ListeImages.h"

namespace velcor::controls {

using platform::TColor;

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

class TGlyphList : public platform::ListeImages {
 public:
  TGlyphList(int largeur, int hauteur) : ListeImages(largeur, hauteur) {}
  int AllouerImage();
  int AjouterMasque(const QImage& image, TColor masque);
  void LibererImage(int index);
  int Compte() const { return compte_; }

 private:
  std::vector<bool> utilises_;
  int compte_ = 0;
};

class TGlyphCache {
 public:
  TGlyphList* ListePour(int largeur, int hauteur);
  void RendreListe(TGlyphList* liste);
  bool EstVide() const { return listes_.empty(); }

 private:
  std::vector<std::unique_ptr<TGlyphList>> listes_;
};

// The process-wide cache: created by the first glyph that needs it, none otherwise.
TGlyphCache* CacheGlyphes();

class TButtonGlyph {
 public:
  TButtonGlyph() = default;
  ~TButtonGlyph();
  TButtonGlyph(const TButtonGlyph&) = delete;
  TButtonGlyph& operator=(const TButtonGlyph&) = delete;

  const QImage& Glyph() const { return source_; }
  void SetGlyph(const QImage& image);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int n);
  TColor TransparentColor = platform::clOlive;

  // The image number of the state in `Liste()`, made on first need; -1 for an empty glyph.
  int ImagePourEtat(TButtonState etat);
  TGlyphList* Liste() const { return liste_; }
  QSize TailleCellule() const;
  // Frees every state's image and gives the list back to the cache.
  void LibererImages();

  std::function<void()> OnChange;

 private:
  QImage source_;
  int numGlyphs_ = 1;
  TGlyphList* liste_ = nullptr;
  std::array<int, 4> index_{-1, -1, -1, -1};
};

}  // namespace velcor::controls
