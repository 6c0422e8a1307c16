/*
 * Draws and edits a row of numbered weeks with its title, value, month and period strips, as child
 * widgets of one editor that holds the shared state `etat_`. The strips read that state through
 * the editor when they paint, and mouse input changes it: through `selection_` for weeks, directly
 * for months, and by a drop that the editor resolves for period markers. Setters store a value,
 * then repaint or call `DisposerBandes`, which places the strips again. Markers and labels are
 * rebuilt from the set of period starts after an edit to it. The floating cell hint is shared by
 * the whole program, so a strip stops the old one before it makes its own.
 */
#include "controls/VCLEdDom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "controls/Dessin.h"
#include "controls/DispositionGrille.h"
#include "controls/Fantome.h"
#include "controls/Ressources.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/EConvertError.h"
#include "platform/ui/Ressources.h"
#include "platform/ui/Systeme.h"

namespace velcor::controls {

using namespace platform;

namespace {

// Milliseconds, as `QTimer::setInterval` takes them.
constexpr int kDelaiFantome = 400;
constexpr int kLongueurLibelle = 15;
constexpr TColor kVertClair = RGB(187, 255, 187);

// The one cell hint of the program: its timer and the strip it belongs to.
QTimer* minuterieFantome = nullptr;
// Set only while a hint is waiting or shown. An editor compares it with its own week strip to know
// whether the hint must go when the editor is disabled or destroyed.
TCustomPanelDomaine* panelFantome = nullptr;

// Deleting a null timer does nothing, so this may be called with no hint alive. The pointers are
// reset because `MasquerFantome` and the editor test them later.
void ArreterFantome() {
  delete minuterieFantome;
  minuterieFantome = nullptr;
  panelFantome = nullptr;
  DetruireFantome();
}

// `MulDiv` rounds to the nearest: 7 points give 7 * 96 / 72 = 9.33, so 9 pixels.
int PointsVersPixels(int points) { return MulDiv(points, 96, 72); }
int PixelsVersPoints(int pixels) { return MulDiv(pixels, 72, 96); }
// The step is taken in points, then turned back into pixels. A height of 9 is 6.75, rounded to 7
// points; a step of -1 makes 6 points, so 8 pixels. The floor of 1 keeps the height positive.
Police AutreTaille(Police p, int points) {
  p.Hauteur = std::max(1, PointsVersPixels(PixelsVersPoints(p.Hauteur) + points));
  return p;
}

bool ApplicationActive() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

// At -2 with a size of 1 the widget ends outside its parent's client area, so it would cover
// nothing there even if it were shown before the next layout.
void Parquer(QWidget* w) {
  w->setGeometry(-2, -2, 1, 1);
  w->hide();
}

void Placer(QWidget* w, const TRect& r) {
  w->setGeometry(VersQRect(r));
  w->show();
}

// The sign is dropped because the layout adds this height to other pixel sizes.
int HauteurPolice(const Police& p) { return std::abs(p.Hauteur); }

void SansBiseaux(TOrzCustomPanel* p) {
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
}

// The date of a short date text, raising the library's conversion error.
TDateTime LireDate(const std::string& texte) {
  // The exception leaves before the date setters have written anything, so a text that cannot be
  // read keeps the former dates.
  const std::optional<double> d = EssayerTexteEnDate(texte);
  if (!d) throw EConvertError("'" + texte + "' n'est pas une date correcte");
  return *d;
}

TDateTime Aujourdhui() {
  const QDate d = QDate::currentDate();
  return EncoderDate(d.year(), d.month(), d.day());
}

}  // namespace

// ---- TCustomPanelDomaine ------------------------------------------------------------------------

TCustomPanelDomaine::TCustomPanelDomaine(TCustomDomaine* editeur, QWidget* parent)
    : TOrzPanel(parent), editeur_(editeur), selection_(editeur->EtatModifiable()) {
  SansBiseaux(this);
  // Without tracking, Qt sends moves only while a button is down, and hovering would bring no
  // hint.
  setMouseTracking(true);
  // The padlock picture, masked on black; without it no padlock is drawn.
  if (ImageNommeeExiste("CADENASDOMAINE")) {
    const QImage image = ChargerImageRessource("CADENASDOMAINE");
    if (!image.isNull() && image.width() > 0) {
      // One image takes the whole picture, so the padlock is at index 0, the one `PeindreMarque`
      // draws.
      cadenas_ = std::make_unique<ListeImages>(image.width(), image.height());
      cadenas_->AddMasked(image, clBlack);
    }
  }
}

// Whole pixels per week, after one pixel kept for the left edge. A strip 400 wide with 52 weeks
// gives 399 / 52 = 7, and the 35 pixels left over stay blank on the right. The floor of 1 on the
// result matters because `CelluleEn` divides by it.
void TCustomPanelDomaine::CalculerLargeurCellule() {
  largeurCellule_ = std::max(1, (width() - 1) / std::max(1, editeur_->NombreSemaines()));
}

// Weeks count from 1: with cells 7 wide, x = 13 gives 13 / 7 + 1 = 2. A point outside gives the
// first or last week, so a caller that must tell inside from outside asks `PointDansCellules` as
// well.
int TCustomPanelDomaine::CelluleEn(int x) const {
  const int n = x / largeurCellule_ + 1;
  return std::clamp(n, 1, editeur_->NombreSemaines());
}

// The right edge is the left edge of the next cell: with cells 7 wide, week 2 runs from 8 to 15
// and week 3 starts at 15. A number out of range gives the nearest cell, not an empty rectangle.
TRect TCustomPanelDomaine::RectCellule(int n) const {
  n = std::clamp(n, 1, editeur_->NombreSemaines());
  return TRect{1 + (n - 1) * largeurCellule_, 0, 1 + n * largeurCellule_, height()};
}

// The blank pixels after the last cell count as outside, so hovering there ends the hint.
bool TCustomPanelDomaine::PointDansCellules(int x, int y) const {
  return PointDansRectangle(x, y, TRect{1, 0, editeur_->NombreSemaines() * largeurCellule_ + 1, height()});
}

void TCustomPanelDomaine::resizeEvent(QResizeEvent* e) {
  TOrzPanel::resizeEvent(e);
  CalculerLargeurCellule();
  // When the resize comes from the layout itself, `enDisposition_` makes this call return at once.
  editeur_->DisposerBandes();
}

void TCustomPanelDomaine::paintEvent(QPaintEvent* e) {
  QPainter peintre(this);
  Canevas canevas(peintre);
  canevas.Font = editeur_->FontNombres();
  const TRect zone = DepuisQRect(e->rect());
  canevas.Brush.Couleur = Color();
  canevas.FillRect(zone);
  // Used for the weeks before the first one that gets a period colour of its own.
  TColor periode = clGreen;
  // `PeindreCellule` leaves its own pen and brush on the canvas, so both are saved here and put
  // back after the loop.
  const Crayon crayon = canevas.Pen;
  const Pinceau pinceau = canevas.Brush;
  for (int n = 1; n <= editeur_->NombreSemaines(); ++n) {
    // The period colour runs through every cell, painted or not.
    TColor couleur = editeur_->CouleurPeriodeCellule(n, periode);
    const TRect r = RectCellule(n);
    // Only cells touching the exposed zone are painted, but the colour of the skipped ones has
    // been computed already, since later weeks inherit it. `couleur` is a copy, so painting cannot
    // alter the running colour.
    if (r.Left < zone.Right && zone.Left < r.Right) PeindreCellule(canevas, n, couleur);
  }
  canevas.Pen = crayon;
  canevas.Brush = pinceau;
}

// Paints in layers: filled rectangle, hatching, highlight, relief, then the mark. A cell with
// program-chosen colours stops after its relief and gets no mark; an inactive editor stops after
// the plain rectangle.
void TCustomPanelDomaine::PeindreCellule(Canevas& canevas, int n, TColor& periode) {
  const TEtatDomaine& e = editeur_->Etat();
  const TRect r = RectCellule(n);
  std::optional<TColor> active, inerte;
  // An optional left empty tells `CouleursDeSemaine` that the program gave no colour, either
  // because the mode is off or because no function is set.
  if (e.AvecCouleursParametrables) {
    if (editeur_->SurCouleurCelluleActive) active = editeur_->SurCouleurCelluleActive(this, n);
    if (editeur_->SurCouleurCelluleInerte) inerte = editeur_->SurCouleurCelluleInerte(this, n);
  }
  const CouleursCellule c = CouleursDeSemaine(e, n, periode, active, inerte);
  const bool i = e.Inerte(n);
  canevas.Brush.Style = StylePinceau::Plein;
  canevas.Brush.Couleur = c.Brosse;
  canevas.Pen.Couleur = c.Crayon;
  canevas.Pen.Largeur = 1;
  canevas.Rectangle(r);
  auto cadre3D = [&](CadreCellule genre) {
    if (genre == CadreCellule::Aucun) return;
    // The relief goes one pixel inside the cell, so the border drawn just before stays visible.
    TRect f = Gonfler(r, -1, -1);
    const TColor clair = Eclaircir(i, clBtnHighlight), sombre = Eclaircir(i, clBlack);
    if (genre == CadreCellule::Releve)
      canevas.Frame3D(f, clair, sombre, 1);
    else
      canevas.Frame3D(f, sombre, clair, 1);
  };
  if (c.Parametrable) {
    cadre3D(c.Cadre3D);
    return;
  }
  if (!e.Actif) return;
  if (c.Hachures) Hachurer(canevas, r, 4, c.Crayon, c.Crayon);
  if (c.Surlignage) {
    canevas.Brush.Couleur = kVertClair;
    canevas.Pen.Couleur = kVertClair;
    // Drawn over the hatching but one pixel in, which spares the border. The pen has to be green
    // too, or the rectangle would get an outline of another colour.
    canevas.Rectangle(Gonfler(r, -1, -1));
    canevas.Pen.Couleur = c.Crayon;
  }
  cadre3D(c.Cadre3D);
  PeindreMarque(canevas, n, r, c.Brosse);
}

// Draws at most one mark: `MarqueDeSemaine` settles which one shows when several sets hold the
// week. The font is saved first and restored last, because the same canvas goes on to the next
// cell.
void TCustomPanelDomaine::PeindreMarque(Canevas& canevas, int n, TRect r, TColor brosse) {
  const TEtatDomaine& e = editeur_->Etat();
  const Police police = canevas.Font;
  const unsigned format = DT_CENTER | DT_VCENTER;
  // The canvas is captured by reference, so a text is measured with the font in force at the
  // moment of the call.
  auto mesure = [&canevas](const std::string& t) { return canevas.TextWidth(t); };
  // Growing by 1 and then shifting by 1 leaves the left and top edges in place and adds 2 pixels
  // on the right and bottom. A cell from 8 to 15 becomes 8 to 17, which moves centred text one
  // pixel to the right.
  const TRect decale = Decaler(Gonfler(r, 1, 1), 1, 1);
  switch (MarqueDeSemaine(e, n, cadenas_ != nullptr)) {
    case MarqueSemaine::Ferie: {
      TRect t = r;
      // A cell of 8 pixels or less has no room for the heavy face and takes a letter one point
      // smaller.
      if (r.Largeur() > 8) {
        canevas.Font.Nom = "Arial Black";
        t = Gonfler(r, 1, 1);
      } else {
        canevas.Font = AutreTaille(canevas.Font, -1);
        canevas.Font.Nom = "Arial";
      }
      canevas.Font.Couleur = e.ModeEdition == meFrequence ? CouleurContrastee(clWhite, brosse)
                             : e.ModeEdition == mePeriode ? clWhite
                                                          : CouleurContrastee(clRed, brosse);
      DessinerTexte(canevas, t, "F", format);
      break;
    }
    case MarqueSemaine::Signal:
      canevas.Font = AutreTaille(canevas.Font, 1);
      canevas.Font.Gras = true;
      canevas.Font.Couleur = CouleurContrastee(clRed, brosse);
      DessinerTexte(canevas, decale, TexteCle("vcleddomS"), format);
      break;
    case MarqueSemaine::Croix:
    case MarqueSemaine::CroixSouple: {
      // Both marks share this code; a week in `SemainesCroix` gets the larger, red cross. In a
      // cell 15 wide its margins are 15 / 3 = 5 on each side, against 15 * 2 / 5 = 6 for the
      // smaller blue one.
      const bool croix = e.SemainesCroix.Contient(n);
      const int dx = croix ? r.Largeur() / 3 : r.Largeur() * 2 / 5;
      const int dy = croix ? r.Hauteur() / 3 : r.Hauteur() * 2 / 5;
      TRect x = Gonfler(r, -dx, -dy);
      x.Left -= 1;
      x.Top -= 1;
      canevas.Pen.Largeur = 1;
      canevas.Pen.Couleur = CouleurContrastee(croix ? clRed : clBlue, brosse);
      // The second pass, one pixel lower, thickens the strokes while the pen stays at a width of
      // 1.
      for (int decalage = 0; decalage <= 1; ++decalage) {
        canevas.MoveTo(x.Left, x.Top + decalage);
        canevas.LineTo(x.Right, x.Bottom + decalage);
        canevas.MoveTo(x.Right, x.Top + decalage);
        canevas.LineTo(x.Left, x.Bottom + decalage);
      }
      break;
    }
    case MarqueSemaine::Numero: {
      canevas.Font.Couleur = clWhite;
      const std::string rang = std::to_string(TMethodesDomaine::RangDeLaSemaine(n, e.SemainesNumerotees));
      DessinerTexte(canevas, decale, ReduireLibelle(rang, e.Sur1Chiffre, r.Largeur(), mesure), format);
      break;
    }
    case MarqueSemaine::Cadenas: {
      // The picture is centred when it fits, otherwise aligned on the left or top edge. `cadenas_`
      // is used without a test: this relies on `MarqueDeSemaine` not choosing the padlock when its
      // last argument is false.
      const int x = r.Largeur() < cadenas_->Width() ? r.Left : r.Left + (r.Largeur() - cadenas_->Width()) / 2;
      const int y = r.Hauteur() < cadenas_->Height() ? r.Top : r.Top + (r.Hauteur() - cadenas_->Height()) / 2;
      cadenas_->Draw(canevas.Peintre(), x, y, 0, true);
      break;
    }
    case MarqueSemaine::Libelle: {
      // The program's own text is drawn as it comes; only the calendar label is reduced to the
      // cell's width.
      std::string libelle;
      if (editeur_->SurAccederValeurCellule)
        libelle = editeur_->SurAccederValeurCellule(editeur_, n);
      else
        libelle = ReduireLibelle(TMethodesCalendrier::LibelleSemaine(n, e.SemainesCalendaires, e.PremierJour),
                                 e.Sur1Chiffre, r.Largeur(), mesure);
      if (e.ModeEdition == mePeriode) canevas.Font.Couleur = CouleurTexteLisible(brosse);
      DessinerTexte(canevas, decale, libelle, format);
      break;
    }
    case MarqueSemaine::Texte:
      // One character per week, week 1 at index 0. The index is not checked here, so
      // `MarqueDeSemaine` must choose this mark only for weeks the string covers.
      DessinerTexte(canevas, decale, std::string(1, e.TexteDomaine[static_cast<std::size_t>(n - 1)]), format);
      break;
    case MarqueSemaine::Aucune:
      break;
  }
  canevas.Font = police;
}

// The bounds are set by `mousePressEvent`, so the handlers use this only while a drag is under
// way.
int TCustomPanelDomaine::Confiner(int x) const { return std::clamp(x, confinementGauche_, confinementDroite_); }

void TCustomPanelDomaine::EtendreSelection(int w, bool shift, bool ctrl) {
  // A plain call outside a drag: the anchor stays, the value is extended from itself.
  if (!selection_.EnCours()) {
    // Press and release in the same call make a whole selection and leave no drag open behind
    // them.
    selection_.Presser(selection_.Ancre(), false, false);
    selection_.Relacher(w, shift, ctrl);
  } else {
    selection_.Deplacer(w);
  }
  // The union of the first and last cells to repaint also covers those between them.
  update(VersQRect(UnionRectangles(RectCellule(selection_.PremiereARepeindre()),
                                   RectCellule(selection_.DerniereARepeindre()))));
  if (editeur_->AfficherTotal()) editeur_->PanelLibelle()->update();
}

void TCustomPanelDomaine::mousePressEvent(QMouseEvent* e) {
  const TypeModeEditionCustomDomaine mode = editeur_->ModeEdition();
  // The click is spent on closing the open entry and selects nothing.
  if (EstSaisieSurPlaceEnCours()) {
    TerminerSaisieSurPlace(false);
    return;
  }
  if (mode != meDomaine && mode != meDomaineCommeListe && mode != meUneSeuleSemaine) return;
  if (e->button() != Qt::LeftButton || (e->buttons() & Qt::RightButton)) return;
  const bool shift = e->modifiers() & Qt::ShiftModifier, ctrl = e->modifiers() & Qt::ControlModifier;
  const int x = e->position().toPoint().x();
  const int cellule = CelluleEn(x);
  // Both notifications go out before `Presser`, so a listener still sees the set as it was. A week
  // outside the active set raises neither, though `Presser` is still called for it.
  if (editeur_->DomaineActif().Contient(cellule)) {
    editeur_->Cliquer();
    editeur_->DeclencherPreModification();
    // The pointer is kept on the row, or on the pressed cell alone when the drag may not extend.
    const TRect r = RectCellule(cellule);
    if (editeur_->WithDrag() && !shift) {
      confinementGauche_ = 1;
      confinementDroite_ = editeur_->NombreSemaines() * largeurCellule_;
    } else {
      confinementGauche_ = r.Left;
      // `CelluleEn` divides x without removing the one-pixel left edge, so the last pixel of a
      // cell already counts as the next week. With cells 7 wide, week 2 runs from 8 to 15: x = 14
      // gives week 3, while Right - 2 = 13 still gives week 2.
      confinementDroite_ = r.Right - 2;
    }
  }
  if (selection_.Presser(cellule, shift, ctrl))
    update(VersQRect(UnionRectangles(RectCellule(selection_.PremiereARepeindre()),
                                     RectCellule(selection_.DerniereARepeindre()))));
  if (editeur_->AfficherTotal()) editeur_->PanelLibelle()->update();
}

void TCustomPanelDomaine::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (selection_.EnCours()) {
    if (!(e->buttons() & Qt::LeftButton)) return;
    const int cellule = CelluleEn(Confiner(p.x()));
    // Moves inside the same cell stop here, so the selection and the callbacks run once per change
    // of cell.
    if (cellule == selection_.Courante()) return;
    EtendreSelection(cellule, false, false);
    if (editeur_->SurCelluleMouseMove) editeur_->SurCelluleMouseMove(editeur_, cellule);
    // Set directly, since `Survoler` would call the mouse-move callback a second time.
    survolee_ = cellule;
    if (editeur_->CellHint() && editeur_->SurAccederInfoFantome) AfficherFantome();
    return;
  }
  // With the application in the background no new hover begins, but one already under way is still
  // followed so that it can end.
  if (survolee_ == -1 && !ApplicationActive()) return;
  Survoler(PointDansCellules(p.x(), p.y()) ? CelluleEn(p.x()) : -1);
}

