/*
 * Draws and drives the two sort cursors and ties them to the inner list below their strip. A mouse
 * gesture goes through `Presser`, `Deplacer` and `Relacher`, which hands the picture's centre to
 * `DeposerCurseur`; that turns it into a column number for `etat_`, whose callbacks place the
 * cursors and raise the owner's sort events. The list's own events come back through lambdas bound
 * once in `Relier`, and those that alter column geometry run `Disposer` first. The strip does not
 * scroll with the list, so placing and dropping both correct by `DefilementHorizontal`.
 */
#include "controls/OrzSortedStringList.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/Ressources.h"
#include "controls/SaisieSurPlace.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"

namespace velcor::controls {

using namespace platform;

namespace {

constexpr int HauteurBande = 20;

// The cursor's picture: the program's bitmap when it has one, else a small pointer drawn here, dark
// blue for the first level and dark red for the second.
QImage ImageCurseurTri(int niveau) {
  const std::string nom = niveau == 1 ? "CURSEURTRI1" : "CURSEURTRI2";
  if (ImageNommeeExiste(nom)) return ChargerImageRessource(nom);
  QImage image(14, 14, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it must be cleared before the triangle is drawn.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor couleur = niveau == 1 ? QColor(0, 0, 128) : QColor(128, 0, 0);
  p.setPen(couleur);
  p.setBrush(couleur);
  const QPointF pointe[] = {{1, 3}, {13, 3}, {7, 12}};
  p.drawPolygon(pointe, 3);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPixelSize(8);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(1, 2, 12, 8), Qt::AlignCenter, QString::number(niveau));
  return image;
}

// Binds an event of the inner list to the control's own one, raised with the control as Sender; when
// the control's event is unassigned, `defaut` answers as the inner list would have alone.
template <class R, class... A, class D>
void Relayer(TOrzSortedStringList* self, std::function<R(TOrzCustomList*, A...)>& interne,
             std::function<R(TOrzSortedStringList*, A...)>& propre, D defaut, bool redisposer = false) {
  // `propre` is captured by reference and tested at each call, so the owner may assign or clear
  // its handler at any time. In return, the control's event members must outlive the inner list's
  // lambdas.
  interne = [self, &propre, defaut, redisposer](TOrzCustomList*, A... a) -> R {
    if (redisposer) self->Disposer();
    if (propre) return propre(self, std::forward<A>(a)...);
    return defaut(a...);
  };
}

}  // namespace

// ---- TCurseurTri ----

TCurseurTri::TCurseurTri(TOrzSortedStringList* liste, int niveau, QWidget* parent)
    : TOrzCustomPanel(parent), Libelle(new QLabel(this)), liste_(liste), niveau_(niveau),
      image_(ImageCurseurTri(niveau)) {
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetBorderStyle(bsNone);
  // Presses on the caption reach the cursor itself, where the test against the picture's width
  // ignores them.
  Libelle->setAttribute(Qt::WA_TransparentForMouseEvents);
  Disposer(HauteurBande);
  hide();
}

// A strip of 20 gives a cursor 18 high, which at y = 1 leaves one pixel free above and below. With
// an empty caption the widget is exactly as wide as the picture.
void TCurseurTri::Disposer(int hauteurBande) {
  const int h = std::max(0, hauteurBande - 2);
  Libelle->adjustSize();
  Libelle->move(image_.width(), (h - Libelle->height()) / 2);
  resize(image_.width() + (Libelle->text().isEmpty() ? 0 : Libelle->width()), h);
}

void TCurseurTri::paintEvent(QPaintEvent* e) {
  TOrzCustomPanel::paintEvent(e);
  QPainter p(this);
  p.drawImage(0, (height() - image_.height()) / 2, image_);
}

// Keeps the whole picture on the strip: with a picture 14 wide and a strip of 200, the centre
// stays between 7 and 193. Scrolling needs `defiler`, a horizontal scroll bar and a column left to
// reveal, and goes one column per call, so a drag held past an end advances with each mouse move.
int TCurseurTri::Borner(int centre, bool defiler) {
  const int demi = image_.width() / 2;
  const int largeur = parentWidget() ? parentWidget()->width() : 0;
  TOrzStringList* l = liste_->Liste;
  const bool barre = l->ScrollBars() == ssHorizontal || l->ScrollBars() == ssBoth;
  if (centre < demi) {
    centre = demi;
    if (defiler && barre && l->TopLeft().X > l->FixedCols()) l->SetLeftCol(l->TopLeft().X - 1);
  } else if (centre + (image_.width() - demi) > largeur) {
    centre = largeur - (image_.width() - demi);
    if (defiler && barre && l->TopLeft().X < l->MaxTopLeft({l->ColCount() - 1, l->RowCount() - 1}).X)
      l->SetLeftCol(l->TopLeft().X + 1);
  }
  return centre;
}

bool TCurseurTri::Presser(int x) {
  // An open in-place entry takes the press: it is ended and no drag starts, so the moves and
  // release that follow do nothing.
  if (EstSaisieSurPlaceEnCours()) {
    TerminerSaisieSurPlace(false);
    return false;
  }
  raise();
  setCursor(Qt::BlankCursor);
  glissement_ = true;
  // Keeps the grabbed point under the mouse. With the cursor at 50 and a picture 14 wide, the
  // centre is 57; a press at 60 stores 3, and a move to 80 puts the centre at 77 and the left edge
  // at 70.
  decalage_ = x - (this->x() + image_.width() / 2);
  return true;
}

void TCurseurTri::Deplacer(int x) {
  if (!glissement_) return;
  const int centre = Borner(x - decalage_, true);
  move(centre - image_.width() / 2, this->y());
}

void TCurseurTri::Relacher(int x) {
  if (!glissement_) return;
  unsetCursor();
  // Cleared before the drop, because `PlacerCurseur` skips a cursor that is still being dragged.
  glissement_ = false;
  liste_->DeposerCurseur(niveau_, Borner(x - decalage_, false));
}

void TCurseurTri::DoubleCliquer() { liste_->DoubleCliquerCurseur(niveau_); }

// Qt gives positions relative to the cursor, which itself moves during the drag; adding `x()`
// turns them into strip coordinates.
void TCurseurTri::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (e->button() == Qt::LeftButton && p.x() < image_.width()) Presser(p.x() + x());
}

