/*
 * Paints one block of a timetable grid as a Qt widget and turns mouse gestures on it into course
 * selection, moves and resizes. Style picks the behaviour: 0 paints courses and selects on click,
 * 1 is a movable ghost, 2 a ghost whose edge is being dragged, 3 a hatched frame that ignores
 * presses. With several courses in the block, a strip of numbered squares is cut off first, and
 * its Montres set decides which courses are painted in the rest. During a drag the shape's own
 * slot and length change; the block receives them on release.
 */
#include "grid/BlocShape.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/Curseurs.h"
#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RequetesCours.h"
#include "courses/TextesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "grid/OrdreInformations.h"
#include "data/tables/Sites.h"
#include "data/tables/UsedSites.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "grid/PrecisionsCours.h"
#include "kernel/Traduction.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/CurseursEcran.h"

using velcor::platform::Canevas;
using velcor::platform::TColor;
using velcor::platform::TRect;
namespace pf = velcor::platform;

// Shared display choices, read at each course painting: the ordered list of informations for a row
// kind, and whether session numbers are drawn.
ChoixAffichageBlocs AffichageBlocs;

namespace {

constexpr TColor kFaceBouton = 0xC0C0C0;

// The weights add up to 1000, so the result is a brightness from 0 to 255. Pure green gives 255 *
// 587 / 1000 = 149 and takes black text; pure red gives 76 and takes white.
TColor TexteContrasteBloc(TColor fond) {
  const int r = pf::RougeDe(fond), v = pf::VertDe(fond), b = pf::BleuDe(fond);
  return (r * 299 + v * 587 + b * 114) / 1000 >= 128 ? pf::clBlack : pf::clWhite;
}

// Each side moves in by n, so width and height both lose 2n and can become negative for a small
// rectangle; the frame loops test the size before drawing.
TRect Reduire(const TRect& r, int n) { return TRect{r.Left + n, r.Top + n, r.Right - n, r.Bottom - n}; }

// The rectangle is taken by value: unlike Cadre3DBloc, the caller's copy does not shrink, and a
// caller that goes on drawing inside must reduce it itself.
void CadreBloc(Canevas& c, TRect r, TColor couleur, int largeur) {
  c.Brush.Couleur = couleur;
  for (int i = 0; i < largeur && r.Largeur() > 0 && r.Hauteur() > 0; ++i) {
    c.FrameRect(r);
    r = Reduire(r, 1);
  }
}

// A 3D frame of `largeur` lines, top-left in `haut`, bottom-right in `bas`, drawn as one-pixel
// rectangles; the rectangle shrinks by it.
void Cadre3DBloc(Canevas& c, TRect& r, TColor haut, TColor bas, int largeur) {
  // The light lines stop one pixel short, so the top-right and bottom-left corners belong to
  // `bas`. The loop ends early when fewer than two pixels remain in either direction.
  for (; largeur > 0 && r.Largeur() > 1 && r.Hauteur() > 1; --largeur) {
    c.Brush.Couleur = haut;
    c.FillRect(TRect{r.Left, r.Top, r.Right - 1, r.Top + 1});
    c.FillRect(TRect{r.Left, r.Top, r.Left + 1, r.Bottom - 1});
    c.Brush.Couleur = bas;
    c.FillRect(TRect{r.Right - 1, r.Top, r.Right, r.Bottom});
    c.FillRect(TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom});
    r = Reduire(r, 1);
  }
}

// Whether the description holds the course, or the whole course of a fraction.
bool EstCoursSelectionneBloc(TDescriptionCours* d, uint32_t cours) {
  if (d == nullptr) return false;
  int32_t position = 0;
  if (EnsembleChercher(cours, d->Cours, position)) return true;
  // A result of 0 is taken as "not part of a whole course", so it must not be looked up in the
  // set.
  const uint32_t entier = CoursEntierDe(cours);
  return entier != 0 && EnsembleChercher(entier, d->Cours, position);
}

// A small padlock drawn when the program's picture is missing: body, then shackle.
void DessinerCadenasBloc(Canevas& c, int x, int y, TColor couleur) {
  c.Brush.Couleur = couleur;
  // The body is 9 pixels wide; callers that right-align the drawing use the same 9 in place of the
  // missing picture's width.
  c.FillRect(TRect{x, y + 5, x + 9, y + 11});
  c.Pen.Couleur = couleur;
  c.Pen.Largeur = 2;
  c.MoveTo(x + 2, y + 5);
  c.LineTo(x + 2, y + 2);
  c.LineTo(x + 7, y + 2);
  c.LineTo(x + 7, y + 5);
  c.Pen.Largeur = 1;
}

}  // namespace

// ---- Font fitting -----------------------------------------------------------------------------------

int32_t AjusterHauteurPolice(Canevas& canevas, int32_t largeur, int32_t hauteur, int32_t mode, const std::string& texte) {
  const pf::Police avant = canevas.Font;
  int32_t h = canevas.Font.Hauteur;
  if (mode == 1 || mode == 2) {
    if (hauteur <= 0) {
      canevas.Font = avant;
      return 0;
    }
    h = hauteur;
  }
  if (mode == 0 || mode == 2) {
    canevas.Font.Hauteur = h;
    const int w = canevas.TextWidth(texte);
    // Text width is taken as proportional to font height, and the height is only ever reduced. At
    // height 20, a text 50 wide in a space of 25 gives 20 * 25 / 50 = 10. The result does not go
    // below 1.
    if (w > largeur && w > 0) h = std::max(1, h * largeur / w);
  }
  canevas.Font = avant;
  return h;
}

int32_t AjusterHauteurPoliceRect(Canevas& canevas, const TRect& rectangle, const std::string& texte) {
  return AjusterHauteurPolice(canevas, rectangle.Largeur(), rectangle.Hauteur(), 2, texte);
}

// ---- TBlocBoutons -----------------------------------------------------------------------------------

TBlocBoutons::TBlocBoutons(TBlocShape* shape) : Shape(shape) {
  // Both sets hold course positions within the block, counted from 1, not course identifiers.
  // Course 1 is shown from the start, so that a block with nothing selected still has something to
  // paint.
  EnsembleInitialiser(Selectionnes);
  EnsembleInitialiser(Montres);
  EnsembleAjouter(1, Montres);
}

TBlocBoutons::~TBlocBoutons() {
  EnsembleLiberer(Selectionnes);
  EnsembleLiberer(Montres);
}

