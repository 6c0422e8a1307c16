/*
 * Lays out, paints and handles the mouse for a grid's title strips. Disposer derives the clipping
 * panel from the visible cells and the strip from the drawing surface, so it has to run again when
 * either moves. Painting and hit-testing meet in infos_: Peindre records text rectangles through
 * FixerRectangleLibelle, and the mouse handlers look them up with LibelleEnPoint, so a title can
 * be hit once it has been painted with a double-click handler set. Replacing the titles empties
 * that record. Both directions share the code, the direction choosing the handlers, cell size and
 * axis.
 */
#include "controls/CadreLibelles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include "controls/Curseurs.h"
#include "controls/Dessin.h"
#include "platform/ui/Systeme.h"

namespace velcor::controls {

using namespace platform;

namespace {

// caBarre centres like caCenter because Disposer has already shifted its cells by half a cell.
unsigned FormatAjustement(TCadreAdjust a) {
  unsigned f = DT_VCENTER | DT_SINGLELINE;
  switch (a) {
    case caBarre:
    case caCenter: f |= DT_CENTER; break;
    case caRight: f |= DT_RIGHT; break;
    case caLeft: break;
  }
  return f;
}

// The rectangle a single-line text of height h took inside r.
TRect RectangleTexte(const TRect& r, int h, unsigned format) {
  // Text as tall as the cell or taller keeps the whole cell. Otherwise, centred text of height 16
  // in a cell from 0 to 40 gets 10 to 30, two pixels more above and below than the text.
  if (h >= r.Hauteur()) return r;
  TRect l = r;
  if (format & DT_VCENTER) {
    l.Top = (r.Top + r.Bottom) / 2 - h / 2 - 2;
    l.Bottom = l.Top + h + 4;
  } else if (format & DT_BOTTOM) {
    l.Top = r.Bottom - h - 3;
  } else {
    l.Bottom = r.Top + h + 3;
  }
  return l;
}

}  // namespace

// ---- TCadreLibelles -----------------------------------------------------------------------------

TCadreLibelles::TCadreLibelles(TCustomGrille* grille, TDirectionStyle direction, QWidget* parent)
    : TOrzCustomPanel(parent), grille_(grille), direction_(direction) {
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetColor(grille->Color());
  panel_ = new QWidget(this);
  shape_ = new TShapeLibelles(this, grille, panel_);
  shape_->SetBevelOuter(bvNone);
  shape_->SetBevelInner(bvNone);
  shape_->SetColor(grille->Color());
}

TCadreLibelles::~TCadreLibelles() = default;

void TCadreLibelles::AvantRetaillage() {
  TOrzCustomPanel::AvantRetaillage();
  Disposer();
}

// AvantRetaillage calls this method during a resize, so enDisposition_ stops a nested layout.
// Updates are switched back on only if this call switched them off, which lets a caller's own
// block survive.
void TCadreLibelles::Disposer() {
  if (enDisposition_) return;
  enDisposition_ = true;
  const bool dejaBloque = testAttribute(Qt::WA_ForceUpdatesDisabled);
  if (!dejaBloque) setUpdatesEnabled(false);
  const int b = grille_->Biseaux();
  const QRect q = grille_->Surface()->geometry();
  TRect s{q.x(), q.y(), q.x() + q.width(), q.y() + q.height()};
  int supplement = 0;
  if (direction_ == ssHorizontal) {
    const int cw = grille_->ColWidth();
    int gauche = grille_->CadrePrioritaire() == ssHorizontal ? grille_->EpaisseurTitreLignes() + 1 : 1;
    // caBarre labels the lines between cells, so one more title is needed and everything moves
    // back half a cell: with cw = 40 the panel starts 20 pixels earlier and is 40 wider, which
    // puts the middle of title 1 on the left edge of column 1.
    if (ajustement_ == caBarre) {
      s.Right += cw;
      supplement = 1;
      gauche -= cw / 2;
    }
    panel_->setGeometry(gauche, 1, std::max(0, (grille_->VisibleCol() + supplement) * cw), std::max(0, height() - 2));
    shape_->setGeometry(s.Left, y() - b + 1, s.Largeur(), std::max(0, height() - 4));
  } else {
    const int rh = grille_->RowHeight();
    int haut = grille_->CadrePrioritaire() == ssVertical ? grille_->EpaisseurTitreColonnes() + 1 : 1;
    if (ajustement_ == caBarre) {
      s.Bottom += rh;
      supplement = 1;
      haut -= rh / 2;
    }
    panel_->setGeometry(1, haut, std::max(0, width() - 2), std::max(0, (grille_->VisibleRow() + supplement) * rh));
    shape_->setGeometry(x() - b + 1, s.Top, std::max(0, width() - 4), s.Hauteur());
  }
  if (!dejaBloque) setUpdatesEnabled(true);
  enDisposition_ = false;
}

const TInfosLibelle* TCadreLibelles::InfosLibelle(int n) const {
  if (n < 0 || n >= static_cast<int>(infos_.size())) return nullptr;
  return infos_[static_cast<std::size_t>(n)].get();
}

TRect TCadreLibelles::RectangleLibelle(int n) const {
  const TInfosLibelle* i = InfosLibelle(n);
  return i ? i->Rectangle : TRect{};
}

void TCadreLibelles::FixerRectangleLibelle(int n, const TRect& rect) {
  if (n < 0 || n >= static_cast<int>(titres_.size())) return;
  // infos_ grows to the number of titles, but its entries stay null until a rectangle is recorded,
  // so users of InfosLibelle must expect null.
  if (infos_.size() < titres_.size()) infos_.resize(titres_.size());
  auto& info = infos_[static_cast<std::size_t>(n)];
  if (!info) {
    info = std::make_unique<TInfosLibelle>();
    info->Numero = n;
  }
  info->Rectangle = rect;
}

int TCadreLibelles::LibelleEnPoint(int x, int y) const {
  for (std::size_t n = 0; n < infos_.size(); ++n)
    if (infos_[n] && PointDansRectangle(x, y, infos_[n]->Rectangle)) return static_cast<int>(n);
  return -1;
}

void TCadreLibelles::ViderLibelles() {
  infos_.clear();
  titres_.clear();
}

// Old rectangles go with the old titles, or a double click could report a number that no longer
// exists; the repaint records new ones.
void TCadreLibelles::SetTitres(const std::vector<std::string>& titres) {
  ViderLibelles();
  titres_ = titres;
  shape_->update();
}

void TCadreLibelles::SetDirection(TDirectionStyle d) {
  if (d == direction_) return;
  direction_ = d;
  Disposer();
}

void TCadreLibelles::SetAjustement(TCadreAdjust a) {
  if (a == ajustement_) return;
  ajustement_ = a;
  Disposer();
  shape_->update();
}

void TCadreLibelles::SetTransparent(bool b) {
  if (b == transparent_) return;
  transparent_ = b;
  shape_->update();
}

void TCadreLibelles::SetOrientation(int angle) {
  if (angle == orientation_) return;
  orientation_ = angle;
  shape_->update();
}

// ---- TShapeLibelles -----------------------------------------------------------------------------

TShapeLibelles::TShapeLibelles(TCadreLibelles* cadre, TCustomGrille* grille, QWidget* parent)
    : TOrzCustomPanel(parent), cadre_(cadre), grille_(grille) {
  setMouseTracking(true);
}

bool TShapeLibelles::Horizontal() const { return cadre_->Direction() == ssHorizontal; }

void TShapeLibelles::paintEvent(QPaintEvent* e) {
  TOrzCustomPanel::paintEvent(e);
  // The base class paints the panel first, so the titles go on top; the brush takes the panel's
  // colour for the FillRect behind rotated titles.
  QPainter peintre(this);
  Canevas canevas(peintre);
  canevas.Brush.Couleur = Color();
  Peindre(canevas, DepuisQRect(e->rect()));
}

// precedent is the number, from 1, of the last labelled title, or 0 before the first, which
// therefore draws no line. The line falls half-way between two titles, rounded down to a cell
// edge: 1 and 2 give the end of cell 1, 2 and 5 the end of cell 3. decalage carries it from the
// surface's coordinates to the strip's.
void TShapeLibelles::DessinerSeparateur(Canevas& canevas, int& precedent, int courant) {
  if (precedent != 0) {
    const QPoint decalage = grille_->Surface()->mapToGlobal(QPoint(0, 0)) - mapToGlobal(QPoint(0, 0));
    canevas.Pen.Couleur = clBlack;
    if (Horizontal()) {
      const int x = (precedent + courant - 1) / 2 * grille_->ColWidth() + decalage.x();
      canevas.MoveTo(x, 0);
      canevas.LineTo(x, height());
    } else {
      const int y = (precedent + courant - 1) / 2 * grille_->RowHeight() + decalage.y();
      canevas.MoveTo(0, y);
      canevas.LineTo(width(), y);
    }
  }
  precedent = courant;
}

void TShapeLibelles::Peindre(Canevas& canevas, const TRect& zone) {
  const bool horizontal = Horizontal();
  const auto& titres = cadre_->Titres();
  const auto& dessin = horizontal ? grille_->OnDrawLabelTitreColonne : grille_->OnDrawLabelTitreLigne;
  const auto& doubleClic =
      horizontal ? grille_->SurTitreColonneDblClickOnLibelle : grille_->SurTitreLigneDblClickOnLibelle;
  const bool separateur = horizontal ? grille_->SeparateurTitreColonne() : grille_->SeparateurTitreLigne();
  const int selection = horizontal ? grille_->ColonneSelectionnee() : grille_->LigneSelectionnee();
  const int pas = horizontal ? grille_->ColWidth() : grille_->RowHeight();
  const TCadreAdjust ajustement = cadre_->Ajustement();
  const int orientation = horizontal ? 0 : cadre_->Orientation();
  const unsigned format = FormatAjustement(ajustement);

  canevas.Font = grille_->Font();
  // The band's depth follows the font: a height of 16 gives 12, so column titles take 22 pixels
  // above r.Bottom, or just 10 when the owner draws them.
  const int taille = MulDiv(canevas.Font.Hauteur, 72, 96);  // the font's size in points
  TRect r;
  if (horizontal) {
    r.Bottom = y() + height() - 4;
    r.Top = dessin ? r.Bottom - 10 : r.Bottom - taille - 10;
    r.Left = 1;
    r.Right = pas + 1;
  } else {
    // Upright row titles take the strip's width; rotated ones the band that mirrors the column titles.
    r.Right = x() + width() - 4;
    r.Left = dessin || orientation >= 1 ? (dessin ? r.Right - 10 : r.Right - taille - 10) : 1;
    r.Top = 1;
    r.Bottom = pas + 1;
  }
  const int nombre = (horizontal ? grille_->ColCount() : grille_->RowCount()) + (ajustement == caBarre ? 1 : 0);
  int precedent = 0;
  for (int i = 1; i <= nombre; ++i) {
    // With separators on, titles outside the repainted zone are walked too, because each line
    // needs the number of the labelled title before it. Cells beyond the end of titres get
    // nothing.
    if ((SeRencontrent(r, zone) || separateur) && i <= static_cast<int>(titres.size())) {
      const bool selectionne = i == selection;
      const std::string& titre = titres[static_cast<std::size_t>(i - 1)];
      if (dessin) {
        // The handler works on a copy, as r is still needed for the selection frame and the next
        // cell; the copy is recorded only if the handler returns true.
        TRect copie = r;
        const bool dessine = dessin(this, canevas, copie, i, selectionne);
        if (dessine && doubleClic) cadre_->FixerRectangleLibelle(i - 1, copie);
        if (separateur) DessinerSeparateur(canevas, precedent, i);
      } else {
        canevas.Font.Souligne = selectionne;
        if (!titre.empty()) {
          if (separateur) DessinerSeparateur(canevas, precedent, i);
          const int h = canevas.TextHeight(titre);
          if (orientation >= 1) {
            TRect t = r;
            // Centres the text along the cell's height: 60 pixels of height and 39 of text leave
            // 10 at each end.
            const int retrait = (t.Hauteur() - canevas.TextWidth(titre) - 1) / 2;
            t.Top += retrait;
            t.Bottom -= retrait;
            if (!cadre_->Transparent()) canevas.FillRect(r);
            const Police police = canevas.Font;
            DessinerTexteIncline(canevas, t, 0, 0, orientation, titre);
            canevas.Font = police;
            canevas.Brush.Style = StylePinceau::Plein;
            if (doubleClic) cadre_->FixerRectangleLibelle(i - 1, t);
          } else {
            TRect t = r;
            if (cadre_->Transparent()) {
              const int largeurTexte = canevas.TextWidth(titre);
              const int longueur = horizontal ? t.Largeur() : t.Hauteur();
              // Transparent text wider than its column may spill over its neighbours: 50 pixels of
              // text in a cell of 40 give a margin of 7, and the rectangle is widened instead of
              // the text being cut.
              const int marge = (largeurTexte - longueur + 5) / 2;
              if (horizontal && marge > 0) t = Gonfler(t, marge, 0);
              if (horizontal && t.Largeur() < largeurTexte) t = Gonfler(t, (largeurTexte - t.Largeur() + 1) / 2, 0);
              DessinerTexte(canevas, t, titre, static_cast<std::uint16_t>(format));
            } else {
              DessinerTexteCellule(canevas, t, 0, 0, titre, static_cast<std::uint16_t>(format));
            }
            if (doubleClic) cadre_->FixerRectangleLibelle(i - 1, RectangleTexte(t, h, format));
          }
        }
      }
      if (selectionne) {
        // FrameRect paints with the brush, so the brush borrows the pen's colour and then gets its
        // own back.
        const TColor brosse = canevas.Brush.Couleur;
        canevas.Brush.Couleur = canevas.Pen.Couleur;
        canevas.FrameRect(r);
        canevas.Brush.Couleur = brosse;
      }
      canevas.Font.Souligne = false;
    }
    r = horizontal ? Decaler(r, pas, 0) : Decaler(r, 0, pas);
  }
}

void TShapeLibelles::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const bool horizontal = Horizontal();
  const auto& mouvement = horizontal ? grille_->SurTitreColonneMouseMove : grille_->SurTitreLigneMouseMove;
  const auto& doubleClic =
      horizontal ? grille_->SurTitreColonneDblClickOnLibelle : grille_->SurTitreLigneDblClickOnLibelle;
  const int pas = horizontal ? grille_->ColWidth() : grille_->RowHeight();
  // The handler gets a cell number counted from 0, whereas mousePressEvent selects from 1: with
  // cells of 40, position 85 is 2 here and 3 there. The test on pas keeps the division from zero.
  if (mouvement && pas > 0) mouvement(grille_, e->modifiers(), p.x(), p.y(), (horizontal ? p.x() : p.y()) / pas);
  const bool surLibelle = doubleClic && cadre_->LibelleEnPoint(p.x(), p.y()) >= 0;
  setCursor(CurseurEcran(surLibelle ? crDoubleClic : crDefault));
}

