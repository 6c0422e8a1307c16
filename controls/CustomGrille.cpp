/*
 * Lays out, scrolls and paints a grid of equal cells, and turns mouse input on it into selection,
 * block creation and callbacks to the owner. The surface that shows the cells sits in a scroll
 * area, and the top left cell is worked out from the scroll bars' values rather than stored.
 * `Disposer` is the single layout step: it fixes the cell size that hit testing, scrolling and
 * painting all divide or multiply by, so it must run after a change of counts or sizes and before
 * any scrolling that depends on them. When the surface moves, the two title frames are laid out
 * again to follow it.
 */
#include "controls/CustomGrille.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "controls/CadreLibelles.h"
#include "controls/CreationBlocManuelle.h"
#include "controls/Curseurs.h"
#include "platform/ui/Systeme.h"

namespace velcor::controls {

using namespace platform;

// ---- TGrille ------------------------------------------------------------------------------------

TGrille::TGrille(TCustomGrille* grille, QWidget* parent) : QWidget(parent), grille_(grille) {
  // Qt no longer erases the background before a paint event, so `PeindreSurface` has to fill the
  // whole exposed rectangle itself, which it does first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves arrive even with no button held; the grid tells a drag from a hover by its own
  // `enfonce_` flag.
  setMouseTracking(true);
}

void TGrille::paintEvent(QPaintEvent* e) {
  QPainter peintre(this);
  // The canvas draws through a painter that lives only for this event, so a drawing callback must
  // not keep it.
  Canevas canevas(peintre);
  grille_->PeindreSurface(canevas, DepuisQRect(e->rect()));
}

void TGrille::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Both the button that changed and the set of held buttons are passed on: a block may only start
  // when the left button is the only one down.
  grille_->SourisBasSurface(e->button(), e->buttons(), e->modifiers(), p.x(), p.y());
}

void TGrille::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  grille_->SourisDeplaceeSurface(e->modifiers(), p.x(), p.y());
}

void TGrille::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  grille_->SourisHautSurface(e->button(), e->modifiers(), p.x(), p.y());
}

void TGrille::enterEvent(QEnterEvent*) {
  if (SurEntree) SurEntree();
}

void TGrille::leaveEvent(QEvent*) {
  if (SurSortie) SurSortie();
}

void TGrille::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // Scrolling moves the surface inside the viewport, so this event is what keeps the titles in
  // step with the cells, whether the scroll came from a bar or from code.
  grille_->SurfaceDeplacee();
}

bool TGrille::event(QEvent* e) {
  // Losing the mouse while the left button is still down means the drag was cut short. After an
  // ordinary release the button is no longer held and nothing is cancelled here.
  if (e->type() == QEvent::UngrabMouse && (QGuiApplication::mouseButtons() & Qt::LeftButton))
    grille_->CaptureSurfacePerdue();
  return QWidget::event(e);
}

// ---- TGrilleScrollBox ---------------------------------------------------------------------------

TGrilleScrollBox::TGrilleScrollBox(TCustomGrille* grille, QWidget* parent) : QScrollArea(parent), grille_(grille) {
  // The surface keeps the size given by `Disposer`; otherwise the scroll area would stretch it to
  // the viewport and the cell geometry would no longer match.
  setWidgetResizable(false);
  installEventFilter(this);
  viewport()->installEventFilter(this);
  for (QScrollBar* barre : {horizontalScrollBar(), verticalScrollBar()}) {
    // Qt emits this signal for actions of the user and not for values set from code, so
    // `SetTopLeft` scrolls without going through `Message` and without raising `OnTopLeftMoved`.
    // Both directions of a step share one message, since the asked position already tells which
    // way the bar goes.
    connect(barre, &QAbstractSlider::actionTriggered, this, [this, barre](int action) {
      switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
        case QAbstractSlider::SliderSingleStepSub: Message(barre, MessageDefilement::Ligne); break;
        case QAbstractSlider::SliderPageStepAdd:
        case QAbstractSlider::SliderPageStepSub: Message(barre, MessageDefilement::Page); break;
        case QAbstractSlider::SliderToMinimum: Message(barre, MessageDefilement::Debut); break;
        case QAbstractSlider::SliderToMaximum: Message(barre, MessageDefilement::Fin); break;
        case QAbstractSlider::SliderMove: Message(barre, MessageDefilement::Piste); break;
        default: break;
      }
    });
    connect(barre, &QAbstractSlider::sliderReleased, this,
            [this, barre] { Message(barre, MessageDefilement::PisteRelachee); });
  }
}

bool TGrilleScrollBox::eventFilter(QObject* objet, QEvent* e) {
  // The container also watches the surface it holds: only its own clicks are taken here.
  if ((objet == this || objet == viewport()) && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    auto* w = static_cast<QWidget*>(objet);
    if (OnClick && w->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) OnClick(w);
    // The release is consumed even when it falls outside, so that it does not climb to the panel
    // behind, which the grid watches for clicks as well.
    return true;
  }
  return QScrollArea::eventFilter(objet, e);
}