void TBlocBoutons::SetNombreCours(int32_t n) {
  // An unchanged count keeps the scroll position; a new one sends the strip back to its first
  // course.
  if (n == NombreCours) return;
  NombreCours = n;
  Premier = 1;
}

// n counts from 1 while the set's array counts from 0. An n out of range gives 0, which is not a
// valid course position.
int32_t TBlocBoutons::NiemeMontre(int32_t n) const {
  return n >= 1 && n <= Montres.Nombre ? static_cast<int32_t>(Montres.Valeurs[n - 1]) : 0;
}

// True only when the selection is not empty and each selected course is a fraction of one and the
// same whole course. A selected course without a whole course makes it false at once.
bool TBlocBoutons::MemeCoursEntier() const {
  if (Shape == nullptr || Shape->Bloc == nullptr || Selectionnes.Nombre == 0) return false;
  uint32_t entier = 0;
  for (int32_t i = 0; i < Selectionnes.Nombre; ++i) {
    const uint32_t e = CoursEntierDe(Shape->Bloc->NiemeCours(static_cast<int32_t>(Selectionnes.Valeurs[i])));
    if (e == 0 || (entier != 0 && e != entier)) return false;
    entier = e;
  }
  return true;
}

// Cuts the strip off `rectangle`, which the caller then uses for the courses: a left band when the
// grid runs vertically (or there is no grid), a top band otherwise. Bande is kept, because hit
// testing relies on it later.
void TBlocBoutons::Disposer(TRect& rectangle, int32_t taille) {
  const bool colonne = Shape->Bloc->Grille == nullptr || Shape->Bloc->Grille->Direction() == velcor::controls::ssVertical;
  if (colonne) {
    Bande = TRect{rectangle.Left, rectangle.Top, rectangle.Left + taille, rectangle.Bottom};
    rectangle.Left += taille;
  } else {
    Bande = TRect{rectangle.Left, rectangle.Top, rectangle.Right, rectangle.Top + taille};
    rectangle.Top += taille;
  }
  const int32_t longueur = colonne ? Bande.Hauteur() : Bande.Largeur();
  // With a size of zero or less the division is avoided and all courses count as visible.
  NombreVisibles = taille > 0 ? longueur / taille : NombreCours;
  Defilement = NombreVisibles < NombreCours ? 1 : 0;
  if (!Defilement) {
    Premier = 1;
  } else {
    // When scrolling, the two end squares become arrows and leave NombreVisibles - 2 for courses.
    // With 8 courses and 5 squares, three remain and Premier stops at 8 - 5 + 3 = 6, the start of
    // courses 6, 7 and 8. The clamp also corrects a position left over from a different size.
    Premier = std::clamp(Premier, 1, std::max(1, NombreCours - NombreVisibles + 3));
  }
}

namespace {

// Button face hatched with diagonal lines in the shadow colour.
void HachurerFaceBouton(Canevas& c, const TRect& r) {
  if (r.Largeur() <= 0 || r.Hauteur() <= 0) return;
  c.Brush.Couleur = pf::clBtnFace;
  c.FillRect(r);
  QPainter& p = c.Peintre();
  // The clip and the pen are set directly on the Qt painter, so they are saved and restored to
  // leave later drawing unaffected.
  p.save();
  p.setClipRect(QRect(r.Left, r.Top, r.Largeur(), r.Hauteur()));
  p.setPen(QPen(pf::VersQColor(pf::clBtnShadow), 1));
  // Each line rises to the right by the full height. Starting one height left of the rectangle
  // lets the slanted lines reach its top-left part too; the clip removes what sticks out.
  for (int x = r.Left - r.Hauteur(); x < r.Right; x += 6) p.drawLine(x, r.Bottom, x + r.Hauteur(), r.Top);
  p.restore();
}

}  // namespace

void TBlocBoutons::Dessiner(Canevas& c, TRect& rectangle, int32_t taille) {
  // Must come first: it sets Bande, NombreVisibles, Defilement and a valid Premier, all used
  // below, and reduces the caller's rectangle.
  Disposer(rectangle, taille);
  const bool colonne = Shape->Bloc->Grille == nullptr || Shape->Bloc->Grille->Direction() == velcor::controls::ssVertical;
  // The band: button face hatched over black, as the rest of a block of several courses.
  c.Brush.Couleur = pf::clBlack;
  c.FillRect(Bande);
  HachurerFaceBouton(c, Bande);
  const int32_t n = std::min(NombreCours, NombreVisibles);
  for (int32_t i = 1; i <= n; ++i) {
    TRect carre = colonne ? TRect{Bande.Left, Bande.Top + (i - 1) * taille, Bande.Right, Bande.Top + i * taille}
                          : TRect{Bande.Left + (i - 1) * taille, Bande.Top, Bande.Left + i * taille, Bande.Bottom};
    if (Defilement && (i == 1 || i == n)) {
      // Arrows pointing backward (first square) and forward (last one).
      c.Brush.Couleur = pf::clBlack;
      c.FillRect(carre);
      const int mx = (carre.Left + carre.Right) / 2, my = (carre.Top + carre.Bottom) / 2, d = std::max(2, taille / 4);
      c.Brush.Couleur = pf::clWhite;
      c.Pen.Couleur = pf::clWhite;
      if (colonne) {
        if (i == 1) c.Polygon({{mx - d, my + d / 2}, {mx + d, my + d / 2}, {mx, my - d / 2}});
        else c.Polygon({{mx - d, my - d / 2}, {mx + d, my - d / 2}, {mx, my + d / 2}});
      } else {
        if (i == 1) c.Polygon({{mx + d / 2, my - d}, {mx + d / 2, my + d}, {mx - d / 2, my}});
        else c.Polygon({{mx - d / 2, my - d}, {mx - d / 2, my + d}, {mx + d / 2, my}});
      }
      continue;
    }
    // The square's rank in the strip is turned into a course position, which differs from the rank
    // once the strip is scrolled.
    const int32_t k = PositionCarre(i);
    int32_t position = 0;
    const bool presse = EnsembleChercher(static_cast<uint32_t>(k), Selectionnes, position);
    const bool montre = EnsembleChercher(static_cast<uint32_t>(k), Montres, position);
    // Selected wins over shown: yellow for a selected course, white for one shown without being
    // selected, grey for the others. The frame below swaps its light and dark sides for the first
    // two, so they look pressed in.
    c.Brush.Couleur = presse ? pf::clYellow : montre ? pf::clWhite : kFaceBouton;
    c.FillRect(carre);
    TRect cadre = carre;
    Cadre3DBloc(c, cadre, presse || montre ? pf::clGray : pf::clWhite, presse || montre ? pf::clWhite : pf::clGray, 1);
    uint8_t etat = 0;
    const uint32_t cours = Shape->Bloc->NiemeCours(k);
    if (TableCours != nullptr && cours != 0) {
      // TableCours has a single current record shared with the rest of the program, so its
      // position is saved before the lookup and put back after it, found or not.
      SauverPointeurCours();
      if (XiAllerA(TableCours, cours)) etat = TableCours->Etat;
      RestaurerPointeurCours();
    }
    c.Font.Nom = "Arial";
    c.Font.Gras = false;
    c.Font.Hauteur = std::max(6, TaillePolice);
    c.Font.Couleur = etat == kEtatVerrouille ? pf::clRed : etat == kEtatVerrouilleSouple ? pf::clGreen : pf::clBlack;
    c.Fond = pf::ModeFond::Transparent;
    TRect t = carre;
    c.DrawText(t, std::to_string(k), pf::DT_CENTER | pf::DT_VCENTER | pf::DT_SINGLELINE);
  }
}

