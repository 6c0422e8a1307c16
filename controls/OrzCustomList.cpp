/*
 * Runs the grid part of a scrollable list: counts and sizes of rows and columns, scrolling, the
 * set of selected rows, and the routing of mouse and key events. Rows scroll below the fixed top
 * rows, and columns scroll between fixed columns on the left and on the right. The geometry is
 * recomputed on demand by CalculerInfosDessin from the sizes and topLeft_, the first scrolled
 * cell, so hit tests, rectangles and scroll bars agree without a cache. Scroll changes go through
 * FixerTopLeft, which moves the pixels, updates the bars and notifies. Grid rows count from 0 with
 * the fixed ones included, while the selection holds data rows counted from 1, hence the repeated
 * "+ fixedRows_ - 1".
 */
#include "controls/OrzCustomList.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "controls/Curseurs.h"
#include "controls/ExceptionApplication.h"
#include "controls/Fantome.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/CurseursEcran.h"
#include "platform/ui/StyleListes.h"
#include "platform/ui/Systeme.h"

namespace velcor::controls {

using namespace platform;

namespace {

// Top of the scroll bar range, whatever the number of rows: positions are proportions of it,
// converted by MettreAJourBarres and back by ModifierBarreDefilement.
constexpr int kEchelle = 32767;
const char* const kHorsLimites = "Indice de grille hors limites";

// Checks a count before it becomes an array size. ChangerTaille calls it for both dimensions
// before it assigns anything, so a refused count leaves the grid's members untouched.
std::int32_t EntreeTableau(int n) {
  if (n < 0) throw EInvalidListOperation("Trop de lignes ou colonnes supprim\xE9" "es");
  if (n > 134217725) throw EInvalidListOperation("Grille trop grande pour l'op\xE9ration");
  return n;
}

}  // namespace

TOrzCustomList::TOrzCustomList(QWidget* parent) : QAbstractScrollArea(parent) {
  resize(320, 120);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  viewport()->setMouseTracking(true);
  // The paint fills every pixel of the viewport itself (paintEvent), once.
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  ChargerCurseurs();
  EnsembleInitialiser(selection_);
  ReinitialiserPositions();
  // The timer is one of two ways to start the armed gesture; the other is a mouse move of more
  // than 5 pixels (mouseMoveEvent). Single shot, so one arming gives one timeout.
  minuterie_.setSingleShot(true);
  QObject::connect(&minuterie_, &QTimer::timeout, this, [this] { DemarrerGeste(); });
  // Qt emits actionTriggered for user actions only, not for setValue, so the bars can be set from
  // MettreAJourBarres without coming back here. The slider position already reflects the action at
  // this point, but the value does not yet.
  QObject::connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    ModifierBarreDefilement(true, action, verticalScrollBar()->sliderPosition());
  });
  QObject::connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    ModifierBarreDefilement(false, action, horizontalScrollBar()->sliderPosition());
  });
  verticalScrollBar()->setRange(0, 0);
  horizontalScrollBar()->setRange(0, 0);
  // The frame and scroll bars drawn with the same pixels by fewer long fills (StyleListes.h). Its
  // frame, bars and their corner cover every pixel the viewport leaves: the toolkit need not fill
  // the list's background under them first.
  if (QStyle* style = StyleListes()) {
    // A style set on a widget does not pass to its children in Qt, so each scroll bar needs its
    // own call.
    setStyle(style);
    verticalScrollBar()->setStyle(style);
    horizontalScrollBar()->setStyle(style);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
}

// Releases what the constructor took: the selection's storage and the cursors, one LibererCurseurs
// for the ChargerCurseurs made there. The timer is stopped first so that no gesture starts during
// the teardown.
TOrzCustomList::~TOrzCustomList() {
  minuterie_.stop();
  if (fantomeMontre_) DetruireFantome();
  EnsembleLiberer(selection_);
  LibererCurseurs();
}

// ---- properties ----

void TOrzCustomList::SetColCount(int n) {
  // A count of 0 drops the fixed columns and then becomes 1, since the grid keeps at least one
  // column. The next tests leave at least one scrolling column: with 1 fixed on the left and 2 on
  // the right, a count of 3 drops the right ones.
  if (n == 0) fixedCols_ = rightFixedCols_ = 0;
  if (n < 1) n = 1;
  if (fixedCols_ >= n) fixedCols_ = n - 1;
  if (rightFixedCols_ + fixedCols_ >= n) rightFixedCols_ = 0;
  ChangerTaille(n, rowCount_);
}

// Unlike the columns, the rows may all be fixed: 2 fixed rows stay 2 when the count becomes 2.
// NombreLignesChange runs even when the count is the same as before.
void TOrzCustomList::SetRowCount(int n) {
  if (n < 1) n = 1;
  if (fixedRows_ > n) fixedRows_ = n;
  ChangerTaille(colCount_, n);
  NombreLignesChange();
}

void TOrzCustomList::SetFixedCols(int n) {
  if (n < 0) throw EInvalidListOperation(kHorsLimites);
  // Strict on purpose of keeping a scrolling column here: with 5 columns, 1 of them fixed on the
  // right, n may go up to 3.
  if (n + rightFixedCols_ >= colCount_)
    throw EInvalidListOperation("Le nombre de colonnes fixes doit \xEAtre inf\xE9rieur au nombre de colonnes");
  fixedCols_ = n;
  // The scroll origin, the current cell and the anchor could now lie inside the fixed area, so all
  // three return to the first scrolling cell.
  ReinitialiserPositions();
  Repeindre();
}

void TOrzCustomList::SetRightFixedCols(int n) {
  if (n < 0) throw EInvalidListOperation(kHorsLimites);
  if (n + fixedCols_ > colCount_)
    throw EInvalidListOperation("Le nombre de colonnes fixes doit \xEAtre inf\xE9rieur au nombre de colonnes");
  rightFixedCols_ = n;
  ReinitialiserPositions();
  Repeindre();
}