void TGrilleScrollBox::Message(QScrollBar* barre, MessageDefilement message) {
  // Read before the bar changes: afterwards the old corner could no longer be worked out, and
  // `TopLeftDeplace` would compare the new one with itself.
  const TGrilleCoord ancien = grille_->GetTopLeft();
  // While the bar announces an action its thumb already stands at the asked position and its value
  // has not moved yet: the value is still the bar's position.
  const ReponseDefilement r = TraiterMessageDefilement(grille_->ScrollingOption(), message, barre->sliderPosition(),
                                                       barre->value(), barre->singleStep());
  if (!r.Traite) {
    // A message that is not handled puts the thumb back at the current value; the view does not
    // move and nobody is notified.
    barre->setSliderPosition(barre->value());
    return;
  }
  // The corrected position has to replace the asked one before the next line commits the thumb's
  // position as the value.
  if (r.PositionFixee) barre->setSliderPosition(r.Position);
  barre->setValue(barre->sliderPosition());
  grille_->TopLeftDeplace(ancien);
}

// ---- TCustomGrille ------------------------------------------------------------------------------

TCustomGrille::TCustomGrille(QWidget* parent) : TOrzCustomPanel(parent) {
  // Paired with `LibererCurseurs` in the destructor.
  ChargerCurseurs();
  setFocusPolicy(Qt::StrongFocus);
  panel_ = new QWidget(this);
  panel_->setGeometry(0, 0, width(), height());
  scrollBox_ = CreerScrollBox(panel_);
  surface_ = new TGrille(this, scrollBox_);
  // The scroll area takes the surface over and makes it a child of its viewport. `ClicGrille`
  // looks at parents, so this matters there.
  scrollBox_->setWidget(surface_);
  surface_->SurEntree = [this] {
    if (SurGrilleEnter) SurGrilleEnter(this);
  };
  surface_->SurSortie = [this] {
    if (SurGrilleLeave) SurGrilleLeave(this);
  };
  cadreColonnes_ = new TCadreLibelles(this, ssHorizontal, panel_);
  cadreLignes_ = new TCadreLibelles(this, ssVertical, panel_);
  // The height of the column titles and the width of the row titles are kept nowhere else:
  // `Disposer` reads them back from these two frames.
  cadreColonnes_->resize(cadreColonnes_->width(), 41);
  cadreLignes_->resize(30, cadreLignes_->height());
  // The scroll box is left out of this list because it reports its clicks through its own filter
  // and `OnClick`.
  for (QWidget* partie : {panel_, static_cast<QWidget*>(surface_), static_cast<QWidget*>(cadreColonnes_),
                          cadreColonnes_->PanelInterieur(), static_cast<QWidget*>(cadreColonnes_->Shape()),
                          static_cast<QWidget*>(cadreLignes_), cadreLignes_->PanelInterieur(),
                          static_cast<QWidget*>(cadreLignes_->Shape())})
    SurveillerClics(partie);
  grilleColor_ = Color();
  InitialiserScrollBox();
  // Comes last because the layout touches the scroll box, the surface and both frames, which must
  // all exist by now.
  Disposer();
}

TCustomGrille::~TCustomGrille() {
  // Cancelled while the surface, the frames and the rest of the grid are still there: Qt deletes
  // the child widgets only after this body. It also has to precede the reset, since a destructor
  // of the creation object could no longer reach a descendant's overrides.
  if (creation_) creation_->Annuler();
  creation_.reset();
  LibererCurseurs();
}

TGrilleScrollBox* TCustomGrille::CreerScrollBox(QWidget* owner) { return new TGrilleScrollBox(this, owner); }

void TCustomGrille::InitialiserScrollBox() {
  scrollBox_->setFrameShape(QFrame::NoFrame);
  scrollBox_->OnClick = [this](QWidget* source) { ClicGrille(source); };
}

int TCustomGrille::PositionDefilement(bool horizontal) const {
  return (horizontal ? scrollBox_->horizontalScrollBar() : scrollBox_->verticalScrollBar())->value();
}

TGrilleCoord TCustomGrille::GetTopLeft() const {
  TGrilleCoord c;
  // Rounds to the nearest column instead of the one cut by the edge: with columns of 40, a scroll
  // of 19 gives 0 and a scroll of 25 gives (25 + 20) / 40 = 1. A zero size, before any layout has
  // succeeded, leaves the default coordinate.
  if (colWidth_ > 0) c.X = (PositionDefilement(true) + colWidth_ / 2) / colWidth_;
  if (rowHeight_ > 0) c.Y = (PositionDefilement(false) + rowHeight_ / 2) / rowHeight_;
  return c;
}

bool TCustomGrille::BarreVisible(bool horizontal) const {
  // Reads the policy and not the widget's visibility, which would be false as long as the window
  // is not shown. `SetBarreVisible` sets no policy but on or off, so the answer is exact.
  return (horizontal ? scrollBox_->horizontalScrollBarPolicy() : scrollBox_->verticalScrollBarPolicy()) ==
         Qt::ScrollBarAlwaysOn;
}

void TCustomGrille::SetBarreVisible(bool horizontal, bool visible) {
  const Qt::ScrollBarPolicy p = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  if (horizontal)
    scrollBox_->setHorizontalScrollBarPolicy(p);
  else
    scrollBox_->setVerticalScrollBarPolicy(p);
}

int TCustomGrille::IncrementDefilement(bool horizontal) const {
  return (horizontal ? scrollBox_->horizontalScrollBar() : scrollBox_->verticalScrollBar())->singleStep();
}

void TCustomGrille::SetIncrementDefilement(bool horizontal, int valeur) {
  (horizontal ? scrollBox_->horizontalScrollBar() : scrollBox_->verticalScrollBar())->setSingleStep(valeur);
}

int TCustomGrille::LargeurBarreVerticale(bool horizontal) const {
  return horizontal ? 0 : MetriqueSysteme(Metrique::LargeurDefilementV);
}