// Returns the square's rank from 1, or 0 outside the strip and past the last drawn square. With
// squares of 20 pixels, a point 45 pixels along gives 45 / 20 + 1 = 3. It reads the layout left by
// the last painting.
int32_t TBlocBoutons::CarreEn(int x, int y) const {
  if (x < Bande.Left || x >= Bande.Right || y < Bande.Top || y >= Bande.Bottom) return 0;
  const bool colonne = Shape->Bloc->Grille == nullptr || Shape->Bloc->Grille->Direction() == velcor::controls::ssVertical;
  const int32_t taille = colonne ? Bande.Largeur() : Bande.Hauteur();
  if (taille <= 0) return 0;
  const int32_t i = (colonne ? y - Bande.Top : x - Bande.Left) / taille + 1;
  return i <= std::min(NombreCours, NombreVisibles) ? i : 0;
}

// True only when a course square was hit, with its course in `position`. An arrow scrolls by one,
// asks for a repaint and returns false, so the caller changes no selection.
bool TBlocBoutons::Clic(int x, int y, bool ctrl, int32_t& position) {
  const int32_t i = CarreEn(x, y);
  if (i == 0) return false;
  const int32_t n = std::min(NombreCours, NombreVisibles);
  if (Defilement && (i == 1 || i == n)) {
    Premier = std::clamp(Premier + (i == 1 ? -1 : 1), 1, std::max(1, NombreCours - NombreVisibles + 3));
    Shape->update();
    return false;
  }
  const auto k = static_cast<uint32_t>(PositionCarre(i));
  // A plain click replaces the selection; with Ctrl it toggles the course, since EnsembleRetirer
  // failing means that it was not there yet.
  if (!ctrl) {
    EnsembleVider(Selectionnes);
    EnsembleAjouter(k, Selectionnes);
  } else if (!EnsembleRetirer(k, Selectionnes)) {
    EnsembleAjouter(k, Selectionnes);
  }
  // Montres follows the selection and falls back to course 1 when Ctrl has removed the last one,
  // so it is never left empty.
  EnsembleVider(Montres);
  if (Selectionnes.Nombre > 0) EnsembleUnion(Selectionnes, Montres);
  else EnsembleAjouter(1, Montres);
  position = static_cast<int32_t>(k);
  return true;
}

void TBlocBoutons::MontrerSelection() {
  if (Shape == nullptr || Shape->Bloc == nullptr || Shape->Bloc->Grille == nullptr) return;
  // The selection is rebuilt from the grid's description, dropping what was clicked before. A
  // fraction also counts as selected when the description holds its whole course.
  EnsembleVider(Selectionnes);
  for (int32_t i = 1; i <= Shape->Bloc->NombreCours(); ++i)
    if (EstCoursSelectionneBloc(Shape->Bloc->Grille->Description, Shape->Bloc->NiemeCours(i)))
      EnsembleAjouter(static_cast<uint32_t>(i), Selectionnes);
  EnsembleVider(Montres);
  if (Selectionnes.Nombre > 0) EnsembleUnion(Selectionnes, Montres);
  else EnsembleAjouter(1, Montres);
  Shape->update();
}

// ---- TBlocShape -------------------------------------------------------------------------------------

TBlocShape::TBlocShape(TBloc* bloc, QWidget* parent) : QWidget(parent), Bloc(bloc), Boutons(new TBlocBoutons(this)) {
  hide();
  // Without tracking, Qt sends move events only while a button is held, and the resize cursors
  // could not appear when the pointer merely passes over an edge.
  setMouseTracking(true);
  EnsembleInitialiser(Enseignants);
  EnsembleInitialiser(Groupes);
  EnsembleInitialiser(Salles);
  EnsembleInitialiser(Sites);
}

TBlocShape::~TBlocShape() {
  // The strip and the four sets belong to the shape; the block is only referenced and is not
  // deleted here.
  delete Boutons;
  EnsembleLiberer(Enseignants);
  EnsembleLiberer(Groupes);
  EnsembleLiberer(Salles);
  EnsembleLiberer(Sites);
}

TGrilleZoom* TBlocShape::Grille() const { return Bloc != nullptr ? Bloc->Grille : nullptr; }

void TBlocShape::CalculerEpaisseur() {
  const TGrilleZoom* g = Grille();
  const int cellule = g != nullptr ? std::min(g->ColWidth(), g->RowHeight()) : 14;
  // A seventh of the smaller cell side, kept between 2 and 4: a side of 21 gives 3, a side of 60
  // gives 4. CurseurEn derives the width of its grab zone from the same value.
  Epaisseur = std::clamp(cellule / 7, 2, 4);
}

// Widget coordinates shift when the shape itself moves during a drag; the parent's do not, and
// they are what the grid's point lookups receive.
QPoint TBlocShape::VersSurface(const QPoint& p) const {
  return parentWidget() != nullptr ? mapTo(parentWidget(), p) : p;
}

void TBlocShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Canevas c(p);
  Peindre(c);
}