void TOrzCustomList::SetFixedRows(int n) {
  if (n < 0) throw EInvalidListOperation(kHorsLimites);
  if (n > rowCount_)
    throw EInvalidListOperation("Le nombre de lignes fixes doit \xEAtre inf\xE9rieur au nombre de lignes");
  fixedRows_ = n;
  ReinitialiserPositions();
  Repeindre();
}

void TOrzCustomList::SetDefaultColWidth(int w) {
  // An empty array means that all columns have the default width, so clearing it forgets the
  // widths set one by one.
  largeurs_.clear();
  defaultColWidth_ = std::max(w, defaultMinColWidth_);
  LargeursColonnesChangees();
  Repeindre();
}

void TOrzCustomList::SetDefaultRowHeight(int h) {
  // Same convention as for the widths: individual heights are lost and the default applies to all
  // rows again.
  hauteurs_.clear();
  defaultRowHeight_ = h;
  HauteursLignesChangees();
  Repeindre();
}

void TOrzCustomList::SetDefaultMinColWidth(int w) {
  // The array is filled before the minimum changes, so that columns still on the default width are
  // raised too. With a minimum of 50, widths of 30 and 80 become 50 and 80.
  if (largeurs_.empty()) largeurs_.assign(static_cast<std::size_t>(colCount_), defaultColWidth_);
  defaultMinColWidth_ = w;
  for (std::int32_t& l : largeurs_) l = std::max(l, w);
  LargeursColonnesChangees();
  Repeindre();
}

void TOrzCustomList::SetListLineWidth(int w) {
  lineWidth_ = w;
  Repeindre();
}

void TOrzCustomList::SetOptions(TListOptions o) {
  options_ = o;
  Repeindre();
}

void TOrzCustomList::SetOrzOptions(TOrzOptions o) {
  // Multiple selection makes no sense without selection, so SansSelection wins when both are
  // given.
  if (o & SansSelection) o &= static_cast<TOrzOptions>(~AvecMultiSelec);
  // The creation row is the last fixed row (RequeteCreation), so turning creation on needs at
  // least one. With none, its number would be -1, the value CelluleEnPoint gives for no cell. The
  // options are stored first because SetFixedRows repaints.
  if ((o & AvecCreation) && !(orzOptions_ & AvecCreation) && fixedRows_ == 0) {
    orzOptions_ = o;
    SetFixedRows(1);
    return;
  }
  orzOptions_ = o;
}

void TOrzCustomList::SetScrollBars(TScrollStyle s) {
  scrollBars_ = s;
  setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  MettreAJourBarres();
}