void TCurseurTri::mouseMoveEvent(QMouseEvent* e) { Deplacer(e->position().toPoint().x() + x()); }

void TCurseurTri::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) Relacher(e->position().toPoint().x() + x());
}

// Qt sends a press and a release before the double click, so a drop has already run by then. The
// release that follows finds no drag and is ignored.
void TCurseurTri::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && e->position().toPoint().x() < image_.width()) DoubleCliquer();
}

// ---- TOrzSortedStringList ----

TOrzSortedStringList::TOrzSortedStringList(QWidget* parent)
    : QWidget(parent), Bande(new TOrzPanel(this)), Curseur1(nullptr), Curseur2(nullptr),
      Liste(new TOrzStringList(this)) {
  Bande->SetBevelOuter(bvLowered);
  Bande->SetBevelInner(bvNone);
  Bande->SetCaption("");
  Curseur1 = new TCurseurTri(this, 1, Bande);
  Curseur2 = new TCurseurTri(this, 2, Bande);
  Bande->hide();
  Liste->setFocusPolicy(Qt::ClickFocus);
  Relier();
  etat_.SurPlace = [this](int niveau) { PlacerCurseur(niveau); };
  etat_.SurTrierColonnes = [this](TypeTrisChanges c) {
    if (SurTrierColonnes) SurTrierColonnes(this, c);
  };
  etat_.SurInverserTri = [this](TypeTrisChanges c) {
    if (SurInverserTri) SurInverserTri(this, c);
  };
  etat_.ApresJugement = [this] {
    Bande->update();
    update();
    Liste->AmenerSelectionEnVue();
  };
  resize(Liste->ColCount() * Liste->DefaultColWidth(), Liste->RowCount() * Liste->DefaultRowHeight());
}