void TBlocShape::Peindre(Canevas& c) {
  // Computed before anything is drawn, as the ghost, the frame and the course margins all depend
  // on it.
  CalculerEpaisseur();
  const TRect r{0, 0, width(), height()};
  if (Style == 3) {
    DessinerCadreGabarit(c, r);
    return;
  }
  if (Style == 1 || Style == 2) {
    DessinerFantome(c, r);
    return;
  }
  const TGrilleZoom* g = Grille();
  const bool colonne = g == nullptr || g->Direction() == velcor::controls::ssVertical;
  const int cw = g != nullptr ? g->ColWidth() : width(), ch = g != nullptr ? g->RowHeight() : height();
  const int longueur = std::max(1, Bloc->Longueur);
  // The strip takes at most 15% of the cell across the grid's direction and 25% of the block along
  // it, whichever is smaller. In a vertical grid with cells of 120 by 20 and a length of 2, that
  // is min(18, 10) = 10, and the font height becomes 10 - 3 = 7. The floor is 8 pixels.
  int taille = colonne ? std::min(cw * 15 / 100, ch * longueur * 25 / 100) : std::min(cw * longueur * 25 / 100, ch * 15 / 100);
  taille = std::max(8, taille);
  Boutons->TaillePolice = taille - taille / 3;
  TRect reste = r;
  if (Bloc->NombreCours() > 1) {
    c.Brush.Couleur = pf::clBlack;
    c.FillRect(r);
    // Dessiner takes the strip out of `reste`, so the hatching and the courses that follow stay
    // beside it.
    Boutons->Dessiner(c, reste, taille);
    // What the shown course does not cover is the block's own background, button face hatched,
    // not the black under the strip.
    HachurerFaceBouton(c, reste);
  }
  DessinerCoursBloc(c, reste);
  // A one-pixel frame, white top and left, black bottom and right (as rectangles: no point by point).
  c.Brush.Couleur = pf::clWhite;
  c.FillRect(TRect{r.Left, r.Top, r.Right - 1, r.Top + 1});
  c.FillRect(TRect{r.Left, r.Top, r.Left + 1, r.Bottom - 1});
  c.Brush.Couleur = pf::clBlack;
  c.FillRect(TRect{r.Right - 1, r.Top, r.Right, r.Bottom});
  c.FillRect(TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom});
}

void TBlocShape::DessinerCoursBloc(Canevas& c, const TRect& rectangle) {
  const TGrilleZoom* g = Grille();
  uint8_t genre = 2;
  // The kind chooses the list of informations to print. A student first row gives 2; otherwise it
  // comes from the resource of the block's row, with the TD and option kinds treated as a class
  // and a negative kind brought to 0.
  if (g == nullptr || g->GenrePremiereRangee() != kGenreRangeeEleve) {
    const int32_t k = Bloc->Journee != nullptr ? GenreDeLaRessource(Bloc->Journee->Ressource()) : 2;
    genre = static_cast<uint8_t>(k == kGenreTD || k == kGenreOption ? kGenreClasse : std::max(0, k));
  }
  // A lone course is drawn without asking the strip, whose set may hold positions left from
  // another state.
  if (Bloc->NombreCours() == 1) {
    DessinerCours(c, Bloc->NiemeCours(1), rectangle, genre);
    return;
  }
  // Courses are painted in the order of the set, so where two of them overlap the later one covers
  // the earlier.
  for (int32_t i = 1; i <= Boutons->NombreMontres(); ++i) DessinerCours(c, Bloc->NiemeCours(Boutons->NiemeMontre(i)), rectangle, genre);
}