void TOrzCustomList::SetBorderStyle(TBorderStyle b) {
  borderStyle_ = b;
  setFrameShape(b == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
}

// Out of range gives the default width instead of an error, as does an empty array; the setter
// below throws for the same column.
int TOrzCustomList::GetColWidths(int col) const {
  return !largeurs_.empty() && col >= 0 && col < colCount_ ? largeurs_[static_cast<std::size_t>(col)] : defaultColWidth_;
}

int TOrzCustomList::GetRowHeights(int row) const {
  return !hauteurs_.empty() && row >= 0 && row < rowCount_ ? hauteurs_[static_cast<std::size_t>(row)]
                                                           : defaultRowHeight_;
}

void TOrzCustomList::FixerLargeurColonneGrille(int col, int largeur) {
  if (col < 0 || col >= colCount_) throw EInvalidListOperation(kHorsLimites);
  // The first individual width creates the array, with the other columns at the default they had
  // until then.
  if (largeurs_.empty()) largeurs_.assign(static_cast<std::size_t>(colCount_), defaultColWidth_);
  largeurs_[static_cast<std::size_t>(col)] = std::max(largeur, defaultMinColWidth_);
  Repeindre();
  LargeursColonnesChangees();
}

// Throws for a row outside the grid. No minimum is applied to heights, unlike widths.
void TOrzCustomList::FixerHauteurLigne(int row, int hauteur) {
  if (row < 0 || row >= rowCount_) throw EInvalidListOperation(kHorsLimites);
  if (hauteurs_.empty()) hauteurs_.assign(static_cast<std::size_t>(rowCount_), defaultRowHeight_);
  hauteurs_[static_cast<std::size_t>(row)] = hauteur;
  Repeindre();
  HauteursLignesChangees();
}

// Changes both counts together, or puts the old ones back and rethrows when a count is refused or
// an array cannot grow. Callers need not repaint or update the bars themselves.
void TOrzCustomList::ChangerTaille(int colonnes, int lignes) {
  const int ancColonnes = colCount_, ancLignes = rowCount_;
  const auto appliquer = [this](int c, int l) {
    const std::size_t nc = static_cast<std::size_t>(EntreeTableau(c));
    const std::size_t nl = static_cast<std::size_t>(EntreeTableau(l));
    colCount_ = c;
    rowCount_ = l;
    // When the fixed columns no longer fit, the left ones take the whole width and the right ones
    // are dropped.
    if (colCount_ < fixedCols_ + rightFixedCols_) {
      fixedCols_ = colCount_;
      rightFixedCols_ = 0;
    }
    if (rowCount_ < fixedRows_) fixedRows_ = rowCount_;
    // An empty array stays empty, since it stands for default sizes; a filled one must keep
    // exactly one entry per column because GetColWidths indexes it by column.
    if (!largeurs_.empty()) largeurs_.resize(nc, defaultColWidth_);
    if (!hauteurs_.empty()) hauteurs_.resize(nl, defaultRowHeight_);
  };
  try {
    appliquer(colonnes, lignes);
  } catch (...) {
    appliquer(ancColonnes, ancLignes);
    throw;
  }
  Repeindre();
  MettreAJourBarres();
}

void TOrzCustomList::ReinitialiserPositions() {
  topLeft_ = current_ = ancre_ = TListCoord{fixedCols_, fixedRows_};
  tampon_.clear();
  instantTouche_ = CompteurTicks();
}

// Counts fully visible scrolling columns only. When not even the first one fits, DerniereColonne
// is topLeft_.X - 1 and the result is 0.
int TOrzCustomList::VisibleColCount() const {
  const TInfosDessin i = CalculerInfosDessin();
  return i.DerniereColonne - topLeft_.X + 1;
}

int TOrzCustomList::VisibleRowCount() const {
  const TInfosDessin i = CalculerInfosDessin();
  return i.DerniereLigne - topLeft_.Y + 1;
}

// ---- geometry ----

TInfosDessin TOrzCustomList::CalculerInfosDessin() const {
  return CalculerInfosDessin(viewport()->width(), viewport()->height());
}

// Takes the client size as parameters so that the layout can be computed for a size other than the
// viewport's. The outputs depend on topLeft_ and pixelOffset_, so a result must not be kept across
// a scroll if its last row, last column or edges are used.
TInfosDessin TOrzCustomList::CalculerInfosDessin(int largeurClient, int hauteurClient) const {
  TInfosDessin i;
  // The line width counts in each column's pitch as soon as either the fixed or the scrolling
  // cells have vertical lines, so both areas use the same pitch.
  i.LigneH = (options_ & (goFixedVertLine | goVertLine)) ? lineWidth_ : 0;
  i.LigneV = (options_ & (goFixedHorzLine | goHorzLine)) ? lineWidth_ : 0;
  i.LargeurClient = largeurClient;
  i.HauteurClient = hauteurClient;
  for (int c = 0; c < fixedCols_; ++c) i.LargeurFixe += GetColWidths(c) + i.LigneH;
  for (int r = 0; r < fixedRows_; ++r) i.HauteurFixe += GetRowHeights(r) + i.LigneV;
  // The right fixed columns are taken from the right edge inwards, stopping before they would
  // cover the left ones. With a client width of 300, 50 pixels fixed on the left and three right
  // columns of 100, the limit goes 300, 200, 100 and stops there, as 0 is below 50.
  i.LimiteFixesDroite = largeurClient;
  for (int c = colCount_ - 1; c >= colCount_ - rightFixedCols_; --c) {
    const int w = GetColWidths(c) + i.LigneH;
    if (i.LimiteFixesDroite - w < i.LargeurFixe) break;
    i.LimiteFixesDroite -= w;
  }
  // Scrolling columns from TopLeft: the last fully visible one and where the drawn ones end.
  int x = i.LargeurFixe - pixelOffset_, c = topLeft_.X;
  const int finScroll = colCount_ - rightFixedCols_;
  // Starts one before the first scrolling column, so that "none fully visible" needs no special
  // value.
  i.DerniereColonne = topLeft_.X - 1;
  i.FinColonne = x;
  // Goes one column past the last whole one, to cover a cut column. With 50 fixed pixels, a limit
  // of 320 and columns of 100 without lines, x goes 150, 250, 350: two whole columns, FinColonne
  // 250, and the third, cut, brings BordDroit to 320.
  while (c < finScroll && x < i.LimiteFixesDroite) {
    x += GetColWidths(c) + i.LigneH;
    if (x <= i.LimiteFixesDroite) {
      i.DerniereColonne = c;
      i.FinColonne = x;
    }
    ++c;
  }
  i.BordDroit = std::min(x, i.LimiteFixesDroite);
  if (rightFixedCols_ > 0) {
    int xd = i.LimiteFixesDroite;
    // Adds all the right fixed columns, including those the loop above found no room for, hence
    // the cap at the client width just after.
    for (int k = colCount_ - rightFixedCols_; k < colCount_; ++k) xd += GetColWidths(k) + i.LigneH;
    if (i.BordDroit >= i.LimiteFixesDroite || c >= finScroll) i.BordDroit = std::min(xd, largeurClient);
  }
  int y = i.HauteurFixe, r = topLeft_.Y;
  i.DerniereLigne = topLeft_.Y - 1;
  i.FinLigne = y;
  while (r < rowCount_ && y < hauteurClient) {
    y += GetRowHeights(r) + i.LigneV;
    if (y <= hauteurClient) {
      i.DerniereLigne = r;
      i.FinLigne = y;
    }
    ++r;
  }
  i.BordBas = std::min(y, hauteurClient);
  return i;
}

// Finds the column and the row separately, each by adding sizes from the start of the area the
// point is in. A point past the last column or row gives {-1, -1} as a whole, even if the other
// coordinate matched.
TListCoord TOrzCustomList::CelluleEnPoint(int x, int y, const TInfosDessin& i) const {
  if (x < 0 || x > i.LargeurClient || y < 0 || y > i.HauteurClient) return {-1, -1};
  TListCoord res{-1, -1};
  {
    int c, debut, fin, bord;
    if (x < i.LargeurFixe) c = 0, fin = fixedCols_, bord = 0;
    else if (x >= i.LimiteFixesDroite && rightFixedCols_ > 0) c = colCount_ - rightFixedCols_, fin = colCount_, bord = i.LimiteFixesDroite;
    else c = topLeft_.X, fin = colCount_ - rightFixedCols_, bord = i.LargeurFixe - pixelOffset_;
    debut = bord;
    for (; c < fin; ++c) {
      // The line after a cell belongs to that cell: with a width of 50 and a line of 1, x = 50 is
      // still the first column and x = 51 the second.
      debut += GetColWidths(c) + i.LigneH;
      if (debut > x) {
        res.X = c;
        break;
      }
    }
  }
  {
    int r = y < i.HauteurFixe ? 0 : topLeft_.Y;
    const int fin = y < i.HauteurFixe ? fixedRows_ : rowCount_;
    int bas = y < i.HauteurFixe ? 0 : i.HauteurFixe;
    for (; r < fin; ++r) {
      bas += GetRowHeights(r) + i.LigneV;
      if (bas > y) {
        res.Y = r;
        break;
      }
    }
  }
  if (res.X < 0 || res.Y < 0) return {-1, -1};
  return res;
}

// Left edge of a column, or -1 for a scrolling column that is scrolled off to the left or would
// start at or beyond the right limit. A column that is only cut on the right still gets its
// position.
int TOrzCustomList::ColX(int col, const TInfosDessin& i) const {
  if (col < fixedCols_) {
    int x = 0;
    for (int c = 0; c < col; ++c) x += GetColWidths(c) + i.LigneH;
    return x;
  }
  if (col >= colCount_ - rightFixedCols_) {
    int x = i.LimiteFixesDroite;
    for (int c = colCount_ - rightFixedCols_; c < col; ++c) x += GetColWidths(c) + i.LigneH;
    return x;
  }
  if (col < topLeft_.X) return -1;
  int x = i.LargeurFixe - pixelOffset_;
  for (int c = topLeft_.X; c < col; ++c) {
    x += GetColWidths(c) + i.LigneH;
    if (x >= i.LimiteFixesDroite) return -1;
  }
  return x;
}

// Top edge of a row, with the same -1 convention as ColX; InvaliderLigne relies on it to skip rows
// that are not on screen.
int TOrzCustomList::RowY(int row, const TInfosDessin& i) const {
  if (row < fixedRows_) {
    int y = 0;
    for (int r = 0; r < row; ++r) y += GetRowHeights(r) + i.LigneV;
    return y;
  }
  if (row < topLeft_.Y) return -1;
  int y = i.HauteurFixe;
  for (int r = topLeft_.Y; r < row; ++r) {
    y += GetRowHeights(r) + i.LigneV;
    if (y >= i.HauteurClient) return -1;
  }
  return y;
}

// Rectangle of the visible part of a block of cells, cut to the client area; empty when the block
// is reversed or wholly scrolled away.
TRect TOrzCustomList::RectangleZone(int gauche, int haut, int droite, int bas) const {
  const TInfosDessin i = CalculerInfosDessin();
  if (gauche > droite || haut > bas) return {};
  // True for fixed columns only: they do not scroll, so the cuts below must leave them alone.
  const auto colonneVisible = [&](int c) { return c < fixedCols_ || c >= colCount_ - rightFixedCols_; };
  const auto ligneFixe = [&](int r) { return r < fixedRows_; };
  if (!colonneVisible(gauche) && gauche > i.DerniereColonne + 1) return {};
  if (!ligneFixe(haut) && haut > i.DerniereLigne + 1) return {};
  // A block that starts before the scroll origin is cut to it, and is empty if it also ends before
  // it.
  if (!colonneVisible(gauche) && gauche < topLeft_.X) {
    if (droite < topLeft_.X) return {};
    gauche = topLeft_.X;
  }
  if (!ligneFixe(haut) && haut < topLeft_.Y) {
    if (bas < topLeft_.Y) return {};
    haut = topLeft_.Y;
  }
  // One past the last whole column is the one that may show in part. With columns of 100 and a
  // width of 320, column 2 is the last whole one, and a block ending at 10 is cut to end at 3.
  if (!colonneVisible(droite) && droite > i.DerniereColonne + 1) droite = i.DerniereColonne + 1;
  if (!ligneFixe(bas) && bas > i.DerniereLigne + 1) bas = i.DerniereLigne + 1;
  const int x0 = std::max(0, ColX(gauche, i)), y0 = std::max(0, RowY(haut, i));
  int x1 = ColX(droite, i), y1 = RowY(bas, i);
  // -1 means the end column starts at or beyond the edge, so the block runs to the edge. With a
  // width of exactly 300 in the example above, column 3 would start at 300 and the right side
  // becomes 300.
  x1 = x1 < 0 ? i.LargeurClient : x1 + GetColWidths(droite);
  y1 = y1 < 0 ? i.HauteurClient : y1 + GetRowHeights(bas);
  return TRect{x0, y0, std::min(x1, i.LargeurClient), std::min(y1, i.HauteurClient)};
}

// The smallest scroll origin that still shows the given cell whole, found by walking back from it
// while the sizes fit. With a fixed row of 20, rows of 20 and a height of 100, row 9 gives 6: rows
// 6 to 9 fill the remaining 80. Asked for the last cell, it gives the furthest useful scroll
// position.
TListCoord TOrzCustomList::MaxTopLeft(TListCoord cellule) const {
  const TInfosDessin i = CalculerInfosDessin();
  int limite = i.LargeurClient - i.LigneH;
  for (int c = colCount_ - 1; c >= colCount_ - rightFixedCols_; --c) {
    const int w = GetColWidths(c) + i.LigneH;
    if (limite - w < i.LargeurFixe) break;
    limite -= w;
  }
  cellule.X = std::min(cellule.X, colCount_ - rightFixedCols_ - 1);  // the right fixed columns never scroll
  TListCoord res = cellule;
  int largeur = i.LargeurFixe;
  for (int c = cellule.X; c >= fixedCols_; --c) {
    largeur += GetColWidths(c) + i.LigneH;
    // A cell too large for the view is still accepted as its own origin; only the columns before
    // it are refused.
    if (largeur > limite && c != cellule.X) break;
    res.X = c;
    if (largeur > limite) break;
  }
  int hauteur = i.HauteurFixe;
  for (int r = cellule.Y; r >= fixedRows_; --r) {
    hauteur += GetRowHeights(r) + i.LigneV;
    if (hauteur > i.HauteurClient && r != cellule.Y) break;
    res.Y = r;
    if (hauteur > i.HauteurClient) break;
  }
  res.X = std::max(res.X, fixedCols_);
  res.Y = std::max(res.Y, fixedRows_);
  return res;
}

void TOrzCustomList::FixerTopLeft(int col, int row) {
  const TListCoord ancien = topLeft_, nouveau{col, row};
  if (ancien == nouveau) return;
  // Taken before topLeft_ changes, which is harmless because only the client and fixed sizes are
  // used below, and these do not depend on the scroll position.
  const TInfosDessin i = CalculerInfosDessin();
  topLeft_ = nouveau;
  AvantChangementTopLeft(ancien, nouveau);
  MettreAJourBarres();
  // Move the pixels that stay on screen when the distance is below the scrolling area.
  int dy = 0, dx = 0;
  // Sums the heights scrolled over and stops once past the client height, so that a jump over many
  // rows costs no more than a screenful of them.
  for (int r = std::min(ancien.Y, nouveau.Y); r < std::max(ancien.Y, nouveau.Y) && dy <= i.HauteurClient; ++r)
    dy += GetRowHeights(r) + i.LigneV;
  for (int c = std::min(ancien.X, nouveau.X); c < std::max(ancien.X, nouveau.X) && dx <= i.LargeurClient; ++c)
    dx += GetColWidths(c) + i.LigneH;
  // QWidget::scroll with a rectangle does not move child widgets, so with children in the viewport
  // everything is repainted instead.
  if (!children().isEmpty() && viewport()->children().size() > 0) {
    viewport()->update();
  } else if (dy >= i.HauteurClient - i.HauteurFixe || dx >= i.LimiteFixesDroite - i.LargeurFixe) {
    viewport()->update();
  } else {
    // Only the area under the fixed rows moves. From top row 5 to 8 with rows of 20, the pixels go
    // up by 60 and Qt asks for a repaint of the 60 uncovered at the bottom.
    if (dy) viewport()->scroll(0, nouveau.Y > ancien.Y ? -dy : dy,
                               QRect(0, i.HauteurFixe, i.LargeurClient, i.HauteurClient - i.HauteurFixe));
    // Excludes the fixed columns on both sides, which must stay in place.
    if (dx) viewport()->scroll(nouveau.X > ancien.X ? -dx : dx, 0,
                               QRect(i.LargeurFixe, 0, i.LimiteFixesDroite - i.LargeurFixe, i.HauteurClient));
  }
  TopLeftChange();
}

// Scrolls as little as needed: a cell before the origin becomes the origin, and one past the end
// is brought to the far edge by MaxTopLeft. A fixed row or column is first replaced by the first
// scrolling one, and a right fixed column counts as visible.
void TOrzCustomList::AmenerEnVue(TListCoord c) {
  c.X = std::max(c.X, fixedCols_);
  c.Y = std::max(c.Y, fixedRows_);
  const TInfosDessin i = CalculerInfosDessin();
  TListCoord tl = topLeft_;
  const bool colVisible = c.X >= colCount_ - rightFixedCols_ || (c.X >= tl.X && c.X <= i.DerniereColonne);
  const bool ligneVisible = c.Y >= tl.Y && c.Y <= i.DerniereLigne;
  if (colVisible && ligneVisible) return;
  if (c.X < tl.X) tl.X = c.X;
  else if (c.X > i.DerniereColonne && c.X < colCount_ - rightFixedCols_) tl.X = MaxTopLeft(c).X;
  // With creation on, the row just above the origin does not cause a scroll: for an origin of 10,
  // row 9 leaves the view as it is and row 8 moves it to 8.
  const int seuil = (orzOptions_ & AvecCreation) ? tl.Y - 1 : tl.Y;
  if (c.Y < seuil) tl.Y = c.Y;
  else if (c.Y > i.DerniereLigne) tl.Y = MaxTopLeft(c).Y;
  FixerTopLeft(tl.X, tl.Y);
}

// Throws for a cell outside the grid, but returns silently when SelectionnerCellule refuses it.
// The anchor stays behind only with goRangeSelect on and deplacerAncre false, which is what
// extends a range.
void TOrzCustomList::ChangerCelluleCourante(int col, int row, bool deplacerAncre, bool montrer) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) throw EInvalidListOperation(kHorsLimites);
  if (!SelectionnerCellule(col, row)) return;
  const TListCoord ancienne = current_;
  current_ = {col, row};
  if (deplacerAncre || !(options_ & goRangeSelect)) ancre_ = current_;
  if (montrer) AmenerEnVue(current_);
  // Done after the scroll, because InvaliderLigne finds the rows from the current origin.
  InvaliderLigne(ancienne.Y);
  InvaliderLigne(row);
}

