/*
 * Computes which zoom layouts a screen allows, the line heights, the grid rectangles and the grid
 * titles, each from its arguments alone apart from the translated title text.
 */
#include "grid/DispositionZoom.h"

#include <algorithm>

#include "kernel/Traduction.h"

using velcor::platform::TRect;

// Out-of-range layouts are pulled in: -1 gives 1 grid and 7 gives 4.
int32_t NombreGrillesDisposition(int32_t disposition) { return std::clamp(disposition, 0, 3) + 1; }

std::string RefusDispositionZoom(int32_t largeurEcran, int32_t disposition) {
  if (largeurEcran <= 640) {
    if (disposition == 1) return "EcrAffGrilleZoomAffichageAccessibleEn800600";
    if (disposition >= 2) return "EcrAffGrilleZoomAffichageAccessibleEn1024768";
  } else if (largeurEcran <= 800 && disposition >= 2) {
    return "EcrAffGrilleZoomAffichageAccessibleEn1024768";
  }
  return {};
}

int32_t HauteurMinimaleLigneZoom(int32_t disposition, int32_t classeLargeur, int32_t cellulesParLigne) {
  static constexpr int32_t kGrandes[4] = {38, 19, 10, 7};
  static constexpr int32_t kMoyennes[4] = {29, 14, 7, 4};
  static constexpr int32_t kPetites[4] = {20, 10, 5, 3};
  int32_t i = -1;
  switch (cellulesParLigne) {
    case 1: i = 0; break;
    case 2: i = 1; break;
    case 4: i = 2; break;
    case 6: i = 3; break;
    default: return 0;
  }
  // Layouts 0 and 1 share one table and ignore the width class, which counts only from layout 2
  // up.
  if (disposition <= 1) return kGrandes[i];
  return classeLargeur > 3 ? kMoyennes[i] : kPetites[i];
}

std::array<TRect, kNombreGrillesZoom> RectanglesGrillesZoom(int32_t disposition, int32_t largeur, int32_t hauteur,
                                                            int32_t hautBouton) {
  (void)hauteur;
  std::array<TRect, kNombreGrillesZoom> r{};
  const int32_t bas = std::max(0, hautBouton - 5);
  // A width of 806 gives halves of 400: the left grid spans 0 to 400 and the right one 402 to 802,
  // leaving a 2-pixel gap.
  const int32_t demi = std::max(0, largeur / 2 - 3);
  if (disposition <= 0) {
    r[0] = TRect{0, 0, std::max(0, largeur - 3), bas};
    return r;
  }
  if (disposition == 1) {
    r[0] = TRect{0, 0, demi, bas};
    r[1] = TRect{demi + 2, 0, 2 * demi + 2, bas};
    return r;
  }
  if (disposition == 2) {
    r[0] = TRect{0, 0, demi, bas};
    // With `bas` at 302, each stacked grid is 150 high: 0 to 150, then 152 to 302. An odd
    // remainder leaves one pixel unused at the bottom.
    const int32_t h = std::max(0, (bas - 2) / 2);
    r[1] = TRect{demi + 2, 0, 2 * demi + 2, h};
    r[2] = TRect{demi + 2, h + 2, 2 * demi + 2, 2 * h + 2};
    return r;
  }
  const int32_t h = std::max(0, (bas - 2) / 2);
  r[0] = TRect{0, 0, demi, h};
  r[1] = TRect{demi + 2, 0, 2 * demi + 2, h};
  r[2] = TRect{0, h + 2, demi, 2 * h + 2};
  r[3] = TRect{demi + 2, h + 2, 2 * demi + 2, 2 * h + 2};
  return r;
}

std::string TitreGrilleZoom(const std::string& nom) {
  // A name that is empty or all blanks has no first character to start from, so the title ends
  // after the separating blank.
  const auto debut = nom.find_first_not_of(' ');
  return " " + Traduire("EcrAffGrilleZoomEmploiDuTempsDe") + " " + (debut == std::string::npos ? std::string() : nom.substr(debut));
}