// A drag may run past the edge of the strip; its hover ends at the release instead.
void TCustomPanelDomaine::leaveEvent(QEvent*) {
  if (!selection_.EnCours()) Survoler(-1);
}

// -1 means that no cell is under the pointer, and the callback receives it too. Nothing happens
// while the cell stays the same, which lets the hint's delay run out.
void TCustomPanelDomaine::Survoler(int cellule) {
  if (cellule == survolee_) return;
  survolee_ = cellule;
  if (editeur_->SurCelluleMouseMove) editeur_->SurCelluleMouseMove(editeur_, cellule);
  if (editeur_->CellHint() && editeur_->SurAccederInfoFantome) {
    if (cellule == -1)
      MasquerFantome();
    else
      AfficherFantome();
  }
}

void TCustomPanelDomaine::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const int cellule = CelluleEn(selection_.EnCours() ? Confiner(p.x()) : p.x());
  // A press in period mode starts no drag, so this notification has to come before the test of
  // `EnCours` that returns.
  if (editeur_->ModeEdition() == mePeriode && editeur_->SurSelectionPeriode)
    editeur_->SurSelectionPeriode(editeur_, CelluleEn(p.x()));
  // With the cell forgotten, the next move counts as a new hover and can bring the hint back on
  // the same week.
  survolee_ = -1;
  MasquerFantome();
  if (!selection_.EnCours()) return;
  const bool shift = e->modifiers() & Qt::ShiftModifier, ctrl = e->modifiers() & Qt::ControlModifier;
  selection_.Relacher(cellule, shift, ctrl);
  update();
  if (editeur_->AfficherTotal()) editeur_->PanelLibelle()->update();
  editeur_->DeclencherPostModification();
}