// Does nothing as soon as one selected row is wholly visible; otherwise it shows the first row of
// the set, at the top if it lies above, at the bottom if below.
void TOrzCustomList::AmenerSelectionEnVue() {
  if (selection_.Nombre == 0) return;
  const TInfosDessin i = CalculerInfosDessin();
  for (int k = 0; k < selection_.Nombre; ++k) {
    // With 2 fixed rows, selected row 1 is grid row 2.
    const int r = static_cast<int>(selection_.Valeurs[k]) + fixedRows_ - 1;
    if (r >= topLeft_.Y && r <= i.DerniereLigne) return;
  }
  const int premiere = static_cast<int>(selection_.Valeurs[0]) + fixedRows_ - 1;
  if (premiere < topLeft_.Y) FixerTopLeft(topLeft_.X, premiere);
  else FixerTopLeft(topLeft_.X, MaxTopLeft({topLeft_.X, premiere}).Y);
}

void TOrzCustomList::InvaliderLigne(int row) {
  const TInfosDessin i = CalculerInfosDessin();
  const int y = RowY(row, i);
  if (y >= 0) viewport()->update(0, y, i.LargeurClient, GetRowHeights(row) + i.LigneV);
}

void TOrzCustomList::Repeindre() {
  // The drag ghost is released before the repaint is requested. SurAfficherInfos then runs too, so
  // its handler is called by most property setters and must not call one of them without a
  // condition.
  LibererFantome();
  viewport()->update();
  if (SurAfficherInfos) SurAfficherInfos(this);
}