// Left to Qt's parent clean-up, the list would be deleted in the QWidget destructor, after the
// event members its lambdas refer to are gone.
TOrzSortedStringList::~TOrzSortedStringList() {
  // The inner list goes first: its relays point at this control's events.
  delete Liste;
  Liste = nullptr;
}

void TOrzSortedStringList::Relier() {
  TOrzStringList* l = Liste;
  // Answers used when the owner has assigned no handler: requests are accepted, while access to
  // the first row and advancing return false.
  const auto vrai = [](auto&&...) { return true; };
  const auto faux = [](auto&&...) { return false; };
  const auto rien = [](auto&&...) {};
  Relayer(this, l->SurRequeteSelection, SurRequeteSelection, vrai);
  Relayer(this, l->SurRequeteCreation, SurRequeteCreation, vrai);
  Relayer(this, l->SurRequeteModification, SurRequeteModification, vrai);
  Relayer(this, l->SurRequeteSuppression, SurRequeteSuppression, vrai);
  Relayer(this, l->SurRequeteDeplacement, SurRequeteDeplacement, vrai);
  Relayer(this, l->SurAccederAuPremier, SurAccederAuPremier, faux);
  Relayer(this, l->SurAvancer, SurAvancer, faux);
  Relayer(this, l->SurModification, SurModification, rien);
  Relayer(this, l->SurSuppression, SurSuppression, rien);
  Relayer(this, l->SurSauverPointeurs, SurSauverPointeurs, rien);
  Relayer(this, l->SurRestaurerPointeurs, SurRestaurerPointeurs, rien);
  Relayer(this, l->SurAfficherInfos, SurAfficherInfos, rien);
  Relayer(this, l->SurSelection, SurSelection, rien);
  Relayer(this, l->OnClick, OnClick, rien);
  Relayer(this, l->OnDblClick, OnDblClick, rien);
  // The relays passed `true` follow changes in column width, order or scrolling, so the cursors
  // are laid out again before the owner's handler runs. A handler assigned directly on `Liste`
  // would replace the relay and lose this step.
  Relayer(this, l->OnColWidthsChanged, OnColWidthsChanged, rien, true);
  Relayer(this, l->OnRowHeightsChanged, OnRowHeightsChanged, rien);
  Relayer(this, l->OnTopLeftChanged, OnTopLeftChanged, rien, true);
  Relayer(this, l->OnRowCountChanged, OnRowCountChanged, rien);
  Relayer(this, l->SurDeplacement, SurDeplacement, rien);
  Relayer(this, l->SurAccederInfoFantome, SurAccederInfoFantome, [](auto&&...) { return std::string(); });
  Relayer(this, l->SurAccederCouleursFantome, SurAccederCouleursFantome, rien);
  Relayer(this, l->SurParseur, SurParseur, [](auto&&...) { return -1; });
  Relayer(this, l->SurTailleColonneChangee, SurTailleColonneChangee, rien, true);
  Relayer(this, l->OnColumnMoved, OnColumnMoved, rien, true);
  Relayer(this, l->OnRowMoved, OnRowMoved, rien);
  Relayer(this, l->OnDrawCell, OnDrawCell, rien);
  Relayer(this, l->OnSelectCell, OnSelectCell, rien);
  Relayer(this, l->OnPreTopLeftChanged, OnPreTopLeftChanged, rien);
  l->SurContinuerEdition = [this](TOrzCustomList* s, TListCoord c, TypeToucheDeValidation t, TListCoord& o) {
    if (SurContinuerEdition) SurContinuerEdition(s, c, t, o);
  };
  l->SurTerminerEdition = [this](TOrzCustomList* s) {
    if (SurTerminerEdition) SurTerminerEdition(s);
  };
  l->SurTerminerCreation = [this](TOrzCustomList* s) { return SurTerminerCreation ? SurTerminerCreation(s) : true; };
}

