/*
 * Paints the mock-up sheet from the widget's stored settings. A paint wraps the widget in a
 * canvas, draws the panel, then takes one of two paths: planning cells, or a repeated miniature
 * grid for the three other drawing types. Both paths first go through PreparerPage, which fits the
 * sheet into the panel and leaves the scale and sheet rectangle in echelle_ and rectPage_; margins
 * and inner edges are computed from these, so that step has to come first. Pen, brush and font are
 * state shared on the canvas, so helpers either put back what they change or leave it set on
 * purpose for the next step.
 */
#include "reports/timetable/VclPrevi.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kernel/Traduction.h"
#include "reports/engine/DessinImp.h"

namespace velcor::rapports {

using platform::Canevas;
using platform::TColor;
using platform::TRect;

namespace {

// Break lines have this fixed colour, while the lunch lines take theirs from couleurDemiPension_.
constexpr TColor kCouleurRecreation = platform::clYellow;
constexpr TColor kCouleurBandeListe = platform::RGB(255, 255, 128);
// The sample courses' colours: red, blue, green, red.
constexpr TColor kCouleursTemoins[4] = {platform::clRed, platform::clBlue, platform::clGreen, platform::clRed};

// The class library's height of a font of that many points at the screen's 96 dots per inch:
// negative, the character height.
int HauteurPoints(int points) { return -static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// HauteurPoints answers a negative number, so the sign is turned here and the font gets a positive
// height: 5 points gives 7, 6 points gives 8.
void PolicePetite(Canevas& c, int points, TColor couleur) {
  c.Font.Nom = "Small Font";
  c.Font.Hauteur = -HauteurPoints(points);
  c.Font.Couleur = couleur;
  c.Font.Gras = c.Font.Italique = c.Font.Souligne = false;
}

// The brush and background mode of a canvas, put back on the way out.
class PinceauGardeVisualisation {
 public:
  // Copies the brush and background mode on entry. Pen and font are not covered, so code that
  // changes those has to restore them itself.
  explicit PinceauGardeVisualisation(Canevas& c) : c_(c), pinceau_(c.Brush), fond_(c.Fond) {}
  ~PinceauGardeVisualisation() {
    c_.Brush = pinceau_;
    c_.Fond = fond_;
  }

 private:
  Canevas& c_;
  platform::Pinceau pinceau_;
  platform::ModeFond fond_;
};

// Rounding to the nearest, halves to even.
int Arrondi(double x) { return static_cast<int>(std::nearbyint(x)); }

// A text centred both ways in a rectangle, not shortened.
void EcrireCentre(Canevas& c, const TRect& r, const std::string& texte) {
  TDessinImp::EcrireTexte(c, r, "", false, kCentreV, kCentreH, texte);
}

}  // namespace

TVisualisation::TVisualisation(QWidget* parent) : QWidget(parent) {
  libellePiedDePage_ = TraduireCle("VclPreviPiedDePage");
}

void TVisualisation::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  Canevas c(peintre);
  Dessiner(c);
}

// The four size tests protect the divisions further on: AjusterPage divides by the sheet sides,
// and the cell sizes are divided by nombreX_ and nombreY_. The count setters refuse only 0, so a
// negative count is stopped here. OnPaint runs last, over the finished picture, and also when the
// panel stayed empty.
void TVisualisation::Dessiner(Canevas& c) {
  // The panel: its background and a raised bevel.
  c.Brush.Couleur = platform::clBtnFace;
  c.Brush.Style = platform::StylePinceau::Plein;
  c.FillRect(TRect{0, 0, width(), height()});
  TRect cadre{0, 0, width(), height()};
  c.Frame3D(cadre, platform::clBtnHighlight, platform::clBtnShadow, 1);
  const bool dessinable = hauteurPage_ > 0 && largeurPage_ > 0 && nombreX_ > 0 && nombreY_ > 0;
  if (dessinable) {
    if (typeDessin_ == TTypeDessin::Planning) {
      DessinerPlanning(c);
    } else {
      DessinerEmploiDuTemps(c);
    }
  }
  if (OnPaint) OnPaint(this);
}

// Finds the largest scale that keeps the sheet's proportions and leaves 6 pixels over in each
// direction, then centres the sheet and paints it. Both panel sides are tried in turn because
// either one may be the limit.
void TVisualisation::AjusterPage(Canevas& c) {
  // Sides that contradict the format are swapped for good in the fields, not just for this
  // drawing; a square sheet stays as it is. The setters call update(), so a swap during a paint
  // requests one more paint, which then finds the sides in order.
  if ((format_ == TFormat::Paysage && largeurPage_ < hauteurPage_) ||
      (format_ == TFormat::Portrait && hauteurPage_ < largeurPage_)) {
    // Both sides are copied first, since the first setter overwrites the height that the second
    // one needs.
    const int h = hauteurPage_, l = largeurPage_;
    SetHauteurPage(l);
    SetLargeurPage(h);
  }
  const int lp = width(), hp = height();
  int largeur = 0, hauteur = 0;
  // Portrait tries the full height first. A 297 x 210 sheet in a panel 303 high gets scale 1 and a
  // width of 210. If the panel is only 111 wide, 111 < 216, so the width becomes 105, the scale
  // 0.5 and the height 148 (148.5 rounded to even).
  if (format_ == TFormat::Portrait) {
    hauteur = hp - 6;
    echelle_ = static_cast<double>(hp - 6) / hauteurPage_;
    largeur = Arrondi(largeurPage_ * echelle_);
    if (lp < largeur + 6) {
      largeur = lp - 6;
      echelle_ = static_cast<double>(lp - 6) / largeurPage_;
      hauteur = Arrondi(hauteurPage_ * echelle_);
    }
  } else {
    largeur = lp - 6;
    echelle_ = static_cast<double>(lp - 6) / largeurPage_;
    hauteur = Arrondi(hauteurPage_ * echelle_);
    if (hp < hauteur + 6) {
      hauteur = hp - 6;
      echelle_ = static_cast<double>(hp - 6) / hauteurPage_;
      largeur = Arrondi(largeurPage_ * echelle_);
    }
  }
  rectPage_.Left = (lp - largeur) / 2;
  rectPage_.Top = (hp - hauteur) / 2;
  rectPage_.Right = rectPage_.Left + largeur;
  rectPage_.Bottom = rectPage_.Top + hauteur;
  // Pen and brush share the sheet colour, so the sheet gets no visible outline.
  c.Pen = platform::Crayon{couleurFond_, 1, Qt::SolidLine};
  c.Brush = platform::Pinceau{couleurFond_, platform::StylePinceau::Plein};
  c.Rectangle(rectPage_);
}

// Turns the margins from millimetres to pixels, each rounded separately: 10 mm at scale 0.5 moves
// an edge 5 pixels inwards. Valid only after AjusterPage has set the scale and the sheet
// rectangle.
TVisualisation::Bords TVisualisation::BordsInterieurs() const {
  return Bords{rectPage_.Left + Arrondi(margeGauche_ * echelle_), rectPage_.Right - Arrondi(margeDroite_ * echelle_),
               rectPage_.Top + Arrondi(margeHaut_ * echelle_), rectPage_.Bottom - Arrondi(margeBas_ * echelle_)};
}

// Each line runs across the whole sheet, so the lines cross near the corners. The dotted pen stays
// on the canvas afterwards.
void TVisualisation::DessinerMarges(Canevas& c) {
  const Bords b = BordsInterieurs();
  c.Pen = platform::Crayon{couleurMarge_, 1, Qt::DotLine};
  c.MoveTo(b.Droite, rectPage_.Top);
  c.LineTo(b.Droite, rectPage_.Bottom);
  c.MoveTo(b.Gauche, rectPage_.Top);
  c.LineTo(b.Gauche, rectPage_.Bottom);
  c.MoveTo(rectPage_.Left, b.Bas);
  c.LineTo(rectPage_.Right, b.Bas);
  c.MoveTo(rectPage_.Left, b.Haut);
  c.LineTo(rectPage_.Right, b.Haut);
}

// dx and dy are lengths from the start point, not an end point. Only the colour is put back: the
// line uses the current pen width and style, and the pen position moves.
void TVisualisation::Trait(Canevas& c, int x, int y, int dx, int dy, TColor couleur) {
  const TColor avant = c.Pen.Couleur;
  c.Pen.Couleur = couleur;
  c.MoveTo(x, y);
  c.LineTo(x + dx, y + dy);
  c.Pen.Couleur = avant;
}

// The order matters: the margins need the scale from AjusterPage, and they leave a dotted pen
// behind, so the solid pen is set after them. The font must be in place before callers measure
// text.
TVisualisation::Bords TVisualisation::PreparerPage(Canevas& c, int largeurPlume) {
  AjusterPage(c);
  DessinerMarges(c);
  c.Pen = platform::Crayon{couleurFont_, largeurPlume, Qt::SolidLine};
  PolicePetite(c, 5, couleurFont_);
  return BordsInterieurs();
}

void TVisualisation::DessinerEmploiDuTemps(Canevas& c) {
  const Bords b = PreparerPage(c, 1);
  // Header.
  const TRect entete{b.Gauche, b.Haut + 1, b.Droite, b.Haut + 1 + c.TextHeight("X")};
  if (afficheNomEtablissement_) TDessinImp::EcrireTexte(c, entete, "", false, kHaut, kGauche, TraduireCle("VclPreviEtablissement"));
  std::string droite;
  if (afficheLaDate_) droite += TraduireCle("VclPreviDate") + " ";
  if (afficheLeNumeroPage_) droite += TraduireCle("VclPreviPage") + " ";
  if (afficheNomDeLabase_) droite += TraduireCle("VclPreviBase") + " ";
  if (!droite.empty()) TDessinImp::EcrireTexte(c, entete, "", false, kHaut, kDroite, droite);
  // Footer.
  int bas = b.Bas;
  if (piedDePage_) {
    // The footer takes 7 pixels off the bottom, and the grids below are sized from the reduced
    // edge.
    bas = b.Bas - 7;
    TDessinImp::EcrireTexte(c, TRect{b.Gauche + 2, bas, b.Droite, b.Bas}, ".", true, kCentreV, kGauche, libellePiedDePage_);
  }
  // Integer division shares the width among the miniatures. With 210 pixels and 2 across, w is
  // (210 - 2 + 1) / 2 = 104, so they start at 1 and 105 and are 103 wide. The height works the
  // same way, after 7 pixels kept for the header even when it has no text.
  const int w = (b.Droite - b.Gauche - nombreX_ + 1) / nombreX_;
  const int h = (bas - (b.Haut + 7) - nombreY_ + 1) / nombreY_;
  for (int col = 0; col < nombreX_; ++col)
    for (int ligne = 0; ligne < nombreY_; ++ligne) DessinerGrille(c, b.Gauche + 1 + col * w, b.Haut + 8 + ligne * h, w - 1, h - 1);
}

// Draws one miniature: title, frame, rows, then columns. The row loop finds the vertical edges of
// the sample courses and the column loop their horizontal edges, so the courses can only be drawn
// at the end.
void TVisualisation::DessinerGrille(Canevas& c, int x, int y, int largeur, int hauteur) {
  const bool avecEtiquettes = typeDessin_ != TTypeDessin::Liste;
  const bool avecCours = typeDessin_ == TTypeDessin::EmploiDuTemps || typeDessin_ == TTypeDessin::Planning;
  const bool abscisse = orientation_ == TOrientation::Abscisse;
  // Title.
  std::string titre = commentaireTitre_;
  if (avecEtiquettes) titre = TraduireCle("VclPreviTitre") + " " + titre;
  {
    PinceauGardeVisualisation garde(c);
    c.Fond = platform::ModeFond::Transparent;
    c.TextRect(TRect{x + 2, y, x + largeur - 2, y + hauteur - 2}, x + (largeur - c.TextWidth(titre)) / 2, y, titre);
  }
  // The title strip takes 9 pixels and 2 more stay free at the bottom, so a height of 103 leaves
  // 92 for the grid.
  y += 9;
  hauteur -= 11;
  // Orientation only decides which list runs across: items1_ with Abscisse, items2_ with Ordonnee.
  const std::vector<std::string>& colonnes = abscisse ? items1_ : items2_;
  const std::vector<std::string>& lignes = abscisse ? items2_ : items1_;
  if (colonnes.empty() || lignes.empty()) return;  // the dialogs always give both lists
  const int hauteurPolice = HauteurPoints(5);
  int lw = 0, hh = 0, cw = 0, rh = 0, n = 0;
  if (typeDessin_ == TTypeDessin::Liste) {
    cw = (largeur - 5) / static_cast<int>(colonnes.size());
    rh = 4 + c.TextHeight("X");
    n = 30;
  } else {
    int plusLarge = 0, plusHaute = 0, colonneLarge = 0;
    for (const std::string& l : lignes) {
      plusLarge = std::max(plusLarge, c.TextWidth(l));
      plusHaute = std::max(plusHaute, c.TextHeight(l));
    }
    for (const std::string& l : colonnes) colonneLarge = std::max(colonneLarge, c.TextWidth(l));
    lw = plusLarge + 6;
    cw = (largeur - lw) / static_cast<int>(colonnes.size());
    // hauteurPolice is -7 here, so the heading strip is |-7 - 4| = 11 pixels high.
    hh = std::abs(hauteurPolice - 4);
    rh = (hauteur - hh) / static_cast<int>(lignes.size());
    // Cells may grow beyond their equal share so that the longest label fits; the loops below then
    // draw fewer of them instead of squeezing the text.
    cw = std::max(cw, colonneLarge + 6);
    rh = std::max(rh, plusHaute + 4);
    n = static_cast<int>(lignes.size());
  }
  // Frame.
  if ((afficheContourJours_ && abscisse) || (afficheContourHoraires_ && !abscisse)) Trait(c, x + lw, y, largeur - lw, 0, c.Pen.Couleur);
  if ((afficheContourJours_ && !abscisse) || (afficheContourHoraires_ && abscisse)) Trait(c, x, y + hh, 0, hauteur - hh, c.Pen.Couleur);
  Trait(c, x, y + hauteur, largeur, 0, c.Pen.Couleur);
  Trait(c, x + largeur, y, 0, hauteur, c.Pen.Couleur);
  Trait(c, x, y + hh, largeur, 0, c.Pen.Couleur);

  // An edge still at 0 means that the row or column of that course was not drawn; such a course is
  // skipped at the end.
  TRect temoins[4] = {};
  // The replaced label of a row (with Abscisse) or a column (with Ordonnee).
  const auto libelle = [&](const std::string& texte, int i) {
    if (horairesAffiches_ == TypeAffichageHorairesPrevi::PreviHorairesDansCours) return std::string();
    if (horairesAffiches_ == TypeAffichageHorairesPrevi::PreviHorairesParSequence) return std::to_string(i + 1);
    return texte;
  };
  const auto bande = [&](int cy) {
    PinceauGardeVisualisation garde(c);
    c.Brush = platform::Pinceau{kCouleurBandeListe, platform::StylePinceau::Plein};
    c.FillRect(TRect{x + 1, cy + 1, x + largeur - 1, cy + rh});
  };
  int cy = y + hh;
  // With hauteurPolice at -7, a row starts only if more than 11 pixels remain above the bottom
  // edge, even when fewer than n rows have been drawn.
  for (int i = 0; cy < y + hauteur + hauteurPolice - 4 && i < n; ++i) {
    if (typeDessin_ == TTypeDessin::Liste) {
      if (i % 2 == 0 && colorierUneLigneSurDeux_) bande(cy);
      cy += rh;
    } else {
      std::string texte = lignes[static_cast<size_t>(i)];
      if (avecCours && abscisse) texte = libelle(texte, i);
      if (avecCours && i < 4) {
        temoins[i].Top = cy + 1;
        temoins[i].Bottom = cy + rh;
      }
      EcrireCentre(c, TRect{x, cy, x + lw, cy + rh}, texte);
      if (typeDessin_ == TTypeDessin::ListeORZ && i % 2 == 0 && colorierUneLigneSurDeux_) bande(cy);
      cy += rh;
      if (abscisse && afficheDemiPension_) {
        // cy is already at the bottom of the row, so the two lines enclose the fifth and sixth
        // rows. The shift of one pixel keeps them clear of the grid line drawn at cy afterwards.
        if (i == 3) Trait(c, x, cy + 1, largeur, 0, couleurDemiPension_);
        if (i == 5) Trait(c, x, cy - 1, largeur, 0, couleurDemiPension_);
      }
      if (avecCours && abscisse) {
        if (i == 1 && afficheRecreationMatin_) Trait(c, x, cy + 1, largeur, 0, kCouleurRecreation);
        if (i == 7 && afficheRecreationSoir_) Trait(c, x, cy + 1, largeur, 0, kCouleurRecreation);
      }
    }
    // Separators between days are always drawn; those between times depend on the grid option. The
    // column loop applies the mirrored test.
    if (afficheQuadrillage_ || !abscisse) Trait(c, x, cy, largeur, 0, c.Pen.Couleur);
  }
  int cx = x;
  if (avecEtiquettes) {
    cx = x + lw;
    Trait(c, cx, y, 0, hauteur, c.Pen.Couleur);
  }
  // Only whole columns are drawn. With a width of 103, labels taking 20 and cw at 30, columns end
  // at 50 and 80; a third would end at 110, so it is left out.
  for (int i = 0; cx + cw <= x + largeur && i < static_cast<int>(colonnes.size()); ++i) {
    if (avecCours && i == 0) {
      // The first three samples stack in the first column, rows 1 to 3; the fourth sits in the
      // second column, row 4. With a single column or only three rows, the fourth is not drawn.
      for (int k = 0; k < 3; ++k) {
        temoins[k].Left = cx + 1;
        temoins[k].Right = cx + cw;
      }
    } else if (avecCours && i == 1) {
      temoins[3].Left = cx + 1;
      temoins[3].Right = cx + cw;
    }
    std::string texte = colonnes[static_cast<size_t>(i)];
    if (avecCours && !abscisse) texte = libelle(texte, i);
    EcrireCentre(c, TRect{cx, y, cx + cw, y + hh}, texte);
    cx += cw;
    if (!abscisse) {
      if (afficheDemiPension_ && i == 3) Trait(c, cx + 1, y, 0, hauteur, couleurDemiPension_);
      if (afficheDemiPension_ && i == 5) Trait(c, cx - 1, y, 0, hauteur, couleurDemiPension_);
      if (i == 1 && afficheRecreationMatin_) Trait(c, cx - 1, y, 0, hauteur, kCouleurRecreation);
      if (i == 7 && afficheRecreationSoir_) Trait(c, cx - 1, y, 0, hauteur, kCouleurRecreation);
    }
    if (afficheQuadrillage_ || abscisse) Trait(c, cx, y, 0, hauteur, c.Pen.Couleur);
  }
  if (!avecCours) return;
  for (int k = 0; k < 4; ++k) {
    const TRect& r = temoins[k];
    if (r.Left != 0 && r.Top != 0 && r.Right != 0 && r.Bottom != 0) DessinerCoursTemoin(c, r, kCouleursTemoins[k]);
  }
}

// Site and subject modes look the same here, as the sample colour stands for either. The font
// colour is saved by hand because the guard keeps only brush and background mode.
void TVisualisation::DessinerCoursTemoin(Canevas& c, const TRect& r, TColor couleur) {
  PinceauGardeVisualisation garde(c);
  const TColor police = c.Font.Couleur;
  switch (couleurCoursTemoin_) {
    case TypeCouleurCoursPrevi::PreviCouleurSans:
      c.Font.Couleur = platform::clBlack;
      break;
    case TypeCouleurCoursPrevi::PreviCouleurTexteSite:
    case TypeCouleurCoursPrevi::PreviCouleurTexteMatiere:
      c.Font.Couleur = couleur;
      break;
    case TypeCouleurCoursPrevi::PreviCouleurFondSite:
    case TypeCouleurCoursPrevi::PreviCouleurFondMatiere:
      c.Font.Couleur = platform::clBlack;
      TDessinImp::Remplir(c, r, couleur);
      break;
    case TypeCouleurCoursPrevi::PreviCouleurFondUni:
      c.Font.Couleur = platform::clBlack;
      TDessinImp::Remplir(c, r, couleurFondUni_);
      break;
  }
  if (horairesAffiches_ == TypeAffichageHorairesPrevi::PreviHorairesDansCours) {
    // The time box takes the top left third of the course, so a 15 x 15 cell gets a 5 x 5 box.
    const TRect boite{r.Left, r.Top, r.Left + r.Largeur() / 3, r.Top + r.Hauteur() / 3};
    TDessinImp::Remplir(c, boite, platform::clWhite);
    const TColor plume = c.Pen.Couleur;
    // FrameRect draws with the brush, so the brush takes the pen's colour first.
    c.Brush.Couleur = c.Pen.Couleur;
    c.FrameRect(boite);
    c.Pen.Couleur = plume;
  }
  TDessinImp::EcrireTexte(c, r, ".", true, kCentreV, kCentreH, "xx");
  c.Font.Couleur = police;
}

// Outlines every planning cell, but splits and labels only the first one, as a sample for the
// rest. The 11 pixels kept at the left and top hold its labels.
void TVisualisation::DessinerPlanning(Canevas& c) {
  const Bords b = PreparerPage(c, 2);
  const int l = b.Gauche + 11, t = b.Haut + 11;
  int bas = b.Bas;
  PinceauGardeVisualisation garde(c);
  c.Fond = platform::ModeFond::Transparent;
  if (piedDePage_) {
    bas -= 10;
    c.TextOut(b.Gauche + 13, bas, TraduireCle("VclPreviPiedDePage"));
  }
  PolicePetite(c, 6, couleurFont_);
  const int hauteurPolice = HauteurPoints(6);
  // With 200 pixels and 2 cells across, cw is 100: the cells span 3 to 99 and 103 to 199 from l,
  // leaving 4 pixels between them.
  const int cw = (b.Droite - l) / nombreX_, ch = (bas - t) / nombreY_;
  // Without a fill, Rectangle draws just the outline and leaves the sheet colour inside.
  c.Brush.Style = platform::StylePinceau::Vide;
  for (int col = 0; col < nombreX_; ++col)
    for (int ligne = 0; ligne < nombreY_; ++ligne)
      c.Rectangle(TRect{l + 3 + col * cw, t + 3 + ligne * ch, l - 1 + (col + 1) * cw, t - 1 + (ligne + 1) * ch});
  c.Pen.Largeur = 1;
  if (orientation_ == TOrientation::Abscisse) {
    // The first cell is shared among the resources: cw = 100 and 3 resources give s = 33, with
    // dividers at 36 and 69 and labels starting at 16, 49 and 82. With no resources, one share
    // spans the cell. If resources outnumber the pixels, s is 0 and the s > 0 test drops the
    // labels.
    int s = cw - 1;
    if (nombreRessources_ > 0) s /= nombreRessources_;
    for (int k = 1; k < nombreRessources_; ++k) Trait(c, l + 3 + k * s, t + 3, 0, ch - 5, c.Pen.Couleur);
    size_t i = 0;
    for (int x = l + s / 2; x < l + cw && i < items1_.size() && s > 0; x += s, ++i) c.TextOut(x, b.Haut + 1, items1_[i]);
    i = 0;
    // hauteurPolice is -8, so labels step 12 pixels down, and one is written only if more than 12
    // pixels remain in the cell.
    const int pas = 4 - hauteurPolice;
    for (int y = t; y < t + ch + hauteurPolice - 4 && i < items2_.size(); y += pas, ++i) c.TextOut(b.Gauche + 1, y, items2_[i]);
  } else {
    // The same sharing, applied to the height, with the resources stacked.
    int s = ch - 1;
    if (nombreRessources_ > 0) s /= nombreRessources_;
    for (int k = 1; k < nombreRessources_; ++k) Trait(c, l + 3, t + 3 + k * s, cw - 5, 0, c.Pen.Couleur);
    size_t i = 0;
    for (int x = l; x < l + cw - 10 && i < items2_.size(); ++i) {
      c.TextOut(x, b.Haut + 1, items2_[i]);
      // These labels follow each other by their own text width plus 5 pixels, so they are not tied
      // to equal steps.
      x += c.TextWidth(items2_[i]) + 5;
    }
    i = 0;
    // Adding the negative font height centres the text in its share: with s = 30 the first label
    // starts at (-8 + 30) / 2 = 11 and covers about 11 to 19, around the middle at 15.
    for (int y = t + (hauteurPolice + s) / 2; y < t + ch - 5 && i < items1_.size() && s > 0; y += s, ++i)
      c.TextOut(b.Gauche + 2, y, items1_[i]);
  }
}

}  // namespace velcor::rapports