int TCustomGrille::HauteurBarreHorizontale(bool horizontal) const {
  // The platform gives one extent to both bars.
  return horizontal ? MetriqueSysteme(Metrique::HauteurDefilementH) : 0;
}

void TCustomGrille::SetPositionDefilement(bool horizontal, int valeur) {
  (horizontal ? scrollBox_->horizontalScrollBar() : scrollBox_->verticalScrollBar())->setValue(valeur);
}

void TCustomGrille::SetTopLeft(int col, int row) {
  const TGrilleCoord actuel = GetTopLeft();
  // An axis whose rounded cell is already the asked one is left alone, even if it is not aligned:
  // with columns of 40, a view scrolled to 45 stays at 45 when column 1 is asked. Otherwise the
  // bar goes to the exact start of the cell, as far as its range allows.
  if (col != actuel.X) SetPositionDefilement(true, col * colWidth_);
  if (row != actuel.Y) SetPositionDefilement(false, row * rowHeight_);
}

int TCustomGrille::Biseaux() const {
  // Thickness of one side of the panel's border: with a bevel width of 2, both bevels give 4 and a
  // single one gives 2.
  return (BevelOuter() != bvNone ? BevelWidth() : 0) + (BevelInner() != bvNone ? BevelWidth() : 0);
}

void TCustomGrille::Disposer() {
  // Resizing the parts and notifying `ApresCreationGrille` can lead back here; a nested call
  // returns at once and the outer layout goes on.
  if (enDisposition_) return;
  enDisposition_ = true;
  // The grid is not hidden while it is laid out (that would take the focus away): it is only not
  // repainted until the layout is done.
  const bool dejaBloque = testAttribute(Qt::WA_ForceUpdatesDisabled);
  // If a caller has already frozen the grid it stays frozen: updates are turned on again below
  // only when this call turned them off.
  if (!dejaBloque) setUpdatesEnabled(false);

  EntreeDispositionGrille e;
  e.Largeur = width();
  e.Hauteur = height();
  e.Biseaux = Biseaux();
  e.LargeurTitreLignes = cadreLignes_->width();
  e.HauteurTitreColonnes = cadreColonnes_->height();
  e.ColCount = colCount_;
  e.RowCount = rowCount_;
  // The requested counts go in, not `visibleCol_` and `visibleRow_`, which receive the result.
  // Feeding the result back would let one small window size lower the request for good.
  e.VisibleCol = visibleColDemande_;
  e.VisibleRow = visibleRowDemande_;
  e.MinColWidth = minColWidth_;
  e.MinRowHeight = minRowHeight_;
  e.MargeDroite = margeDroite_;
  e.MargeBasse = margeBasse_;
  e.LargeurBarreVerticale = LargeurBarreVerticale(false);
  e.HauteurBarreHorizontale = HauteurBarreHorizontale(true);
  e.CadrePrioritaire = cadrePrioritaire_;
  const DispositionGrille d = CalculerDispositionGrille(e, colWidth_, rowHeight_);

  // The fields are stored before any widget is touched, because moving or resizing the parts can
  // trigger code that reads the cell sizes.
  visibleCol_ = d.VisibleCol;
  visibleRow_ = d.VisibleRow;
  colWidth_ = d.ColWidth;
  rowHeight_ = d.RowHeight;
  SetBarreVisible(true, d.BarreHorizontale);
  SetBarreVisible(false, d.BarreVerticale);
  scrollBox_->setGeometry(VersQRect(d.Conteneur));
  // A grid without a column or a row has no cell to show.
  scrollBox_->setVisible(d.ConteneurVisible && colCount_ > 0 && rowCount_ > 0);
  if (d.Complete) {
    // One step of a bar is one cell. This and the rest of the block are skipped when the layout is
    // not complete, and the surface and the frames then keep their former geometry.
    SetIncrementDefilement(true, colWidth_);
    SetIncrementDefilement(false, rowHeight_);
    surface_->resize(d.LargeurSurface, d.HauteurSurface);
    cadreColonnes_->setGeometry(VersQRect(d.CadreColonnes));
    cadreLignes_->setGeometry(VersQRect(d.CadreLignes));
    // Only after both frames have their new rectangle, since they arrange their own content inside
    // it.
    cadreColonnes_->Disposer();
    cadreLignes_->Disposer();
    ApresCreationGrille();
    panel_->show();
  }
  if (!dejaBloque) setUpdatesEnabled(true);
  enDisposition_ = false;
}

void TCustomGrille::resizeEvent(QResizeEvent* e) {
  panel_->show();
  // The layout runs before the inner panel takes the new size, then the grid's own notifications.
  Disposer();
  // Handlers called here already see the new cell sizes, while the inner panel still has its old
  // geometry.
  AvantRetaillageGrille();
  panel_->setGeometry(0, 0, width(), height());
  TOrzCustomPanel::resizeEvent(e);
  ApresRetaillageGrille();
}

void TCustomGrille::Changer(int& champ, int valeur) {
  // For setters whose only effect is on the layout: the field is passed by reference and an equal
  // value costs no new layout.
  if (champ == valeur) return;
  champ = valeur;
  Disposer();
}

void TCustomGrille::SetColCount(int n) {
  // A negative count is ignored; zero is accepted and hides the scroll box.
  if (n < 0 || n == colCount_) return;
  colCount_ = n;
  if (colCount_ != 0 && rowCount_ != 0) {
    Disposer();
    // Follows the layout because scrolling multiplies by the cell size and is limited by the bar's
    // range, and both may have just changed. A grid without cells has nowhere to scroll.
    SetTopLeft(0, 0);
  } else {
    Disposer();
  }
  // Told last, and for a count of zero too, so that an override finds the layout finished.
  NombreColonnesChange();
}