void TCustomPanelDomaine::mouseDoubleClickEvent(QMouseEvent* e) {
  const int cellule = CelluleEn(e->position().toPoint().x());
  if (editeur_->ModeEdition() == mePeriode) {
    // The first period begins at week 1, so that start can be neither created nor removed.
    if (cellule == 1) return;
    MasquerFantome();
    if (!editeur_->DebutsPeriodes().Contient(cellule))
      editeur_->CreerPeriode(cellule);
    else if (editeur_->AvecSuppressionPeriodeSurDblClick())
      editeur_->SupprimerPeriode(cellule, true);
    editeur_->Invalider();
    editeur_->DeclencherPostModification();
  } else if (editeur_->ModeEdition() == meFrequence) {
    if (editeur_->OnDblClick) editeur_->OnDblClick(editeur_, cellule);
  }
}

// Drops the old hint and starts the delay again, so a hint appears only once the pointer has
// stayed 400 ms on one cell.
void TCustomPanelDomaine::AfficherFantome() {
  ArreterFantome();
  if (survolee_ < 1) return;
  CreerFantomeDomaine(editeur_->height() - editeur_->HauteurInfosMois(), editeur_->HauteurInfosMois(),
                      editeur_->FontLibelle());
  if (!Fantome) return;
  // Called without a test here: `mouseMoveEvent` and `Survoler` have checked that the function is
  // set.
  Fantome->Caption = editeur_->SurAccederInfoFantome(editeur_, survolee_);
  const TRect r = RectCellule(survolee_);
  // The corner is taken in strip coordinates and turned into screen coordinates below. In period
  // mode the hint goes below the cell, clear of it.
  const QPoint coin = editeur_->ModeEdition() == mePeriode ? QPoint(r.Right, r.Bottom) : QPoint(r.Left, r.Top);
  Fantome->move(mapToGlobal(coin));
  panelFantome = this;
  // The timer has no parent, so `ArreterFantome` alone frees it. That is why the editor's
  // destructor calls it when the hint belongs to its strip.
  minuterieFantome = new QTimer();
  minuterieFantome->setInterval(kDelaiFantome);
  // The timer repeats: a tick that falls during an entry, or with the application inactive,
  // returns without stopping it, and the next tick tries again. The first tick that shows the hint
  // stops it.
  QObject::connect(minuterieFantome, &QTimer::timeout, [] {
    if (EstSaisieSurPlaceEnCours() || !ApplicationActive() || !Fantome) return;
    minuterieFantome->stop();
    Fantome->show();
  });
  minuterieFantome->start();
}

void TCustomPanelDomaine::MasquerFantome() {
  if (minuterieFantome || Fantome) ArreterFantome();
}

// ---- TMoisDomaine -------------------------------------------------------------------------------

TMoisDomaine::TMoisDomaine(TCustomDomaine* editeur, QWidget* parent) : TOrzPanel(parent), editeur_(editeur) {
  SansBiseaux(this);
}

EchelleMois TMoisDomaine::Echelle() const {
  const TCustomPanelDomaine* s = editeur_->BandeSemaines();
  // The week strip's left, in this strip's coordinates.
  const int gauche = s->mapTo(editeur_, QPoint(0, 0)).x() - mapTo(editeur_, QPoint(0, 0)).x();
  // Computed afresh at each call, so it follows the current first day, week count and cell width.
  // Painting and hit tests therefore agree on where each month lies.
  return CalculerEchelleMois(editeur_->DatePremierJour(), editeur_->NombreSemaines(), s->LargeurCellule(), gauche);
}

int TMoisDomaine::MoisEn(int x) const { return Echelle().MoisEn(x); }

TRect TMoisDomaine::RectMois(int m) const {
  const EchelleMois e = Echelle();
  return TRect{e.DebutMois(m), 1, e.FinMois(m), height() - 1};
}

void TMoisDomaine::resizeEvent(QResizeEvent* e) {
  TOrzPanel::resizeEvent(e);
  // As for the week strip, the guard in `DisposerBandes` stops this from going round in circles.
  editeur_->DisposerBandes();
}

void TMoisDomaine::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  Canevas canevas(peintre);
  const TEtatDomaine& etat = editeur_->Etat();
  const TRect client = Gonfler(TRect{0, 0, width(), height()}, 0, -1);
  canevas.Brush.Couleur = Color();
  canevas.FillRect(TRect{0, 0, width(), height()});
  const bool actif = isEnabled() && etat.Actif;
  canevas.Pen.Couleur = actif ? clBlack : Eclaircir(true, clBlack);
  canevas.Font = editeur_->FontInfosMois();
  const EchelleMois e = Echelle();
  // Short names when the longest (September) would not fit a month of 31 days.
  const bool courts = e.W31 < canevas.TextWidth(std::string(NomMoisLong(9))) + 8;
  // Under month names the separators stop at three quarters of the height: a strip 18 high has a
  // client from 1 to 17, so they end at 1 + 12 + 1 = 14.
  const int troisQuarts = client.Top + client.Hauteur() * 3 / 4 + 1;
  canevas.MoveTo(e.X0, client.Top + 1);
  canevas.LineTo(e.X0, troisQuarts);
  const bool modeMois = etat.ModeEdition == meMois;
  const int nombre = e.NombreMois();
  for (int i = 1; i <= nombre; ++i) {
    const int fin = e.FinMois(i);
    // Leaves a few pixels free on each side, so that filling a month does not erase the
    // separators.
    TRect r{e.DebutMois(i) + 3, client.Top + (modeMois ? 3 : 1), fin - 2, client.Bottom};
    // Bit i stands for the i-th month on the strip, counted from 1, not for the calendar month;
    // `NumeroMois` makes that conversion for the name.
    const bool dansEnsemble = (etat.Mois >> i) & 1u;
    canevas.Brush.Couleur = !actif ? etat.CouleurInerte
                            : modeMois && dansEnsemble ? etat.CouleurMoisSelection
                                                       : etat.CouleurFondMois;
    canevas.FillRect(r);
    if (editeur_->InfosMois()) {
      const int mois = TMethodesCalendrier::NumeroMois(i, editeur_->DatePremierJour());
      std::string nom = TMethodesCalendrier::NomDuMois(mois, !courts, true);
      // A name wider than its month keeps the letters that fit whole, centred more than 3 pixels
      // from either side, rather than being cut at the month's edge: a letter cut in two reads as
      // another (August's "Ao" as "Ac").
      if (r.Largeur() + 1 < canevas.TextWidth(nom) + 4)
        nom.resize(canevas.DebutQuiTient(nom, nom.size(), {}, r.Largeur() - 7));
      DessinerTexte(canevas, r, nom, DT_CENTER | DT_VCENTER);
      canevas.MoveTo(fin, client.Top + 1);
      canevas.LineTo(fin, troisQuarts);
    } else {
      canevas.MoveTo(fin, client.Top);
      canevas.LineTo(fin, client.Bottom);
    }
    // A month in the set looks raised and the others sunken, by exchanging the light and dark
    // colours.
    if (modeMois && etat.Option(Ocd_Rect3d)) {
      const bool gris = etat.GriserSiInerte && !actif;
      TRect f = r;
      if (dansEnsemble)
        canevas.Frame3D(f, Eclaircir(gris, clBtnHighlight), Eclaircir(gris, clBtnShadow), 1);
      else
        canevas.Frame3D(f, Eclaircir(gris, clBtnShadow), Eclaircir(gris, clBtnHighlight), 1);
    }
  }
}

