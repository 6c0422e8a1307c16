/*
 * Turns layout coordinates into strokes, fills and text on the printer page, and measures text to
 * fit it into a given space. The shape helpers add the margins and the horizontal offset, then
 * hand the result to the destination. The measuring helpers read the canvas's current font, so a
 * caller sets the font first, then measures or fits, then draws. Widths pass through a table kept
 * for the life of the process, because layouts ask for the same names again and again. Font and
 * brush changes are mostly left on the canvas, so one call can affect the next.
 */
#include "reports/legacy/PrimitivesImpression.h"

#include <QPaintDevice>
#include <unordered_map>

#include <cmath>

#include "courses/Matieres.h"
#include "courses/RequetesCours.h"
#include "courses/TextesCours.h"
#include "data/tables/UsedSites.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

using platform::Canevas;
using platform::TColor;
using platform::TPoint;
using platform::TRect;

namespace {

Canevas& Toile() { return OrzPrinter().Canvas(); }
TOrzCanvasDestination& Destination() { return OrzCanvasDestination(); }
// Horizontal positions take the margin and DecalageX, vertical ones the margin alone, so a drawing
// is moved down through the y the caller passes.
int32_t X(int32_t x) { return x + MargeGauche + DecalageX; }
int32_t Y(int32_t y) { return y + MargeHaut; }
TPoint Decale(TPoint p) { return {X(p.X), Y(p.Y)}; }

// The largest height below the current one at which the measure is within the limit, or 0: what
// lowering the height one unit at a time gives, found from the overflow ratio and a few measures
// around it (the measure grows with the height).
template <class Mesure>
bool Ajuster(const std::string& texte, int32_t limite, Mesure mesurer) {
  // An empty text fits whatever the limit and leaves the font as it was.
  if (texte.empty()) return true;
  const auto mesure = [&mesurer](Canevas& c, const std::string& t) {
    ++MesuresTexteImprimante;
    return mesurer(c, t);
  };
  Canevas& c = Toile();
  int32_t valeur = mesure(c, texte);
  if (valeur <= limite) return true;
  const int32_t depart = c.Font.Hauteur;
  // A height of 0 or less cannot be lowered; past this point depart - 1 is at least 0, which
  // std::clamp needs below.
  if (depart <= 0) return false;
  const auto essayer = [&](int32_t h) {
    c.Font.Hauteur = h;
    return mesure(c, texte) <= limite;
  };
  // The guess, never above the last height known too big.
  int32_t haut = depart;  // too big
  // Proportional guess: height 40, measure 500 and limit 400 give 32. The product is taken in 64
  // bits so that it cannot overflow, and a limit of 0 or less skips the division, whose divisor
  // could then be 0.
  int32_t h = limite <= 0 ? 0 : static_cast<int32_t>(static_cast<int64_t>(depart) * limite / valeur);
  h = std::clamp(h, 0, haut - 1);
  if (essayer(h)) {
    // Up by one while the next height still fits.
    while (h + 1 < haut && essayer(h + 1)) ++h;
  } else {
    haut = h;
    // Down by one until a height fits. If none does, h ends at 0 and the last measure gives the
    // answer.
    while (h > 0) {
      --h;
      if (essayer(h)) break;
    }
  }
  // The last trial may have been one height too far (33 fits, 34 does not), so the chosen height
  // is put back before the final measure.
  c.Font.Hauteur = h;
  return mesure(c, texte) <= limite;
}

}  // namespace