// ---- scroll bars ----

void TOrzCustomList::MettreAJourBarres() {
  // FixerTopLeft calls this method again, and the flag stops the recursion.
  if (majBarres_) return;
  majBarres_ = true;
  const TInfosDessin i = CalculerInfosDessin();
  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  const TListCoord max = MaxTopLeft({colCount_ - 1, rowCount_ - 1});
  // After a shrink of the grid or a growth of the view, the origin may be past the last useful
  // position. The flag is lowered so that the nested call can update the bars; it does not clamp
  // again, as the new origin is within max.
  if (topLeft_.Y > max.Y || topLeft_.X > max.X) {
    const TListCoord borne{std::min(topLeft_.X, max.X), std::min(topLeft_.Y, max.Y)};
    majBarres_ = false;
    FixerTopLeft(borne.X, borne.Y);
    majBarres_ = true;
  }
  if (max.Y > fixedRows_) {
    v->setRange(0, kEchelle);
    // With 1 fixed row, a furthest origin of 101 and the origin at 51, the value is 50/100 of the
    // scale, about the middle.
    v->setValue(MulDiv(topLeft_.Y - fixedRows_, kEchelle, max.Y - fixedRows_));
    // The scale divided by the number of pages: 100 rows to scroll with 20 visible make 5 pages,
    // so a step of 6553. Each inner max keeps a divisor from being zero.
    v->setPageStep(std::max(1, kEchelle / std::max(1, (max.Y - fixedRows_) / std::max(1, i.DerniereLigne - topLeft_.Y + 1))));
  } else {
    v->setRange(0, 0);
  }
  // A single column cannot scroll by columns, so the bar works in pixels: its range is the part of
  // the column that does not fit.
  if (colCount_ == 1) {
    const int reste = std::max(0, GetColWidths(0) - i.LargeurClient);
    h->setRange(0, reste);
    h->setValue(pixelOffset_);
  } else if (max.X > fixedCols_) {
    h->setRange(0, kEchelle);
    h->setValue(MulDiv(topLeft_.X - fixedCols_, kEchelle, max.X - fixedCols_));
  } else {
    h->setRange(0, 0);
  }
  majBarres_ = false;
}