// The set is always worked out from `copieMois_`, taken at the press, and not from the previous
// step. A drag that comes back therefore leaves no trace of the months it went through.
void TMoisDomaine::EtendreSelection(int w) {
  courant_ = w;
  editeur_->EtatModifiable().Mois = EtendreSelectionMois(copieMois_, ancre_, w);
  update();
  if (editeur_->AfficherTotal()) editeur_->PanelLibelle()->update();
}

void TMoisDomaine::mousePressEvent(QMouseEvent* e) {
  if (editeur_->ModeEdition() != meMois) return;
  if (EstSaisieSurPlaceEnCours()) {
    TerminerSaisieSurPlace(false);
    return;
  }
  if (e->button() != Qt::LeftButton || (e->buttons() & Qt::RightButton)) return;
  const int x = e->position().toPoint().x();
  const int mois = MoisEn(x);
  // Returns before any copy or notification, so a press on a month that may not be edited has no
  // effect at all.
  if (!MoisEditable(editeur_->Etat(), mois)) return;
  copieMois_ = editeur_->Mois();
  copieDomaine_ = editeur_->Domaine();
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  courant_ = mois;
  // Shift alone keeps the anchor of the earlier press, and the selection runs from there to this
  // month. A plain press, Ctrl, or Ctrl with Shift puts the anchor here.
  if (!(shift && !(e->modifiers() & Qt::ControlModifier))) ancre_ = mois;
  editeur_->Cliquer();
  editeur_->DeclencherPreModification();
  enCours_ = true;
  const TRect r = RectMois(mois);
  // With Shift, or when dragging is off, the pointer is held on the pressed month, so moving the
  // mouse cannot extend further.
  if (editeur_->WithDrag() && !shift) {
    confinementGauche_ = 0;
    confinementDroite_ = width() - 1;
  } else {
    confinementGauche_ = r.Left;
    confinementDroite_ = r.Right - 1;
  }
  EtendreSelection(mois);
}

void TMoisDomaine::mouseMoveEvent(QMouseEvent* e) {
  if (!enCours_ || !(e->buttons() & Qt::LeftButton)) return;
  const int mois = MoisEn(std::clamp(e->position().toPoint().x(), confinementGauche_, confinementDroite_));
  if (mois != courant_) EtendreSelection(mois);
}

// The month is read again at the release point, as the button may come up somewhere no move was
// reported. `enCours_` is true only after a press that sent the pre-modification notice, so the
// two notices stay paired.
void TMoisDomaine::mouseReleaseEvent(QMouseEvent* e) {
  if (!enCours_) return;
  editeur_->EtatModifiable().Mois = copieMois_;
  EtendreSelection(MoisEn(std::clamp(e->position().toPoint().x(), confinementGauche_, confinementDroite_)));
  enCours_ = false;
  editeur_->DeclencherPostModification();
}

// ---- TPeriodeDomaine ----------------------------------------------------------------------------

TPeriodeDomaine::TPeriodeDomaine(TCustomDomaine* editeur, int semaine, QWidget* parent)
    : TGraphicPanel(parent), editeur_(editeur), semaine_(semaine) {
  SansBiseaux(this);
  // The triangle leaves the lower corners unpainted, so Qt must go on drawing what lies behind the
  // marker.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  OnPaint = [](TGraphicPanel* p, Canevas& c) {
    c.Pen.Couleur = clBlack;
    c.Brush.Couleur = clBlack;
    c.Polygon({{0, 0}, {p->width(), 0}, {p->width() / 2, p->height()}});
  };
}

// An out-of-range week is ignored and the marker keeps its place. Only the marker changes;
// updating `DebutsPeriodes` is left to the caller.
void TPeriodeDomaine::SetSemaine(int s) {
  if (s < 1 || s > editeur_->NombreSemaines()) return;
  semaine_ = s;
  Placer();
}

// Counts from 1. A marker replaced by `ReconstruirePeriodes` and waiting for its deletion is no
// longer in the list and gets 0.
int TPeriodeDomaine::Numero() const {
  for (int n = 1; n <= editeur_->NombrePeriodes(); ++n)
    if (editeur_->GetPeriode(n) == this) return n;
  return 0;
}

void TPeriodeDomaine::Placer() {
  if (semaine_ == 1) return;  // the first period's marker is never shown
  const QWidget* bande = parentWidget();
  const int x = PositionMarqueur(semaine_, width(), bande->width());
  // The width enters the position and is kept as it is, so `DisposerBandes` sizes the marker
  // before it calls this.
  if (x != this->x() || height() != bande->height()) setGeometry(x, 0, width(), bande->height());
}

void TPeriodeDomaine::mousePressEvent(QMouseEvent* e) {
  if (editeur_->ModeEdition() != mePeriode || e->button() != Qt::LeftButton) return;
  const int n = Numero();
  // Refuses the first period, whose start is fixed, and a marker that is no longer in the list,
  // whose number is 0.
  if (n < 2) return;
  glisse_ = true;
  semaineAvant_ = semaine_;
  // The gap from the pointer to the marker's centre, kept so that the marker does not jump when
  // grabbed. With a width of 10 pressed at x = 3 it is 5 - 3 = 2.
  decalage_ = width() / 2 - e->position().toPoint().x();
  // The centre stays between the neighbours' centres.
  const TPeriodeDomaine* precedent = editeur_->GetPeriode(n - 1);
  const TPeriodeDomaine* suivant = editeur_->GetPeriode(n + 1);
  // The first marker has no width and sits at 1, so for the second one half a width is taken off.
  // With a marker 5 wide the centre may go down to 1 - 2 = -1.
  minCentre_ = precedent->x() + precedent->width() / 2 - (n == 2 ? width() / 2 : 0);
  // The last marker may go past the last cell: 52 weeks of 7 pixels and a marker 5 wide allow 364
  // + 2 + 2 = 368.
  maxCentre_ = suivant ? suivant->x() + suivant->width() / 2 + 1
                       : editeur_->BandeSemaines()->LargeurCellule() * editeur_->NombreSemaines() + width() / 2 + 2;
  raise();
  setCursor(Qt::BlankCursor);
  editeur_->SetNumeroGlisse(n);
}

void TPeriodeDomaine::mouseMoveEvent(QMouseEvent* e) {
  if (!glisse_) return;
  // The event's position is relative to the marker, which itself moves; adding `x()` gives a
  // position on the strip that does not depend on the last move.
  const int xBande = x() + e->position().toPoint().x();
  const int centre = std::clamp(xBande + decalage_, minCentre_, maxCentre_);
  move(centre - width() / 2, 0);
}

void TPeriodeDomaine::mouseReleaseEvent(QMouseEvent*) {
  if (!glisse_) return;
  glisse_ = false;
  unsetCursor();
  // The number stays at -1 while the drop is handled and returns to 0 afterwards.
  editeur_->SetNumeroGlisse(-1);
  // The drop may rebuild the periods and discard this very marker. It is deleted with
  // `deleteLater`, so the next line can still use `editeur_`.
  editeur_->DeposerPeriode(this, semaineAvant_);
  editeur_->SetNumeroGlisse(0);
}

// ---- TCustomDomaine -----------------------------------------------------------------------------

TCustomDomaine::TCustomDomaine(QWidget* parent) : TOrzCustomPanel(parent) {
  resize(400, 41);
  SetDisabledColor(clNone);
  etat_.PremierJour = Aujourdhui();
  // The last day is included: one week starting on day D ends on D + 7 - 1 = D + 6.
  etat_.DernierJour = etat_.PremierJour + 7 * etat_.NombreSemaines - 1;
  fontNombres_.Nom = "Arial";
  fontNombres_.Hauteur = PointsVersPixels(7);
  fontInfosPeriodes_.Nom = "Arial";
  fontInfosPeriodes_.Hauteur = PointsVersPixels(7);

  panelLibelle_ = new TGraphicPanel(this);
  SansBiseaux(panelLibelle_);
  panelLibelle_->setMouseTracking(true);
  panelLibelle_->OnPaint = [this](TGraphicPanel* p, Canevas& c) { PeindreLibelle(p, c); };
  panelValeur_ = new TGraphicPanel(this);
  SansBiseaux(panelValeur_);
  panelValeur_->SetBorderStyle(bsSingle);
  panelValeur_->SetColor(clWhite);
  panelValeur_->OnPaint = [this](TGraphicPanel* p, Canevas& c) { PeindreValeur(p, c); };
  bandeMois_ = new TMoisDomaine(this, this);
  bandeSemaines_ = new TCustomPanelDomaine(this, this);
  bandePeriodes_ = new TGraphicPanel(this);
  SansBiseaux(bandePeriodes_);
  bandeNumeros_ = new TGraphicPanel(this);
  SansBiseaux(bandeNumeros_);
  bandeNumeros_->OnPaint = [this](TGraphicPanel* p, Canevas& c) { PeindreNumeros(p, c); };
  // These are general-purpose panels, so the editor takes their mouse events in `eventFilter`.
  for (QWidget* w : {static_cast<QWidget*>(panelLibelle_), static_cast<QWidget*>(panelValeur_),
                     static_cast<QWidget*>(bandePeriodes_)})
    w->installEventFilter(this);
  // Comes last because it needs `bandePeriodes_` as a parent and ends with a layout that touches
  // all the strips.
  ReconstruirePeriodes();
}