namespace {

// The known widths, by the device's resolution, the font's fields that shape text and the text.
std::unordered_map<std::string, int32_t>& LargeursConnues() {
  static std::unordered_map<std::string, int32_t> largeurs;
  return largeurs;
}
// The table is emptied whole when it reaches this size, which bounds its memory without tracking
// the age of entries.
constexpr std::size_t kLargeursConnuesMax = 200000;

// Raw bytes of fixed length, so the numbers need no separator in the key.
void AjouterEntier(std::string& cle, int32_t v) { cle.append(reinterpret_cast<const char*>(&v), sizeof v); }

// Empty when the canvas measures on no printer reference (no key: measured each time).
std::string CleLargeur(const Canevas& c, const platform::Police& p, const std::string& texte) {
  std::string cle;
  const QPaintDevice* d = c.ReferenceImpression();
  if (d == nullptr) return cle;
  // Six numbers of four bytes, the style byte and the zero byte make 26, so 40 leaves room to
  // spare.
  cle.reserve(40 + p.Nom.size() + texte.size());
  for (const int32_t v : {d->logicalDpiX(), d->logicalDpiY(), d->physicalDpiX(), d->physicalDpiY(), p.Hauteur, p.Inclinaison})
    AjouterEntier(cle, v);
  // One bit per style: bold and underlined give 1 + 4 = 5. The colour is left out since it does
  // not change a width; a new font field that does must join the key, or texts would get the width
  // of another font.
  cle.push_back(static_cast<char>((p.Gras ? 1 : 0) | (p.Italique ? 2 : 0) | (p.Souligne ? 4 : 0) | (p.Barre ? 8 : 0) |
                                  (p.Fixe ? 16 : 0)));
  cle.append(p.Nom);
  // The zero byte parts the name from the text: without it, font "A1" with text "2" and font "A"
  // with text "12" would share a key.
  cle.push_back('\0');
  cle.append(texte);
  return cle;
}

// The width of the text in the canvas's current font.
int32_t LargeurCourante(Canevas& c, const std::string& texte) {
  std::string cle = CleLargeur(c, c.Font, texte);
  auto& connues = LargeursConnues();
  if (!cle.empty()) {
    const auto it = connues.find(cle);
    if (it != connues.end()) return it->second;
  }
  // Counts the widths really computed, whereas MesuresTexteImprimante also counts requests
  // answered from the table.
  ++LargeursCalculees;
  const int32_t l = c.LargeurSommee(texte);
  if (!cle.empty()) {
    if (connues.size() >= kLargeursConnuesMax) connues.clear();
    connues.emplace(std::move(cle), l);
  }
  return l;
}

}  // namespace

void ViderLargeursConnues() { LargeursConnues().clear(); }

// Measures afresh with TextWidth, past the table of known widths and without touching this unit's
// counters, then puts the font back.
int32_t LargeurTexteCalculee(const std::string& texte, const platform::Police& police) {
  Canevas& c = Toile();
  const platform::Police avant = c.Font;
  c.Font = police;
  c.Font.Couleur = avant.Couleur;
  const int32_t l = c.TextWidth(texte);
  c.Font = avant;
  return l;
}

int32_t LargeurTexteImprimante(const std::string& texte) {
  ++MesuresTexteImprimante;
  return LargeurCourante(Toile(), texte);
}

int32_t LargeurTexteEnPolice(const std::string& texte, const platform::Police& police) {
  ++MesuresTexteImprimante;
  Canevas& c = Toile();
  platform::Police p = police;
  // The colour is not part of the key, so taking the canvas's own changes nothing in the lookup
  // and keeps the text colour during the measure.
  p.Couleur = c.Font.Couleur;
  const std::string cle = CleLargeur(c, p, texte);
  if (!cle.empty()) {
    const auto it = LargeursConnues().find(cle);
    if (it != LargeursConnues().end()) return it->second;
  }
  // Unknown: measured in that font, which the canvas then keeps until it is put back.
  const platform::Police avant = c.Font;
  c.Font = p;
  // LargeurCourante builds its key from the font just set and stores the width, so a later call
  // for the same text and font can return before the font is swapped.
  const int32_t l = LargeurCourante(c, texte);
  c.Font = avant;
  return l;
}
int32_t HauteurTexteImprimante(const std::string& texte) {
  ++MesuresTexteImprimante;
  return Toile().TextHeight(texte);
}
// This setter and the title one act on the same canvas font, so the last call wins.
void FixerHauteurPolice(int32_t hauteur) { Toile().Font.Hauteur = hauteur; }
void FixerHauteurPoliceTitre(int32_t hauteur) { Toile().Font.Hauteur = hauteur; }

void TronquerTexteLargeur(std::string& texte, int32_t largeur) {
  if (texte.empty() || LargeurTexteImprimante(texte) <= largeur) return;
  ++MesuresTexteImprimante;
  texte.resize(Toile().DebutQuiTient(texte, texte.size(), "", largeur, true));
}

// The font stays at the height found. A caller fitting several texts in turn restores the starting
// height before each, or they shrink from one to the next.
bool AjusterPoliceLargeur(const std::string& texte, int32_t largeur) {
  return Ajuster(texte, largeur, [](Canevas& c, const std::string& t) { return LargeurCourante(c, t); });
}

bool AjusterPoliceHauteur(const std::string& texte, int32_t hauteur) {
  return Ajuster(texte, hauteur, [](Canevas& c, const std::string& t) { return c.TextHeight(t); });
}