void TBlocShape::DessinerCours(Canevas& c, uint32_t cours, TRect rectangle, uint8_t genreDessin) {
  if (TableCours == nullptr || cours == 0) return;
  // The helpers named ...CoursCourant read the current record of TableCours, so it must stay on
  // this course until the end of the method. Every way out after this point has to restore the
  // previous position.
  SauverPointeurCours();
  if (!XiAllerA(TableCours, cours) || !EtatPlace(TableCours->Etat)) {
    RestaurerPointeurCours();
    return;
  }
  // A copy of the record, so the fields used below do not depend on where the table's cursor goes
  // in the meantime.
  const TypeCours leCours = *TableCours;
  TGrilleZoom* g = Grille();
  const bool selectionne = EstCoursSelectionneBloc(g != nullptr ? g->Description : nullptr, cours);
  const int e = Epaisseur / 2 + (selectionne ? 1 : 0);
  // The margin is the total thickness of the frames drawn at the end. With Epaisseur 4, an
  // unselected course has e = 2 and a margin of 2; a selected one has e = 3 and 3 + 4 + 3 = 10,
  // for the outer relief, the coloured frame and the inner relief.
  const int marge = (selectionne ? 1 : 0) * (Epaisseur + e) + e;
  const bool colonne = g == nullptr || g->Direction() == velcor::controls::ssVertical;
  if (Bloc->NombreCours() > 1 && g != nullptr) {
    // The course's own part of the block.
    const int decalage = static_cast<int>(leCours.Place) - Bloc->PremierCreneau;
    const int duree = static_cast<int>(leCours.Duree);
    if (colonne) {
      rectangle.Top = decalage * g->RowHeight();
      rectangle.Bottom = rectangle.Top + duree * g->RowHeight() - 2;
    } else {
      rectangle.Left = decalage * g->ColWidth();
      rectangle.Right = rectangle.Left + duree * g->ColWidth() - 2;
    }
  }
  // The background by the colour choice: the subject's colour, the typology's, or the site's over
  // the working weeks the course is placed on.
  TColor fond = pf::clWhite;
  const uint8_t choixCouleur = LireCouleurCours(SitesDeLaBase().SitesActifs());
  if (choixCouleur == 1) {
    fond = static_cast<TColor>(CouleurTypologieCoursCourant() & 0xFFFFFF);
  } else if (choixCouleur == 2) {
    const int32_t site = CouleurSiteCoursCourant(SemainesFiltreTravail() & leCours.SemainesPlacees, true);
    // A negative value means no colour to apply, and the background stays white. The mask keeps
    // the 24 colour bits.
    if (site >= 0) fond = static_cast<TColor>(site & 0xFFFFFF);
  } else {
    SauverPointeurs();
    if (TableMatieres != nullptr && XiAllerA(TableMatieres, leCours.Matiere)) fond = TableMatieres->Couleur & 0xFFFFFF;
    RestaurerPointeurs();
  }
  c.Brush.Couleur = fond;
  c.FillRect(rectangle);
  c.Font.Nom = "Arial";
  c.Font.Gras = true;
  c.Font.Hauteur = 11;
  c.Font.Couleur = TexteContrasteBloc(fond);
  c.Fond = pf::ModeFond::Transparent;

  // The informations of the row kind, with the detail resources seen from the row.
  const std::vector<uint8_t>& infos = AffichageBlocs.Informations[genreDessin < 6 ? genreDessin : 0];
  const uint32_t ressource = Bloc->Journee != nullptr ? Bloc->Journee->Ressource() : 0;
  const TypeDomaineHebdomadaire semaines =
      (Bloc->Journee != nullptr ? Bloc->Journee->Semaines() : kDomaineComplet) & leCours.SemainesPlacees;
  TPrecisionsDuCours precisions[4];
  // The array is indexed by the precision kind itself, so the constants can be used directly
  // below. Sites are computed only when they are active; otherwise that entry stays as
  // constructed.
  for (uint8_t k = 0; k < 4; ++k)
    if (k != kPrecisionSites || SitesDeLaBase().SitesActifs()) precisions[k].Calculer(k, ressource, semaines, 0);
  std::vector<std::string> lignes;
  // The order of the list is the order of the lines, and the ones that do not fit are dropped from
  // the end.
  for (uint8_t info : infos) {
    switch (info) {
      case 0: lignes.push_back(TexteMatiereCoursCourant()); break;
      case 1:
      case 3: {
        // Teachers and rooms share this branch and get one line per resource, whereas groups and
        // sites are joined with commas on a single line.
        TPrecisionsDuCours& p = precisions[info == 1 ? kPrecisionEnseignants : kPrecisionSalles];
        for (int32_t i = 1; i <= p.Nombre(); ++i) {
          SauverPositionRessources();
          if (XiAllerA(TableRessources, p.NiemeRessource(i))) lignes.push_back(NomRessourceCourante());
          RestaurerPositionRessources();
        }
        break;
      }
      case 2: {
        TPrecisionsDuCours& p = precisions[kPrecisionGroupes];
        std::string groupes;
        for (int32_t i = 1; i <= p.Nombre(); ++i) {
          SauverPositionRessources();
          if (XiAllerA(TableRessources, p.NiemeRessource(i))) {
            if (!groupes.empty()) groupes += ", ";
            groupes += NomRessourceCourante();
          }
          RestaurerPositionRessources();
        }
        if (!groupes.empty()) lignes.push_back(groupes);
        break;
      }
      case 4: lignes.push_back(TextePonderationCoursCourant(true)); break;
      case 5: lignes.push_back(TexteUneLigneMemoCoursCourant()); break;
      case 6: lignes.push_back(TexteTypologieCoursCourant()); break;
      case 7: {
        const TPrecisionsDuCours& p = precisions[kPrecisionSites];
        std::string sites;
        for (int32_t i = 1; i <= p.Nombre(); ++i) {
          if (!sites.empty()) sites += ", ";
          sites += SitesDeLaBase().NomDuSite(p.Nieme(i));
        }
        if (!sites.empty()) lignes.push_back(sites);
        break;
      }
      default: break;
    }
  }
  // Empty texts are removed before counting, since they would take up height and push the others
  // off centre.
  lignes.erase(std::remove_if(lignes.begin(), lignes.end(), [](const std::string& s) { return s.empty(); }), lignes.end());
  const int hauteurLigne = c.Font.Hauteur + 1;
  // Whole lines only. With a height of 60, a margin of 2 and lines of 12, 56 / 12 leaves room for
  // 4; if there are 2 to print, they start 2 + (56 - 24) / 2 = 18 pixels below the top.
  const int disponibles = std::max(0, (rectangle.Hauteur() - 2 * marge) / hauteurLigne);
  const int n = std::min<int>(disponibles, static_cast<int>(lignes.size()));
  int y = rectangle.Top + marge + std::max(0, (rectangle.Hauteur() - 2 * marge - n * hauteurLigne) / 2);
  if (rectangle.Largeur() > 24) {
    for (int i = 0; i < n; ++i, y += hauteurLigne) {
      TRect t{rectangle.Left + 3, y, rectangle.Right - 3, y + hauteurLigne};
      // A text that fits is centred; a longer one is aligned left so that its beginning stays
      // readable. DT_NOPREFIX keeps an ampersand in a name from being read as a shortcut mark.
      const bool centre = c.TextWidth(lignes[static_cast<size_t>(i)]) < rectangle.Largeur() + 1 - 4;
      c.DrawText(t, lignes[static_cast<size_t>(i)],
                 (centre ? pf::DT_CENTER : pf::DT_LEFT) | pf::DT_VCENTER | pf::DT_SINGLELINE | pf::DT_NOPREFIX);
    }
  }
  // State pictures: the padlock of a locked course, the soft padlock of a soft-locked one.
  if (leCours.Etat == kEtatVerrouille || leCours.Etat == kEtatVerrouilleSouple) {
    // Without a grid this gives a null image, handled like a missing picture: its width is
    // replaced by 9 and the padlock is drawn by hand.
    const QImage& image = g != nullptr ? (leCours.Etat == kEtatVerrouille ? g->Cadenas : g->CadenasSouple) : QImage();
    const int x = rectangle.Right - (image.isNull() ? 9 : image.width()) - marge - 2, yy = rectangle.Top + marge + 2;
    if (!image.isNull()) c.Draw(x, yy, image);
    else DessinerCadenasBloc(c, x, yy, leCours.Etat == kEtatVerrouille ? pf::clRed : pf::clGreen);
  }
  // A whole course stops at its text and padlock: the access mark, the session number and the
  // frames are for the other kinds.
  if (leCours.Genre != kGenreCoursEntier) {
    if (CoursEnAccesLimite()) {
      if (g != nullptr && !g->Protege.isNull()) c.Draw(rectangle.Left + marge, rectangle.Top + marge, g->Protege);
      else DessinerCadenasBloc(c, rectangle.Left + marge, rectangle.Top + marge, pf::clNavy);
    }
    if (AffichageBlocs.NumerosSeances) {
      const int32_t numero = NumeroSeanceCoursCourant(Bloc->Journee != nullptr ? Bloc->Journee->Semaines() : kDomaineComplet);
      // Zero or less means no number to show, and the corner triangle is left out as well.
      if (numero > 0) {
        const int xr = rectangle.Right - marge, yb = rectangle.Bottom - marge;
        c.Brush.Couleur = 0x3399FF;
        c.Pen.Couleur = 0x3399FF;
        c.Polygon({{xr, yb - 15}, {xr, yb}, {xr - 25, yb}});
        c.Font.Nom = "Arial Black";
        c.Font.Hauteur = 9;
        c.Font.Couleur = 0x990000;
        TRect t{xr - 25, yb - 12, xr - 1, yb};
        c.DrawText(t, std::to_string(numero), pf::DT_RIGHT | pf::DT_SINGLELINE | pf::DT_BOTTOM);
      }
    }
    TRect cadre = rectangle;
    Cadre3DBloc(c, cadre, pf::clWhite, pf::clBlack, e);
    if (selectionne) {
      int32_t position = 0;
      // Being a fraction takes precedence over being tolerated: fuchsia for a fraction, the
      // tolerated colour for a course in CoursToleresGrille, red for the rest.
      const TColor couleur = leCours.Genre == kGenreFraction ? pf::clFuchsia
                             : EnsembleChercher(cours, CoursToleresGrille, position) ? kCouleurTolere
                                                                                      : pf::clRed;
      CadreBloc(c, cadre, couleur, Epaisseur);
      // CadreBloc works on its own copy, so the rectangle is reduced here for the inner relief to
      // fall inside the coloured frame. That relief swaps black and white to look sunken.
      cadre = Reduire(cadre, Epaisseur);
      Cadre3DBloc(c, cadre, pf::clBlack, pf::clWhite, e);
    }
  }
  RestaurerPointeurCours();
}