TCustomDomaine::~TCustomDomaine() {
  // The timer is not a child of the strip and would otherwise outlive it.
  if (panelFantome == bandeSemaines_) ArreterFantome();
  // Deleting a child widget takes it off its parent's list, so Qt does not delete it a second
  // time.
  for (TPeriodeDomaine* p : periodes_) delete p;
  for (TGraphicPanel* e : etiquettes_) delete e;
}

// ---- Week sets --------------------------------------------------------------------------------

void TCustomDomaine::RepeindreSemaines() { bandeSemaines_->update(); }

// An equal value returns with no repaint. The three flags name the strips whose drawing depends on
// the set: weeks, title and months.
void TCustomDomaine::ChangerEnsemble(D& champ, const D& valeur, bool semaines, bool titre, bool mois) {
  if (champ == valeur) return;
  champ = valeur;
  if (semaines) RepeindreSemaines();
  if (titre) panelLibelle_->update();
  if (mois) bandeMois_->update();
}

// The week set and the month set describe the same choice. This setter derives the months from the
// weeks and `SetMois` the weeks from the months; each writes both fields itself, so neither calls
// the other.
void TCustomDomaine::SetDomaine(const D& d) {
  if (etat_.Domaine == d) return;
  etat_.Domaine = d;
  etat_.Mois = TMethodesDomaine::MoisComplets(d, false, etat_.PremierJour);
  RepeindreSemaines();
  panelLibelle_->update();
  bandeMois_->update();
}

void TCustomDomaine::SetDomaineActif(const D& d) { ChangerEnsemble(etat_.DomaineActif, d, true, true, true); }
void TCustomDomaine::SetSemainesHachurees(const D& d) { ChangerEnsemble(etat_.SemainesHachurees, d, true, false, false); }
void TCustomDomaine::SetDomaineDeFond(const D& d) { ChangerEnsemble(etat_.DomaineDeFond, d, true, false, false); }
void TCustomDomaine::SetSemainesNumerotees(const D& d) { ChangerEnsemble(etat_.SemainesNumerotees, d, true, false, false); }
void TCustomDomaine::SetSemainesCroix(const D& d) { ChangerEnsemble(etat_.SemainesCroix, d, true, false, false); }
void TCustomDomaine::SetSemainesCroixSouples(const D& d) {
  ChangerEnsemble(etat_.SemainesCroixSouples, d, true, false, false);
}
void TCustomDomaine::SetSemainesFeriees(const D& d) { ChangerEnsemble(etat_.SemainesFeriees, d, true, false, false); }
void TCustomDomaine::SetSemainesVerrouillees(const D& d) {
  ChangerEnsemble(etat_.SemainesVerrouillees, d, true, false, false);
}
void TCustomDomaine::SetSemainesSurlignees(const D& d) { ChangerEnsemble(etat_.SemainesSurlignees, d, true, false, false); }
void TCustomDomaine::SetSemainesSignalees(const D& d) { ChangerEnsemble(etat_.SemainesSignalees, d, true, false, false); }

void TCustomDomaine::SetDebutsPeriodes(const D& d) {
  if (etat_.DebutsPeriodes == d) return;
  etat_.DebutsPeriodes = d;
  ReconstruirePeriodes();
  Invalider();
}

void TCustomDomaine::SetDomaineEditable(const D& s) {
  // Only active weeks take the new choice; the others keep their state. With {1, 2, 3} active, {3,
  // 4} selected and s = {1, 4, 5}, the result is {1} | {4} = {1, 4}.
  SetDomaine((s & etat_.DomaineActif) | (etat_.Domaine - etat_.DomaineActif));
}

void TCustomDomaine::SetMois(TypeEnsembleMois m) {
  if (m == etat_.Mois) return;
  etat_.Mois = m;
  TMethodesDomaine::DomaineDesMois(m, etat_.Domaine, etat_.PremierJour);
  RepeindreSemaines();
  panelLibelle_->update();
  bandeMois_->update();
}

// ---- Properties -------------------------------------------------------------------------------

void TCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine m) {
  if (m == etat_.ModeEdition) return;
  etat_.ModeEdition = m;
  // Month mode needs its strip, so it is turned on here; leaving the mode does not turn it off
  // again.
  if (m == meMois) infosMois_ = true;
  DisposerBandes();
  Invalider();
}

void TCustomDomaine::SetOptions(TypeOptionCustomDomaine o) {
  if (o == etat_.Options) return;
  etat_.Options = o;
  Invalider();
}

// Zero and negative counts are ignored. The first day stays and the last one moves: 52 weeks end
// 363 days after the first.
void TCustomDomaine::SetNombreSemaines(int n) {
  if (n <= 0 || n == etat_.NombreSemaines) return;
  etat_.NombreSemaines = n;
  etat_.DernierJour = etat_.PremierJour + 7 * n - 1;
  bandeSemaines_->CalculerLargeurCellule();
  DisposerBandes();
  Invalider();
}

// The limits are not applied here; the limit setters and `SaisirValeur` do that before they call
// it.
void TCustomDomaine::SetValeur(std::int32_t v) {
  etat_.Valeur = v;
  panelValeur_->update();
}

// A negative limit means no limit, and a negative value is left as it is. Raising the minimum to
// 10 takes a value of 4 up to 10. When both limits exist and leave no choice, as with 10 and 10,
// the value can no longer be edited.
void TCustomDomaine::SetValeurMinimale(std::int32_t v) {
  etat_.ValeurMinimale = v;
  if (v >= 0 && etat_.Valeur >= 0 && etat_.Valeur < v) SetValeur(v);
  SetValeurModifiable(etat_.ValeurMinimale < 0 || etat_.ValeurMaximale < 0 || etat_.ValeurMinimale < etat_.ValeurMaximale);
}

// Mirrors the minimum: with a maximum of 20, a value of 30 comes down to 20 while -1 stays.
void TCustomDomaine::SetValeurMaximale(std::int32_t v) {
  etat_.ValeurMaximale = v;
  if (v >= 0 && etat_.Valeur >= 0 && etat_.Valeur > v) SetValeur(v);
  SetValeurModifiable(etat_.ValeurMinimale < 0 || etat_.ValeurMaximale < 0 || etat_.ValeurMinimale < etat_.ValeurMaximale);
}

void TCustomDomaine::SetValeurModifiable(bool b) {
  valeurModifiable_ = b;
  panelValeur_->SetColor(b ? clWhite : Color());
  panelValeur_->setEnabled(b);
}

void TCustomDomaine::SetLibelle(const std::string& l) {
  if (l == libelle_) return;
  libelle_ = l;
  // The layout depends on whether the title is empty, so a new title may move the other strips.
  DisposerBandes();
  panelLibelle_->update();
}

void TCustomDomaine::SetTexteDomaine(const std::string& t) {
  etat_.TexteDomaine = t;
  RepeindreSemaines();
}

void TCustomDomaine::SetEditionDomaine(bool b) {
  if (b == editionDomaine_) return;
  editionDomaine_ = b;
  DisposerBandes();
}

void TCustomDomaine::SetEditionValeur(bool b) {
  if (b == editionValeur_) return;
  editionValeur_ = b;
  DisposerBandes();
}

void TCustomDomaine::SetAfficherTotal(bool b) {
  afficherTotal_ = b;
  panelLibelle_->update();
}

void TCustomDomaine::SetLibelleEditable(bool b) {
  libelleEditable_ = b;
  panelLibelle_->update();
}

void TCustomDomaine::SetSur1Chiffre(bool b) {
  etat_.Sur1Chiffre = b;
  Invalider();
}

void TCustomDomaine::SetInfosMois(bool b) {
  if (b == infosMois_) return;
  infosMois_ = b;
  DisposerBandes();
}

void TCustomDomaine::SetInfosSemaines(bool b) {
  if (b == infosSemaines_) return;
  infosSemaines_ = b;
  DisposerBandes();
}

void TCustomDomaine::SetInfosPeriodes(bool b) {
  if (b == infosPeriodes_) return;
  infosPeriodes_ = b;
  DisposerBandes();
}

void TCustomDomaine::SetSemainesCalendaires(bool b) {
  etat_.SemainesCalendaires = b;
  Invalider();
}

