#pragma once
// The visible part of a course block or of a template: `TBlocShape`, a transparent control laid over
// the grid's drawing surface. A course block paints its courses with their informations in the
// order chosen for the row's kind, a strip of numbered buttons (`TBlocBoutons`) when it holds
// several courses, state pictures and selection frames. A template paints a frame: the selection
// template (styles 1 and 2) is dragged to a new place or stretched to a new duration with the mouse,
// never across the end of a day; the best-place template (style 3) is a hatched frame.
//
// While a template is dragged the control itself moves over the surface, which repaints what lay
// under its former bounds: that is the ghost, and the surface's pixels come back as it leaves.

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/CustomGrille.h"
#include "foundation/EnsembleCardinaux.h"
#include "platform/ui/Canevas.h"

class TBloc;
class TBlocShape;
class TGrilleZoom;
class TOrzJourneeRessource;

// The informations of the course blocks and their order for each drawing kind (0 teachers' rows
// and every other kind, 1 groupings', 2 classes', 5 rooms'), the background choice (0 the subject's
// colour, 1 the typology's, 2 the site's) and whether lesson numbers are shown. The display choices
// screen sets them; these are the defaults.
struct ChoixAffichageBlocs {
  std::vector<uint8_t> Informations[6] = {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5},
                                          {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}};
  uint8_t Couleur = 0;
  bool NumerosSeances = false;
};
extern ChoixAffichageBlocs AffichageBlocs;

class TBlocBoutons {
 public:
  explicit TBlocBoutons(TBlocShape* shape);
  ~TBlocBoutons();
  TBlocBoutons(const TBlocBoutons&) = delete;
  TBlocBoutons& operator=(const TBlocBoutons&) = delete;

  TBlocShape* Shape;
  int32_t TaillePolice = 7;
  int32_t NombreVisibles = 0;
  int32_t NombreCours = 0;
  velcor::platform::TRect Bande;
  EnsembleCardinaux Selectionnes;
  EnsembleCardinaux Montres;  // {1} when nothing is pressed
  int32_t Premier = 1;
  uint8_t Defilement = 0;

  // The strip's layout for a block rectangle of size s squares; the rectangle keeps what is left.
  void Disposer(velcor::platform::TRect& rectangle, int32_t taille);
  // Draws the strip and reduces the rectangle to what is left.
  void Dessiner(velcor::platform::Canevas& canevas, velcor::platform::TRect& rectangle, int32_t taille);
  void SetNombreCours(int32_t n);
  int32_t NombreMontres() const { return Montres.Nombre; }
  int32_t NiemeMontre(int32_t n) const;
  bool MemeCoursEntier() const;
  // The position shown in square i (from 1): i + Premier - Defilement - 1.
  int32_t PositionCarre(int32_t i) const { return i + Premier - Defilement - 1; }
  // The square under a point of the strip (from 1), 0 outside.
  int32_t CarreEn(int x, int y) const;
  // A left click on a square; true when it was on a number (the grid then selects that course).
  bool Clic(int x, int y, bool ctrl, int32_t& position);
  void MontrerSelection();
};

class TBlocShape : public QWidget {
 public:
  TBlocShape(TBloc* bloc, QWidget* parent);
  ~TBlocShape() override;

  uint8_t Style = 0;  // 0 course block, 1 selection template, 2 being resized, 3 best-place template
  uint8_t Miroir = 0;
  int32_t PremierCreneau = 0;
  int32_t Epaisseur = 2;
  int32_t BorneMin = 0, BorneMax = 0, Decalage = 0, Bord = 0;
  TBloc* Bloc;
  TBlocBoutons* Boutons;
  std::string Libelle;
  velcor::platform::TColor CouleurCadre = 0x00BF00;
  int32_t Proportion = 100;
  EnsembleCardinaux Enseignants, Groupes, Salles, Sites;
  velcor::controls::TCoordonneeGrille Cellule{};
  int32_t PlaceGrille = 0;
  int32_t LongueurInitiale = 0, LongueurCourante = 0;
  uint8_t AllongerDebut = 0, RetrecirDebut = 0, AllongerFin = 0, RetrecirFin = 0;
  uint8_t StyleAvantRedimension = 1;
  bool EnDeplacement = false;
  // The locked look of a selection template whose course is locked (1) or soft-locked (5) in a state
  // the user keeps protected: its padlock in the frame's corner; 0 for none.
  uint8_t EtatVerrouille = 0;

  // The row this shape stands on (the pair's row for a template's pair).
  TOrzJourneeRessource* Journee = nullptr;

  // The cursor number for a point of the shape when not dragging (0 default, 3 to 8 resize edges).
  int CurseurEn(int x, int y) const;
  // Paints the shape on a canvas of its size.
  void Peindre(velcor::platform::Canevas& canevas);
  // The frame width for the grid's cells.
  void CalculerEpaisseur();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void DessinerCoursBloc(velcor::platform::Canevas& canevas, const velcor::platform::TRect& rectangle);
  void DessinerCours(velcor::platform::Canevas& canevas, uint32_t cours, velcor::platform::TRect rectangle,
                     uint8_t genreDessin);
  void DessinerFantome(velcor::platform::Canevas& canevas, velcor::platform::TRect rectangle);
  void DessinerCadreGabarit(velcor::platform::Canevas& canevas, velcor::platform::TRect rectangle);
  void Presser(QMouseEvent* e, bool doubleClic);
  TGrilleZoom* Grille() const;
  // The point in the grid surface's coordinates.
  QPoint VersSurface(const QPoint& p) const;
  QPoint depart_{};
};

// A font height in pixels so that the text fits: modes 1 and 2 fit the height (none when the height is
// 0 or less), modes 0 and 2 the width. The canvas font is left as it was.
int32_t AjusterHauteurPolice(velcor::platform::Canevas& canevas, int32_t largeur, int32_t hauteur, int32_t mode,
                             const std::string& texte);
int32_t AjusterHauteurPoliceRect(velcor::platform::Canevas& canevas, const velcor::platform::TRect& rectangle,
                                 const std::string& texte);