void TBlocShape::DessinerFantome(Canevas& c, TRect r) {
  // The same inset enters the grab width in CurseurEn; changing one without the other would
  // separate the visible edge from the sensitive one.
  r = Reduire(r, Epaisseur / 2 + 1);
  CadreBloc(c, r, CouleurCadre, Epaisseur);
  CadreBloc(c, Reduire(r, Epaisseur), pf::clWhite, 1);
  if (EtatVerrouille == kEtatVerrouille || EtatVerrouille == kEtatVerrouilleSouple) {
    const TGrilleZoom* g = Grille();
    const bool dur = EtatVerrouille == kEtatVerrouille;
    const QImage& image = g != nullptr ? (dur ? g->Cadenas : g->CadenasSouple) : QImage();
    const int x = r.Right - Epaisseur - 1 - (image.isNull() ? 9 : image.width()), y = r.Top + Epaisseur + 1;
    if (!image.isNull()) c.Draw(x, y, image);
    else DessinerCadenasBloc(c, x, y, dur ? pf::clRed : pf::clGreen);
  }
  if (Libelle.empty()) return;
  c.Font.Nom = "Arial";
  c.Font.Gras = true;
  c.Font.Hauteur = 20;
  // The size is fitted to the sample "88" rather than to the label, so it depends only on the
  // ghost's size and does not jump as the label changes. It stays between 6 and 20.
  c.Font.Hauteur = std::max(6, AjusterHauteurPolice(c, r.Largeur() - 2 * Epaisseur, std::min(20, r.Hauteur() - 2 * Epaisseur), 2, "88"));
  const int w = c.TextWidth(Libelle) + 4, h = c.TextHeight(Libelle) + 2;
  const int mx = (r.Left + r.Right) / 2, my = (r.Top + r.Bottom) / 2;
  // Subtracting the halves keeps the full size for odd values: a width of 25 gives 12 on the left
  // and 13 on the right.
  TRect boite{mx - w / 2, my - h / 2, mx + w - w / 2, my + h - h / 2};
  c.Brush.Couleur = pf::clGray;
  c.FillRect(boite);
  c.Font.Couleur = pf::clWhite;
  c.Fond = pf::ModeFond::Transparent;
  c.DrawText(boite, Libelle, pf::DT_CENTER | pf::DT_VCENTER | pf::DT_SINGLELINE);
}

void TBlocShape::DessinerCadreGabarit(Canevas& c, TRect r) {
  r = Reduire(r, Epaisseur / 2 + 1);
  // The missing percentage is taken off the left and the right alike: at 100 pixels wide and a
  // Proportion of 80, the frame runs from 20 to 80.
  const int perte = r.Largeur() * (100 - Proportion) / 100;
  r.Left += perte;
  r.Right -= perte;
  const TColor couleur = Bloc->Valide ? pf::clAqua : pf::clYellow;
  // Hatched inside, then the four sides stopping short of the corners, the corners dotted in blue.
  {
    QPainter& p = c.Peintre();
    p.save();
    // The clip is intersected with the one in force, so the hatching cannot spill out of the area
    // being repainted.
    p.setClipRect(QRect(r.Left, r.Top, r.Largeur(), r.Hauteur()), Qt::IntersectClip);
    p.setPen(QPen(pf::VersQColor(couleur), 1));
    for (int x = r.Left - r.Hauteur(); x < r.Right; x += 6) p.drawLine(x, r.Top, x + r.Hauteur(), r.Bottom);
    p.restore();
  }
  c.Brush.Couleur = couleur;
  const int coin = 2 * Epaisseur;
  c.FillRect(TRect{r.Left + coin, r.Top, r.Right - coin, r.Top + Epaisseur});
  c.FillRect(TRect{r.Left + coin, r.Bottom - Epaisseur, r.Right - coin, r.Bottom});
  c.FillRect(TRect{r.Left, r.Top + coin, r.Left + Epaisseur, r.Bottom - coin});
  c.FillRect(TRect{r.Right - Epaisseur, r.Top + coin, r.Right, r.Bottom - coin});
  for (const auto& [x, y] : {std::pair{r.Left, r.Top}, {r.Right - Epaisseur, r.Top}, {r.Left, r.Bottom - Epaisseur},
                              {r.Right - Epaisseur, r.Bottom - Epaisseur}})
    for (int i = 0; i < Epaisseur; i += 2) c.Pixel(x + i, y + i, pf::clBlue);
}