bool AjusterPoliceLargeurExacte(const std::string& texte, int32_t largeur) {
  if (texte.empty()) return true;
  Canevas& c = Toile();
  int32_t h = c.Font.Hauteur;
  // For a text too wide at the start, the gap between the bounds is halved at each step: from 40
  // it tries 20, then 30 if 20 leaves room, then 25 if 30 is too wide.
  int32_t bas = 0, haut = h;
  const auto largeurDe = [&c](const std::string& t) {
    ++MesuresTexteImprimante;
    return LargeurCourante(c, t);
  };
  int32_t mesure = largeurDe(texte);
  while (bas + 1 < haut && mesure != largeur) {
    if (mesure > largeur) {
      h -= (haut - bas) / 2;
      c.Font.Hauteur = h;
      mesure = largeurDe(texte);
      (mesure > largeur ? haut : bas) = h;
    } else {
      h += (haut - bas) / 2;
      c.Font.Hauteur = h;
      mesure = largeurDe(texte);
      (mesure < largeur ? bas : haut) = h;
    }
  }
  // The last height tried may be too wide, so the lower bound is set and measured again.
  c.Font.Hauteur = bas;
  return largeurDe(texte) <= largeur;
}

// Cuts the first line off the text, so repeated calls walk through it: "AB\r\nCD" gives "AB" and
// leaves "CD". Lines must end in a CR LF pair, as two characters are removed, and the two
// arguments must be different strings.
void ExtrairePremiereLigne(std::string& texte, std::string& ligne) {
  const std::size_t p = texte.find('\r');
  if (p == std::string::npos) {
    ligne = texte;
    texte.clear();
    return;
  }
  ligne = texte.substr(0, p);
  texte.erase(0, std::min(texte.size(), p + 2));
}

// The text is taken by value because counting its lines consumes it. The current font must already
// be the one that will print it.
int32_t HauteurBlocTexte(int32_t largeur, std::string texte) {
  TOrzPrinter& imprimante = OrzPrinter();
  const bool paysage = imprimante.Orientation() == TOrientationImprimante::Paysage;
  // The starting height is a small share of the page: 3660 dots give 30 in landscape and 20 in
  // portrait.
  int32_t hauteur = imprimante.PageHeight() / (paysage ? 122 : 180);
  // A narrow page is taken to wrap every line onto three.
  constexpr const char* kEtalon = "Emploi du temps 2026";
  const bool etroite = LargeurTexteImprimante(kEtalon) >= largeur;
  int budget = 0;
  std::string ligne;
  // Only the lines the text has are counted: an empty text needs no more than the mark.
  for (int i = 0; i < 6 && budget < 6 && !texte.empty(); ++i) {
    ExtrairePremiereLigne(texte, ligne);
    const int cout = etroite ? 3 : 1;
    budget += cout;
    hauteur += cout * HauteurTexteImprimante(ligne);
  }
  return hauteur;
}

void EcrireTexteDecale(int32_t x, int32_t y, const std::string& texte) {
  // A text start that falls off the left or top edge is brought back to 0; lines and rectangles
  // are passed on without this limit.
  Destination().TexteEn(std::max(0, X(x)), std::max(0, Y(y)), texte);
}

void TracerRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { Destination().Rectangle(X(x1), Y(y1), X(x2), Y(y2)); }

void RectangleDecale(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TRect& rectangle) {
  // The result already holds the margins and offset; passing it to a helper that shifts again
  // would add them twice.
  rectangle = TRect{X(x1), Y(y1), X(x2), Y(y2)};
}

void DeplacerStylo(int32_t x, int32_t y) { Destination().DeplacerVers(X(x), Y(y)); }
void TracerLigneVers(int32_t x, int32_t y) { Destination().TracerVers(X(x), Y(y)); }

void TracerTriangle(TPoint p1, TPoint p2, TPoint p3) { Destination().Triangle(Decale(p1), Decale(p2), Decale(p3)); }

void TracerQuadrilatere(TPoint p1, TPoint p2, TPoint p3, TPoint p4) {
  // The points come as two pairs running the same way, so the last two are swapped to go round the
  // shape: (0,0), (9,0), (0,5), (9,5) is drawn through (9,5) before (0,5).
  Destination().Quadrilatere(Decale(p1), Decale(p2), Decale(p4), Decale(p3));
}

void TracerCadre(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DeplacerStylo(x1, y1);
  TracerLigneVers(x1, y2);
  DeplacerStylo(x1, y2);
  TracerLigneVers(x2, y2);
  DeplacerStylo(x2, y2);
  TracerLigneVers(x2, y1);
  DeplacerStylo(x2, y1);
  TracerLigneVers(x1, y1);
}

