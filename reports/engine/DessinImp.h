#pragma once
// The drawing helpers of the printables: frames, fills, texts fitted, shortened, turned or cut into
// lines to a rectangle, hatching bands and turned fonts, all on a canvas, most often a page being
// recorded against the printer (platform/ui/PageEnregistree.h), where fonts follow the print rule:
// a negative height is the character height, a positive one the cell height. The fitted heights
// these helpers answer and set are positive, as the report engine has always set them.
//
// Alignment codes: vertical 0 top, 1 bottom, 2 centre; horizontal 0 left, 1 right, 2 centre.
// Sides of `TracerCotes`: 1 top, 8 right, 2 bottom, 4 left, 16 the whole frame.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Canevas.h"

namespace velcor::rapports {

using platform::Canevas;
using platform::Police;
using platform::TColor;
using platform::TRect;

inline constexpr int kHaut = 0, kBas = 1, kCentreV = 2;
inline constexpr int kGauche = 0, kDroite = 1, kCentreH = 2;
inline constexpr int kCoteHaut = 1, kCoteBas = 2, kCoteGauche = 4, kCoteDroit = 8, kCadre = 16;

class TDessinImp {
 public:
  TDessinImp() = delete;

  // With 16, the four sides as one path from the top-left corner clockwise; otherwise the top
  // (left to right), the right side (downwards), the bottom (right to left), the left side
  // (upwards), each when its flag is set, in that order. Lines end short of their end point.
  static void TracerCotes(Canevas& c, const TRect& r, int cotes);
  // A solid fill of the colour; the brush is restored.
  static void Remplir(Canevas& c, const TRect& r, TColor couleur);
  // The same with the right and bottom edges moved out by n.
  static void RemplirAgrandi(Canevas& c, const TRect& r, int n, TColor couleur);
  // From the bottom-left corner to the top-right one.
  static void TracerDiagonale(Canevas& c, int gauche, int haut, int droite, int bas);
  // Black on a light colour (0.299 red + 0.587 green + 0.114 blue above 100), white otherwise.
  static TColor CouleurTexteContrastee(TColor couleur);
  // The font turned by `angle` tenths of a degree, counter-clockwise.
  static Police CreerPoliceInclinee(const Police& police, int angle);
  // The name, and the character height of `points` in printer pixels (of the running report's
  // converter, else of the selected printer).
  static void DefinirPolice(Police& police, const std::string& nom, double points);

  // The text when it fits the width; else its longest beginning that fits once followed by the
  // suffix, followed by it; the suffix alone when no beginning does.
  static void RaccourcirTexte(const Canevas& c, int largeur, std::string& resultat, std::string_view suffixe,
                              std::string_view texte);
  // The text in the rectangle, shortened with the suffix to its width when asked, aligned, on a
  // transparent brush (restored).
  static void EcrireTexte(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir, int alignV, int alignH,
                          std::string_view texte);
  // The font height at which the text fits the rectangle (limited to its height); 0 for an empty
  // rectangle. The canvas font is left as it was.
  static int HauteurPoliceAjustee(Canevas& c, const TRect& r, std::string_view texte);
  // The same along the rectangle's height when `vertical` (the width then limits the height).
  static int HauteurPoliceAjusteeOrientee(Canevas& c, const TRect& r, bool vertical, std::string_view texte);
  // The height at which the widest line fits the width; the current font height without lines.
  static int HauteurLignesAjustee(Canevas& c, int largeur, const std::vector<std::string>& lignes);
  // `EcrireTexte` at the fitted height, never below `hauteurMin` when it is above 0; the font
  // height is restored.
  static void EcrireTexteAjuste(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir, int alignV,
                                int alignH, int hauteurMin, std::string_view texte);
  static void EcrireTexteVerticalAjuste(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir,
                                        int alignV, int alignH, int hauteurMin, std::string_view texte);
  // The text turned a quarter turn counter-clockwise, reading upwards, placed in the rectangle.
  static void EcrireTexteVertical(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir, int alignV,
                                  int alignH, std::string_view texte);
  // One line: a text on the left, shortened with "." to leave room for the one on the right; the
  // font shrinks (not below |hauteurMin|) when both do not fit together.
  static void EcrireDeuxTextes(Canevas& c, const TRect& r, int alignV, int hauteurMin, std::string_view gauche,
                               std::string_view droite);
  // The text turned by `angle` degrees from the bottom of the rectangle: position 0 near the
  // bottom-left corner, 1 near the bottom-right one, any other in the middle.
  static void EcrireTexteIncline(Canevas& c, const TRect& r, int position, double angle, std::string_view texte);
  // Cuts the text into lines no wider than the width, preferring to cut after a delimiter, and
  // appends them to the list; answers whether every cut fell on a delimiter (false without a list).
  static bool DecouperEnLignes(const Canevas& c, std::string_view texte, std::vector<std::string>* lignes,
                               std::string_view delimiteurs, int largeur);
  // Band `niveau` (from 1) of a hatching slanted by `angle` degrees: the rectangle's height above
  // the band below it, sheared, filled with the colour.
  static void TracerHachure(Canevas& c, const TRect& r, TColor couleur, int niveau, double angle);
};

}  // namespace velcor::rapports
