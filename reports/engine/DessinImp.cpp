/*
 * Draws frames, fills, hatching bands and, above all, texts that must fit a rectangle. The fitting
 * methods measure with the canvas's current font and answer a height; the writing methods shorten
 * the text if asked, align it and output it; the adjusted variants chain the two. Because a
 * measure depends on the font in force, the height has to be set before the text is shortened or
 * placed. Guard objects put back the font, or the brush and background mode, at the end of a
 * scope, but a few methods leave their change on the canvas.
 */
#include "reports/engine/DessinImp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "reports/engine/ConvertisseurUnitesImp.h"

namespace velcor::rapports {

namespace {

using platform::ModeFond;
using platform::Pinceau;
using platform::StylePinceau;
using platform::TPoint;

// The texts are Windows-1252 bytes: a blank is a space or a control character.
std::string_view Elaguer(std::string_view t) {
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
  // The answer points into the caller's characters, so it must be copied before they change. The
  // casts above matter where char is signed: accented letters would be negative and be trimmed as
  // blanks.
  return t;
}

// Brush and background mode for drawing text with nothing behind it, put back when done.
class PinceauTransparent {
 public:
  // Copies the brush and background mode before changing them; the canvas must outlive this
  // object.
  explicit PinceauTransparent(Canevas& c) : c_(c), pinceau_(c.Brush), fond_(c.Fond) {
    c_.Brush.Style = StylePinceau::Vide;
    c_.Fond = ModeFond::Transparent;
  }
  ~PinceauTransparent() {
    c_.Brush = pinceau_;
    c_.Fond = fond_;
  }

 private:
  Canevas& c_;
  Pinceau pinceau_;
  ModeFond fond_;
};

// The canvas font for the time of a drawing.
class PoliceGardee {
 public:
  // Saves the whole font, so height, name and slant changes are all undone together at the end of
  // the scope.
  explicit PoliceGardee(Canevas& c) : c_(c), police_(c.Font) {}
  ~PoliceGardee() { c_.Font = police_; }

