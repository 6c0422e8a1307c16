/*
 * Draws a text in a rectangle and shortens one to a pixel width, both from the canvas's own
 * measure of the text.
 */
#include "reports/timetable/KvEcrireTexte.h"

namespace velcor::rapports {

using platform::Canevas;
using platform::DT_CENTER;
using platform::DT_NOPREFIX;
using platform::DT_SINGLELINE;
using platform::DT_WORDBREAK;

void TKvEcrireTexte::DessinerTexte(Canevas& canevas, const platform::TRect& r, std::string_view texte,
                                   unsigned format) {
  platform::TRect zone = r;
  const platform::ModeFond fond = canevas.Fond;
  canevas.Fond = platform::ModeFond::Transparent;
  // A rectangle from 0 to 99 counts as 100 pixels: a text of 96 is still centred (96 + 4 = 100),
  // one of 97 is drawn from pixel 3.
  if ((format & DT_CENTER) && canevas.TextWidth(texte) + 4 > r.Right - r.Left + 1) {
    format &= ~DT_CENTER;
    zone.Left += 3;
    zone.Right -= 3;
  }
  if (!(format & DT_WORDBREAK)) format |= DT_SINGLELINE;
  format |= DT_NOPREFIX;
  canevas.DrawText(zone, texte, format);
  canevas.Fond = fond;
}

void TKvEcrireTexte::TronquerTexte(std::string& texte, const Canevas* canevas, int largeur, std::string_view suffixe) {
  if (texte.empty() || !canevas) return;
  if (largeur <= 0) {
    texte.clear();
    return;
  }
  if (canevas->TextWidth(texte) < largeur) return;
  // Narrower than the width: at most largeur - 1 pixels.
  const std::size_t n = canevas->DebutQuiTient(texte, texte.size() - 1, suffixe, largeur - 1);
  // No part of the text fits with the suffix, so it stays whole rather than become the suffix
  // alone.
  if (n == 0) return;
  texte.resize(n);
  texte.append(suffixe);
}

}  // namespace velcor::rapports