// The code is a rank in the list of side combinations, not a bit mask: 3 is the bottom alone and 5
// is top and right. A code outside 0 to 15 gives no side.
uint8_t CotesDuCode(int code) {
  static constexpr uint8_t kCotes[16] = {
      0,
      kCoteHaut,
      kCoteDroit,
      kCoteBas,
      kCoteGauche,
      kCoteHaut | kCoteDroit,
      kCoteHaut | kCoteBas,
      kCoteHaut | kCoteGauche,
      kCoteDroit | kCoteBas,
      kCoteDroit | kCoteGauche,
      kCoteBas | kCoteGauche,
      kCoteHaut | kCoteDroit | kCoteBas,
      kCoteHaut | kCoteDroit | kCoteGauche,
      kCoteHaut | kCoteBas | kCoteGauche,
      kCoteDroit | kCoteBas | kCoteGauche,
      kCoteHaut | kCoteDroit | kCoteBas | kCoteGauche,
  };
  return code >= 0 && code < 16 ? kCotes[code] : 0;
}

void TracerCotes(const TRect& r, int code) {
  const uint8_t cotes = CotesDuCode(code);
  // Moving the pen first for each side keeps a skipped side from leaving a stroke across the gap.
  const auto cote = [](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DeplacerStylo(x1, y1);
    TracerLigneVers(x2, y2);
  };
  if (cotes & kCoteHaut) cote(r.Left, r.Top, r.Right, r.Top);
  if (cotes & kCoteDroit) cote(r.Right, r.Top, r.Right, r.Bottom);
  if (cotes & kCoteBas) cote(r.Right, r.Bottom, r.Left, r.Bottom);
  if (cotes & kCoteGauche) cote(r.Left, r.Bottom, r.Left, r.Top);
}

void RemplirRectangle(const TRect& r, TColor couleur) {
  Canevas& c = Toile();
  c.Brush.Couleur = couleur;
  // The style is set as well as the colour, since ImprimerNumeroSeance leaves the brush empty. The
  // solid brush then stays for the next shape.
  c.Brush.Style = platform::StylePinceau::Plein;
  TRect d;
  RectangleDecale(r.Left, r.Top, r.Right, r.Bottom, d);
  Destination().RemplirRect(d);
}

// Fills one band of a slanted stack, level 1 lying on the bottom of the rectangle. With 45 degrees
// and a height of 100, level 1 goes from the bottom to the top, shifted right by 0 then 100; level
// 2 sits above it, shifted by 100 then 200. The angle must stay clear of 90 degrees, where the
// tangent outgrows a dot count.
void TracerParallelogramme(Canevas& canevas, const TRect& r, TColor couleur, double angle, double niveau) {
  const double h = r.Bottom - r.Top;
  const double t = std::tan(angle * M_PI / 180.0);
  // Halves to even, as the run time's rounding does.
  const auto arrondi = [](double v) { return static_cast<int32_t>(std::nearbyint(v)); };
  const int32_t e = arrondi(t * niveau * h);
  const int32_t g = arrondi(t * (niveau - 1) * h);
  const int32_t basNiveau = r.Bottom - arrondi((niveau - 1) * h);
  const int32_t hautNiveau = r.Bottom - arrondi(niveau * h);
  canevas.Brush.Couleur = couleur;
  // The corners go round the band, so that it is filled whole (through TracerQuadrilatere's order
  // the second pair would cross).
  Destination().Quadrilatere(Decale({r.Left + g, basNiveau}), Decale({r.Left + e, hautNiveau}),
                             Decale({r.Right + e, hautNiveau}), Decale({r.Right + g, basNiveau}));
}

void EcrireTexteDansCase(const TRect& r, const std::string& texte, int angle, int alignement) {
  // Any other alignment draws nothing, which also keeps the index into kFormats within its three
  // entries.
  if (alignement < 0 || alignement > 2) return;
  const int32_t moitie = (r.Right - r.Left) / 2;
  TRect cellule;
  RectangleDecale(r.Left, r.Top, r.Right, r.Bottom, cellule);
  const int32_t hX = HauteurTexteImprimante("X");
  const int32_t wI = LargeurTexteImprimante("i");
  const int32_t y = cellule.Bottom - hX / 2;
  int32_t x = cellule.Left + wI;
  // The start is worked out from the height of "X", not from the text's own width. In a cell 200
  // wide with hX 20 and wI 4, centred text starts (200 - 100 - 20) / 2 + 4 = 44 from the left.
  if (alignement == 1) x = cellule.Left + (cellule.Right - moitie - cellule.Left - hX) / 2 + wI;
  if (alignement == 2) x = OrientationGrille <= 1 ? cellule.Right - (5 * hX) / 2 : cellule.Right - 3 * hX;
  static constexpr unsigned kFormats[3] = {platform::DT_LEFT, platform::DT_CENTER, platform::DT_RIGHT};
  Destination().TexteDansRect(cellule, x, y, angle, kFormats[alignement], texte);
}