void TOrzCustomList::ModifierBarreDefilement(bool vertical, int action, int position) {
  // Scrolling would move the cell away from under the open entry field.
  if (SaisieOuverte) return;
  if (focusPolicy() != Qt::NoFocus && !(orzOptions_ & AvecModification)) setFocus();
  const TInfosDessin i = CalculerInfosDessin();
  if (!vertical && colCount_ == 1) {
    const int maximum = std::max(0, GetColWidths(0) - i.LargeurClient);
    int o = pixelOffset_;
    // One arrow step in pixel mode is the width of a "0" in the list's font.
    const int zero = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub: o -= zero; break;
      case QAbstractSlider::SliderSingleStepAdd: o += zero; break;
      case QAbstractSlider::SliderPageStepSub: o -= i.LargeurClient; break;
      case QAbstractSlider::SliderPageStepAdd: o += i.LargeurClient; break;
      // Without goThumbTracking a drag changes nothing, and the bar is put back by the update
      // below.
      case QAbstractSlider::SliderMove: if (options_ & goThumbTracking) o = position; break;
      case QAbstractSlider::SliderToMinimum: o = 0; break;
      case QAbstractSlider::SliderToMaximum: o = maximum; break;
      default: break;
    }
    o = std::clamp(o, 0, maximum);
    if (o != pixelOffset_) {
      pixelOffset_ = o;
      viewport()->update();
    }
    MettreAJourBarres();
    return;
  }
  const TListCoord max = MaxTopLeft({colCount_ - 1, rowCount_ - 1});
  const int fixe = vertical ? fixedRows_ : fixedCols_;
  const int plusGrand = vertical ? max.Y : max.X;
  int pos = vertical ? topLeft_.Y : topLeft_.X;
  // At least one, so that a page step still advances when no row or column fits whole.
  const int page = std::max(1, vertical ? i.DerniereLigne - topLeft_.Y + 1 : i.DerniereColonne - topLeft_.X + 1);
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: --pos; break;
    case QAbstractSlider::SliderSingleStepAdd: ++pos; break;
    case QAbstractSlider::SliderPageStepSub: pos -= page; break;
    case QAbstractSlider::SliderPageStepAdd: pos += page; break;
    case QAbstractSlider::SliderMove:
      // Reverse of the conversion in MettreAJourBarres: position 16384 with a fixed count of 1 and
      // a furthest origin of 101 gives row 51.
      if (options_ & goThumbTracking) pos = fixe + MulDiv(position, plusGrand - fixe, kEchelle);
      break;
    case QAbstractSlider::SliderToMinimum: pos = fixe; break;
    case QAbstractSlider::SliderToMaximum: pos = plusGrand; break;
    default: break;
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  pos = std::clamp(pos, fixe, std::max(fixe, plusGrand));
  if (vertical) FixerTopLeft(topLeft_.X, pos);
  else FixerTopLeft(pos, topLeft_.Y);
  // Needed even when the origin has not changed, as FixerTopLeft then returns at once: it sets the
  // slider back to the position of a whole row or column.
  MettreAJourBarres();
}

// ---- selection ----

int TOrzCustomList::LigneSelectionnee(int n) const {
  // n counts from 1; outside the selection the result is 0, which is no data row.
  return n >= 1 && n <= selection_.Nombre ? static_cast<int>(selection_.Valeurs[n - 1]) : 0;
}
bool TOrzCustomList::SelectionnerLigne(int ligne) { return EnsembleAjouter(static_cast<std::uint32_t>(ligne), selection_); }
bool TOrzCustomList::DeselectionnerLigne(int ligne) { return EnsembleRetirer(static_cast<std::uint32_t>(ligne), selection_); }
bool TOrzCustomList::LigneEstSelectionnee(int ligne) const {
  std::int32_t position = 0;
  return EnsembleChercher(static_cast<std::uint32_t>(ligne), selection_, position);
}
void TOrzCustomList::ViderSelection() { EnsembleVider(selection_); }

