/*
 * Lays out a report's rows as a grid of cells and draws them on the printer canvas, one page per
 * call. A first call in the report's measuring mode works out the row height and the rows per page
 * and draws no cell; the printing calls rely on those values. When printing, the band has the
 * report read each row, then hands each column's routine its cell rectangle, and adds the frame
 * and rules on top. The other methods are the drawing operations such routines can use. The
 * current row number lives in the report, so numbering runs on from page to page, while the page
 * origin is static and shared by the bands.
 */
#include "reports/lists/QRVCLBande.h"

#include <algorithm>
#include <cmath>

#include "reports/engine/DessinImp.h"
#include "reports/lists/QRVCLReport.h"

namespace velcor::listes {

using platform::Canevas;
using platform::TColor;
using platform::TRect;

int32_t TQRVCLBande::CompteurColonnes = 0;
double TQRVCLBande::OrigineX = 0;
double TQRVCLBande::OrigineY = 0;

namespace {

constexpr TColor kGris = 0x808080, kArgent = 0xC0C0C0, kGrisClair = 0xD9D9D9;

// Fills that stay as they are when the report prints without colour. The list differs from the one
// for text: the light grey is kept here, the button-face colour there.
bool FondGarde(TColor c) { return c == platform::clBlack || c == kGris || c == kArgent || c == kGrisClair; }
bool PoliceGardee(TColor c) { return c == platform::clBlack || c == kGris || c == kArgent || c == platform::clBtnFace; }

// A font's size in points on the canvas's printer, and back.
int TaillePoints(const Canevas& c) {
  // Without a reference printer, 96 dpi is assumed: a height of 16 dots then gives 16 * 72 / 96 =
  // 12 points.
  const int dpi = c.ReferenceImpression() ? c.ReferenceImpression()->logicalDpiY() : 96;
  return static_cast<int>(std::lround(std::abs(c.Font.Hauteur) * 72.0 / dpi));
}
void FixerTaillePoints(Canevas& c, int taille) {
  const int dpi = c.ReferenceImpression() ? c.ReferenceImpression()->logicalDpiY() : 96;
  // The height is stored negative and is at least one dot. 10 points at 600 dpi give 83.3, stored
  // as -83.
  c.Font.Hauteur = -std::max(1, static_cast<int>(std::lround(taille * dpi / 72.0)));
}

}  // namespace

// L is the current row, T the row count, F the closing rows left out of the frame and P the rows
// per page. With T = 10, F = 2, P = 6 and the frame on, rows 1 and 7 get a top side, row 6 a
// bottom one as its page ends, and row 8 a bottom one as the frame closes. Row 9, the first
// outside, gets a top side on that same edge.
uint8_t CotesDesRegles(uint32_t L, uint32_t T, uint32_t F, uint32_t P, bool ligneTitre, bool premiereColonne,
                       bool derniereColonne, bool encadrer, bool traitsColonnes, bool traitsLignes) {
  // T - F is unsigned and would wrap to a huge number if F were larger; P divides below.
  if (T < F || P == 0) return 0;
  const bool dansLeCadre = T - F >= L;
  uint8_t cotes = 0;
  if (traitsColonnes && dansLeCadre && !ligneTitre) cotes |= kBordGauche | kBordDroit;
  if (encadrer) {
    if (L % P == 1 && !(T == 1 && F == 1)) cotes |= kBordHaut;
    if (dansLeCadre) {
      // A title row comes with the number of the last row before it. When numbering starts at 0
      // that is 0 or a multiple of P, so the title row is closed at the bottom by this test.
      if (L % P == 0) cotes |= kBordBas;
      if (premiereColonne) cotes |= kBordGauche;
      if (derniereColonne) cotes |= kBordDroit;
    }
    if (T - F == L) cotes |= kBordBas;
    if (F != 0 && T - F + 1 == L) cotes |= kBordHaut;
  }
  if (traitsLignes && dansLeCadre && !ligneTitre) cotes |= kBordHaut | kBordBas;
  return cotes;
}

// The counter is static, so making a band restarts it for the others too.
TQRVCLBande::TQRVCLBande(TQRVCLReport* rapport) : rapport_(rapport) { CompteurColonnes = 0; }

TQRVCLBande::~TQRVCLBande() { ViderColonnes(); }

void TQRVCLBande::AjouterColonne(uint8_t option, int32_t option2, double largeur, TDessinColonne dessin) {
  Ajouter(option, option2, largeur, dessin, nullptr, 0);
}

void TQRVCLBande::AjouterColonneAvecDonnee(uint8_t option, int32_t option2, double largeur,
                                           TDessinColonneAvecDonnee dessin, int32_t donnee) {
  Ajouter(option, option2, largeur, nullptr, dessin, donnee);
}

void TQRVCLBande::Ajouter(uint8_t option, int32_t option2, double largeur, TDessinColonne dessin,
                          TDessinColonneAvecDonnee dessinAvecDonnee, int32_t donnee) {
  // Counts additions since the last band was made; ViderColonnes does not lower it, whereas Numero
  // follows the present number of columns and starts again at 1.
  ++CompteurColonnes;
  TColonneBande c;
  c.Numero = static_cast<double>(colonnes_.size() + 1);
  c.Largeur = largeur;
  c.Option = option;
  c.Option2 = option2;
  c.Dessin = dessin;
  c.DessinAvecDonnee = dessinAvecDonnee;
  c.Donnee = donnee;
  colonnes_.push_back(c);
}

void TQRVCLBande::ViderColonnes() { colonnes_.clear(); }

void TQRVCLBande::Mesurer(Canevas& c, double hauteurLigne) {
  TQRVCLReport& r = *rapport_;
  // Fixed rows take their share of the page first: a Hauteur of 250 and rows of 50 give 50 rows,
  // and 2 fixed ones leave 48. The result stays a double until tested, since a negative one must
  // not be converted to unsigned.
  const double lignes = std::trunc(Hauteur * 10 / hauteurLigne) - r.LignesFixes;
  r.LignesParPage = lignes > 0 ? static_cast<uint32_t>(lignes) : 0;
  r.HauteurLigne = hauteurLigne;
  r.ResolutionXMesuree = r.ResolutionX();
  if (!r.TexteMesure.empty()) {
    const platform::Police garde = c.Font;
    if (!r.PoliceTexteMesure.empty()) c.Font.Nom = r.PoliceTexteMesure;
    if (r.TailleTexteMesure > 0) FixerTaillePoints(c, r.TailleTexteMesure);
    c.Font.Gras = r.StyleTexteMesure & rapports::ElementEnsemble(rapports::fsBold);
    c.Font.Italique = r.StyleTexteMesure & rapports::ElementEnsemble(rapports::fsItalic);
    const int largeur = c.TextWidth(r.TexteMesure);
    r.LargeurTexteMesure = largeur / r.FacteurX();
    // Printable width in dots, from millimetres: 600 dpi over 190 mm gives 4488. A text 5000 dots
    // wide then needs 5000 / 4488 + 1 = 2 pages.
    const int page = static_cast<int>(std::trunc(r.ResolutionXMesuree * r.LargeurDisponible / 25.4));
    r.PagesTexteMesure = page > 0 ? largeur / page + 1 : 1;
    c.Font = garde;
  }
}

void TQRVCLBande::ImprimerLignes(TRapportBandes&, Canevas& c, double decalageX, double decalageY) {
  TQRVCLReport& r = *rapport_;
  c.Font = r.PoliceRapport();
  if (r.ModeMesure()) {
    Mesurer(c, c.TextHeight("T") * r.CoeffHauteurLigne / r.FacteurY());
    c.Font = r.PoliceRapport();
    return;
  }
  HauteurLigne = r.HauteurLigne;
  OrigineX = decalageX;
  OrigineY = decalageY;
  c.Font.Gras = c.Font.Italique = c.Font.Souligne = c.Font.Barre = false;
  // Reads the page's first data row ahead, so that the fixed rows above it can draw from its
  // content. The loop reads it again in its turn. A report without rows still gets this call, with
  // number 1 if it starts at 0.
  if (r.OnLire) r.OnLire(&r, r.LigneCourante + 1);
  const uint32_t total = r.LignesFixes + r.LignesParPage;
  for (uint32_t j = 0; j < total; ++j) {
    TEtatLigne etat;
    if (j < r.LignesFixes) {
      etat.LigneFixe = true;
    } else {
      etat.LigneDonnee = true;
      // Goes on past the last row to fill the page: the columns' routines are still called for
      // those rows, but nothing is read and LigneLue is not set.
      ++r.LigneCourante;
      if (r.LigneCourante <= r.NombreLignes) {
        etat.LigneLue = true;
        if (r.OnLire) r.OnLire(&r, r.LigneCourante);
      }
    }
    etat.PremiereLigneDonnee = j == r.LignesFixes;
    etat.DerniereLignePage = j == total - 1;
    etat.DerniereLigneRapport = r.LigneCourante == r.NombreLignes;
    double x = OrigineX;
    for (std::size_t i = 0; i < colonnes_.size(); ++i) {
      const TColonneBande& col = colonnes_[i];
      // Both edges are converted from the running position, not from a rounded width, so a cell's
      // right edge falls exactly on the next one's left and rounding does not add up across the
      // page.
      TRect cellule = platform::Rect(r.XImprimante(x), r.YImprimante(OrigineY + j * HauteurLigne),
                                     r.XImprimante(x + col.Largeur), r.YImprimante(OrigineY + (j + 1) * HauteurLigne));
      if (col.Dessin)
        col.Dessin(this, j, etat, c, cellule);
      else if (col.DessinAvecDonnee)
        col.DessinAvecDonnee(this, j, etat, c, cellule, col.Donnee);
      // Comes after the column's routine, whose background would otherwise cover the lines.
      if (r.NombreLignes >= r.LignesFinHorsCadre) {
        const uint8_t cotes =
            CotesDesRegles(r.LigneCourante, r.NombreLignes, r.LignesFinHorsCadre, r.LignesParPage, etat.LigneFixe,
                           i == 0, i + 1 == colonnes_.size(), r.Encadrer, r.TraitsEntreColonnes, r.TraitsEntreLignes);
        if (cotes != 0) TracerBords(c, cellule, cotes, platform::clBlack);
      }
      x += col.Largeur;
    }
  }
}

// ---- Drawing operations ---------------------------------------------------------------------------

void TQRVCLBande::RemplirFond(Canevas& c, const TRect& r, TColor couleur, bool blanchir) {
  // With colour off and blanchir set, a yellow fill turns white while the listed greys stay; with
  // blanchir false the colour passes unchanged.
  if (!rapport_->Couleur && blanchir && !FondGarde(couleur)) couleur = platform::clWhite;
  c.Brush.Couleur = couleur;
  c.Brush.Style = platform::StylePinceau::Plein;
  c.FillRect(r);
}

void TQRVCLBande::DefinirPolice(Canevas& c, TColor couleur, rapports::TFontStyles style) {
  if (!rapport_->Couleur && !PoliceGardee(couleur)) couleur = platform::clBlack;
  c.Font.Couleur = couleur;
  c.Font.Gras = style & rapports::ElementEnsemble(rapports::fsBold);
  c.Font.Italique = style & rapports::ElementEnsemble(rapports::fsItalic);
  c.Font.Souligne = style & rapports::ElementEnsemble(rapports::fsUnderline);
  c.Font.Barre = style & rapports::ElementEnsemble(rapports::fsStrikeOut);
}

void TQRVCLBande::TracerBords(Canevas& c, const TRect& r, uint8_t cotes, TColor couleur) {
  c.Pen.Couleur = couleur;
  // The same sides in the same order (top, right, bottom, left) as the report engine's frames.
  const int engine = ((cotes & kBordHaut) ? rapports::kCoteHaut : 0) | ((cotes & kBordDroit) ? rapports::kCoteDroit : 0) |
                     ((cotes & kBordBas) ? rapports::kCoteBas : 0) | ((cotes & kBordGauche) ? rapports::kCoteGauche : 0);
  if (engine != 0) rapports::TDessinImp::TracerCotes(c, r, engine);
}

bool TQRVCLBande::TronquerTexte(std::string& texte, const Canevas& c, const TRect& r, const std::string& suffixe,
                                int largeur) {
  if (texte.empty()) return false;
  // Leaves the same margin of one "i" on each side as EcrireTexte. In a 100-dot cell with an "i"
  // of 5 dots the room is 90: a text of 89 stays whole, one of 90 is cut.
  const int place = (largeur != 0 ? largeur : r.Right - r.Left) - 2 * c.TextWidth("i");
  if (place <= 0) {
    texte.clear();
    // False means that no suffix was added, not that the text is unchanged: here it has been
    // emptied.
    return false;
  }
  if (c.TextWidth(texte) < place) return false;
  // The longest beginning that, followed by the suffix, is narrower than the room; the suffix
  // alone when none is.
  const std::size_t n = c.DebutQuiTient(texte, texte.size() - 1, suffixe, place - 1);
  texte = texte.substr(0, n) + suffixe;
  return true;
}

void TQRVCLBande::EcrireTexte(Canevas& c, const TRect& r, const std::string& texte, unsigned format, bool tronquer,
                              const std::string& suffixe) {
  std::string t = texte;
  if (tronquer) TronquerTexte(t, c, r, suffixe, 0);
  const platform::ModeFond garde = c.Fond;
  c.Fond = platform::ModeFond::Transparent;
  const int i = c.TextWidth("i");
  TRect z = r;
  z.Left += i;
  z.Right -= i;
  // In Win32, DrawText applies vertical centring and bottom alignment to single-line text only, so
  // the flag is added unless wrapping is asked for.
  if (!(format & platform::DT_WORDBREAK)) format |= platform::DT_SINGLELINE;
  c.DrawText(z, t, format);
  c.Fond = garde;
}

// The smaller size stays set on the canvas, and the result tells the caller that it changed.
bool TQRVCLBande::ReduirePoliceHauteur(Canevas& c, const std::string& texte, int hauteur, int tailleMin) {
  if (texte.empty()) return false;
  bool reduite = false;
  int taille = TaillePoints(c);
  while (c.TextHeight(texte) > hauteur && taille >= tailleMin && taille > 1) {
    FixerTaillePoints(c, --taille);
    reduite = true;
  }
  return reduite;
}

int TQRVCLBande::TaillePolice(const Canevas& c) { return TaillePoints(c); }
void TQRVCLBande::FixerTaillePolice(Canevas& c, int points) { FixerTaillePoints(c, points); }

void TQRVCLBande::ReduirePoliceLargeur(Canevas& c, const std::string& texte, int largeur, int tailleMin) {
  if (texte.empty()) return;
  int taille = TaillePoints(c);
  // The margins are measured again at each size, as the "i" shrinks with the font.
  while (c.TextWidth(texte) > largeur - 2 * c.TextWidth("i") && taille >= tailleMin && taille > 1)
    FixerTaillePoints(c, --taille);
}

void TQRVCLBande::EcrireTexteIncline(Canevas& c, const TRect& r, const std::string& texte, double angle,
                                     int16_t position) {
  const platform::Police garde = c.Font;
  const platform::ModeFond fond = c.Fond;
  // The font takes its slant in tenths of a degree: 45 becomes 450. The whole font is saved above
  // and put back after the text, so the slant does not reach later cells.
  c.Font.Inclinaison = static_cast<int>(std::floor(angle * 10));
  c.Fond = platform::ModeFond::Transparent;
  const int h = c.TextHeight("T") / 2;
  // Centred unless position is 0 (left) or 2 (right). With a 100-dot cell and h = 10, x is 45, 10
  // or 85 dots from the left edge.
  int x = r.Left + (r.Right - r.Left - h) / 2;
  if (position == 0) x = r.Left + h;
  if (position == 2) x = r.Right - (3 * h) / 2;
  c.TextOut(x, r.Bottom - h, texte);
  c.Font = garde;
  c.Fond = fond;
}

// With rapport 1 the shape rises from r's bottom to its top, its top edge shifted sideways by
// tan(angle) times the height. With rapport 2 it lies one height further up, and its base starts
// at the shift where the first one ended, so the two join into one slanted strip. An angle of 0
// gives a plain rectangle.
void TQRVCLBande::DessinerParallelogramme(Canevas& c, const TRect& r, double rapport, double angle, TColor couleur) {
  const double hauteur = r.Bottom - r.Top, largeur = r.Right - r.Left;
  const double t = std::tan(angle * M_PI / 180.0);
  const int d = static_cast<int>(std::floor(t * hauteur * rapport));
  const int e = static_cast<int>(std::floor(t * (rapport - 1) * hauteur));
  const int y1 = static_cast<int>(std::floor((rapport - 1) * hauteur));
  const int y2 = static_cast<int>(std::floor(hauteur * rapport));
  const int w = static_cast<int>(largeur);
  c.Brush.Couleur = couleur;
  c.Brush.Style = platform::StylePinceau::Plein;
  c.Polygon({{r.Left + e, r.Bottom - y1}, {r.Left + d, r.Bottom - y2}, {r.Left + d + w, r.Bottom - y2},
             {r.Left + e + w, r.Bottom - y1}});
}

void TQRVCLBande::DessinerCellule(Canevas& c, const TRect& r, const std::string& texte, unsigned format, uint8_t cotes,
                                  TColor fond, rapports::TFontStyles style, TColor couleurTexte, bool tronquer) {
  // Background first and borders last, so that neither the text nor the sides are painted over.
  RemplirFond(c, r, fond, true);
  DefinirPolice(c, couleurTexte, style);
  EcrireTexte(c, r, texte.substr(0, 255), format, tronquer, ".");
  TracerBords(c, r, cotes, platform::clBlack);
}

void TQRVCLBande::DessinerCelluleColonnes(Canevas& c, const TRect& r, uint32_t premiere, uint32_t derniere,
                                          const std::string& texte, unsigned format, uint8_t cotes, TColor fond,
                                          rapports::TFontStyles style, TColor couleurTexte) {
  TRect s = r;
  LimitesColonnes(s, premiere, derniere);
  DessinerCellule(c, s, texte, format, cotes, fond, style, couleurTexte, true);
}

// Columns count from 1 and are brought into range; r is left alone when there are none. With
// widths 20, 50 and 10 and an origin of 0, columns 2 to 3 run from 20 to 80 before conversion to
// dots. The origin is the one set by ImprimerLignes, so this is meant for use while a page is
// drawn.
void TQRVCLBande::LimitesColonnes(TRect& r, uint32_t premiere, uint32_t derniere) {
  const auto n = static_cast<uint32_t>(colonnes_.size());
  if (n == 0) return;
  premiere = std::clamp<uint32_t>(premiere, 1, n);
  derniere = std::clamp<uint32_t>(derniere, 1, n);
  double x = OrigineX;
  for (uint32_t i = 1; i < premiere; ++i) x += colonnes_[i - 1].Largeur;
  r.Left = rapport_->XImprimante(x);
  for (uint32_t i = premiere; i <= derniere; ++i) x += colonnes_[i - 1].Largeur;
  r.Right = rapport_->XImprimante(x);
}

// Rows count from 0 on the page, fixed rows included, like the row number given to the columns'
// routines. With rows of 50 and an origin of 100, rows 2 to 3 run from 200 to 300. Unlike columns,
// they are not brought into range.
void TQRVCLBande::LimitesLignes(TRect& r, uint32_t premiere, uint32_t derniere) {
  r.Top = rapport_->YImprimante(premiere * HauteurLigne + OrigineY);
  r.Bottom = rapport_->YImprimante((derniere + 1) * HauteurLigne + OrigineY);
}

}  // namespace velcor::listes