void TCustomGrille::SetRowCount(int n) {
  if (n < 0 || n == rowCount_) return;
  rowCount_ = n;
  if (colCount_ != 0 && rowCount_ != 0) {
    Disposer();
    SetTopLeft(0, 0);
  } else {
    Disposer();
  }
  NombreLignesChange();
}

void TCustomGrille::SetVisibleCol(int n) {
  if (n < 1 || n == visibleColDemande_) return;
  // The request is kept apart from the count in use, which the layout on the next line may replace
  // with another one.
  visibleColDemande_ = visibleCol_ = n;
  Disposer();
  SetTopLeft(0, 0);
}

void TCustomGrille::SetVisibleRow(int n) {
  if (n < 1 || n == visibleRowDemande_) return;
  visibleRowDemande_ = visibleRow_ = n;
  Disposer();
  SetTopLeft(0, 0);
}

void TCustomGrille::SetCellulesParLigne(int n) {
  if (n == cellulesParLigne_) return;
  cellulesParLigne_ = n;
  // The smaller count decides: 1 per row against 4 per column gives `ssHorizontal`, the reverse
  // gives `ssVertical`. When both are equal the last direction stays, and `FixerDirection` may
  // then choose it.
  if (cellulesParLigne_ != cellulesParColonne_)
    direction_ = cellulesParLigne_ < cellulesParColonne_ ? ssHorizontal : ssVertical;
  surface_->update();
}

void TCustomGrille::SetCellulesParColonne(int n) {
  if (n == cellulesParColonne_) return;
  cellulesParColonne_ = n;
  if (cellulesParLigne_ != cellulesParColonne_)
    direction_ = cellulesParLigne_ < cellulesParColonne_ ? ssHorizontal : ssVertical;
  surface_->update();
}

void TCustomGrille::FixerDirection(TDirectionStyle direction) {
  // Has an effect only when the two counts do not decide the direction by themselves.
  if (cellulesParLigne_ == cellulesParColonne_) direction_ = direction;
}

void TCustomGrille::SetCellulesAvantLignes(bool b) {
  if (b == cellulesAvantLignes_) return;
  cellulesAvantLignes_ = b;
  surface_->update();
}

void TCustomGrille::SetCell3D(bool b) {
  if (b == cell3D_) return;
  cell3D_ = b;
  surface_->update();
}

void TCustomGrille::SetLinesColor(TColor c) {
  if (c == linesColor_) return;
  linesColor_ = c;
  surface_->update();
}

void TCustomGrille::SetGrilleColor(TColor c) {
  if (c == grilleColor_) return;
  grilleColor_ = c;
  surface_->update();
}

void TCustomGrille::SetGrilleBevelWidth(int w) {
  if (w == grilleBevelWidth_) return;
  grilleBevelWidth_ = w;
  Disposer();
  surface_->update();
}

void TCustomGrille::SetGrilleCursor(int c) {
  grilleCursor_ = c;
  // The number is turned into a cursor at this moment, and the widget keeps its own copy:
  // replacing the entry in the screen's table later does not reach the surface until this is
  // called again. That is also why an unchanged number is not skipped.
  surface_->setCursor(CurseurEcran(c));
}

void TCustomGrille::SetCadrePrioritaire(TCadreStyle s) {
  if (s == cadrePrioritaire_) return;
  cadrePrioritaire_ = s;
  Disposer();
}

void TCustomGrille::SetGrilleOption(TGrilleOption o) {
  if (o == grilleOption_) return;
  grilleOption_ = o;
  // Drops the selection on an axis that the new option no longer allows; `go_NoSelection` passes
  // both tests. The selection callbacks are not raised for this.
  if (o == go_NoSelection || o == go_RowSelection) {
    // Selected rows and columns count from 1, so 0 stands for none.
    colonneSelectionnee_ = 0;
    cadreColonnes_->Shape()->update();
  }
  if (o == go_NoSelection || o == go_ColSelection) {
    ligneSelectionnee_ = 0;
    cadreLignes_->Shape()->update();
  }
}

const std::vector<std::string>& TCustomGrille::TitreColonnes() const { return cadreColonnes_->Titres(); }
void TCustomGrille::SetTitreColonnes(const std::vector<std::string>& titres) { cadreColonnes_->SetTitres(titres); }
const std::vector<std::string>& TCustomGrille::TitreLignes() const { return cadreLignes_->Titres(); }
void TCustomGrille::SetTitreLignes(const std::vector<std::string>& titres) { cadreLignes_->SetTitres(titres); }

int TCustomGrille::EpaisseurTitreColonnes() const { return cadreColonnes_->height(); }
void TCustomGrille::SetEpaisseurTitreColonnes(int e) {
  if (e == cadreColonnes_->height()) return;
  cadreColonnes_->resize(cadreColonnes_->width(), e);
  Disposer();
}
int TCustomGrille::EpaisseurTitreLignes() const { return cadreLignes_->width(); }
void TCustomGrille::SetEpaisseurTitreLignes(int e) {
  if (e == cadreLignes_->width()) return;
  cadreLignes_->resize(e, cadreLignes_->height());
  Disposer();
}