// Returns 0 where there is nothing to resize, which Presser takes as the start of a move. Only a
// ghost of style 1 whose block starts at PlaceGrille offers resizing.
int TBlocShape::CurseurEn(int x, int y) const {
  const TGrilleZoom* g = Grille();
  if (Style != 1 || g == nullptr || Bloc->PremierCreneau != PlaceGrille) return 0;
  const bool colonne = g->Direction() == velcor::controls::ssVertical;
  // Frame thickness plus twice the inset: with Epaisseur 4, the sensitive zone is 4 + 2 * 3 = 10
  // pixels deep at each end.
  const int f = Epaisseur + 2 * (Epaisseur / 2 + 1);
  const int position = colonne ? y : x, taille = colonne ? height() : width();
  const bool debut = position < f, fin = position >= taille - f;
  const int doubleFleche = colonne ? velcor::controls::crFlecheDoubleVerticale : velcor::controls::crFlecheDoubleHorizontale;
  const int versDebut = colonne ? velcor::controls::crFlecheVersLeHaut : velcor::controls::crFlecheVersLaGauche;
  const int versFin = colonne ? velcor::controls::crFlecheVersLeBas : velcor::controls::crFlecheVersLaDroite;
  if (debut && AllongerDebut && RetrecirDebut) return doubleFleche;
  if (fin && AllongerFin && RetrecirFin) return doubleFleche;
  // Lengthening at the start and shortening at the end both move an edge towards the start, so
  // they share a cursor; the next test is its mirror. An edge free both ways has already received
  // the double arrow.
  if ((debut && AllongerDebut && !RetrecirDebut) || (fin && RetrecirFin && !AllongerFin)) return versDebut;
  if ((debut && RetrecirDebut && !AllongerDebut) || (fin && AllongerFin && !RetrecirFin)) return versFin;
  return 0;
}

void TBlocShape::mousePressEvent(QMouseEvent* e) { Presser(e, false); }
void TBlocShape::mouseDoubleClickEvent(QMouseEvent* e) { Presser(e, true); }

void TBlocShape::Presser(QMouseEvent* e, bool doubleClic) {
  if (e->button() != Qt::LeftButton || (e->buttons() & Qt::RightButton)) return;
  TGrilleZoom* g = Grille();
  if (g == nullptr) return;
  const QPoint s = VersSurface(e->pos());
  const velcor::controls::TCoordonneeGrille cellule = g->CelluleEnPoint(s.x(), s.y());
  if (Style == 3) return;
  const auto shift = e->modifiers();
  if (Style == 0) {
    int32_t position = 0;
    // The strip is tested before the body, and a press on it ends here even when it only scrolled.
    if (Boutons->CarreEn(e->pos().x(), e->pos().y()) != 0) {
      if (Boutons->Clic(e->pos().x(), e->pos().y(), (shift & Qt::ControlModifier) != 0, position)) {
        g->SelectionnerCours(Bloc, Bloc->NiemeCours(position), true, shift);
        update();
        CrochetsFicheCours.Afficher(false);
      }
      return;
    }
    // A press on the body selects only when the target is clear: a single course is shown, or the
    // selected ones are fractions of the same whole course.
    if (Boutons->NombreMontres() == 1 || Boutons->MemeCoursEntier()) {
      g->SelectionnerCours(Bloc, Bloc->NiemeCours(std::max(1, Boutons->NiemeMontre(1))), true, shift);
      // The course sheet shows the grid's description.
      CrochetsFicheCours.Afficher(false);
    }
    return;
  }
  // A template: this shape becomes the main one; the grabbed cell gives the offset from the first slot.
  auto* gabarit = dynamic_cast<TGabaritMultiple*>(Bloc);
  if (gabarit != nullptr) gabarit->EchangerForme(this);
  TOrzJourneeRessource* rangee = nullptr;
  int32_t relatif = 0;
  if (!g->CreneauEnPoint(s.x(), s.y(), rangee, relatif) || Journee == nullptr) return;
  // Keeps the grabbed point under the pointer: if the shape starts at slot 8 of the row and is
  // taken at slot 10, the offset is 2, and the move subtracts 2 from each pointed slot.
  Decalage = relatif - (PremierCreneau - Journee->PremierCreneau());
  LongueurCourante = Bloc->Longueur;
  Cellule = cellule;
  const int curseur = CurseurEn(e->pos().x(), e->pos().y());
  depart_ = s;
  if (curseur == 0) {
    EnDeplacement = true;
    // Slot of the description's first course, or -1 when there is none or it is not placed; -1
    // differs from a real slot, so an unplaced course can still be placed by a double click.
    const int32_t placeCours = [&] {
      int32_t p = -1;
      if (g->Description != nullptr && g->Description->Cours.Nombre > 0 && TableCours != nullptr) {
        SauverPointeurCours();
        if (XiAllerA(TableCours, g->Description->Cours.Valeurs[0]) && EtatPlace(TableCours->Etat))
          p = static_cast<int32_t>(TableCours->Place);
        RestaurerPointeurCours();
      }
      return p;
    }();
    if (doubleClic && placeCours != PremierCreneau && !TGrilleZoom::EnConsultation()) {
      // Cleared before the call so that the release following the double click finds no drag to
      // finish.
      EnDeplacement = false;
      g->PlacerOuDeplacerCours(PremierCreneau);
      return;
    }
    if (!doubleClic) {
      Bloc->Deplace();
      CrochetsFicheCours.BlocDeplacement(Bloc);
    }
    return;
  }
  // Resizing: the edge under the pointer moves within one cell of the opposite edge and the day.
  StyleAvantRedimension = Style;
  const bool colonne = g->Direction() == velcor::controls::ssVertical;
  const int f = Epaisseur + 2 * (Epaisseur / 2 + 1);
  const int position = colonne ? e->pos().y() : e->pos().x();
  const int cellulePx = colonne ? g->RowHeight() : g->ColWidth();
  const int32_t parJour = Journee->CreneauxParJour();
  // Rank of the first slot within its day: with 20 slots a day, slot 45 of the row gives 5.
  const int32_t dansJour = parJour > 0 ? (PremierCreneau - Journee->PremierCreneau()) % parJour : 0;
  const int debutPx = colonne ? y() : x(), finPx = debutPx + (colonne ? height() : width());
  if (position < f) {
    Bord = colonne ? 2 : 0;
    // The start can go back to the beginning of the day and forward to one cell before the end.
    // With cells of 20 pixels, a top at 100 and rank 5, the lower bound is 100 - 100 + 2 = 2.
    BorneMin = debutPx - dansJour * cellulePx + 2;
    BorneMax = finPx - cellulePx;
  } else {
    Bord = colonne ? 3 : 1;
    BorneMin = debutPx + cellulePx;
    // The end can reach the end of the day: with 20 slots a day, rank 5, cells of 20 and a top at
    // 100, that is 100 + 15 * 20 - 2 = 398.
    BorneMax = debutPx + (parJour - dansJour) * cellulePx - 2;
  }
  Style = 2;
  EnDeplacement = true;
  update();
}

