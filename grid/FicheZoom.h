#pragma once
// The zoom display mode (`TFicheAffichageGrilleZoom`): beside the current list of the data area, the
// timetable of the selected element on one to four labelled grids (`TGrilleZoomAvecLabel`), with the
// layout combo and the unplaced-courses button. It is plugged into a page host through its four
// display-mode entries. The layout, each grid's row kind and resource and the three kinship
// switches outlive the window: hiding and showing the mode again gives each grid back what it showed.
//
// The grid floor knows neither the data area nor the course sheet: what it needs of them is
// `ServicesZoom` and `CrochetsFicheCours`, which the program fills.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/Crochet.h"
#include "grid/DispositionZoom.h"

class TBloc;
class TGrilleZoomAvecLabel;
struct TDescriptionCours;

// Kinds of data as the data area numbers them (the zoom shows a timetable for these).
inline constexpr uint8_t kZoomGenreEnseignants = 3, kZoomGenreDiplomes = 4, kZoomGenreEleves = 5,
                         kZoomGenreRegroupements = 6, kZoomGenreSalles = 7, kZoomGenreCours = 8;

struct ServicesZoomType {
  // The current kind of data; unset, none (the window shows its no-selection text).
  TCrochet<uint8_t()> GenreDonnees{"ServicesZoom.GenreDonnees", "app/Programme", uint8_t{0}};
  // The resource of the current list's element (0 none; for students, the student); unset, none.
  TCrochet<uint32_t()> ElementCourant{"ServicesZoom.ElementCourant", "app/Programme", uint32_t{0}};
  // The screen's width; unset, the smallest screen (one grid only).
  TCrochet<int32_t()> LargeurEcran{"ServicesZoom.LargeurEcran", "app/Programme", int32_t{640}};
  // The work area's width class (line heights of three and four grids).
  TCrochet<int32_t()> ClasseLargeur{"ServicesZoom.ClasseLargeur", "app/Programme", int32_t{1}};
  // The one redraw of the data area after a change.
  TCrochet<void()> RafraichirAffichageCourant{"ServicesZoom.RafraichirAffichageCourant", "app/Programme", SansEffet};
  // The current tab laid out again after a layout change.
  TCrochet<void()> DimensionnerOngletCourant{"ServicesZoom.DimensionnerOngletCourant", "app/Programme", NonBranche};
  // The main list moves to a resource's kind and selects it (a resource dropped on grid 1); false
  // when it could not.
  TCrochet<bool(uint32_t ressource)> MontrerRessourceDansListe{"ServicesZoom.MontrerRessourceDansListe",
                                                               "app/Programme", false};
  // The list of the courses of a resource that are not placed.
  TCrochet<void(uint32_t ressource)> AfficherCoursNonPlacesDe{"ServicesZoom.AfficherCoursNonPlacesDe",
                                                              "screens/courses/ListeCours", SansEffet};
  // The course list, when it is open, draws its rows again (the lesson numbers were switched).
  TCrochet<void()> RafraichirListeCours{"ServicesZoom.RafraichirListeCours", "screens/courses/ListeCours", SansEffet};
  // The course list selects these courses (the description's after a placement or a server batch);
  // unset, the list keeps its selection.
  TCrochet<void(const std::vector<uint32_t>& cours)> SelectionnerListeCours{"ServicesZoom.SelectionnerListeCours",
                                                                            "app/Programme", SansEffet};
};
extern ServicesZoomType ServicesZoom;

// What the timetable views ask of the course sheet; unset, there is no sheet and nothing is shown.
struct CrochetsFicheCoursType {
  // Shows the sheet of the selection's description (hidden when empty and `masquerSiVide`).
  TCrochet<void(bool masquerSiVide)> Afficher{"CrochetsFicheCours.Afficher", "screens/courses/EcrFicheCours", SansEffet};
  TCrochet<void()> Masquer{"CrochetsFicheCours.Masquer", "screens/courses/EcrFicheCours", SansEffet};
  // The block being dragged (nullptr when the drag ends): the sheet shows the diagnosis at its place.
  TCrochet<void(TBloc* bloc)> BlocDeplacement{"CrochetsFicheCours.BlocDeplacement", "screens/courses/EcrFicheCours",
                                               SansEffet};
  TCrochet<void()> Rafraichir{"CrochetsFicheCours.Rafraichir", "screens/courses/EcrFicheCours", SansEffet};
};
extern CrochetsFicheCoursType CrochetsFicheCours;

class TFicheAffichageGrilleZoom : public QWidget {
 public:
  TFicheAffichageGrilleZoom();
  ~TFicheAffichageGrilleZoom() override;

  QWidget* PanelGrilleZoom;
  QPushButton* BtnCoursNonPlaces;
  QComboBox* ChoixZoom;
  QLabel* LabelMessageAucuneSelection;
  std::array<TGrilleZoomAvecLabel*, kNombreGrillesZoom> Grilles{};
  int32_t GrilleCourante = 1;

  void CreerGrilles();
  void AppliquerSwitchesGrilles(bool partieSeule, bool classeSeule, bool groupeSeul);
  void SelectionnerGrilleCourante(TGrilleZoomAvecLabel* grille);
  void ChoixZoomChange();
  void PanelGrilleZoomPreResize();
  void AgencerGrilles();
  void HauteursMinimalesGrilles();
  void MettreAJourBoutonCoursNonPlaces();
  // The display choices, then every grid's blocks repainted.
  void ChoisirAffichage();
  // A resource of the course sheet or a list dropped at a screen point: false when no shown grid is there.
  bool DeposerRessource(uint32_t ressource, int x, int y, bool cachee);
  // A student of the students' lists dropped at a screen point: the grid there shows his row (0: the
  // "cannot be shown" message); false when no shown grid is there.
  bool DeposerEleve(uint32_t eleve, int x, int y);
  // The shown grid under a screen point (1 to 4), 0 when none.
  int32_t GrilleEnPoint(int x, int y) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// The four display-mode entries.
void AfficherGrilleZoom(QWidget* parent);
void MasquerGrilleZoom();
void RafraichirGrilleZoom(bool complet);
void DimensionnerGrilleZoom();

// Whether the mode is shown (or being shown: the show entry is creating it).
bool GrilleZoomAffichee();
bool GrilleZoomEnCreation();
TFicheAffichageGrilleZoom* FicheGrilleZoom();
// The layout (0 to 3), kept while the program runs.
int32_t DispositionGrilleZoom();

// While the kind of data is courses: grids 2 to 4 keep their resource only while the description
// holds a node of its family (a teacher, a room; a class, its parts and options; a grouping and the
// classes and parts below it) visible and present on the working weeks; the others are emptied.
void ViderGrillesZoomSansLien(const TDescriptionCours* description);

// The resource grid 1 shows while the kind of data is courses: the first resource of the selection,
// of the last resource kind shown first, then from teachers to rooms, present on the working weeks.
uint32_t ChoisirRessourceGrilleZoom(const TDescriptionCours* description);