bool TCustomGrille::TitreColonnesTransparent() const { return cadreColonnes_->Transparent(); }
void TCustomGrille::SetTitreColonnesTransparent(bool b) { cadreColonnes_->SetTransparent(b); }
bool TCustomGrille::TitreLignesTransparent() const { return cadreLignes_->Transparent(); }
void TCustomGrille::SetTitreLignesTransparent(bool b) { cadreLignes_->SetTransparent(b); }

void TCustomGrille::SetSeparateurTitreColonne(bool b) {
  if (b == separateurTitreColonne_) return;
  separateurTitreColonne_ = b;
  cadreColonnes_->Shape()->update();
}
void TCustomGrille::SetSeparateurTitreLigne(bool b) {
  if (b == separateurTitreLigne_) return;
  separateurTitreLigne_ = b;
  cadreLignes_->Shape()->update();
}

TCadreAdjust TCustomGrille::HorzCadreAdjust() const { return cadreColonnes_->Ajustement(); }
void TCustomGrille::SetHorzCadreAdjust(TCadreAdjust a) { cadreColonnes_->SetAjustement(a); }
TCadreAdjust TCustomGrille::VertCadreAdjust() const { return cadreLignes_->Ajustement(); }
void TCustomGrille::SetVertCadreAdjust(TCadreAdjust a) { cadreLignes_->SetAjustement(a); }
int TCustomGrille::VertCadreOrientation() const { return cadreLignes_->Orientation(); }
void TCustomGrille::SetVertCadreOrientation(int angle) { cadreLignes_->SetOrientation(angle); }

// ---- Scrolling and geometry -----------------------------------------------------------------------

void TCustomGrille::RendreCelluleVisible(TCoordonneeGrille cellule) {
  // A zone is counted in cells with both ends included, so a single cell has equal bounds.
  RendreZoneVisible(TRect{cellule.X, cellule.Y, cellule.X, cellule.Y});
}

// Scrolls each axis on its own, by whole cells and by the least that brings the zone into view.
void TCustomGrille::RendreZoneVisible(const TRect& zone) {
  if (colWidth_ == 0 || rowHeight_ == 0) return;
  auto axe = [this](bool horizontal, int premier, int dernier) {
    // A negative bound leaves this axis where it is, so a caller can ask for a scroll along the
    // other one only.
    if (premier < 0 || dernier < 0) return;
    const int pas = horizontal ? colWidth_ : rowHeight_;
    // Rounds down, unlike `GetTopLeft`: a first cell that is partly cut still counts as the first
    // in sight here. With 5 visible columns from 2 on, `f` is 2 and `l` is 6. Column 8 gives a
    // shift of 6 - 8 = -2, and the view then starts at 4 and ends at 8. A zone from 3 to 12 would
    // give -6 and start at 8, past its own first cell, so the shift is cut to 2 - 3 = -1 and the
    // view starts at 3.
    const int f = PositionDefilement(horizontal) / pas;
    const int l = f + (horizontal ? visibleCol_ : visibleRow_) - 1;
    int decalage = 0;
    if (premier < f)
      decalage = f - premier;
    else if (dernier > l)
      decalage = l - dernier;
    // A zone longer than the view keeps its first cell in sight.
    if (f - decalage > premier) decalage = f - premier;
    // Any shift lands on a cell boundary. With no shift the bar is not touched, so a view that is
    // not aligned stays so.
    if (decalage != 0) SetPositionDefilement(horizontal, (f - decalage) * pas);
  };
  axe(true, zone.Left, zone.Right);
  axe(false, zone.Top, zone.Bottom);
}

TRect TCustomGrille::RectangleCellule(TCoordonneeGrille cellule) const {
  TRect r;
  // Cells start one pixel in, as in `PeindreCellules`, but the bottom goes two pixels further than
  // the painted cell. With cells of 40 by 20, column 2 of row 1 gives 81 to 121 across and 21 to
  // 43 down, where painting stops at 41.
  r.Left = cellule.X * colWidth_ + 1;
  r.Right = r.Left + colWidth_;
  r.Top = cellule.Y * rowHeight_ + 1;
  r.Bottom = r.Top + rowHeight_ + 2;
  return r;
}

TRect TCustomGrille::RectangleZone(const TRect& zone) const {
  // The two opposite corner cells are enough, as the cells between them lie inside their union.
  return UnionRectangles(RectangleCellule({zone.Left, zone.Top}), RectangleCellule({zone.Right, zone.Bottom}));
}

TCoordonneeGrille TCustomGrille::CelluleEnPoint(int x, int y) const {
  TCoordonneeGrille c;
  // A point outside the cells is drawn to the nearest edge cell, which lets a drag go on beyond
  // the surface; callers therefore cannot tell outside from the edge. An empty grid answers 0,
  // though it has no such cell.
  if (colWidth_ > 0) c.X = std::clamp(x / colWidth_, 0, std::max(0, colCount_ - 1));
  if (rowHeight_ > 0) c.Y = std::clamp(y / rowHeight_, 0, std::max(0, rowCount_ - 1));
  return c;
}

TRect TCustomGrille::ZoneDeRectangle(const TRect& rect) const {
  const TCoordonneeGrille a = CelluleEnPoint(rect.Left, rect.Top);
  // The right and bottom bounds count as points inside: with columns of 40, a right bound of 80
  // takes in column 2.
  const TCoordonneeGrille b = CelluleEnPoint(rect.Right, rect.Bottom);
  return TRect{a.X, a.Y, b.X, b.Y};
}