// Sets the number of data rows, the fixed ones being added. A top of 0 keeps the scroll position;
// otherwise it is a data row from 1, capped so that the view is not left partly empty at the end.
// Mode 2 comes last, as it may scroll again to reach the selection.
void TOrzCustomList::ActualiserLignes(int n, int mode, int top) {
  ChangerTaille(colCount_, fixedRows_ + n);
  NombreLignesChange();
  if (top != 0) FixerTopLeft(topLeft_.X, std::min(top + fixedRows_ - 1, MaxTopLeft({colCount_ - 1, rowCount_ - 1}).Y));
  if (mode == 2) AmenerSelectionEnVue();
}

// Repaints the rows of the old set as well as the new, since deselected rows must lose their
// highlight. The events come after, so handlers see the final selection.
void TOrzCustomList::SelectionChangee(const EnsembleCardinaux& avant) {
  for (int k = 0; k < avant.Nombre; ++k) InvaliderLigne(static_cast<int>(avant.Valeurs[k]) + fixedRows_ - 1);
  for (int k = 0; k < selection_.Nombre; ++k) InvaliderLigne(static_cast<int>(selection_.Valeurs[k]) + fixedRows_ - 1);
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

bool TOrzCustomList::SelectionnerSeule(int ligneGrille, TListCoord cellule) {
  if (!RequeteSelection(cellule)) return false;
  EnsembleCardinaux avant{};
  // The old rows must be copied before the set is emptied, as SelectionChangee needs them; the
  // copy has its own storage, freed at the end.
  EnsembleCopier(selection_, avant);
  EnsembleVider(selection_);
  SelectionnerLigne(ligneGrille - fixedRows_ + 1);
  SelectionChangee(avant);
  EnsembleLiberer(avant);
  return true;
}

// ---- hooks ----

bool TOrzCustomList::SelectionnerCellule(int, int) { return true; }
bool TOrzCustomList::PeutEditer() const { return orzOptions_ & (AvecCreation | AvecModification); }
void TOrzCustomList::DeclencherModification() {
  if (SurModification) SurModification(this);
}
void TOrzCustomList::DeclencherSuppression() {
  if (SurSuppression) SurSuppression(this);
}
void TOrzCustomList::DeclencherDeplacement(Qt::MouseButton bouton, TShiftState shift, int x, int y) {
  if (SurDeplacement) SurDeplacement(this, bouton, shift, x, y);
}
// Like the other requests below: the option and the cell are checked first, then the handler may
// refuse, and no handler means yes.
bool TOrzCustomList::RequeteSuppression(TListCoord c) {
  if (!(orzOptions_ & AvecSuppression) || c.Y < fixedRows_ || c.X < fixedCols_) return false;
  return !SurRequeteSuppression || SurRequeteSuppression(this, c);
}
bool TOrzCustomList::RequeteDeplacement(TListCoord c) {
  if (!(orzOptions_ & AvecDeplacement) || c.Y < fixedRows_ || c.X < fixedCols_) return false;
  return !SurRequeteDeplacement || SurRequeteDeplacement(this, c);
}
bool TOrzCustomList::RequeteSelection(TListCoord c) {
  // With an entry in progress, the request only ends it and is refused, so the same click does not
  // also change the selection.
  if (SaisieOuverte || EstSaisieSurPlaceEnCours()) {
    TerminerSaisieSurPlace(false);
    return false;
  }
  if ((orzOptions_ & SansSelection) || c.Y < fixedRows_ || c.X < fixedCols_) return false;
  return !SurRequeteSelection || SurRequeteSelection(this, c);
}
bool TOrzCustomList::RequeteCreation(TListCoord c) {
  if (!(orzOptions_ & AvecCreation) || c.Y != fixedRows_ - 1) return false;
  return !SurRequeteCreation || SurRequeteCreation(this, c);
}
bool TOrzCustomList::RequeteModification(TListCoord c) {
  if (!(orzOptions_ & AvecModification)) return false;
  return !SurRequeteModification || SurRequeteModification(this, c);
}
void TOrzCustomList::TopLeftChange() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}
void TOrzCustomList::LargeursColonnesChangees() {
  MettreAJourBarres();
  if (OnColWidthsChanged) OnColWidthsChanged(this);
}
void TOrzCustomList::HauteursLignesChangees() {
  MettreAJourBarres();
  if (OnRowHeightsChanged) OnRowHeightsChanged(this);
}

// ---- Qt events ----

void TOrzCustomList::mousePressEvent(QMouseEvent* e) {
  // Exceptions must not travel through Qt's event loop, so the handlers catch them here and hand
  // them to the application.
  try {
    if (e->button() != Qt::LeftButton) return;
    if (EstSaisieSurPlaceEnCours() && !SaisieOuverte) {
      // A press while a global entry field is open only ends that entry.
      if (auto* c = ChampSimpleCourant()) c->Terminer(true);
      else if (auto* n = ChampNumeriqueCourant()) n->Terminer(true);
      else if (auto* im = ChampImageCourant()) im->Terminer(true);
      return;
    }
    // The press is used up by taking the focus back to the list; no cell is selected.
    if (SaisieOuverte) {
      setFocus();
      return;
    }
    setFocus();
    const TListCoord cellule = CelluleSousSouris(e->position().toPoint().x(), e->position().toPoint().y());
    const bool entete = cellule.Y >= 0 && (cellule.Y < fixedRows_ || cellule.X < fixedCols_);
    // The creation row is a fixed row, so without this test a press on it would go to the header
    // handling instead of Presser.
    const bool creation = (orzOptions_ & AvecCreation) && Editable && cellule.Y == fixedRows_ - 1;
    // PresserGrille returns true when it takes the press, which then goes no further. It is asked
    // for headers, and also anywhere a column edge can be sized with goColSizing.
    if ((entete && !creation && PresserGrille(e->position().toPoint())) ||
        ((options_ & goColSizing) && ColonneATailler(e->position().toPoint()) >= 0 &&
         PresserGrille(e->position().toPoint())))
      return;
    Presser(CelluleSousSouris(e->position().toPoint().x(), e->position().toPoint().y()),
            EtatMaj(e->modifiers(), e->buttons()), false, e->globalPosition().toPoint());
  } catch (...) {
    TraiterExceptionApplication(std::current_exception());
  }
}