void TOrzSortedStringList::SetNombreTris(int n) {
  if (!etat_.FixerNombreTris(n)) return;
  Curseur1->setVisible(etat_.NombreTris() >= 1);
  Curseur2->setVisible(etat_.NombreTris() >= 2);
  Bande->setVisible(etat_.NombreTris() > 0);
  Disposer();
}

void TOrzSortedStringList::SetColonneTriee(int niveau, const std::string& nom) {
  etat_.FixerColonneTriee(niveau, Liste->NumeroColonne(nom));
}

std::string TOrzSortedStringList::ColonneTriee(int niveau) const { return Liste->NomColonne(etat_.Colonne(niveau)); }

void TOrzSortedStringList::SetLibelleTri(int niveau, const std::string& texte) {
  TCurseurTri* c = Curseur(niveau);
  if (!c) return;
  c->Libelle->setText(VersQString(texte));
  // The strip has height 0 while no sort level is active; the fallback keeps the cursor from being
  // sized to nothing.
  c->Disposer(Bande->height() > 0 ? Bande->height() : HauteurBande);
  PlacerCurseur(niveau);
}

void TOrzSortedStringList::resizeEvent(QResizeEvent*) { Disposer(); }

void TOrzSortedStringList::Disposer() {
  if (!Liste) return;
  // Without sort levels the list takes the full height; otherwise a control 300 high gives 20 to
  // the strip and 280 to the list.
  const int h = etat_.NombreTris() > 0 ? HauteurBande : 0;
  Bande->setGeometry(0, 0, width(), h);
  Liste->setGeometry(0, h, width(), std::max(0, height() - h));
  Curseur1->Disposer(HauteurBande);
  Curseur2->Disposer(HauteurBande);
  etat_.Replacer();
}

// Adds the columns between the fixed ones and the first visible one, each with its line if
// vertical lines are on, to the pixel offset. With one fixed column, `TopLeft().X` at 3, widths 60
// and 80, lines of 1 and no offset, the result is 61 + 81 = 142.
int TOrzSortedStringList::DefilementHorizontal() const {
  const int ligne = (Liste->Options() & (goFixedVertLine | goVertLine)) ? Liste->ListLineWidth() : 0;
  int d = Liste->PixelOffset();
  for (int c = Liste->FixedCols(); c < Liste->TopLeft().X; ++c) d += Liste->GetColWidths(c) + ligne;
  return d;
}

void TOrzSortedStringList::PlacerCurseur(int niveau) {
  TCurseurTri* c = Curseur(niveau);
  const int numero = etat_.Colonne(niveau);
  if (!c || c->EnGlissement() || numero <= 0 || !Liste->EstAffichee(numero)) return;
  int gauche = Liste->PositionXColonne(Liste->NomColonne(numero));
  // Display positions count from 1 and grid columns from 0, hence the `- 1`. Fixed columns do not
  // scroll and keep their position.
  if (Liste->PositionAffichage(numero) - 1 >= Liste->FixedCols()) gauche -= DefilementHorizontal();
  // Centres the picture, not the caption, on the column: a left edge of 203 scrolled by 142
  // becomes 61, and a width of 80 with a picture of 14 puts the cursor at 61 + 33 = 94.
  c->move(gauche + (Liste->LargeurColonne(numero) - c->Image().width()) / 2, 1);
}

void TOrzSortedStringList::DeposerCurseur(int niveau, int x) {
  const int fixes = Liste->CalculerInfosDessin().LargeurFixe;
  // The reverse of the placing correction: past the fixed columns, a centre at 101 with a scroll
  // of 142 looks up 243 in the unscrolled list.
  const int xListe = x > fixes ? x + DefilementHorizontal() : x;
  etat_.Deposer(niveau, Liste->NumeroColonne(Liste->NomColonneAuPoint(xListe)));
  Bande->update();
}

}  // namespace velcor::controls
