#pragma once
// The planning display mode (`TFicheAffichagePlanning`): the courses of several resources side by side
// on one timetable grid for the weeks shown. Two layouts:
// - the general planning (no kind of data current, or the courses): one line per resource the user
//   put in (teachers, groupings, diplomas with their parts, rooms), time along the line over the days
//   chosen, with the buttons that add and remove resources;
// - the planning of a kind (teachers, groupings, diplomas, rooms): one column per resource the list
//   shows, in list order, the slots of one working day down the column, a tab per working day; the
//   column selected and the list's selection follow each other.
// What it needs of the data area is `ServicesZoom` (kind, element, width class, redraw, unplaced
// courses) and `ServicesPlanning`; the program fills both.

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "foundation/Crochet.h"
#include "grid/DispositionPlanning.h"
#include "platform/ui/Canevas.h"

class TGrilleZoom;

struct ServicesPlanningType {
  // The courses chosen in the course list (the remembered elements of the courses' slot).
  TCrochet<std::vector<uint32_t>()> CoursMemorises{"ServicesPlanning.CoursMemorises", "app/Programme",
                                                   std::vector<uint32_t>{}};
  // Makes a kind of data current without opening its list (the courses kind while the general
  // planning stands in for it).
  TCrochet<void(uint8_t genreDonnees)> FixerGenreDonnees{"ServicesPlanning.FixerGenreDonnees", "app/Programme",
                                                          NonBranche};
  // Whether the current resource kind's list shows its components.
  TCrochet<bool()> ListeAvecComposantes{"ServicesPlanning.ListeAvecComposantes", "app/Programme", false};
  // The pop-up selection of the resources of a kind (0 teachers, 2 classes, 5 rooms), several at a
  // time; the resources chosen, none when cancelled.
  TCrochet<std::vector<uint32_t>(uint8_t genreRessource)> ChoisirRessourcesParSelection{
      "ServicesPlanning.ChoisirRessourcesParSelection", "app/Programme", std::vector<uint32_t>{}};
  // The list settings window of the courses (its columns).
  TCrochet<void()> EditerColonnesCours{"ServicesPlanning.EditerColonnesCours", "screens/resources/ParametresListes",
                                       SansEffet};
};
extern ServicesPlanningType ServicesPlanning;

class TFicheAffichagePlanning : public QWidget {
 public:
  TFicheAffichagePlanning();
  ~TFicheAffichagePlanning() override;

  QWidget* PanelPlanning;
  QLabel* TitrePlanning;
  QLabel* SousTitrePlanning;
  QTabBar* ListeJoursPlanning;
  QWidget* PanelBoutons;
  QWidget* PanelBoutonsCmd;
  QWidget* PanelBtnGenre;
  QPushButton* BtnVider;
  QPushButton* BtnEnleverSelection;
  QPushButton* BtnProfs;
  QPushButton* BtnClasses;
  QPushButton* BtnSalles;
  QPushButton* BtnCours;
  QPushButton* BtnCoursNonPlaces;
  QToolButton* SButtonEditerColonnesCours;
  QToolButton* BtnConfigurerRessource;
  QToolButton* BtnConfigurerGeneral;
  QToolButton* FBtnAfficherParente;
  TGrilleZoom* Grille;

  uint8_t GenreRessourceAffiche = 0;
  bool PlanningGeneral = false;
  TRessourcesPlanning RessourcesAffichees;
  bool PartiesSeules = false, ClassesSeules = false, GroupesSeuls = false;

  void AfficherPlanningGeneral(bool general);
  void AfficherPlanningDuGenre(uint8_t genre);
  void AjusterPlanningAffiche();
  void MettreAJourTitresPlanning(int32_t jour);
  void RemplirOngletsJours();
  void MettreAJourBoutonCoursNonPlaces();
  void MettreAJourBoutonParente();
  void PanelPlanningPreResize();
  void ListeJoursPlanningChange(int32_t nouvelOnglet);
  void BtnViderClick();
  void BtnEnleverSelectionClick();
  void BtnAjouterRessourceClick(uint8_t genreRessource);
  void BtnAjouterRessourceDeCoursClick();
  void BtnCoursNonPlacesClick();
  void BtnConfigurerGeneralClick();
  void BtnConfigurerRessourceClick();
  void FBtnAfficherParenteClick();
  void GrilleColSelectionChange(int32_t colonne);
  // A column title of the planning of a kind (column `indice`, from 1): bold for a class the diploma
  // list shows with its components or that has parts, italic for a part, underlined and framed when
  // selected; the text centred on one line.
  bool GrilleDrawLabelTitreColonne(velcor::platform::Canevas& canevas, velcor::platform::TRect& rect, int indice,
                                   bool selectionne);
  // The resource of the selected line (general) or column (planning of a kind); 0 without one.
  uint32_t RessourceSelectionnee() const;
  // What the window's end does, at once when the mode is hidden: the kinship choices and the
  // resources kept for the next showing, the grid freed. Nothing the second time.
  void Liberer();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CacherGrillePourDisposition();
  bool remplissageOnglets_ = false;
  // The classes that have parts, noted when the planning of a kind is laid out.
  std::vector<uint32_t> classesAvecParties_;
};

// The four display-mode entries.
void AfficherPlanning(QWidget* parent);
void MasquerPlanning();
void RafraichirPlanning(bool depuisAffichage);
void DimensionnerPlanning();
bool PlanningAffiche();
TFicheAffichagePlanning* FichePlanning();
// The current day tab, a 0-based position among the working days (0 when a base is loaded).
int32_t& OngletJourCourant();
// The general planning's resources, kept while the window does not exist.
TRessourcesPlanning& RessourcesPlanningMemorisees();
// The size the mode asks of the data area (width, and height for the general planning; 0 = all).
std::pair<int32_t, int32_t> TaillePlanningDemandee();
// Whether the resource has a course (not a whole divided course) left unplaced in the working weeks
// outside the locked ones: the plannings' "Cours non placés" button is enabled on it.
bool CoursNonPlaceDeRessource(uint32_t ressource);