void TShapeLibelles::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || e->buttons() != Qt::LeftButton || e->modifiers() != Qt::NoModifier) return;
  const QPoint p = e->position().toPoint();
  if (Horizontal()) {
    if (grille_->ColWidth() > 0) grille_->SelectionnerColonne(p.x() / grille_->ColWidth() + 1);
  } else if (grille_->RowHeight() > 0) {
    grille_->SelectionnerLigne(p.y() / grille_->RowHeight() + 1);
  }
}

void TShapeLibelles::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const auto& doubleClic =
      Horizontal() ? grille_->SurTitreColonneDblClickOnLibelle : grille_->SurTitreLigneDblClickOnLibelle;
  if (!doubleClic) return;
  const QPoint p = e->position().toPoint();
  const int n = cadre_->LibelleEnPoint(p.x(), p.y());
  if (n < 0) return;
  const TRect r = cadre_->RectangleLibelle(n);
  // mapTo needs the grid to be an ancestor of the strip. The rectangle is moved into the grid's
  // coordinates for the handler, whose true result asks for a repaint.
  const QPoint origine = mapTo(grille_, QPoint(r.Left, r.Top));
  const TRect dansGrille{origine.x(), origine.y(), origine.x() + r.Largeur(), origine.y() + r.Hauteur()};
  if (doubleClic(grille_, dansGrille, cadre_->InfosLibelle(n))) update();
}

}  // namespace velcor::controls
