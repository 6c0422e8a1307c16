#include "platform/ui/Couleurs.h"

#include <array>

namespace velcor::platform {

namespace {

// The classic light desktop scheme: fixed, so that screens and tests draw alike on every machine.
constexpr std::array<TColor, 25> kSysteme = {
    RGB(200, 200, 200),  // scroll bar
    RGB(0, 0, 0),        // desktop
    RGB(153, 180, 209),  // active caption
    RGB(191, 205, 219),  // inactive caption
    RGB(240, 240, 240),  // menu
    RGB(255, 255, 255),  // window
    RGB(100, 100, 100),  // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(0, 0, 0),        // caption text
    RGB(180, 180, 180),  // active border
    RGB(244, 247, 252),  // inactive border
    RGB(171, 171, 171),  // application workspace
    RGB(51, 153, 255),   // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(240, 240, 240),  // button face
    RGB(160, 160, 160),  // button shadow
    RGB(109, 109, 109),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(67, 78, 84),     // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(105, 105, 105),  // 3-D dark shadow
    RGB(227, 227, 227),  // 3-D light
    RGB(0, 0, 0),        // hint text
    RGB(255, 255, 225),  // hint background
};

}  // namespace

TColor CouleurVersRGB(TColor couleur) {
  if (EstCouleurSysteme(couleur)) {
    const auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(couleur) & 0xFF);
    return index < kSysteme.size() ? kSysteme[index] : clBlack;
  }
  if (couleur == clNone) return clWhite;
  if (couleur == clDefault) return clBlack;
  return static_cast<TColor>(static_cast<std::uint32_t>(couleur) & 0x00FFFFFFu);
}

QColor VersQColor(TColor couleur) {
  const TColor c = CouleurVersRGB(couleur);
  return QColor(RougeDe(c), VertDe(c), BleuDe(c));
}

TColor DepuisQColor(const QColor& couleur) {
  const QColor rgb = couleur.toRgb();
  return RGB(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace velcor::platform
