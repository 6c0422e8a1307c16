#include "controls/OrzCustomList.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "controls/Curseurs.h"
#include "controls/ExceptionApplication.h"
#include "controls/Fantome.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/CurseursEcran.h"
#include "platform/ui/Systeme.h"

namespace velcor::controls {

using namespace platform;

namespace {

constexpr int kEchelle = 32767;
const char* const kHorsLimites = "Indice de grille hors limites";

bool EstAlphaNum(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0xC0;
}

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
  ChargerCurseurs();
  EnsembleInitialiser(selection_);
  ReinitialiserPositions();
  minuterie_.setSingleShot(true);
  QObject::connect(&minuterie_, &QTimer::timeout, this, [this] { DemarrerGeste(); });
  QObject::connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    ModifierBarreDefilement(true, action, verticalScrollBar()->sliderPosition());
  });
  QObject::connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    ModifierBarreDefilement(false, action, horizontalScrollBar()->sliderPosition());
  });
  verticalScrollBar()->setRange(0, 0);
  horizontalScrollBar()->setRange(0, 0);
}

TOrzCustomList::~TOrzCustomList() {
  minuterie_.stop();
  if (fantomeMontre_) DetruireFantome();
  EnsembleLiberer(selection_);
  LibererCurseurs();
}

// ---- properties ----

void TOrzCustomList::SetColCount(int n) {
  if (n == 0) fixedCols_ = rightFixedCols_ = 0;
  if (n < 1) n = 1;
  if (fixedCols_ >= n) fixedCols_ = n - 1;
  if (rightFixedCols_ + fixedCols_ >= n) rightFixedCols_ = 0;
  ChangerTaille(n, rowCount_);
}

void TOrzCustomList::SetRowCount(int n) {
  if (n < 1) n = 1;
  if (fixedRows_ > n) fixedRows_ = n;
  ChangerTaille(colCount_, n);
  NombreLignesChange();
}

void TOrzCustomList::SetFixedCols(int n) {
  if (n < 0) throw EInvalidListOperation(kHorsLimites);
  if (n + rightFixedCols_ >= colCount_)
    throw EInvalidListOperation("Le nombre de colonnes fixes doit \xEAtre inf\xE9rieur au nombre de colonnes");
  fixedCols_ = n;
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
  largeurs_.clear();
  defaultColWidth_ = std::max(w, defaultMinColWidth_);
  LargeursColonnesChangees();
  Repeindre();
}

void TOrzCustomList::SetDefaultRowHeight(int h) {
  hauteurs_.clear();
  defaultRowHeight_ = h;
  HauteursLignesChangees();
  Repeindre();
}