void TCustomDomaine::SetSeparateursMois(bool b) {
  if (b == separateursMois_) return;
  separateursMois_ = b;
  DisposerBandes();
}

void TCustomDomaine::SetGriserSiInerte(bool b) {
  etat_.GriserSiInerte = b;
  Invalider();
}

void TCustomDomaine::SetFeriesSurCroixSouples(bool b) {
  etat_.FeriesSurCroixSouples = b;
  RepeindreSemaines();
}

void TCustomDomaine::SetAvecCouleursParametrables(bool b) {
  etat_.AvecCouleursParametrables = b;
  RepeindreSemaines();
}

void TCustomDomaine::SetLeftDomaine(int x) {
  if (x == leftDomaine_) return;
  leftDomaine_ = x;
  DisposerBandes();
}

void TCustomDomaine::SetSelectionne(bool b) {
  selectionne_ = b;
  panelLibelle_->update();
}

void TCustomDomaine::SetCadreCouleur(bool b) {
  cadreCouleur_ = b;
  panelLibelle_->update();
}

void TCustomDomaine::SetAlignmentLibelle(TAlignment a) {
  alignementLibelle_ = a;
  panelLibelle_->update();
}

void TCustomDomaine::SetCouleurFondMois(TColor c) {
  etat_.CouleurFondMois = c;
  bandeMois_->update();
}
void TCustomDomaine::SetCouleurMoisSelection(TColor c) {
  etat_.CouleurMoisSelection = c;
  bandeMois_->update();
}
void TCustomDomaine::SetCouleurFond(TColor c) {
  etat_.CouleurFond = c;
  RepeindreSemaines();
}
void TCustomDomaine::SetCouleurInerte(TColor c) {
  etat_.CouleurInerte = c;
  Invalider();
}
void TCustomDomaine::SetCouleurSelection(TColor c) {
  etat_.CouleurSelection = c;
  // From now on `SetCouleur` leaves this colour alone.
  selectionExplicite_ = true;
  RepeindreSemaines();
  panelLibelle_->update();
}
void TCustomDomaine::SetCouleurNonSelection(TColor c) {
  etat_.CouleurNonSelection = c;
  nonSelectionExplicite_ = true;
  RepeindreSemaines();
  panelLibelle_->update();
}

void TCustomDomaine::SetCouleur(TColor c) {
  SetColor(c);
  for (TOrzCustomPanel* p : {static_cast<TOrzCustomPanel*>(panelLibelle_), static_cast<TOrzCustomPanel*>(bandeMois_),
                             static_cast<TOrzCustomPanel*>(bandeSemaines_), static_cast<TOrzCustomPanel*>(bandePeriodes_),
                             static_cast<TOrzCustomPanel*>(bandeNumeros_)})
    p->SetColor(c);
  // Until they are set by their own setters, both selection colours follow the background.
  if (!selectionExplicite_) etat_.CouleurSelection = c;
  if (!nonSelectionExplicite_) etat_.CouleurNonSelection = c;
  panelLibelle_->update();
}

void TCustomDomaine::SetFontLibelle(const Police& p) {
  fontLibelle_ = p;
  panelLibelle_->update();
}
void TCustomDomaine::SetFontValeur(const Police& p) {
  fontValeur_ = p;
  panelValeur_->update();
}
void TCustomDomaine::SetFontInfosMois(const Police& p) {
  fontInfosMois_ = p;
  // The font's height goes into the height of the month strip, so a repaint alone would not be
  // enough.
  DisposerBandes();
  bandeMois_->update();
}
void TCustomDomaine::SetFontInfosPeriodes(const Police& p) {
  fontInfosPeriodes_ = p;
  DisposerBandes();
  Invalider();
}
void TCustomDomaine::SetFontNombres(const Police& p) {
  fontNombres_ = p;
  RepeindreSemaines();
  bandeNumeros_->update();
}

std::string TCustomDomaine::PremierJour() const { return DateCourte(etat_.PremierJour); }
std::string TCustomDomaine::DernierJour() const { return DateCourte(etat_.DernierJour); }

void TCustomDomaine::SetPremierJour(const std::string& texte) {
  // An empty text means today. The number of weeks is kept, so the last day moves along with the
  // first.
  const TDateTime date = texte.empty() ? Aujourdhui() : LireDate(texte);
  if (date == etat_.PremierJour) return;
  etat_.PremierJour = date;
  etat_.DernierJour = date + 7 * etat_.NombreSemaines - 1;
  DisposerBandes();
  bandeSemaines_->CalculerLargeurCellule();
  Invalider();
}

void TCustomDomaine::SetDernierJour(const std::string& texte) {
  // An empty text gives the last day that the current week count implies. Both the date and the
  // week count are then taken from the result of `FinDepuisDernierJour`, so that the two agree.
  const TDateTime date = texte.empty() ? etat_.PremierJour + 7 * etat_.NombreSemaines - 1 : LireDate(texte);
  const Fin f = FinDepuisDernierJour(etat_.PremierJour, date);
  etat_.DernierJour = f.DernierJour;
  etat_.NombreSemaines = f.NombreSemaines;
  bandeSemaines_->CalculerLargeurCellule();
  DisposerBandes();
  Invalider();
}

// ---- Parts and services -----------------------------------------------------------------------

int TCustomDomaine::HauteurInfosMois() const { return infosMois_ ? 4 + HauteurPolice(fontInfosMois_) : 0; }

bool TCustomDomaine::SaisieEnCours() const { return bandeSemaines_->SaisieEnCours(); }

// Counts from 1 and gives null outside the list. Callers rely on this when they ask for the
// neighbour after the last period.
TPeriodeDomaine* TCustomDomaine::GetPeriode(int n) const {
  return n >= 1 && n <= NombrePeriodes() ? periodes_[static_cast<std::size_t>(n - 1)] : nullptr;
}

TGraphicPanel* TCustomDomaine::GetEtiquettePeriode(int n) const {
  return n >= 1 && n <= static_cast<int>(etiquettes_.size()) ? etiquettes_[static_cast<std::size_t>(n - 1)] : nullptr;
}

// Keeps the last match, so it needs the markers in ascending order of week: with starts 1, 10 and
// 20, week 15 gives the one at 10. Null when no period starts early enough.
TPeriodeDomaine* TCustomDomaine::PeriodeDeSemaine(int w) const {
  TPeriodeDomaine* r = nullptr;
  for (TPeriodeDomaine* p : periodes_)
    if (p->Semaine() <= w) r = p;
  return r;
}

// The width test leaves out the first marker, which the layout gives no width. 0 means that no
// marker is under the point.
int TCustomDomaine::PeriodeSousPoint(int x) const {
  for (int n = 1; n <= NombrePeriodes(); ++n) {
    const TPeriodeDomaine* p = GetPeriode(n);
    if (p->width() > 0 && p->x() < x && x < p->x() + p->width()) return n;
  }
  return 0;
}

// `periode` is both read and written: a period colour is stored there and carries on to the
// following weeks. The red of a holiday in frequency mode is returned without being stored, so it
// stays on that week alone. The program's own function comes before both.
TColor TCustomDomaine::CouleurPeriodeCellule(int semaine, TColor& periode) const {
  if (SurAccederCouleurPeriode) return periode = SurAccederCouleurPeriode(const_cast<TCustomDomaine*>(this), semaine);
  if (etat_.ModeEdition == mePeriode) {
    std::vector<int> debuts;
    for (const TPeriodeDomaine* p : periodes_) debuts.push_back(p->Semaine());
    // The full name is required because the member function of the same name would hide the free
    // one.
    const int n = velcor::controls::PeriodeDeSemaine(debuts, semaine);
    if (n >= 1) periode = CouleurPeriode(n - 1);
  } else if (etat_.ModeEdition == meFrequence && etat_.SemainesFeriees.Contient(semaine)) {
    return clRed;
  }
  return periode;
}

void TCustomDomaine::Invalider() {
  update();
  for (QWidget* w : {static_cast<QWidget*>(panelLibelle_), static_cast<QWidget*>(panelValeur_),
                     static_cast<QWidget*>(bandeMois_), static_cast<QWidget*>(bandeSemaines_),
                     static_cast<QWidget*>(bandePeriodes_), static_cast<QWidget*>(bandeNumeros_)})
    w->update();
  for (TGraphicPanel* e : etiquettes_) e->update();
}

void TCustomDomaine::resizeEvent(QResizeEvent* e) {
  TOrzCustomPanel::resizeEvent(e);
  DisposerBandes();
}

void TCustomDomaine::changeEvent(QEvent* e) {
  TOrzCustomPanel::changeEvent(e);
  if (e->type() != QEvent::EnabledChange) return;
  // The painting code reads this copy in the state, so it has to follow the widget's own flag.
  etat_.Actif = isEnabled();
  // Once disabled, the strip gets no more mouse events that could take the hint away.
  if (panelFantome == bandeSemaines_) ArreterFantome();
  panelLibelle_->setEnabled(isEnabled());
  Invalider();
}