void EcrireTexteDansRectangle(const TRect& r, int32_t dx, int32_t dy, int angle, unsigned format, const std::string& texte) {
  // Here the margins are an inset on the four sides, not a shift: the rectangle comes already in
  // page coordinates, as EcrireTexteVertical passes it.
  const TRect reduit{r.Left + MargeGauche, r.Top + MargeHaut, r.Right - MargeGauche, r.Bottom - MargeHaut};
  Destination().TexteDansRect(reduit, reduit.Left + dx, reduit.Bottom - dy, angle, format, texte);
}

void EcrireTexteVertical(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t hauteurPolice, int angle,
                         const std::string& texte) {
  FixerHauteurPolice(hauteurPolice);
  const int32_t largeur = LargeurTexteImprimante(texte);
  // The text's width runs along the strip's height, and the room left is shared out: 500 high, a
  // text of 200 and two grids give 300 / 3 = 100 up from the bottom. A text too long for the strip
  // starts at the bottom. The test also keeps the unsigned difference from wrapping.
  const int32_t espace = y1 + largeur < y2 ? static_cast<int32_t>(static_cast<uint32_t>(y2 - y1 - largeur) /
                                                                  static_cast<uint32_t>(GrillesEnHauteurPage + 1))
                                           : 0;
  TRect r;
  RectangleDecale(x1, y1, x2, y2, r);
  EcrireTexteDansRectangle(r, 0, espace, angle, 1, texte);
}

void ImprimerNumeroSeance(int32_t, int32_t, int32_t droite, int32_t bas) {
  const int32_t numero = NumeroSeanceCoursCourant(SemainesImprimees);
  if (numero == 0) return;
  // The trailing space counts in the width and keeps the digits off the right edge.
  const std::string texte = std::to_string(numero) + " ";
  const int32_t w = LargeurTexteImprimante(texte);
  const int32_t h = HauteurTexteImprimante(texte);
  Canevas& c = Toile();
  c.Brush.Couleur = platform::RGB(255, 153, 51);
  // The triangle fills the bottom right corner, twice the text's width and height: with right 100,
  // bottom 50, w 10 and h 12, it joins (80,50), (100,50) and (100,26), and the text starts at
  // (90,38).
  TracerTriangle({droite - 2 * w, bas}, {droite, bas}, {droite, bas - 2 * h});
  c.Brush.Style = platform::StylePinceau::Vide;
  EcrireTexteDecale(droite - w, bas - h, texte);
}

TColor CouleurTexteContrastee(TColor couleur) {
  const TColor c = platform::CouleurVersRGB(couleur);
  const double luminance = platform::RougeDe(c) * 0.299 + platform::VertDe(c) * 0.587 + platform::BleuDe(c) * 0.114;
  // The weights add up to 1, so the luminance runs from 0 to 255. Pure red gives about 76 and
  // takes white text, pure green about 150 and takes black.
  return luminance > 100 ? platform::clBlack : platform::clWhite;
}

void ChoisirCouleurBloc(Canevas& canevas, const TypeMatiere* matiere) {
  canevas.Brush.Couleur = platform::clWhite;
  if (!FondCouleurCours) {
    if (BlocsSansTexte)
      canevas.Brush.Couleur = static_cast<TColor>(0x000FFFFF);
    else if (FondUni)
      canevas.Brush.Couleur = static_cast<TColor>(0x02AFFFFF);
    // Without coloured backgrounds the font colour is left as the caller set it.
    return;
  }
  TColor couleur = platform::clWhite;
  // The first option set decides, with no fallback to the next: a missing subject leaves the block
  // white even if site colours are on.
  if (CouleurDeLaMatiere) {
    if (matiere) couleur = static_cast<TColor>(matiere->Couleur);
  } else if (CouleurDuSite) {
    const int32_t site = CouleurSiteCoursCourant(SemainesCoursCourant() & SemainesImprimees, GenreImprime == 5);
    // A negative result means no site colour, and the block stays white.
    if (site >= 0) couleur = static_cast<TColor>(site);
  } else {
    couleur = static_cast<TColor>(CouleurTypologieCoursCourant());
  }
  canevas.Brush.Couleur = couleur;
  // The text colour follows the background chosen and stays on the canvas for the block's texts.
  canevas.Font.Couleur = CouleurTexteContrastee(couleur);
}

}  // namespace velcor::rapports::ancien