void TOrzCustomList::SetDefaultMinColWidth(int w) {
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
  if (o & SansSelection) o &= static_cast<TOrzOptions>(~AvecMultiSelec);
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

int TOrzCustomList::GetColWidths(int col) const {
  return !largeurs_.empty() && col >= 0 && col < colCount_ ? largeurs_[static_cast<std::size_t>(col)] : defaultColWidth_;
}

int TOrzCustomList::GetRowHeights(int row) const {
  return !hauteurs_.empty() && row >= 0 && row < rowCount_ ? hauteurs_[static_cast<std::size_t>(row)]
                                                           : defaultRowHeight_;
}

void TOrzCustomList::FixerLargeurColonneGrille(int col, int largeur) {
  if (col < 0 || col >= colCount_) throw EInvalidListOperation(kHorsLimites);
  if (largeurs_.empty()) largeurs_.assign(static_cast<std::size_t>(colCount_), defaultColWidth_);
  largeurs_[static_cast<std::size_t>(col)] = std::max(largeur, defaultMinColWidth_);
  Repeindre();
  LargeursColonnesChangees();
}

void TOrzCustomList::FixerHauteurLigne(int row, int hauteur) {
  if (row < 0 || row >= rowCount_) throw EInvalidListOperation(kHorsLimites);
  if (hauteurs_.empty()) hauteurs_.assign(static_cast<std::size_t>(rowCount_), defaultRowHeight_);
  hauteurs_[static_cast<std::size_t>(row)] = hauteur;
  Repeindre();
  HauteursLignesChangees();
}

void TOrzCustomList::ChangerTaille(int colonnes, int lignes) {
  const int ancColonnes = colCount_, ancLignes = rowCount_;
  const auto appliquer = [this](int c, int l) {
    const std::size_t nc = static_cast<std::size_t>(EntreeTableau(c));
    const std::size_t nl = static_cast<std::size_t>(EntreeTableau(l));
    colCount_ = c;
    rowCount_ = l;
    if (colCount_ < fixedCols_ + rightFixedCols_) {
      fixedCols_ = colCount_;
      rightFixedCols_ = 0;
    }
    if (rowCount_ < fixedRows_) fixedRows_ = rowCount_;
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

TInfosDessin TOrzCustomList::CalculerInfosDessin(int largeurClient, int hauteurClient) const {
  TInfosDessin i;
  i.LigneH = (options_ & (goFixedVertLine | goVertLine)) ? lineWidth_ : 0;
  i.LigneV = (options_ & (goFixedHorzLine | goHorzLine)) ? lineWidth_ : 0;
  i.LargeurClient = largeurClient;
  i.HauteurClient = hauteurClient;
  for (int c = 0; c < fixedCols_; ++c) i.LargeurFixe += GetColWidths(c) + i.LigneH;
  for (int r = 0; r < fixedRows_; ++r) i.HauteurFixe += GetRowHeights(r) + i.LigneV;
  i.LimiteFixesDroite = largeurClient;
  for (int c = colCount_ - 1; c >= colCount_ - rightFixedCols_; --c) {
    const int w = GetColWidths(c) + i.LigneH;
    if (i.LimiteFixesDroite - w < i.LargeurFixe) break;
    i.LimiteFixesDroite -= w;
  }
  // Scrolling columns from TopLeft: the last fully visible one and where the drawn ones end.
  int x = i.LargeurFixe - pixelOffset_, c = topLeft_.X;
  const int finScroll = colCount_ - rightFixedCols_;
  i.DerniereColonne = topLeft_.X - 1;
  i.FinColonne = x;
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

TRect TOrzCustomList::RectangleZone(int gauche, int haut, int droite, int bas) const {
  const TInfosDessin i = CalculerInfosDessin();
  if (gauche > droite || haut > bas) return {};
  const auto colonneVisible = [&](int c) { return c < fixedCols_ || c >= colCount_ - rightFixedCols_; };
  const auto ligneFixe = [&](int r) { return r < fixedRows_; };
  if (!colonneVisible(gauche) && gauche > i.DerniereColonne + 1) return {};
  if (!ligneFixe(haut) && haut > i.DerniereLigne + 1) return {};
  if (!colonneVisible(gauche) && gauche < topLeft_.X) {
    if (droite < topLeft_.X) return {};
    gauche = topLeft_.X;
  }
  if (!ligneFixe(haut) && haut < topLeft_.Y) {
    if (bas < topLeft_.Y) return {};
    haut = topLeft_.Y;
  }
  if (!colonneVisible(droite) && droite > i.DerniereColonne + 1) droite = i.DerniereColonne + 1;
  if (!ligneFixe(bas) && bas > i.DerniereLigne + 1) bas = i.DerniereLigne + 1;
  const int x0 = std::max(0, ColX(gauche, i)), y0 = std::max(0, RowY(haut, i));
  int x1 = ColX(droite, i), y1 = RowY(bas, i);
  x1 = x1 < 0 ? i.LargeurClient : x1 + GetColWidths(droite);
  y1 = y1 < 0 ? i.HauteurClient : y1 + GetRowHeights(bas);
  return TRect{x0, y0, std::min(x1, i.LargeurClient), std::min(y1, i.HauteurClient)};
}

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
  const TInfosDessin i = CalculerInfosDessin();
  topLeft_ = nouveau;
  AvantChangementTopLeft(ancien, nouveau);
  MettreAJourBarres();
  // Move the pixels that stay on screen when the distance is below the scrolling area.
  int dy = 0, dx = 0;
  for (int r = std::min(ancien.Y, nouveau.Y); r < std::max(ancien.Y, nouveau.Y) && dy <= i.HauteurClient; ++r)
    dy += GetRowHeights(r) + i.LigneV;
  for (int c = std::min(ancien.X, nouveau.X); c < std::max(ancien.X, nouveau.X) && dx <= i.LargeurClient; ++c)
    dx += GetColWidths(c) + i.LigneH;
  if (!children().isEmpty() && viewport()->children().size() > 0) {
    viewport()->update();
  } else if (dy >= i.HauteurClient - i.HauteurFixe || dx >= i.LimiteFixesDroite - i.LargeurFixe) {
    viewport()->update();
  } else {
    if (dy) viewport()->scroll(0, nouveau.Y > ancien.Y ? -dy : dy,
                               QRect(0, i.HauteurFixe, i.LargeurClient, i.HauteurClient - i.HauteurFixe));
    if (dx) viewport()->scroll(nouveau.X > ancien.X ? -dx : dx, 0,
                               QRect(i.LargeurFixe, 0, i.LimiteFixesDroite - i.LargeurFixe, i.HauteurClient));
  }
  TopLeftChange();
}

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
  const int seuil = (orzOptions_ & AvecCreation) ? tl.Y - 1 : tl.Y;
  if (c.Y < seuil) tl.Y = c.Y;
  else if (c.Y > i.DerniereLigne) tl.Y = MaxTopLeft(c).Y;
  FixerTopLeft(tl.X, tl.Y);
}

void TOrzCustomList::ChangerCelluleCourante(int col, int row, bool deplacerAncre, bool montrer) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) throw EInvalidListOperation(kHorsLimites);
  if (!SelectionnerCellule(col, row)) return;
  const TListCoord ancienne = current_;
  current_ = {col, row};
  if (deplacerAncre || !(options_ & goRangeSelect)) ancre_ = current_;
  if (montrer) AmenerEnVue(current_);
  InvaliderLigne(ancienne.Y);
  InvaliderLigne(row);
}