void TCustomGrille::InvaliderZone(const TRect& zone) {
  // The repaint is queued and merged with others, whereas `RafraichirGrille` paints at once. A
  // hidden surface needs none, as it is painted when shown.
  if (surface_->isVisible()) surface_->update(VersQRect(RectangleZone(zone)));
}

void TCustomGrille::RafraichirGrille() { surface_->repaint(); }

// ---- Selection, clicks and keys -------------------------------------------------------------------

void TCustomGrille::SelectionnerLigne(int row) {
  // Refuses by itself what the option does not allow, so the mouse code can call both selection
  // methods without sorting out the cases.
  if (row == ligneSelectionnee_ || (grilleOption_ != go_RowSelection && grilleOption_ != go_Selection)) return;
  ligneSelectionnee_ = row;
  cadreLignes_->Shape()->update();
  // Callbacks count from 0: row 3 is told as 2, and an axis with nothing selected as -1.
  if (SurRowSelectionChange) SurRowSelectionChange(this, {colonneSelectionnee_ - 1, ligneSelectionnee_ - 1});
}

void TCustomGrille::SelectionnerColonne(int col) {
  if (col == colonneSelectionnee_ || (grilleOption_ != go_ColSelection && grilleOption_ != go_Selection)) return;
  colonneSelectionnee_ = col;
  cadreColonnes_->Shape()->update();
  if (SurColSelectionChange) SurColSelectionChange(this, {colonneSelectionnee_ - 1, ligneSelectionnee_ - 1});
}

// `eventFilter` casts the watched object to a widget without a check, so the filter should be
// installed through here.
void TCustomGrille::SurveillerClics(QWidget* partie) { partie->installEventFilter(this); }

bool TCustomGrille::eventFilter(QObject* objet, QEvent* e) {
  // A click is a left release over the part that was pressed, told before the release itself. The
  // release stops at that part (the surface handles it after the click) so that the parts around it
  // do not take it for a click of their own.
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    auto* w = static_cast<QWidget*>(objet);
    if (w->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) ClicGrille(w);
    return w != surface_;
  }
  return TOrzCustomPanel::eventFilter(objet, e);
}

void TCustomGrille::ClicGrille(QWidget* source) {
  // Of the parts that report clicks, only direct children of the surface are not elsewhere; the
  // surface itself counts, its parent being the viewport. Because the click is told before the
  // release is handled, a block being drawn is still under way at this point, and letting the
  // button go at its end raises no escape.
  if (!(creation_ && creation_->EnCours()) && source && source->parentWidget() != surface_ &&
      (escapeOptions_ & EnsembleEscape(es_ClickAilleurs)) && SurEscape)
    SurEscape(this, es_ClickAilleurs);
  // The handler runs before the grid asks for the focus.
  if (OnClick) OnClick(this);
  setFocus(Qt::MouseFocusReason);
}

void TCustomGrille::keyPressEvent(QKeyEvent* e) {
  // The base class handles the key first; the owner hears of Escape only if the option set
  // includes the keyboard.
  TOrzCustomPanel::keyPressEvent(e);
  if (e->key() == Qt::Key_Escape && (escapeOptions_ & EnsembleEscape(es_Clavier)) && SurEscape)
    SurEscape(this, es_Clavier);
}

// ---- Mouse on the surface -----------------------------------------------------------------------

void TCustomGrille::SourisBasSurface(Qt::MouseButton bouton, Qt::MouseButtons boutons, TShiftState shift, int x,
                                     int y) {
  const TCoordonneeGrille cellule = CelluleEnPoint(x, y);
  if (bouton == Qt::LeftButton) {
    // Marks a press that began on the surface: until the release, moves scroll the grid and feed
    // the creation.
    enfonce_ = true;
    if (grilleOption_ != go_NoSelection) {
      // From the 0-based cell to the 1-based selection.
      SelectionnerLigne(cellule.Y + 1);
      SelectionnerColonne(cellule.X + 1);
    }
    // Needs the left button alone and no modifier key; the owner's callback below is raised in any
    // case, after the creation has reacted, so it can look at the new state. The creation takes
    // the row before the column, the reverse of the cell's X and Y.
    if (creation_ && boutons == Qt::LeftButton && shift == Qt::NoModifier)
      creation_->SourisBas(x, y, cellule.Y, cellule.X);
    if (SurGrilleMouseDown) SurGrilleMouseDown(this, bouton, shift, x, y, cellule);
  } else if (bouton == Qt::RightButton) {
    if (SurGrilleRightClick) SurGrilleRightClick(this, cellule);
  }
}

void TCustomGrille::SourisDeplaceeSurface(TShiftState shift, int x, int y) {
  const TCoordonneeGrille cellule = CelluleEnPoint(x, y);
  if (enfonce_) {
    // Dragging past the edge scrolls the view so that the nearest cell comes into sight. The
    // scroll does not spoil `x` and `y`, which are relative to the surface and not to the
    // viewport.
    RendreCelluleVisible(cellule);
    if (creation_) creation_->SourisDeplacee(x, y, cellule.Y, cellule.X);
  }
  if (SurGrilleMouseMove) SurGrilleMouseMove(this, shift, x, y, cellule);
}

void TCustomGrille::SourisHautSurface(Qt::MouseButton bouton, TShiftState shift, int x, int y) {
  // A release whose press was not a left one on the surface is ignored.
  if (!enfonce_) return;
  const TCoordonneeGrille cellule = CelluleEnPoint(x, y);
  // The creation finishes its block first, so the owner's callback finds the result in place.
  if (creation_) creation_->SourisHaut(x, y, cellule.Y, cellule.X);
  if (SurGrilleMouseUp) SurGrilleMouseUp(this, bouton, shift, x, y, cellule);
  enfonce_ = false;
}

