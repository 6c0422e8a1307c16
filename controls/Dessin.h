#pragma once
// Free drawing and colour routines under the lists, grids and week-set editors: the cell painter,
// text drawing that falls back from centred to left-aligned when the text is too wide, embossed and
// rotated text, hatching, centred pictures, and colour arithmetic in the hue-lightness-saturation
// model on the 0..240 scale (integer arithmetic; system colours are resolved to RGB first).

#include <QPainter>
#include <QPoint>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Canevas.h"
#include "platform/ui/ListeImages.h"

namespace velcor::controls {

using platform::TColor;
using platform::TRect;

struct THLS {
  std::uint16_t Teinte = 0;      // 160 for greys (no hue)
  std::uint16_t Luminosite = 0;
  std::uint16_t Saturation = 0;
  bool operator==(const THLS&) const = default;
};

THLS CouleurVersHLS(TColor couleur);
TColor HLSVersCouleur(const THLS& hls);
int ValeurTeinte(int p, int q, int teinte);

TColor Eclaircir(bool appliquer, TColor couleur);
TColor Assombrir(bool appliquer, TColor couleur);
TColor CouleurContrastee(TColor couleur, TColor fond);
TColor CouleurTexteLisible(TColor fond);

// The sixteen custom colours as "ColorA" to "ColorP" lines of name=value (six hexadecimal digits).
void LireCouleursPersonnalisees(const std::vector<std::string>& lignes, std::array<TColor, 16>& couleurs);
std::vector<std::string> EcrireCouleursPersonnalisees(const std::array<TColor, 16>& couleurs);

// A right-aligned single line wider than `r` is drawn with a lower font (down to
// kHauteurMinimumTexteADroite pixels) rather than cut at its start.
inline constexpr int kHauteurMinimumTexteADroite = 8;
void DessinerTexte(platform::Canevas& canevas, TRect r, std::string_view texte, std::uint16_t format);
// A one-line text on a screen is clipped to its rectangle only when its glyphs may leave it (false),
// or always (true): the same pixels either way.
inline bool TextesToujoursDecoupes = false;
// Lowers the canvas font's height, one pixel at a time down to `hauteurMinimum`, until the text
// fits in `largeur` pixels: a title in a cell of fixed width stays whole with any font.
void AjusterPoliceALaLargeur(platform::Canevas& canevas, std::string_view texte, int largeur, int hauteurMinimum);
void DessinerTexteCellule(platform::Canevas& canevas, const TRect& r, int margeHorizontale, int margeHaut,
                          std::string_view texte, std::uint16_t format);
void DessinerTexteDecale(platform::Canevas& canevas, const TRect& r, int margeHorizontale, int margeHaut,
                         std::string_view texte, std::uint16_t format);
// As DessinerTexteDecale over a cell its caller filled with `fond` (an opaque fill of the whole
// cell, nothing drawn on it since): the same pixels, drawn faster.
void DessinerTexteDecaleSurFond(platform::Canevas& canevas, const TRect& r, int margeHorizontale, int margeHaut,
                                std::string_view texte, std::uint16_t format, TColor fond);
// Style 0 draws the text embossed.
void DessinerTexteCentreRelief(platform::Canevas& canevas, const TRect& r, std::string_view texte, std::uint8_t style);
platform::Police CreerFonteInclinee(const platform::Police& police, int angle);
void DessinerTexteIncline(platform::Canevas& canevas, const TRect& r, int decalageX, int decalageY, int angle,
                          std::string_view texte);
void Hachurer(platform::Canevas& canevas, const TRect& r, int pas, TColor couleur1, TColor couleur2);
void DessinerImageCentree(const platform::ListeImages& images, platform::Canevas& canevas, const TRect& r, int numero);
// The padlock of a protected resource (the program's picture "PROTEGE", drawn by hand when the
// program lacks it) centred on a point; greyed for a resource the user reaches in limited access.
void DessinerImageProtection(QPainter& p, const QPoint& centre, bool grise);
// Edges included.
bool PointDansRectangle(int x, int y, const TRect& r);

// Trace points some controls call with their name; they record nothing.
inline void TraceEntree(const char* /*libelle*/, bool /*drapeau*/ = false) {}
inline void TraceSortie(const char* /*libelle*/, bool /*drapeau*/ = false) {}

}  // namespace velcor::controls