void TOrzCustomList::AmenerSelectionEnVue() {
  if (selection_.Nombre == 0) return;
  const TInfosDessin i = CalculerInfosDessin();
  for (int k = 0; k < selection_.Nombre; ++k) {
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
  LibererFantome();
  viewport()->update();
  if (SurAfficherInfos) SurAfficherInfos(this);
}

// ---- scroll bars ----

void TOrzCustomList::MettreAJourBarres() {
  if (majBarres_) return;
  majBarres_ = true;
  const TInfosDessin i = CalculerInfosDessin();
  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  const TListCoord max = MaxTopLeft({colCount_ - 1, rowCount_ - 1});
  if (topLeft_.Y > max.Y || topLeft_.X > max.X) {
    const TListCoord borne{std::min(topLeft_.X, max.X), std::min(topLeft_.Y, max.Y)};
    majBarres_ = false;
    FixerTopLeft(borne.X, borne.Y);
    majBarres_ = true;
  }
  if (max.Y > fixedRows_) {
    v->setRange(0, kEchelle);
    v->setValue(MulDiv(topLeft_.Y - fixedRows_, kEchelle, max.Y - fixedRows_));
    v->setPageStep(std::max(1, kEchelle / std::max(1, (max.Y - fixedRows_) / std::max(1, i.DerniereLigne - topLeft_.Y + 1))));
  } else {
    v->setRange(0, 0);
  }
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
  if (SaisieOuverte) return;
  if (focusPolicy() != Qt::NoFocus && !(orzOptions_ & AvecModification)) setFocus();
  const TInfosDessin i = CalculerInfosDessin();
  if (!vertical && colCount_ == 1) {
    const int maximum = std::max(0, GetColWidths(0) - i.LargeurClient);
    int o = pixelOffset_;
    const int zero = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub: o -= zero; break;
      case QAbstractSlider::SliderSingleStepAdd: o += zero; break;
      case QAbstractSlider::SliderPageStepSub: o -= i.LargeurClient; break;
      case QAbstractSlider::SliderPageStepAdd: o += i.LargeurClient; break;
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
  const int page = std::max(1, vertical ? i.DerniereLigne - topLeft_.Y + 1 : i.DerniereColonne - topLeft_.X + 1);
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: --pos; break;
    case QAbstractSlider::SliderSingleStepAdd: ++pos; break;
    case QAbstractSlider::SliderPageStepSub: pos -= page; break;
    case QAbstractSlider::SliderPageStepAdd: pos += page; break;
    case QAbstractSlider::SliderMove:
      if (options_ & goThumbTracking) pos = fixe + MulDiv(position, plusGrand - fixe, kEchelle);
      break;
    case QAbstractSlider::SliderToMinimum: pos = fixe; break;
    case QAbstractSlider::SliderToMaximum: pos = plusGrand; break;
    default: break;
  }
  pos = std::clamp(pos, fixe, std::max(fixe, plusGrand));
  if (vertical) FixerTopLeft(topLeft_.X, pos);
  else FixerTopLeft(pos, topLeft_.Y);
  MettreAJourBarres();
}

// ---- selection ----

int TOrzCustomList::LigneSelectionnee(int n) const {
  return n >= 1 && n <= selection_.Nombre ? static_cast<int>(selection_.Valeurs[n - 1]) : 0;
}
bool TOrzCustomList::SelectionnerLigne(int ligne) { return EnsembleAjouter(static_cast<std::uint32_t>(ligne), selection_); }
bool TOrzCustomList::DeselectionnerLigne(int ligne) { return EnsembleRetirer(static_cast<std::uint32_t>(ligne), selection_); }
bool TOrzCustomList::LigneEstSelectionnee(int ligne) const {
  std::int32_t position = 0;
  return EnsembleChercher(static_cast<std::uint32_t>(ligne), selection_, position);
}
void TOrzCustomList::ViderSelection() { EnsembleVider(selection_); }

void TOrzCustomList::ActualiserLignes(int n, int mode, int top) {
  ChangerTaille(colCount_, fixedRows_ + n);
  NombreLignesChange();
  if (top != 0) FixerTopLeft(topLeft_.X, std::min(top + fixedRows_ - 1, MaxTopLeft({colCount_ - 1, rowCount_ - 1}).Y));
  if (mode == 2) AmenerSelectionEnVue();
}

void TOrzCustomList::SelectionChangee(const EnsembleCardinaux& avant) {
  for (int k = 0; k < avant.Nombre; ++k) InvaliderLigne(static_cast<int>(avant.Valeurs[k]) + fixedRows_ - 1);
  for (int k = 0; k < selection_.Nombre; ++k) InvaliderLigne(static_cast<int>(selection_.Valeurs[k]) + fixedRows_ - 1);
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

bool TOrzCustomList::SelectionnerSeule(int ligneGrille, TListCoord cellule) {
  if (!RequeteSelection(cellule)) return false;
  EnsembleCardinaux avant{};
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
bool TOrzCustomList::RequeteSuppression(TListCoord c) {
  if (!(orzOptions_ & AvecSuppression) || c.Y < fixedRows_ || c.X < fixedCols_) return false;
  return !SurRequeteSuppression || SurRequeteSuppression(this, c);
}
bool TOrzCustomList::RequeteDeplacement(TListCoord c) {
  if (!(orzOptions_ & AvecDeplacement) || c.Y < fixedRows_ || c.X < fixedCols_) return false;
  return !SurRequeteDeplacement || SurRequeteDeplacement(this, c);
}
bool TOrzCustomList::RequeteSelection(TListCoord c) {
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

// ---- mouse rules ----

void TOrzCustomList::Presser(TListCoord cellule, TShiftState shift, bool doubleClic, QPoint pointEcran) {
  if (cellule.X < 0 || cellule.Y < 0) return;
  tampon_.clear();
  const bool donnee = cellule.Y >= fixedRows_ && cellule.X >= fixedCols_;
  const bool sansModif = !(shift & (ssShift | ssCtrl | ssAlt));
  if ((orzOptions_ & AvecModification) && Editable && doubleClic && sansModif && cellule.Y >= fixedRows_) {
    if (!LigneEstSelectionnee(cellule.Y - fixedRows_ + 1) && !SelectionnerSeule(cellule.Y, cellule)) return;
    if (RequeteModification(cellule)) {
      DeclencherModification();
      LancerChaineModification(cellule);
    }
    return;
  }
  if (!donnee) {
    if ((orzOptions_ & AvecCreation) && Editable && cellule.Y == fixedRows_ - 1) {
      if (RequeteCreation(cellule)) LancerChaineCreation(cellule);
      else if (OnClick) OnClick(this);
    }
    return;
  }
  modeGeste_ = gmAucun;
  options_ = static_cast<TListOptions>((options_ & ~goEditing) | goRangeSelect);
  const int ligne = cellule.Y - fixedRows_ + 1;
  EnsembleCardinaux avant{};
  EnsembleCopier(selection_, avant);
  bool change = false;
  if ((shift & ssCtrl) && (shift & ssAlt)) {
    if (orzOptions_ & AvecDeplacement) {
      modeGeste_ = gmDeplacement;
      pointPresse_ = pointEcran;
      cellulePresse_ = cellule;
      gesteArme_ = true;
      minuterie_.start(10);
    }
  } else if ((shift & ssShift) && (orzOptions_ & AvecMultiSelec)) {
    if (selection_.Nombre > 0 && !LigneEstSelectionnee(ligne)) {
      const int plusPetite = static_cast<int>(selection_.Valeurs[0]);
      const int plusGrande = static_cast<int>(selection_.Valeurs[selection_.Nombre - 1]);
      const int de = ligne > plusGrande ? plusPetite : ligne;
      const int a = ligne > plusGrande ? ligne : plusGrande;
      EnsembleVider(selection_);
      for (int l = de; l <= a; ++l)
        if (RequeteSelection({cellule.X, l + fixedRows_ - 1})) SelectionnerLigne(l);
      change = true;
    }
  } else if (((shift & ssCtrl) || (orzOptions_ & AvecToggle)) &&
             ((orzOptions_ & AvecMultiSelec) || LigneEstSelectionnee(ligne))) {
    if (LigneEstSelectionnee(ligne)) {
      DeselectionnerLigne(ligne);
      change = true;
    } else if (RequeteSelection(cellule)) {
      SelectionnerLigne(ligne);
      change = true;
    }
  } else {
    if (RequeteSelection(cellule)) {
      EnsembleVider(selection_);
      SelectionnerLigne(ligne);
      change = true;
      if (Editable && (orzOptions_ & AvecSuppression)) {
        modeGeste_ = gmSuppression;
        pointPresse_ = pointEcran;
        cellulePresse_ = cellule;
        gesteArme_ = true;
        minuterie_.start(400);
      }
    }
  }
  if (change) SelectionChangee(avant);
  EnsembleLiberer(avant);
  if (OnClick) OnClick(this);
}

void TOrzCustomList::DemarrerGeste() {
  minuterie_.stop();
  if (!gesteArme_) return;
  gesteArme_ = false;
  const bool suppression = modeGeste_ == gmSuppression;
  const bool accepte = suppression ? RequeteSuppression(cellulePresse_) : RequeteDeplacement(cellulePresse_);
  if (!accepte) {
    gesteRefuse_ = true;
    return;
  }
  ProprietesFantome proprietes;
  proprietes.Suppression = suppression;
  proprietes.LargeurColonne = defaultColWidth_;
  proprietes.HauteurLigne = defaultRowHeight_;
  TFantome* f = CreerFantomeListe(proprietes);
  f->Color = suppression ? clRed : clGreen;
  std::string texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, cellulePresse_.X, cellulePresse_.Y) : "";
  f->Caption = texte.empty() ? std::string(12, ' ') : texte;
  fantomeMontre_ = true;
  celluleFantome_ = cellulePresse_;
  const QPoint client = viewport()->mapFromGlobal(pointPresse_);
  if (ShowOrzLigne && SurAccederInfoFantome) PlacerFantomeCible(pointPresse_, client, width(), height());
  else PlacerFantome(pointPresse_, false);
  f->show();
}

void TOrzCustomList::DeplacerGeste(QPoint point) {
  if (!fantomeMontre_ || !Fantome) return;
  const QPoint ecran = viewport()->mapToGlobal(point);
  if (ShowOrzLigne && SurAccederInfoFantome) {
    const TListCoord c = CelluleSousSouris(point.x(), point.y());
    if (!(c == celluleFantome_)) {
      celluleFantome_ = c;
      Fantome->Caption = SurAccederInfoFantome(this, c.X, c.Y);
    }
    PlacerFantomeCible(ecran, point, width(), height());
    return;
  }
  TColor fond, forme = clWhite;
  const bool dedans = viewport()->rect().contains(point);
  fond = dedans ? clNavy : (modeGeste_ == gmSuppression ? clRed : clGreen);
  if (SurAccederCouleursFantome) SurAccederCouleursFantome(this, fond, forme);
  Fantome->Color = fond;
  Fantome->Font.Couleur = forme;
  PlacerFantome(ecran, false);
  Fantome->update();
}

void TOrzCustomList::RelacherGeste(Qt::MouseButton bouton, TShiftState shift, QPoint point) {
  minuterie_.stop();
  gesteArme_ = false;
  const std::uint8_t mode = modeGeste_;
  modeGeste_ = gmAucun;
  if (gesteRefuse_) {
    gesteRefuse_ = false;
    return;
  }
  if (!fantomeMontre_) return;
  LibererFantome();
  if (mode == gmDeplacement) {
    DeclencherDeplacement(bouton, shift, point.x(), point.y());
  } else if (mode == gmSuppression) {
    const QPoint dansControle = viewport()->mapTo(this, point);
    if (!rect().contains(dansControle)) DeclencherSuppression();
  }
}

std::string TOrzCustomList::TexteBulle(int col, int row) { return OnOrzHint ? OnOrzHint(this, col, row) : std::string(); }

void TOrzCustomList::SuspendreBulles() {
  if (suspensionBulles_++ == 0) {
    showHintSauve_ = ShowHint;
    ShowHint = false;
  }
}

void TOrzCustomList::RestaurerBulles() {
  if (suspensionBulles_ > 0 && --suspensionBulles_ == 0) ShowHint = showHintSauve_;
}

void TOrzCustomList::LibererFantome() {
  if (!fantomeMontre_) return;
  fantomeMontre_ = false;
  DetruireFantome();
}

// ---- editing chains ----

TListCoord TOrzCustomList::OffsetSuivantCreation(TypeToucheDeValidation touche) {
  return touche == tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
}

TListCoord TOrzCustomList::OffsetSuivantModification(TypeToucheDeValidation touche) {
  switch (touche) {
    case tvRetour:
    case tvFlecheBas:
    case tvPageBas: return {0, 1};
    case tvFlecheHaut:
    case tvPageHaut: return {0, -1};
    case tvTabulationArriere:
    case tvDebut:
    case tvFlecheGauche: return {-1, 0};
    case tvTabulationAvant:
    case tvFin:
    case tvFlecheDroite: return {1, 0};
    default: return {0, 0};
  }
}

TListCoord TOrzCustomList::OffsetSuivantParDefaut(TypeToucheDeValidation touche) const {
  return modeGeste_ == gmCreation ? OffsetSuivantCreation(touche) : OffsetSuivantModification(touche);
}

void TOrzCustomList::FixerModeGeste(std::uint8_t mode) {
  modeGeste_ = mode;
  if (mode == gmCreation || mode == gmModification)
    options_ = static_cast<TListOptions>((options_ | goEditing) & ~goRangeSelect);
  else
    options_ = static_cast<TListOptions>((options_ & ~goEditing) | goRangeSelect);
}

void TOrzCustomList::ViderSelectionAvecEvenements() {
  EnsembleCardinaux avant{};
  EnsembleCopier(selection_, avant);
  EnsembleVider(selection_);
  SelectionChangee(avant);
  EnsembleLiberer(avant);
}

void TOrzCustomList::LancerChaineCreation(TListCoord cellule) {
  ViderSelectionAvecEvenements();
  FixerModeGeste(gmCreation);
  ChangerCelluleCourante(cellule.X, cellule.Y, true, false);
  if (OnClick) OnClick(this);
}

void TOrzCustomList::LancerChaineModification(TListCoord cellule) {
  FixerModeGeste(gmModification);
  EnsembleCardinaux avant{};
  EnsembleCopier(selection_, avant);
  EnsembleVider(selection_);
  SelectionnerLigne(cellule.Y - fixedRows_ + 1);
  for (int k = 0; k < avant.Nombre; ++k) InvaliderLigne(static_cast<int>(avant.Valeurs[k]) + fixedRows_ - 1);
  InvaliderLigne(cellule.Y);
  EnsembleLiberer(avant);
  ChangerCelluleCourante(cellule.X, cellule.Y, true, false);
  AmenerSelectionEnVue();
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

// ---- sizing and moving ----

int TOrzCustomList::ColonneATailler(QPoint point) const {
  const TInfosDessin i = CalculerInfosDessin();
  if (point.y() >= i.HauteurFixe || point.x() < i.LargeurFixe) return -1;
  const auto zone = [&](int bord) {
    if (i.LigneH < 7) {
      const int debut = bord - (7 - i.LigneH) / 2;
      return point.x() >= debut && point.x() < debut + 7;
    }
    return point.x() >= bord && point.x() < bord + i.LigneH;
  };
  int x = i.LargeurFixe - pixelOffset_;
  for (int c = topLeft_.X; c < colCount_ - rightFixedCols_ && x < i.LimiteFixesDroite; ++c) {
    x += GetColWidths(c);
    if (zone(x)) return c;
    x += i.LigneH;
  }
  return -1;
}

bool TOrzCustomList::PresserGrille(QPoint point) {
  const TInfosDessin i = CalculerInfosDessin();
  if (options_ & goColSizing) {
    const int c = ColonneATailler(point);
    if (c >= 0) {
      etatGrille_ = 3;
      numeroGrille_ = c;
      const int bord = ColX(c, i) + GetColWidths(c);
      decalageTaille_ = bord - point.x();
      positionGrille_ = bord;
      viewport()->update();
      return true;
    }
  }
  const TListCoord cellule = CelluleEnPoint(point.x(), point.y(), i);
  if (cellule.X < 0) return false;
  if ((options_ & goRowMoving) && cellule.X < fixedCols_ && cellule.Y >= fixedRows_) {
    etatGrille_ = 4;
    numeroGrille_ = positionGrille_ = cellule.Y;
    return true;
  }
  if ((options_ & goColMoving) && cellule.Y < fixedRows_ && cellule.X >= fixedCols_ &&
      cellule.X < colCount_ - rightFixedCols_) {
    etatGrille_ = 5;
    numeroGrille_ = positionGrille_ = cellule.X;
    return true;
  }
  return false;
}

void TOrzCustomList::DeplacerGrille(QPoint point) {
  if (etatGrille_ == 0) {
    viewport()->setCursor(ColonneATailler(point) >= 0 && (options_ & goColSizing) ? CurseurEcran(crHSplit)
                                                                                 : CurseurEcran(crDefault));
    return;
  }
  const TInfosDessin i = CalculerInfosDessin();
  if (etatGrille_ == 3) {
    positionGrille_ = point.x() + decalageTaille_;
  } else {
    const QPoint borne(std::clamp(point.x(), 0, std::max(0, i.LargeurClient - 1)),
                       std::clamp(point.y(), 0, std::max(0, i.HauteurClient - 1)));
    const TListCoord c = CelluleEnPoint(borne.x(), borne.y(), i);
    if (etatGrille_ == 4 && c.Y >= 0) positionGrille_ = std::max(c.Y, fixedRows_);
    if (etatGrille_ == 5 && c.X >= 0) positionGrille_ = std::clamp(c.X, fixedCols_, colCount_ - rightFixedCols_ - 1);
  }
  viewport()->update();
}

namespace {

// The number `n` after the entry `de` moved to `a`.
int Renumeroter(int n, int de, int a) {
  if (n == de) return a;
  if (de < a && n > de && n <= a) return n - 1;
  if (de > a && n >= a && n < de) return n + 1;
  return n;
}

template <class T>
void DeplacerEntree(std::vector<T>& v, int de, int a) {
  if (v.empty()) return;
  const T valeur = v[static_cast<std::size_t>(de)];
  v.erase(v.begin() + de);
  v.insert(v.begin() + a, valeur);
}

}  // namespace

void TOrzCustomList::RelacherGrille(QPoint point) {
  const std::uint8_t etat = etatGrille_;
  etatGrille_ = 0;
  viewport()->update();
  if (etat == 3) {
    const TInfosDessin i = CalculerInfosDessin();
    const int largeur = point.x() + decalageTaille_ - ColX(numeroGrille_, i);
    if (largeur > 1) FixerLargeurColonneGrille(numeroGrille_, largeur);
    return;
  }
  if ((etat != 4 && etat != 5) || positionGrille_ == numeroGrille_) return;
  const int de = numeroGrille_, a = positionGrille_;
  if (etat == 5) {
    DeplacerEntree(largeurs_, de, a);
    current_.X = Renumeroter(current_.X, de, a);
    ancre_.X = Renumeroter(ancre_.X, de, a);
    ColonneDeplacee(de, a);
    LargeursColonnesChangees();
  } else {
    DeplacerEntree(hauteurs_, de, a);
    current_.Y = Renumeroter(current_.Y, de, a);
    ancre_.Y = Renumeroter(ancre_.Y, de, a);
    if (!hauteurs_.empty()) HauteursLignesChangees();
    LigneDeplacee(de, a);
  }
}

// ---- keyboard rules ----

void TOrzCustomList::TerminerNavigation(int ligne, TListCoord courante, TListCoord tl, bool avecSelection,
                                        TShiftState shift) {
  if (avecSelection) {
    tampon_.clear();
    SelectionnerSeule(ligne, {current_.X, ligne});
    const TInfosDessin i = CalculerInfosDessin();
    if (ligne < tl.Y || ligne > i.DerniereLigne) tl.Y = ligne;
  }
  const TListCoord max = MaxTopLeft({colCount_ - 1, rowCount_ - 1});
  tl.X = std::clamp(tl.X, fixedCols_, std::max(fixedCols_, max.X));
  tl.Y = std::clamp(tl.Y, fixedRows_, std::max(fixedRows_, max.Y));
  FixerTopLeft(tl.X, tl.Y);
  courante.X = std::clamp(courante.X, fixedCols_, colCount_ - 1);
  courante.Y = std::clamp(courante.Y, fixedRows_, rowCount_ - 1);
  if (courante.X != current_.X || (courante.Y != current_.Y && !PeutEditer())) {
    ChangerCelluleCourante(courante.X, courante.Y, !(shift & ssShift), false);
    if (OnClick) OnClick(this);
  }
  if (focusPolicy() != Qt::NoFocus && isVisible()) setFocus();
}

void TOrzCustomList::ToucheEnfoncee(std::uint16_t touche, TShiftState shift) {
  shiftClavier_ = shift;
  if (!AccepterTouche(touche, shift)) return;
  TListCoord courante = current_, tl = topLeft_;
  const TInfosDessin i = CalculerInfosDessin();
  const int page = std::max(1, i.DerniereLigne - topLeft_.Y + 1);
  if (shift & ssCtrl) {
    switch (touche) {
      case VK_PRIOR: courante.Y = tl.Y; break;
      case VK_NEXT: courante.Y = i.DerniereLigne; break;
      case VK_END: courante = {colCount_ - 1, rowCount_ - 1}; break;
      case VK_HOME: courante = {fixedCols_, fixedRows_}; break;
      case VK_UP: --tl.Y; break;
      case VK_DOWN: ++tl.Y; break;
      default: return;
    }
    if (rowCount_ <= fixedRows_) return;
    TerminerNavigation(courante.Y, courante, tl, false, shift);
    return;
  }
  if (selection_.Nombre > 0) courante.Y = LigneSelectionnee(1) + fixedRows_ - 1;
  bool navigation = true;
  switch (touche) {
    case VK_ESCAPE:
      if (PeutEditer() && modeGeste_ == gmCreation) {
        if (SurSelection) SurSelection(this);
        if (SurAfficherInfos) SurAfficherInfos(this);
      }
      return;
    case VK_PRIOR: courante.Y = std::max(fixedRows_, courante.Y - page); break;
    case VK_NEXT: courante.Y = std::min(rowCount_ - 1, courante.Y + page); break;
    case VK_END: courante.Y = rowCount_ - 1; break;
    case VK_HOME: courante.Y = fixedRows_; break;
    case VK_UP:
      if (courante.Y > fixedRows_) --courante.Y;
      break;
    case VK_DOWN:
      if (courante.Y < rowCount_ - 1 && selection_.Nombre > 0) ++courante.Y;
      break;
    case VK_DELETE:
      if (selection_.Nombre > 0 && RequeteSuppression({fixedCols_, LigneSelectionnee(1) + fixedRows_ - 1}))
        DeclencherSuppression();
      return;
    default: navigation = false;
  }
  if (!navigation || rowCount_ <= fixedRows_) return;
  TerminerNavigation(courante.Y, courante, tl, true, shift);
}

void TOrzCustomList::ToucheTapee(char c, std::uint64_t instant) {
  if (c == '\r' && PeutEditer()) return;
  if (!SurParseur) return;
  if (!(EstAlphaNum(c) || c == 8 || c == ' ')) return;
  if (instant - instantTouche_ > 1000) tampon_.clear();
  instantTouche_ = instant;
  if (c == 8) {
    if (!tampon_.empty()) tampon_.pop_back();
  } else if (tampon_.size() < 20) {
    tampon_ += c;
  }
  const int n = SurParseur(this, tampon_);
  if (n < 0 || rowCount_ <= fixedRows_) return;
  const int ligne = std::clamp(n + fixedRows_ - 1, fixedRows_, rowCount_ - 1);
  const int actuelle = selection_.Nombre > 0 ? LigneSelectionnee(1) + fixedRows_ - 1 : current_.Y;
  if (ligne == actuelle && selection_.Nombre > 0) return;
  const std::string garde = tampon_;
  TerminerNavigation(ligne, {current_.X, ligne}, topLeft_, true, 0);
  tampon_ = garde;  // the search goes on with the next key
}

// ---- painting ----

void TOrzCustomList::PeindreZone(QPainter& p, const QRect& clip, int col0, int col1, int x0, int xMax, int row0,
                                 int row1, int y0, int yMax, bool colonnesFixes, bool lignesFixes,
                                 const TInfosDessin& i) {
  if (x0 >= xMax || y0 >= yMax) return;
  const TColor fondZone = colonnesFixes || lignesFixes ? FixedColor : Color;
  const TColor couleurLigne =
      colonnesFixes || lignesFixes ? clBlack : (Color == clSilver ? clGray : clSilver);
  const bool vert = colonnesFixes || lignesFixes ? (options_ & goFixedVertLine) : (options_ & goVertLine);
  const bool horz = colonnesFixes || lignesFixes ? (options_ & goFixedHorzLine) : (options_ & goHorzLine);
  bool premiereDonnee = true;
  int y = y0;
  for (int r = row0; r < row1 && y < yMax; ++r) {
    const int h = GetRowHeights(r);
    const bool donnee = fixedRows_ == 0 || r >= fixedRows_;
    if (donnee) {
      if (premiereDonnee) {
        if (SurSauverPointeurs) SurSauverPointeurs(this);
        if (SurAccederAuPremier) SurAccederAuPremier(this, {col0, r});
        premiereDonnee = false;
      } else if (SurAvancer) {
        SurAvancer(this, {col0, r});
      }
    }
    int x = x0;
    for (int c = col0; c < col1 && x < xMax; ++c) {
      const int w = GetColWidths(c);
      const QRect cellule(x, y, std::min(w, xMax - x), std::min(h, yMax - y));
      if (cellule.intersects(clip)) {
        TListOrzDrawState etat = (colonnesFixes || lignesFixes) ? gdFixed : 0;
        const int ligneDonnee = r - fixedRows_ + 1;
        const bool selectionnee = donnee && !(orzOptions_ & SansSelection) && LigneEstSelectionnee(ligneDonnee);
        if (selectionnee) etat |= gdSelected;
        const bool creation = (orzOptions_ & AvecCreation) && r == fixedRows_ - 1;
        p.setFont(font());
        QColor texte = palette().color(QPalette::WindowText);
        if (DefaulTOrzDrawing) {
          TColor fond = fondZone;
          if (selectionnee && c >= fixedCols_ && c < colCount_ - rightFixedCols_) {
            fond = clHighlight;
            texte = VersQColor(clHighlightText);
          } else if (creation) {
            fond = CreateColor;
          }
          p.fillRect(cellule, VersQColor(fond));
        }
        p.setPen(texte);
        p.save();
        p.setClipRect(cellule);
        DessinerCellule(c, r, DepuisQRect(cellule), etat);
        p.restore();
        if (DefaulTOrzDrawing && (etat & gdFixed) && !creation) {
          p.setPen(VersQColor(clBtnHighlight));
          p.drawLine(cellule.left(), cellule.top(), cellule.right(), cellule.top());
          if ((options_ & goFixedVertLine) || c == col0) p.drawLine(cellule.left(), cellule.top(), cellule.left(), cellule.bottom());
        }
      }
      // Lines in the gap after the cell.
      if (i.LigneH > 0) {
        p.fillRect(QRect(x + w, y, i.LigneH, std::min(h + i.LigneV, yMax - y)),
                   VersQColor(vert ? couleurLigne : fondZone));
      }
      x += w + i.LigneH;
    }
    if (i.LigneV > 0) {
      p.fillRect(QRect(x0, y + h, std::min(x, xMax) - x0, i.LigneV), VersQColor(horz ? couleurLigne : fondZone));
    }
    y += h + i.LigneV;
  }
  if (!premiereDonnee && SurRestaurerPointeurs) SurRestaurerPointeurs(this);
}

void TOrzCustomList::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  peintre_ = &p;
  const QRect clip = e->rect();
  const TInfosDessin i = CalculerInfosDessin();
  const int finScroll = colCount_ - rightFixedCols_;
  try {
    // Header rows: fixed, scrolling, right fixed columns; then the scrolling rows the same way.
    PeindreZone(p, clip, 0, fixedCols_, 0, i.LargeurFixe, 0, fixedRows_, 0, i.HauteurFixe, true, true, i);
    PeindreZone(p, clip, topLeft_.X, finScroll, i.LargeurFixe - pixelOffset_, i.LimiteFixesDroite, 0, fixedRows_, 0,
                i.HauteurFixe, false, true, i);
    PeindreZone(p, clip, 0, fixedCols_, 0, i.LargeurFixe, topLeft_.Y, rowCount_, i.HauteurFixe, i.HauteurClient, true,
                false, i);
    p.save();
    p.setClipRect(QRect(i.LargeurFixe, 0, i.LimiteFixesDroite - i.LargeurFixe, i.HauteurClient));
    PeindreZone(p, clip, topLeft_.X, finScroll, i.LargeurFixe - pixelOffset_, i.LimiteFixesDroite, topLeft_.Y,
                rowCount_, i.HauteurFixe, i.HauteurClient, false, false, i);
    p.restore();
    if (rightFixedCols_ > 0) {
      PeindreZone(p, clip, finScroll, colCount_, i.LimiteFixesDroite, i.LargeurClient, 0, fixedRows_, 0, i.HauteurFixe,
                  true, true, i);
      PeindreZone(p, clip, finScroll, colCount_, i.LimiteFixesDroite, i.LargeurClient, topLeft_.Y, rowCount_,
                  i.HauteurFixe, i.HauteurClient, true, false, i);
    }
  } catch (...) {
    peintre_ = nullptr;
    TraiterExceptionApplication(std::current_exception());
    return;
  }
  // The sizing line, or the 5-pixel mark of the drop position.
  if (etatGrille_ == 3) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(positionGrille_, 0, positionGrille_, i.HauteurClient);
  } else if (etatGrille_ == 4 || etatGrille_ == 5) {
    const bool avant = positionGrille_ < numeroGrille_;
    p.setPen(QPen(Qt::black, 5, Qt::DotLine));
    if (etatGrille_ == 5) {
      const int x = ColX(positionGrille_, i) + (avant ? 0 : GetColWidths(positionGrille_));
      p.drawLine(x, 0, x, i.HauteurClient);
    } else {
      const int y = RowY(positionGrille_, i) + (avant ? 0 : GetRowHeights(positionGrille_));
      p.drawLine(0, y, i.LargeurClient, y);
    }
  }
  // The bands the grid does not cover.
  const QColor fond = VersQColor(Color);
  if (i.BordDroit < i.LimiteFixesDroite) p.fillRect(QRect(i.BordDroit, 0, i.LimiteFixesDroite - i.BordDroit, i.BordBas), fond);
  if (i.BordBas < i.HauteurClient) p.fillRect(QRect(0, i.BordBas, i.LargeurClient, i.HauteurClient - i.BordBas), fond);
  peintre_ = nullptr;
}

// ---- Qt events ----

void TOrzCustomList::mousePressEvent(QMouseEvent* e) {
  try {
    if (e->button() != Qt::LeftButton) return;
    if (EstSaisieSurPlaceEnCours() && !SaisieOuverte) {
      // A press while a global entry field is open only ends that entry.
      if (auto* c = ChampSimpleCourant()) c->Terminer(true);
      else if (auto* n = ChampNumeriqueCourant()) n->Terminer(true);
      else if (auto* im = ChampImageCourant()) im->Terminer(true);
      return;
    }
    if (SaisieOuverte) {
      setFocus();
      return;
    }
    setFocus();
    const TListCoord cellule = CelluleSousSouris(e->position().toPoint().x(), e->position().toPoint().y());
    const bool entete = cellule.Y >= 0 && (cellule.Y < fixedRows_ || cellule.X < fixedCols_);
    const bool creation = (orzOptions_ & AvecCreation) && Editable && cellule.Y == fixedRows_ - 1;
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
    if (OnDblClick) OnDblClick(this);
  } catch (...) {
    TraiterExceptionApplication(std::current_exception());
  }
}

void TOrzCustomList::mouseMoveEvent(QMouseEvent* e) {
  try {
    DeplacerGrille(e->position().toPoint());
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
    ToucheEnfoncee(vk, EtatMaj(e->modifiers()));
    const std::string texte = DepuisQString(e->text());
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
  MettreAJourBarres();
}

void TOrzCustomList::focusOutEvent(QFocusEvent* e) {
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
  const TRect r = liste->RectangleCellule(col, row);
  liste->SaisieOuverte = true;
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

bool SaisieSurPlaceMotDePasse(TOrzCustomList* liste, TSimpleDataType type, int col, int row, int maxLength,
                              bool requis, const TFonctionValidationTouche& fonction,
                              TypeToucheDeValidation& toucheFinale, std::string& texte) {
  return SaisieCellule(liste, type, col, row, maxLength, false, requis, true, fonction, toucheFinale, texte);
}

}  // namespace velcor::controls