void TCustomGrille::CaptureSurfacePerdue() {
  // Tests `Actif` and not `EnCours`, so that a start which was accepted but not yet extended is
  // dropped too.
  if (creation_ && creation_->Actif()) creation_->Annuler();
}

void TCustomGrille::SurfaceDeplacee() {
  cadreColonnes_->Disposer();
  cadreLignes_->Disposer();
}

// ---- Overridable steps --------------------------------------------------------------------------

void TCustomGrille::AvantDessin() {
  if (OnPrePaint) OnPrePaint(this);
}
void TCustomGrille::ApresDessin() {
  if (OnPostPaint) OnPostPaint(this);
}
void TCustomGrille::AvantRetaillageGrille() {
  if (OnPreResize) OnPreResize(this);
}
void TCustomGrille::ApresRetaillageGrille() {
  if (OnPostResize) OnPostResize(this);
}
void TCustomGrille::TopLeftChange() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}
void TCustomGrille::TopLeftDeplace(TGrilleCoord ancien) {
  const TGrilleCoord nouveau = GetTopLeft();
  // Raised for each handled scroll message, even if the corner has not changed cell;
  // `TopLeftChange` follows only for a real change.
  if (OnTopLeftMoved) OnTopLeftMoved(this, ancien, nouveau);
  if (!(nouveau == ancien)) TopLeftChange();
}
void TCustomGrille::DessinerCellule(QWidget* sender, Canevas& canevas, int col, int row, const TRect& rect) {
  if (OnDrawCell) OnDrawCell(sender, canevas, col, row, rect);
}
void TCustomGrille::SauverPointeursLigne(QWidget* sender) {
  if (SurSauverPointeursLigne) SurSauverPointeursLigne(sender);
}
void TCustomGrille::SauverPointeursColonne(QWidget* sender) {
  if (SurSauverPointeursColonne) SurSauverPointeursColonne(sender);
}
void TCustomGrille::AccederAuPremierLigne(QWidget* sender, TCoordonneeGrille cellule) {
  if (SurAccederAuPremierLigne) SurAccederAuPremierLigne(sender, cellule);
}
void TCustomGrille::AccederAuPremierColonne(QWidget* sender, TCoordonneeGrille cellule) {
  if (SurAccederAuPremierColonne) SurAccederAuPremierColonne(sender, cellule);
}
void TCustomGrille::AvancerLigne(QWidget* sender, TCoordonneeGrille cellule) {
  if (SurAvancerLigne) SurAvancerLigne(sender, cellule);
}
void TCustomGrille::AvancerColonne(QWidget* sender, TCoordonneeGrille cellule) {
  if (SurAvancerColonne) SurAvancerColonne(sender, cellule);
}
void TCustomGrille::RestaurerPointeursLigne(QWidget* sender) {
  if (SurRestaurerPointeursLigne) SurRestaurerPointeursLigne(sender);
}
void TCustomGrille::RestaurerPointeursColonne(QWidget* sender) {
  if (SurRestaurerPointeursColonne) SurRestaurerPointeursColonne(sender);
}

// ---- Painting -----------------------------------------------------------------------------------

void TCustomGrille::PeindreSurface(Canevas& canevas, const TRect& zone) {
  // The surface has no background of its own, so a rectangle left unfilled here would keep old
  // pixels.
  canevas.Brush.Couleur = grilleColor_;
  canevas.Brush.Style = StylePinceau::Plein;
  canevas.FillRect(zone);
  AvantDessin();
  // Whatever is painted second covers the other: this choice decides whether the separators run
  // over the cells or the cells hide them.
  if (cellulesAvantLignes_) {
    PeindreCellules(canevas, zone);
    PeindreSeparateurs(canevas, zone, true);
    PeindreSeparateurs(canevas, zone, false);
  } else {
    PeindreSeparateurs(canevas, zone, true);
    PeindreSeparateurs(canevas, zone, false);
    PeindreCellules(canevas, zone);
  }
  // Painted after the cells and separators, which reach the edges of the surface and would cover
  // it.
  PeindreCadre(canevas);
  ApresDessin();
}