void TBlocShape::mouseMoveEvent(QMouseEvent* e) {
  TGrilleZoom* g = Grille();
  if (g == nullptr) return;
  const QPoint s = VersSurface(e->pos());
  // With no drag under way, a move only updates the cursor.
  if (!EnDeplacement) {
    const int curseur = CurseurEn(e->pos().x(), e->pos().y());
    setCursor(curseur == 0 ? QCursor(Qt::ArrowCursor) : pf::CurseurEcran(curseur));
    return;
  }
  const bool colonne = g->Direction() == velcor::controls::ssVertical;
  if (Style == 2) {
    const int cellulePx = colonne ? g->RowHeight() : g->ColWidth();
    const int v = std::clamp(colonne ? s.y() : s.x(), BorneMin, BorneMax);
    int debutPx = colonne ? y() : x(), finPx = debutPx + (colonne ? height() : width());
    // Only the grabbed edge follows the pointer; the opposite one is read from the current
    // geometry.
    if (Bord == 0 || Bord == 2) debutPx = v;
    else finPx = v;
    const TRect origine = g->RectangleCreneaux(Journee, 0, 1);
    const int base = colonne ? origine.Top : origine.Left;
    // Adding half a cell rounds to the nearest slot: with cells of 20, an edge at 47 pixels gives
    // 57 / 20 = 2 and one at 51 gives 3.
    const int32_t premier = Journee->PremierCreneau() + (debutPx - base + cellulePx / 2) / cellulePx;
    const int32_t fin = Journee->PremierCreneau() + (finPx - base + cellulePx / 2) / cellulePx;
    const int32_t longueur = std::max(1, fin - premier);
    // Geometry changes only when a slot boundary is crossed, so the shape snaps to whole slots.
    // The block keeps its old slot and length, which the release needs for comparison.
    if (premier != PremierCreneau || longueur != LongueurCourante) {
      PremierCreneau = premier;
      LongueurCourante = longueur;
      const TRect r = g->RectangleCreneaux(Journee, premier - Journee->PremierCreneau(), longueur);
      setGeometry(r.Left, r.Top, r.Largeur(), r.Hauteur());
      Bloc->Deplace();
    }
    return;
  }
  if (Style != 1) return;
  // The pointer within the surface; the cell under it less the offset, within the row, never across a day.
  const int sx = std::clamp(s.x(), 0, std::max(0, g->ColCount() * g->ColWidth() - 1));
  const int sy = std::clamp(s.y(), 0, std::max(0, g->RowCount() * g->RowHeight() - 1));
  TOrzJourneeRessource* rangee = nullptr;
  int32_t relatif = 0;
  if (!g->CreneauEnPoint(sx, sy, rangee, relatif) || rangee == nullptr) return;
  const int32_t longueur = std::max(1, Bloc->Longueur);
  const int32_t parJour = std::max(1, rangee->CreneauxParJour());
  const int32_t jourPointeur = relatif / parJour;
  // The whole length must stay within the row: with 100 slots and a length of 4, the start stops
  // at 96.
  int32_t premier = std::clamp(relatif - Decalage, 0, std::max(0, rangee->NombreCreneaux() - longueur));
  // True when the first and last slots fall on different days: with 10 slots a day, a length of 4
  // from slot 8 ends at 11, on the next day.
  if (premier / parJour != (premier + longueur - 1) / parJour) {
    const int32_t actuel = rangee == Journee ? PremierCreneau - rangee->PremierCreneau() : -1;
    // Coming from another row gives -1, which is below any day, so the ghost then goes to the
    // start of the pointed day.
    const int32_t jourActuel = actuel >= 0 ? actuel / parJour : -1;
    // Within its current day the ghost stays put. Towards a later day it takes that day's start;
    // towards an earlier one it is pushed against its end, such as (0 + 1) * 10 - 4 = 6 for day 0.
    if (jourPointeur == jourActuel) premier = actuel;
    else if (jourPointeur > jourActuel) premier = jourPointeur * parJour;
    else premier = (jourPointeur + 1) * parJour - longueur;
  }
  const int32_t absolu = rangee->PremierCreneau() + premier;
  if (absolu == PremierCreneau && rangee == Journee) return;
  Journee = rangee;
  // The row is passed to the block during the drag, but the block's first slot waits for the
  // release.
  Bloc->Journee = rangee;
  PremierCreneau = absolu;
  const TRect r = g->RectangleCreneaux(rangee, premier, longueur);
  setGeometry(r.Left, r.Top, r.Largeur(), r.Hauteur());
  Cellule = g->CelluleDeCreneau(rangee, premier);
  if (auto* gabarit = dynamic_cast<TGabaritMultiple*>(Bloc)) gabarit->AfficherRangSemaine();
  Bloc->Deplace();
  CrochetsFicheCours.Rafraichir();
}

void TBlocShape::mouseReleaseEvent(QMouseEvent* e) {
  // EnDeplacement is what marks a drag, so releases after a plain selection stop here.
  if (e->button() != Qt::LeftButton || !EnDeplacement) return;
  EnDeplacement = false;
  setCursor(Qt::ArrowCursor);
  TGrilleZoom* g = Grille();
  if (Style == 1) {
    // Null ends the move announced with the block when the button was pressed.
    CrochetsFicheCours.BlocDeplacement(nullptr);
    Bloc->PremierCreneau = PremierCreneau;
    if (auto* gabarit = dynamic_cast<TGabaritMultiple*>(Bloc)) gabarit->Positionner();
    Bloc->Redessiner();
    Bloc->Deplace();
  } else if (Style == 2) {
    Style = StyleAvantRedimension;
    // Both comparisons need the block's old values and must come before the assignments below.
    const bool premierDeplace = PremierCreneau != Bloc->PremierCreneau;
    const bool change = LongueurCourante != Bloc->Longueur;
    Bloc->PremierCreneau = PremierCreneau;
    Bloc->Longueur = LongueurCourante;
    Bloc->Redessiner();
    // The grid is asked to change the duration only if the length differs, once the block is up to
    // date; the argument tells whether the start edge moved.
    if (change && g != nullptr) g->ChangerDureeCours(premierDeplace);
  }
}
