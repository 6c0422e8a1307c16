#pragma once
// Two class operations for drawing text on a canvas: a text in a rectangle with the formatted-text
// flags (DT_…), left-aligned 3 pixels in when it is too wide to be centred; and a text shortened with
// a suffix until it is narrower than a width.

#include <string>
#include <string_view>

#include "platform/ui/Canevas.h"

namespace velcor::rapports {

class TKvEcrireTexte {
 public:
  TKvEcrireTexte() = delete;

  // Always single-line unless DT_WORDBREAK is given, never with '&' prefixes, on a transparent
  // background (the canvas's mode is restored).
  static void DessinerTexte(platform::Canevas& canevas, const platform::TRect& r, std::string_view texte,
                            unsigned format);
  // A text that is not narrower than the width loses characters from its end, the suffix put
  // after what is left, until it is narrower; it stays as it was when even one character with the
  // suffix is too wide, and becomes empty for a width of 0 or less. Nothing without a canvas.
  static void TronquerTexte(std::string& texte, const platform::Canevas* canevas, int largeur,
                            std::string_view suffixe);
};

}  // namespace velcor::rapports