void TCustomDomaine::DisposerBandes() {
  // Placing the strips triggers their resize events, which call this function again; the flag
  // makes those inner calls return.
  if (enDisposition_) return;
  enDisposition_ = true;
  // Updates that were already blocked on entry are still blocked on exit. Otherwise repainting
  // waits until every strip has its new place.
  const bool dejaBloque = testAttribute(Qt::WA_ForceUpdatesDisabled);
  if (!dejaBloque) setUpdatesEnabled(false);

  EntreeDispositionDomaine e;
  e.Largeur = width();
  e.Hauteur = height();
  e.Mode = etat_.ModeEdition;
  e.InfosMois = infosMois_;
  e.SeparateursMois = separateursMois_;
  e.InfosPeriodes = infosPeriodes_;
  e.InfosSemaines = infosSemaines_;
  e.EditionValeur = editionValeur_;
  e.AvecLibelle = !libelle_.empty();
  e.HauteurPoliceMois = HauteurPolice(fontInfosMois_);
  e.HauteurPolicePeriodes = HauteurPolice(fontInfosPeriodes_);
  e.LeftDomaine = leftDomaine_;
  e.NombreSemaines = etat_.NombreSemaines;
  const DispositionDomaine d = velcor::controls::DisposerBandes(e);
  auto appliquer = [](QWidget* w, const std::optional<TRect>& r) {
    if (r)
      Placer(w, *r);
    else
      Parquer(w);
  };
  appliquer(bandeMois_, d.Mois);
  appliquer(bandePeriodes_, d.Periodes);
  appliquer(bandeNumeros_, d.Numeros);
  appliquer(panelLibelle_, d.Libelle);
  appliquer(panelValeur_, editionValeur_ ? d.Valeur : std::nullopt);
  if (editionDomaine_)
    Placer(bandeSemaines_, d.Semaines);
  else
    Parquer(bandeSemaines_);
  // Done once the week strip has its final size, because marker widths and positions below come
  // from the cell width.
  bandeSemaines_->CalculerLargeurCellule();

  if (d.Periodes) {
    const int c = bandeSemaines_->LargeurCellule();
    for (TPeriodeDomaine* p : periodes_) {
      if (p->Semaine() == 1) {
        // Without width the first marker is never seen, yet its position still serves: the first
        // label starts at 1 + 0 = 1, and the drag of the second marker takes its left limit from
        // it.
        p->setGeometry(1, 0, 0, bandePeriodes_->height());
        p->hide();
        continue;
      }
      // The size must come before `Placer`, which works out the position from the marker's width.
      p->resize(std::max(0, c - 2), bandePeriodes_->height());
      p->Placer();
      p->show();
      p->raise();
    }
    for (std::size_t i = 0; i < etiquettes_.size(); ++i) {
      TGraphicPanel* l = etiquettes_[i];
      // A single period covers the whole row, so its label is folded away.
      if (periodes_.size() == 1) {
        l->setGeometry(0, 0, 0, 0);
        continue;
      }
      const TPeriodeDomaine* p = periodes_[i];
      const int gauche = p->x() + p->width();
      // A label fills the space from its own marker to the next. The last one stops at the end of
      // the cells: 52 weeks of 7 pixels give 364 + 1 = 365. Labels and markers are created in
      // pairs, so one index serves both lists.
      const int droite = i + 1 < periodes_.size() ? periodes_[i + 1]->x() : c * etat_.NombreSemaines + 1;
      l->setGeometry(gauche, 0, std::max(0, droite - gauche), bandePeriodes_->height());
      l->show();
      // Kept under the markers, which must stay visible and receive the presses.
      l->lower();
    }
  }
  if (!dejaBloque) setUpdatesEnabled(true);
  enDisposition_ = false;
}

// Starts again from the set of period starts, so a marker pointer obtained earlier is no longer in
// the list after this call. Every change to `DebutsPeriodes` in this class is followed by it.
void TCustomDomaine::ReconstruirePeriodes() {
  // A marker may be the one whose release is being handled: the old ones go at the next turn.
  for (TPeriodeDomaine* p : periodes_) {
    p->hide();
    p->deleteLater();
  }
  for (TGraphicPanel* e : etiquettes_) {
    e->hide();
    e->deleteLater();
  }
  periodes_.clear();
  etiquettes_.clear();
  for (int s : DebutsDesPeriodes(etat_.DebutsPeriodes, etat_.NombreSemaines)) {
    periodes_.push_back(new TPeriodeDomaine(this, s, bandePeriodes_));
    auto* etiquette = new TGraphicPanel(bandePeriodes_);
    SansBiseaux(etiquette);
    etiquette->SetColor(bandePeriodes_->Color());
    // The week is captured by value and never changes for a label; a period that moves gets a new
    // label from the rebuild.
    etiquette->OnPaint = [this, s](TGraphicPanel* l, Canevas& c) { PeindreEtiquette(l, c, s); };
    etiquettes_.push_back(etiquette);
  }
  DisposerBandes();
}

// ---- Painting the title, the value and the week numbers ---------------------------------------

void TCustomDomaine::PeindreLibelle(TGraphicPanel* p, Canevas& c) {
  const int w = p->width(), h = p->height();
  c.Brush.Couleur = p->Color();
  c.FillRect(TRect{0, 0, w, h});
  c.Font = fontLibelle_;
  c.Font.Couleur = Eclaircir(!isEnabled() || etat_.DomaineActif.EstVide(), fontLibelle_.Couleur);
  // The space on the left is for the square box drawn further down.
  TRect texte{h + 4, 0, w, h};
  if (libelleEditable_) {
    // Kept in a field because `eventFilter` uses it to choose the cursor and to tell whether a
    // click opens the entry. It is emptied when the title cannot be edited.
    rectLibelleEditable_ = Gonfler(texte, -2, -2);
    c.Brush.Couleur = clWhite;
    c.FillRect(rectLibelleEditable_);
    TRect cadre = rectLibelleEditable_;
    c.Frame3D(cadre, clBtnShadow, clBtnHighlight, 2);
  } else {
    rectLibelleEditable_ = TRect{};
  }
  unsigned format = DT_VCENTER | DT_SINGLELINE;
  if (alignementLibelle_ == taCenter) format |= DT_CENTER;
  if (alignementLibelle_ == taRightJustify) format |= DT_RIGHT;
  c.Font.Gras = selectionne_;
  // The bold of the selected row widens the title past its fixed cell: the font gives way first.
  AjusterPoliceALaLargeur(c, libelle_, texte.Right - texte.Left - 4, 8);
  DessinerTexte(c, Decaler(texte, 2, 0), libelle_, static_cast<std::uint16_t>(format));
  // For a height of 20 the side is 18: the box runs from 3 to 21 and the title starts at 24.
  const int cote = std::max(h - 2, 15);
  const TRect boite{3, 1, 3 + cote, 1 + cote};
  const TColor brosse = selectionne_ ? etat_.CouleurSelection : etat_.CouleurNonSelection;
  if (cadreCouleur_ && etat_.ModeEdition != meMois) {
    c.Brush.Couleur = brosse;
    c.Pen.Couleur = clBlack;
    c.Rectangle(boite);
    TRect f = boite;
    c.Frame3D(f, clBtnHighlight, clBtnShadow, 1);
  }
  if (afficherTotal_ && editionDomaine_ && !etat_.Domaine.EstVide()) {
    c.Font = fontNombres_;
    c.Font.Couleur = CouleurTexteLisible(brosse);
    DessinerTexte(c, boite, std::to_string(TMethodesDomaine::NombreSemaines(etat_.Domaine)), DT_CENTER | DT_VCENTER);
  }
  c.Font.Gras = false;
}

void TCustomDomaine::PeindreValeur(TGraphicPanel* p, Canevas& c) {
  c.Brush.Couleur = p->Color();
  c.FillRect(TRect{1, 1, p->width() - 1, p->height() - 1});
  c.Font = fontValeur_;
  c.Font.Couleur = Eclaircir(!p->isEnabled(), fontValeur_.Couleur);
  const TRect r = Decaler(Gonfler(TRect{0, 0, p->width(), p->height()}, -2, 0), 0, 1);
  DessinerTexte(c, r, TexteValeur(etat_.Valeur), DT_RIGHT | DT_VCENTER);
}

void TCustomDomaine::PeindreNumeros(TGraphicPanel* p, Canevas& c) {
  if (etat_.ModeEdition != meFrequence) return;
  const int n = std::max(1, etat_.NombreSemaines);
  // The same division as in `CalculerLargeurCellule`, so the numbers line up with the cells when
  // both strips have the same width.
  const int largeur = (p->width() - 1) / n;
  c.Font = fontNombres_;
  c.Pen.Couleur = clBlack;
  auto mesure = [&c](const std::string& t) { return c.TextWidth(t); };
  for (int s = 1; s <= n; ++s) {
    TRect r{1 + (s - 1) * largeur, 0, 1 + s * largeur, 20};
    if (!etat_.Option(Ocd_Nombres)) continue;
    r = Decaler(Gonfler(r, 1, 1), 1, 1);
    if (s > 1) {
      c.MoveTo(r.Left + 1, r.Top + 4);
      c.LineTo(r.Left, r.Bottom);
    }
    const std::string libelle = ReduireLibelle(
        TMethodesCalendrier::LibelleSemaine(s, etat_.SemainesCalendaires, etat_.PremierJour), etat_.Sur1Chiffre,
        largeur, mesure);
    DessinerTexte(c, r, libelle, DT_CENTER | DT_VCENTER);
  }
}