void TCustomGrille::PeindreCellules(Canevas& canevas, const TRect& zone) {
  // Only the rows and columns that meet the painted area are walked: the owner is asked for what is
  // drawn, from the first painted row (column) on, whatever the size of the grid.
  const PlageCellules lignes = CellulesDansIntervalle(zone.Top, zone.Bottom, 1, rowHeight_, rowCount_);
  const PlageCellules colonnes = CellulesDansIntervalle(zone.Left, zone.Right, 1, colWidth_, colCount_);
  // Leaves before any pointer is saved, so that saving and restoring stay paired.
  if (lignes.Premier > lignes.Dernier || colonnes.Premier > colonnes.Dernier) return;
  QWidget* s = surface_;
  // The display priority chooses the outer loop: row by row, or column by column. The pointer
  // steps are called in the matching order.
  const bool parLignes = prioriteAffichage_ == paLignes;
  const PlageCellules& externe = parLignes ? lignes : colonnes;
  const PlageCellules& interne = parLignes ? colonnes : lignes;
  // The inner axis is saved and placed once for the whole painting, not once per outer step. With
  // columns 3 to 5 painted row by row, the first cell goes to `AccederAuPremierColonne` and the
  // next ones to `AvancerColonne` with 4, 5, then 3, 4, 5 again. An owner must follow the cell it
  // is given and not assume one step forward.
  bool premiereCellule = true;
  for (int i = externe.Premier; i <= externe.Dernier; ++i) {
    // The inner coordinate is a placeholder 0 during the outer step; only the outer one has a
    // meaning for the owner there.
    TCoordonneeGrille cellule = parLignes ? TCoordonneeGrille{0, i} : TCoordonneeGrille{i, 0};
    if (i == externe.Premier) {
      if (parLignes) {
        SauverPointeursLigne(s);
        AccederAuPremierLigne(s, cellule);
      } else {
        SauverPointeursColonne(s);
        AccederAuPremierColonne(s, cellule);
      }
    } else if (parLignes) {
      AvancerLigne(s, cellule);
    } else {
      AvancerColonne(s, cellule);
    }
    for (int j = interne.Premier; j <= interne.Dernier; ++j) {
      if (parLignes)
        cellule.X = j;
      else
        cellule.Y = j;
      if (premiereCellule) {
        premiereCellule = false;
        if (parLignes) {
          SauverPointeursColonne(s);
          AccederAuPremierColonne(s, cellule);
        } else {
          SauverPointeursLigne(s);
          AccederAuPremierLigne(s, cellule);
        }
      } else if (parLignes) {
        AvancerColonne(s, cellule);
      } else {
        AvancerLigne(s, cellule);
      }
      // Neighbours share a bound: with a width of 40, column 0 spans 1 to 41 and column 1 spans 41
      // to 81.
      const TRect r{1 + cellule.X * colWidth_, 1 + cellule.Y * rowHeight_, 1 + (cellule.X + 1) * colWidth_,
                    1 + (cellule.Y + 1) * rowHeight_};
      // Tested after the pointers have advanced, so skipping a drawing never puts the owner's
      // position out of step with the cell.
      if (SeRencontrent(r, zone)) DessinerCellule(s, canevas, cellule.X, cellule.Y, r);
    }
  }
  // Restored in the order of saving, outer axis first, and not in reverse.
  if (parLignes) {
    RestaurerPointeursLigne(s);
    RestaurerPointeursColonne(s);
  } else {
    RestaurerPointeursColonne(s);
    RestaurerPointeursLigne(s);
  }
}

// Draws the separators of one direction, limited to the painted area. `pas` is the distance
// between two of them and `pasTravers` the cell size along their length.
void TCustomGrille::PeindreSeparateurs(Canevas& canevas, const TRect& zone, bool entreLignes) {
  const int pas = entreLignes ? rowHeight_ : colWidth_;
  const int pasTravers = entreLignes ? colWidth_ : rowHeight_;
  // A zero step would divide by zero below and never let the loop advance.
  if (pas <= 0) return;
  const int etendue = entreLignes ? surface_->height() : surface_->width();
  const int longueur = entreLignes ? surface_->width() : surface_->height();
  const int debutZone = entreLignes ? zone.Top : zone.Left;
  const int finZone = entreLignes ? zone.Bottom : zone.Right;
  const int debutTravers = entreLignes ? zone.Left : zone.Top;
  const int finTravers = entreLignes ? zone.Right : zone.Bottom;
  // A separator at p draws on p and p + 1.
  int premier = std::max(0, (debutZone - 1) / pas);
  // Stops a full step before the far edge: with a step of 20 and an extent of 102, the last
  // separator is at 80.
  for (int p = premier * pas; p <= etendue - pas && p < finZone; p += pas) {
    if (p + 1 < debutZone) continue;
    // The cell that begins at p, so a separator belongs to the cell after it: p = 60 with a step
    // of 20 asks about row or column 3.
    const TCoordonneeGrille cellule = entreLignes ? CelluleEnPoint(0, p) : CelluleEnPoint(p, 0);
    TSeparateurGrille genre;
    // The owner's answer replaces the regular rhythm entirely; the two cell counts are used only
    // without a callback.
    if (SurRequeteSeparateurGrille)
      genre = SurRequeteSeparateurGrille(this, entreLignes ? ssHorizontal : ssVertical, cellule);
    else
      genre = SeparateurParRythme(entreLignes ? cellule.Y : cellule.X,
                                  entreLignes ? cellulesParLigne_ : cellulesParColonne_);
    // The list is reused from one separator to the next; without this, the lines already drawn
    // would be drawn again.
    traits_.clear();
    TracerSeparateur(traits_, entreLignes, genre, p, longueur, pasTravers, linesColor_, cell3D_, debutTravers,
                     finTravers);
    for (const TraitSeparateur& t : traits_) {
      canevas.Pen.Couleur = t.Couleur;
      canevas.MoveTo(t.X1, t.Y1);
      canevas.LineTo(t.X2, t.Y2);
    }
  }
}

void TCustomGrille::PeindreCadre(Canevas& canevas) {
  const int w = surface_->width(), h = surface_->height();
  // A bevel of at least 1 gives one frame of that thickness. Otherwise two thin frames are drawn,
  // shifted by one pixel; the black one comes second and wins where they cross.
  if (grilleBevelWidth_ >= 1) {
    TRect r{0, 0, w, h};
    canevas.Frame3D(r, clBlack, clBtnHighlight, grilleBevelWidth_);
  } else {
    canevas.Brush.Couleur = clBtnHighlight;
    canevas.FrameRect(TRect{0, 0, w - 1, h - 1});
    canevas.Brush.Couleur = clBlack;
    canevas.FrameRect(TRect{1, 1, w, h});
  }
}

}  // namespace velcor::controls