void TOrzCustomList::mouseDoubleClickEvent(QMouseEvent* e) {
  try {
    if (e->button() == Qt::LeftButton && !SaisieOuverte && !EstSaisieSurPlaceEnCours())
      Presser(CelluleSousSouris(e->position().toPoint().x(), e->position().toPoint().y()),
              EtatMaj(e->modifiers(), e->buttons()), true, e->globalPosition().toPoint());
    // Raised for any button and also during an entry, unlike the call to Presser above.
    if (OnDblClick) OnDblClick(this);
  } catch (...) {
    TraiterExceptionApplication(std::current_exception());
  }
}

void TOrzCustomList::mouseMoveEvent(QMouseEvent* e) {
  try {
    DeplacerGrille(e->position().toPoint());
    // The distance is horizontal plus vertical: a move of 3 and 2 does not start the gesture, 3
    // and 3 does. It lets a quick drag start before the timer.
    if (gesteArme_ && (e->globalPosition().toPoint() - pointPresse_).manhattanLength() > 5) DemarrerGeste();
    DeplacerGeste(e->position().toPoint());
  } catch (...) {
    TraiterExceptionApplication(std::current_exception());
  }
}

void TOrzCustomList::mouseReleaseEvent(QMouseEvent* e) {
  try {
    if (etatGrille_ != 0) RelacherGrille(e->position().toPoint());
    RelacherGeste(e->button(), EtatMaj(e->modifiers(), e->buttons()), e->position().toPoint());
  } catch (...) {
    TraiterExceptionApplication(std::current_exception());
  }
}

// One row per wheel event, whatever the size of the turn, between the fixed rows and the furthest
// useful origin. The event is accepted even at the ends, so a parent does not scroll in its place.
void TOrzCustomList::wheelEvent(QWheelEvent* e) {
  const TListCoord max = MaxTopLeft({colCount_ - 1, rowCount_ - 1});
  if (e->angleDelta().y() < 0 && topLeft_.Y < max.Y) FixerTopLeft(topLeft_.X, topLeft_.Y + 1);
  else if (e->angleDelta().y() > 0 && topLeft_.Y > fixedRows_) FixerTopLeft(topLeft_.X, topLeft_.Y - 1);
  MettreAJourBarres();
  e->accept();
}

void TOrzCustomList::keyPressEvent(QKeyEvent* e) {
  try {
    const std::uint16_t vk = ToucheVirtuelle(e->key());
    // The virtual key is handled first, then the character it types, if any; one press can
    // therefore reach both methods.
    ToucheEnfoncee(vk, EtatMaj(e->modifiers()));
    const std::string texte = DepuisQString(e->text());
    // Only a text of one byte typed without Ctrl or Alt counts as a character, and code 127 is
    // passed on as a backspace. The branch below catches a Backspace that this test rejected.
    if (texte.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      ToucheTapee(texte[0] == 127 ? '\b' : texte[0], CompteurTicks());
    else if (vk == VK_BACK)
      ToucheTapee('\b', CompteurTicks());
  } catch (...) {
    TraiterExceptionApplication(std::current_exception());
  }
}

void TOrzCustomList::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  // The number of visible rows depends on the new size, so the ranges change and the origin may
  // have to come back.
  MettreAJourBarres();
}

void TOrzCustomList::focusOutEvent(QFocusEvent* e) {
  // Losing the focus during a drag must give the mouse back and remove the ghost, or the list
  // would keep receiving the mouse.
  if (fantomeMontre_) {
    releaseMouse();
    LibererFantome();
  }
  QAbstractScrollArea::focusOutEvent(e);
  InvaliderLigne(current_.Y);
}

// ---- cell entries ----

namespace {

bool SaisieCellule(TOrzCustomList* liste, TSimpleDataType type, int col, int row, int maxLength, bool autoSelect,
                   bool requis, bool motDePasse, const TFonctionValidationTouche& fonction,
                   TypeToucheDeValidation& toucheFinale, std::string& texte) {
  // The field covers the cell's rectangle as it is now; while SaisieOuverte is set, the scroll
  // bars' actions are ignored, so the two stay aligned.
  const TRect r = liste->RectangleCellule(col, row);
  liste->SaisieOuverte = true;
  // Clears the flag on each way out, an exception included; left set, it would keep the list from
  // scrolling and selecting.
  struct Fin {
    TOrzCustomList* l;
    ~Fin() { l->SaisieOuverte = false; }
  } fin{liste};
  return SaisieSurPlaceZone(liste->viewport(), type, r, liste->font(), liste->GetRowHeights(row), maxLength,
                            autoSelect, requis, motDePasse, fonction, toucheFinale, texte);
}

}  // namespace

bool SaisieSurPlaceCellule(TOrzCustomList* liste, TSimpleDataType type, int col, int row, int maxLength,
                           bool autoSelect, bool requis, const TFonctionValidationTouche& fonction,
                           TypeToucheDeValidation& toucheFinale, std::string& texte) {
  return SaisieCellule(liste, type, col, row, maxLength, autoSelect, requis, false, fonction, toucheFinale, texte);
}

// Same entry with the password flag on and automatic selection off.
bool SaisieSurPlaceMotDePasse(TOrzCustomList* liste, TSimpleDataType type, int col, int row, int maxLength,
                              bool requis, const TFonctionValidationTouche& fonction,
                              TypeToucheDeValidation& toucheFinale, std::string& texte) {
  return SaisieCellule(liste, type, col, row, maxLength, false, requis, true, fonction, toucheFinale, texte);
}

}  // namespace velcor::controls