 private:
  Canevas& c_;
  Police police_;
};

bool Tient(const Canevas& c, std::string_view texte, int largeur) { return c.TextWidth(texte) <= largeur; }

}  // namespace

void TDessinImp::TracerCotes(Canevas& c, const TRect& r, int cotes) {
  if (cotes & kCadre) {
    c.PolyLine({{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}, {r.Left, r.Top}});
    return;
  }
  // Each side starts on the corner the previous one stops short of, so with all four flags no
  // corner is missing. With the top alone, the top-right corner stays undrawn.
  if (cotes & kCoteHaut) {
    c.MoveTo(r.Left, r.Top);
    c.LineTo(r.Right, r.Top);
  }
  if (cotes & kCoteDroit) {
    c.MoveTo(r.Right, r.Top);
    c.LineTo(r.Right, r.Bottom);
  }
  if (cotes & kCoteBas) {
    c.MoveTo(r.Right, r.Bottom);
    c.LineTo(r.Left, r.Bottom);
  }
  if (cotes & kCoteGauche) {
    c.MoveTo(r.Left, r.Bottom);
    c.LineTo(r.Left, r.Top);
  }
}

void TDessinImp::Remplir(Canevas& c, const TRect& r, TColor couleur) {
  const Pinceau garde = c.Brush;
  c.Brush = Pinceau{couleur, StylePinceau::Plein};
  c.FillRect(r);
  c.Brush = garde;
}

void TDessinImp::RemplirAgrandi(Canevas& c, const TRect& r, int n, TColor couleur) {
  Remplir(c, TRect{r.Left, r.Top, r.Right + n, r.Bottom + n}, couleur);
}

void TDessinImp::TracerDiagonale(Canevas& c, int gauche, int haut, int droite, int bas) {
  c.MoveTo(gauche, bas);
  c.LineTo(droite, haut);
}

TColor TDessinImp::CouleurTexteContrastee(TColor couleur) {
  // The colour is converted to plain RGB before its components are read. Pure red weighs 0.299 x
  // 255 = 76 and gets white text; pure green weighs about 150 and gets black.
  const TColor rgb = platform::CouleurVersRGB(couleur);
  const double luminance =
      0.299 * platform::RougeDe(rgb) + 0.587 * platform::VertDe(rgb) + 0.114 * platform::BleuDe(rgb);
  return luminance > 100 ? platform::clBlack : platform::clWhite;
}

Police TDessinImp::CreerPoliceInclinee(const Police& police, int angle) {
  Police inclinee = police;
  // Replaces any earlier slant instead of adding to it.
  inclinee.Inclinaison = angle;
  return inclinee;
}

void TDessinImp::DefinirPolice(Police& police, const std::string& nom, double points) {
  police.Nom = nom;
  if (ConvertisseurUnitesImp) {
    // The minus sign asks for a character height. At 600 pixels per inch, 12 points give 12 x 600
    // / 72 = 100, stored as -100.
    police.Hauteur = -ConvertisseurUnitesImp->PointsEnPixels(points);
  } else {
    // With no report running, a temporary converter reads the printer and screen resolutions on
    // each call.
    const TConvertisseurUnitesImp convertisseur;
    police.Hauteur = -convertisseur.PointsEnPixels(points);
  }
}

void TDessinImp::RaccourcirTexte(const Canevas& c, int largeur, std::string& resultat, std::string_view suffixe,
                                 std::string_view texte) {
  if (Tient(c, texte, largeur)) {
    resultat.assign(texte);
    return;
  }
  // The longest beginning shorter than the text that fits with the suffix, found by halving the
  // lengths instead of giving up one character per measure.
  const std::size_t n = texte.empty() ? 0 : c.DebutQuiTient(texte, texte.size() - 1, suffixe, largeur);
  resultat.assign(texte.substr(0, n));
  resultat.append(suffixe);
}

void TDessinImp::EcrireTexte(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir, int alignV,
                             int alignH, std::string_view texte) {
  PinceauTransparent transparent(c);
  std::string t(texte);
  if (raccourcir) RaccourcirTexte(c, r.Largeur(), t, suffixe, texte);
  // Measured after shortening, so that right and centred alignment use the text really written. A
  // text left too wide starts before the left edge when aligned right.
  const int largeur = c.TextWidth(t);
  const int hauteur = c.TextHeight(t);
  int y = r.Top;
  if (alignV == kBas)
    y = r.Bottom - hauteur;
  else if (alignV == kCentreV)
    y = (r.Top + r.Bottom - hauteur) / 2;
  // A text turned a quarter turn reads upwards from its start: centred, it starts below the middle.
  if (alignV == kCentreV && c.Font.Inclinaison == 900) y = (r.Top + r.Bottom + largeur) / 2;
  int x = r.Left;
  if (alignH == kDroite)
    x = r.Right - largeur;
  else if (alignH == kCentreH)
    x = (r.Left + r.Right - largeur) / 2;
  c.TextOut(x, y, t);
}

// Only ever shrinks: the height starts at the current one, is capped by the side across the text,
// then is scaled by available length over measured length. For 300 available, 400 measured and a
// height of 40, it gives 30. Widths do not scale exactly with height, so the text is measured
// again and one more unit is given up if it is still too long. A non-empty rectangle never gives
// less than 1.
int TDessinImp::HauteurPoliceAjusteeOrientee(Canevas& c, const TRect& r, bool vertical, std::string_view texte) {
  if (r.Largeur() <= 0 || r.Hauteur() <= 0) return 0;
  PoliceGardee garde(c);
  const int longueur = vertical ? r.Hauteur() : r.Largeur();
  const int limite = vertical ? r.Largeur() : r.Hauteur();
  int h = std::abs(c.Font.Hauteur);
  if (limite < h) {
    h = limite;
    c.Font.Hauteur = h;
  }
  const int mesure = c.TextWidth(texte);
  if (mesure <= longueur) return h;
  h = std::max(1, static_cast<int>(std::floor(static_cast<double>(longueur) / mesure * h)));
  c.Font.Hauteur = h;
  if (c.TextWidth(texte) > longueur) return std::max(1, h - 1);
  return h;
}

int TDessinImp::HauteurPoliceAjustee(Canevas& c, const TRect& r, std::string_view texte) {
  return HauteurPoliceAjusteeOrientee(c, r, false, texte);
}

int TDessinImp::HauteurLignesAjustee(Canevas& c, int largeur, const std::vector<std::string>& lignes) {
  if (lignes.empty()) return c.Font.Hauteur;
  const std::string* large = &lignes.front();
  // Starting below zero lets even a line of no width count; among equal widths the first line is
  // kept.
  int max = -1;
  for (const std::string& l : lignes) {
    const int w = c.TextWidth(l);
    if (w > max) {
      max = w;
      large = &l;
    }
  }
  // The rectangle is one unit taller than the font, so only the width can reduce the height.
  return HauteurPoliceAjustee(c, TRect{0, 0, largeur, std::abs(c.Font.Hauteur) + 1}, *large);
}

void TDessinImp::EcrireTexteAjuste(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir, int alignV,
                                   int alignH, int hauteurMin, std::string_view texte) {
  PoliceGardee garde(c);
  // Without a positive minimum no fitting takes place and the current font is used. When the
  // minimum wins, the text may still be too wide, and only shortening then brings it within the
  // width. An empty rectangle fits at 0, so the minimum applies.
  if (hauteurMin > 0) c.Font.Hauteur = std::max(HauteurPoliceAjustee(c, r, texte), hauteurMin);
  EcrireTexte(c, r, suffixe, raccourcir, alignV, alignH, texte);
}

void TDessinImp::EcrireTexteVerticalAjuste(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir,
                                           int alignV, int alignH, int hauteurMin, std::string_view texte) {
  PoliceGardee garde(c);
  // Fitted along the rectangle's height with the font not yet turned; the call below turns it.
  if (hauteurMin > 0) c.Font.Hauteur = std::max(HauteurPoliceAjusteeOrientee(c, r, true, texte), hauteurMin);
  EcrireTexteVertical(c, r, suffixe, raccourcir, alignV, alignH, texte);
}

void TDessinImp::EcrireTexteVertical(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir, int alignV,
                                     int alignH, std::string_view texte) {
  std::string t(texte);
  // Once turned, the text runs along the rectangle's height, so that is the length it is shortened
  // to.
  if (raccourcir) RaccourcirTexte(c, r.Hauteur(), t, suffixe, texte);
  PoliceGardee garde(c);
  c.Font = CreerPoliceInclinee(c.Font, 900);
  PinceauTransparent transparent(c);
  const int w = c.TextWidth(t);
  const int h = c.TextHeight(t);
  // The text starts at y and climbs by w, so top alignment puts its start w below the top. Between
  // 0 and 200, a centred text 80 long starts at 140 and ends at 60. Across, h takes the place of
  // the width.
  int y = r.Top + w;
  if (alignV == kBas)
    y = r.Bottom;
  else if (alignV == kCentreV)
    y = (r.Top + r.Bottom) / 2 + w / 2;
  int x = r.Left;
  if (alignH == kDroite)
    x = r.Right - h;
  else if (alignH == kCentreH)
    x = (r.Left + r.Right) / 2 - h / 2;
  c.TextOut(x, y, t);
}

void TDessinImp::EcrireDeuxTextes(Canevas& c, const TRect& r, int alignV, int hauteurMin, std::string_view gauche,
                                  std::string_view droite) {
  if (r.Largeur() > 0) {
    const double ratio =
        static_cast<double>(c.TextWidth(gauche) + c.TextWidth(droite) + c.TextWidth(" ")) / r.Largeur();
    // The ratio counts both texts and one blank. At 1250 over 1000 it is 1.25, and a height of 40
    // becomes 32. The new height is positive and stays on the canvas after the call; the widths
    // below are measured with it.
    if (ratio > 0.999)
      c.Font.Hauteur = std::max(static_cast<int>(std::floor(std::abs(c.Font.Hauteur) / ratio)), std::abs(hauteurMin));
  }
  if (!gauche.empty()) {
    TRect zone = r;
    zone.Right = r.Right - c.TextWidth(droite) - c.TextWidth(" ");
    // The left text is dropped when the right one and the blank leave it no room.
    if (zone.Left < zone.Right) EcrireTexte(c, zone, ".", true, alignV, kGauche, gauche);
  }
  if (!droite.empty()) EcrireTexte(c, r, ".", true, alignV, kDroite, droite);
}

void TDessinImp::EcrireTexteIncline(Canevas& c, const TRect& r, int position, double angle, std::string_view texte) {
  PoliceGardee garde(c);
  // The face is kept: asking a fixed pitch of the font mapper would not change a named face here.
  c.Font = CreerPoliceInclinee(c.Font, static_cast<int>(std::ceil(angle * 10)));
  PinceauTransparent transparent(c);
  // Half a text height serves as the margin from the bottom and the sides.
  const int h = c.TextHeight("T") / 2;
  int x = (r.Right - r.Left - h) / 2 + r.Left;
  if (position == 0)
    x = r.Left + h;
  else if (position == 1)
    x = r.Right - 3 * h / 2;
  c.TextOut(x, r.Bottom - h, texte);
}

bool TDessinImp::DecouperEnLignes(const Canevas& c, std::string_view source, std::vector<std::string>* lignes,
                                  std::string_view delimiteurs, int largeur) {
  if (!lignes) return false;
  // An empty source adds one empty line, whereas a source made only of blanks is trimmed to
  // nothing and adds none.
  if (source.empty()) {
    lignes->emplace_back();
    return true;
  }
  std::string texte(Elaguer(source));
  std::string enAttente;
  bool reponse = true;
  // 1-based position of the last delimiter among the first `n` characters, 0 when none.
  auto dernierDelimiteur = [&](const std::string& t, std::size_t n) -> std::size_t {
    for (std::size_t i = n; i > 0; --i)
      if (delimiteurs.find(t[i - 1]) != std::string_view::npos) return i;
    return 0;
  };
  // Pieces are taken off the end until the head fits; the head becomes a line and the pieces put
  // aside become the next text. With one unit per character, width 5 and a blank as delimiter, "ab
  // cd ef gh" sets aside "gh", then "ef", adds "ab cd", and starts again with "ef gh", which fits.
  while (!texte.empty()) {
    if (Tient(c, texte, largeur)) {
      lignes->push_back(texte);
      break;
    }
    std::size_t b = dernierDelimiteur(texte, texte.size());
    // A delimiter at the very end would leave an empty tail, so the one before it is sought: "un,
    // deux," is cut after its first comma.
    if (b == texte.size() && texte.size() > 1) b = dernierDelimiteur(texte, texte.size() - 1);
    std::string queue(Elaguer(b == 0 ? std::string_view(texte) : std::string_view(texte).substr(b)));
    if (queue.empty()) {
      reponse = false;
      break;
    }
    std::string tete(Elaguer(std::string_view(texte).substr(0, b)));
    if (!Tient(c, queue, largeur) && Tient(c, tete, largeur)) {
      // No delimiter leaves a tail that fits: the text is cut at its last blank that leaves a head
      // that fits, or else between characters.
      tete = texte;
      queue.clear();
      while (!tete.empty() && !Tient(c, tete, largeur)) {
        tete = std::string(Elaguer(tete));
        const std::size_t espace = tete.rfind(' ');
        // 1-based: the cut falls after the last blank, else before the last character.
        const std::size_t d = espace == std::string::npos || espace + 1 == tete.size() ? tete.size() - 1 : espace + 1;
        queue = std::string(Elaguer(std::string_view(tete).substr(d))) + queue;
        tete = std::string(Elaguer(std::string_view(tete).substr(0, d)));
      }
      reponse = false;
    }
    // Pieces come off from right to left, so each new one goes in front of those already waiting.
    enAttente = enAttente.empty() ? queue : queue + " " + enAttente;
    texte = tete;
    if (!texte.empty() && Tient(c, texte, largeur)) {
      lignes->push_back(texte);
      texte = enAttente;
      enAttente.clear();
    }
  }
  return reponse;
}

void TDessinImp::TracerHachure(Canevas& c, const TRect& r, TColor couleur, int niveau, double angle) {
  const double H = r.Hauteur();
  const int W = r.Largeur();
  const double t = std::tan(angle * M_PI / 180.0);
  const double a = niveau;
  auto plafond = [](double v) { return static_cast<int>(std::ceil(v)); };
  // A band's lower edge uses the same expression as the upper edge of the band below, so rounding
  // opens no gap between them. At 45 degrees with a height of 100, band 1 shifts from 0 to 100
  // sideways while rising from the bottom to the top; band 2 begins there, above the rectangle.
  const int x0 = r.Left + plafond(t * (a - 1) * H), y0 = r.Bottom - plafond((a - 1) * H);
  const int x1 = r.Left + plafond(t * a * H), y1 = r.Bottom - plafond(a * H);
  // Unlike in `Remplir`, the brush keeps this colour after the call.
  c.Brush = Pinceau{couleur, StylePinceau::Plein};
  c.Polygon({TPoint{x0, y0}, TPoint{x1, y1}, TPoint{x1 + W, y1}, TPoint{x0 + W, y0}});
}

}  // namespace velcor::rapports