// A label no wider than one week gets no text. A name that does not fit gives way to the
// abbreviation, but an empty abbreviation keeps the full name.
void TCustomDomaine::PeindreEtiquette(TGraphicPanel* l, Canevas& c, int semaine) {
  c.Font = fontInfosPeriodes_;
  std::string texte;
  if (SurAccederNomPeriode && l->width() > bandeSemaines_->LargeurCellule()) {
    texte = SurAccederNomPeriode(this, semaine);
    if (c.TextWidth(texte) >= l->width() && SurAccederAbreviationPeriode) {
      const std::string abreviation = SurAccederAbreviationPeriode(this, semaine);
      if (!abreviation.empty()) texte = abreviation;
    }
  }
  DessinerTexte(c, TRect{0, 0, l->width(), l->height()}, texte, DT_CENTER | DT_VCENTER);
}

// ---- Notifications, clicks and entries --------------------------------------------------------

void TCustomDomaine::DeclencherPreModification() {
  if (SurPreModificationDomaine) SurPreModificationDomaine(this);
}
void TCustomDomaine::DeclencherPostModification() {
  if (SurPostModificationDomaine) SurPostModificationDomaine(this);
}
void TCustomDomaine::DeclencherModificationLibelle() {
  if (SurModificationLibelle) SurModificationLibelle(this);
}
void TCustomDomaine::DeclencherHorsInterval() {
  if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(this);
}
void TCustomDomaine::Cliquer() {
  if (OnClick) OnClick(this);
}

bool TCustomDomaine::eventFilter(QObject* objet, QEvent* e) {
  if (objet == panelLibelle_ && e->type() == QEvent::MouseMove) {
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    panelLibelle_->setCursor(libelleEditable_ && PointDansRectangle(p.x(), p.y(), rectLibelleEditable_)
                                 ? Qt::IBeamCursor
                                 : Qt::ArrowCursor);
  }
  if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    if (objet == panelValeur_ && valeurModifiable_) {
      SaisirValeur();
      return true;
    }
    // While an entry is open, the press is left to the base class instead of starting another.
    if (objet == panelLibelle_ && !EstSaisieSurPlaceEnCours()) {
      Cliquer();
      if (libelleEditable_ && PointDansRectangle(p.x(), p.y(), rectLibelleEditable_)) SaisirLibelle();
      return true;
    }
  }
  if (objet == bandePeriodes_ && e->type() == QEvent::MouseButtonDblClick && etat_.ModeEdition == mePeriode) {
    const int x = static_cast<QMouseEvent*>(e)->position().toPoint().x();
    bandeSemaines_->MasquerFantome();
    const int marqueur = PeriodeSousPoint(x);
    if (marqueur >= 1) {
      if (suppressionSurDblClick_) SupprimerPeriode(GetPeriode(marqueur)->Semaine(), true);
    } else {
      const TRect cellule = bandeSemaines_->RectCellule(bandeSemaines_->CelluleEn(x));
      // A new period starts at the nearest cell edge. With week 2 from 8 to 15 the middle is 11: x
      // = 10 gives week 2 and x = 12 gives week 3. The right half of the last cell gives a week
      // past the end, which the next test turns down.
      const int semaine = bandeSemaines_->CelluleEn(x) + (x > (cellule.Left + cellule.Right) / 2 ? 1 : 0);
      if (semaine >= 2 && semaine <= etat_.NombreSemaines && !etat_.DebutsPeriodes.Contient(semaine) &&
          (!SurRequeteCreationPeriode || SurRequeteCreationPeriode(this, semaine))) {
        etat_.DebutsPeriodes.Inclure(semaine);
        ReconstruirePeriodes();
        if (SurCreationPeriode) {
          SurCreationPeriode(this, semaine);
          DeclencherPostModification();
        }
      }
    }
    RepeindreSemaines();
    return true;
  }
  return TOrzCustomPanel::eventFilter(objet, e);
}

void TCustomDomaine::SaisirValeur() {
  Cliquer();
  DeclencherPreModification();
  std::string texte = etat_.Valeur < 0 ? "999" : std::to_string(etat_.Valeur);
  TypeToucheDeValidation finale = tvAucune;
  const TRect r{0, 0, panelValeur_->width(), panelValeur_->height()};
  if (SaisieSurPlaceNombre(panelValeur_, nftLongInt, r, true, texte, finale, nullptr, false, true, false, "999")) {
    // The former value and both limits go in together. A refused entry leaves the value as it was
    // and only notifies the program.
    const ResultatSaisieValeur v = ValeurSaisie(texte, etat_.Valeur, etat_.ValeurMinimale, etat_.ValeurMaximale);
    if (v.Refuse)
      DeclencherHorsInterval();
    else
      SetValeur(v.Valeur);
  }
  // Sent whether the entry was accepted, refused or abandoned, so the notice sent at the start
  // always has its counterpart.
  DeclencherPostModification();
}

void TCustomDomaine::SaisirLibelle() {
  std::string texte = libelle_;
  const auto debut = texte.find_first_not_of(' ');
  // Trims spaces at both ends: for "  ab " the first letter is at 2 and the last at 3, so the
  // length is 3 - 2 + 1 = 2. A title made only of spaces becomes empty.
  texte = debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
  TypeToucheDeValidation finale = tvAucune;
  if (SaisieSurPlaceTexte(panelLibelle_, sftString, rectLibelleEditable_, kLongueurLibelle, false, false, false,
                          nullptr, finale, texte) &&
      texte != libelle_) {
    SetLibelle(texte);
    DeclencherModificationLibelle();
  }
}

// ---- Periods ----------------------------------------------------------------------------------

bool TCustomDomaine::SupprimerPeriode(int semaine, bool agrandirPrecedent) {
  // The program may refuse, and then nothing has changed; the caller learns it from the result and
  // can put the marker back.
  if (SurRequeteSuppressionPeriode && !SurRequeteSuppressionPeriode(this, semaine)) return false;
  // Told before the week leaves the set, so a listener can still find the period that is about to
  // go.
  if (SurSuppressionPeriode) SurSuppressionPeriode(this, semaine, agrandirPrecedent);
  etat_.DebutsPeriodes.Exclure(semaine);
  ReconstruirePeriodes();
  return true;
}

// Week 1 always starts the first period, hence the lower limit of 2; the upper one is the smaller
// of the row's length and the last week a set can hold. Unlike a deletion, a creation is announced
// after the change.
bool TCustomDomaine::CreerPeriode(int semaine) {
  if (semaine < 2 || semaine > std::min(etat_.NombreSemaines, kDerniereSemaineDomaine) ||
      etat_.DebutsPeriodes.Contient(semaine))
    return false;
  if (SurRequeteCreationPeriode && !SurRequeteCreationPeriode(this, semaine)) return false;
  etat_.DebutsPeriodes.Inclure(semaine);
  ReconstruirePeriodes();
  if (SurCreationPeriode) SurCreationPeriode(this, semaine);
  return true;
}

void TCustomDomaine::DeposerPeriode(TPeriodeDomaine* marqueur, int semaineAvant) {
  const int n = marqueur->Numero();
  const TPeriodeDomaine* precedent = GetPeriode(n - 1);
  const TPeriodeDomaine* suivant = GetPeriode(n + 1);
  const int largeur = marqueur->width();
  // The outcome is decided from the marker's pixel position, the week it came from and its
  // neighbours' weeks, where 0 stands for no neighbour.
  const ResultatDepot r =
      DeposerMarqueur(marqueur->x() + largeur / 2, marqueur->x(), largeur, bandeSemaines_->LargeurCellule(),
                      etat_.NombreSemaines, semaineAvant, precedent ? precedent->Semaine() : 0,
                      suivant ? suivant->Semaine() : 0);
  switch (r.Genre) {
    case DepotPeriode::Suppression:
      // After an accepted deletion the marker is already waiting to be destroyed, so it is only
      // moved back when the program refuses.
      if (!SupprimerPeriode(semaineAvant, r.AgrandirPrecedent)) marqueur->SetSemaine(semaineAvant);
      break;
    case DepotPeriode::Deplacement:
      // The marker is set on its new week before the program is asked, and goes back to the old
      // one if the answer is no.
      marqueur->SetSemaine(r.Semaine);
      if (!SurRequeteModificationPeriode || SurRequeteModificationPeriode(this, semaineAvant)) {
        if (SurModificationPeriode) SurModificationPeriode(this, semaineAvant, r.Semaine);
        etat_.DebutsPeriodes.Exclure(semaineAvant);
        // The set is changed after the listener has been told of both weeks, and only with a week
        // it can hold.
        if (r.Semaine >= 1 && r.Semaine <= kDerniereSemaineDomaine) etat_.DebutsPeriodes.Inclure(r.Semaine);
        ReconstruirePeriodes();
      } else {
        marqueur->SetSemaine(semaineAvant);
      }
      break;
    case DepotPeriode::Selection:
      // The drag may have shifted the marker by a few pixels without changing its week; this puts
      // it back in place.
      marqueur->Placer();
      if (SurSelectionPeriode) SurSelectionPeriode(this, semaineAvant);
      break;
  }
  DeclencherPostModification();
  DisposerBandes();
  RepeindreSemaines();
}

}  // namespace velcor::controls
