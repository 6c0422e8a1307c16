/*
 * Shows the planning of many resources in a single zoom grid, one range of slots per resource. The
 * general layout puts the resources picked by the user in rows against the slots of several days;
 * the layout of a kind puts the resources of the current list in columns against the slots of the
 * one day chosen by tab. RafraichirPlanning picks the layout from the current kind of data,
 * narrows the selected description, fills the grid, then settles selection and positions.
 * AfficherPlanning and MasquerPlanning open and close the window, while the day, the picked
 * resources and the display switches outlive it. The tables are read through shared cursors, which
 * are saved before a move and restored after it.
 */
#include "grid/Planning.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>
#include <memory>

#include "controls/Dessin.h"
#include "controls/Patienc2.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/ConfigurerPlanning.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/MotsCreneaux.h"
#include "grid/PrecisionsCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "platform/ui/Systeme.h"

namespace ct = velcor::controls;
namespace pf = velcor::platform;

// Among these services EditerColonnesCours is the one tested before its call. CoursMemorises,
// ListeAvecComposantes, ChoisirRessourcesParSelection and FixerGenreDonnees are called directly,
// so they must be usable before the window opens.
ServicesPlanningType ServicesPlanning;

namespace {

// Null while no planning is shown. MasquerPlanning clears it before the window itself is gone, so
// comparing it with `this` tells a method whether its window is still the current one.
TFicheAffichagePlanning* fichePlanning = nullptr;
bool planningAffiche = false;
// Taken when the planning opens and read when it closes, to give the courses kind back if the
// general planning had replaced it by 0.
uint8_t genreDonneesAvantPlanning = 0;

QString TextePlanning(const char* cle) { return pf::VersQString(Traduire(cle)); }

// True for the kinds shown as one column per resource of the list. Any other kind, 0 and the
// courses included, gets the general layout.
bool GenreListePlanning(uint8_t genreDonnees) {
  return genreDonnees == kZoomGenreEnseignants || genreDonnees == kZoomGenreDiplomes ||
         genreDonnees == kZoomGenreRegroupements || genreDonnees == kZoomGenreSalles;
}

// The resource kind of a kind of data's list (0 teachers, 1 groupings, 2 diplomas, 5 rooms).
uint8_t GenreRessourceDeDonnees(uint8_t genreDonnees) {
  // Kinds without a case fall to the teachers. RafraichirPlanning also calls this for the general
  // layout, so GenreRessourceAffiche then holds the teacher kind.
  switch (genreDonnees) {
    case kZoomGenreRegroupements: return kGenreGroupe;
    case kZoomGenreDiplomes: return kGenreClasse;
    case kZoomGenreSalles: return kGenreSalle;
    default: return kGenreEnseignant;
  }
}

// The positions among the working days of the first and last day shown and the days at once.
struct JoursPlanning {
  int32_t Premier = 0, Dernier = 0, Jours = 1, AuPlus = 1;
};
// Turns the user's settings, which hold day numbers, into indices from 0 among the working days.
// The result always describes at least one day.
JoursPlanning JoursAffichesUtilisateur() {
  const TJoursOuvres& ouvres = ParametresDeLaBase().JoursOuvresBase();
  const TParametresUtilisateur& p = ParametresUtilisateur();
  const int32_t reference = ouvres.PremierJourOuvre();
  // At least 1, so that the clamps below never get an upper bound under their lower one. With 6
  // working days and a grid of 5 days a week, `nombre` is 5 and the indices run from 0 to 4.
  const int32_t nombre = std::max(1, std::min(ouvres.NombreJoursOuvres(), std::max(1, Geometrie.JoursParSemaine)));
  JoursPlanning j;
  // A saved day before the first working day is counted as that first day.
  j.Premier = std::clamp(ouvres.IndiceDuJourOuvre(std::max<int32_t>(reference, p.PremierJourAffiche()), reference), 0, nombre - 1);
  // Bounded below by Premier: a saved last day that comes before the first one collapses onto it
  // instead of giving a reversed span.
  j.Dernier = std::clamp(ouvres.IndiceDuJourOuvre(std::max<int32_t>(reference, p.DernierJourAffiche()), reference), j.Premier, nombre - 1);
  j.Jours = JoursAffichesPlanning(j.Premier, j.Dernier);
  j.AuPlus = std::clamp(p.NombreJoursAffiches(), 1, nombre);
  return j;
}

// A row's or column's title: a teacher's name and first name, any other resource's name.
std::string TitreRessourcePlanning(uint32_t ressource) {
  // An empty title is returned when there is no table or when the resource is not found. The
  // cursor is put back in both outcomes of the search, since callers may be in the middle of their
  // own walk.
  if (TableRessources == nullptr) return {};
  SauverPositionRessources();
  std::string titre;
  if (XiAllerA(TableRessources, ressource)) {
    titre = NomRessourceCourante();
    if (TableRessources->Genre == kGenreEnseignant) {
      const std::string prenom = PrenomRessourceCourante();
      // Cuts the first name to 30 characters so that it does not stretch the title. The name
      // itself stays whole.
      if (!prenom.empty()) titre += " " + prenom.substr(0, 30);
    }
  }
  RestaurerPositionRessources();
  return titre;
}

// The resources of the kind's list, in list order: the second resource of each visible and extracted
// relation of the kind.
std::vector<uint32_t> RessourcesDuGenrePlanning(uint8_t genre) {
  std::vector<uint32_t> ressources;
  if (TableRelationsRessources == nullptr) return ressources;
  SauverPositionRelationsRessources();
  // Ranks start at 1, and the walk ends when no relation has the rank asked for. The kind is
  // checked again inside, so a rank that lands on another kind's relation ends the list too.
  for (int32_t rang = 1; AllerARelationDeRang(genre, 2, rang); ++rang) {
    if (TableRelationsRessources->GenrePremiere != genre) break;
    ressources.push_back(TableRelationsRessources->Seconde);
  }
  RestaurerPositionRelationsRessources();
  return ressources;
}

// The classes that have parts or options (relations of a class to another resource), sorted.
std::vector<uint32_t> ClassesAvecPartiesPlanning() {
  std::vector<uint32_t> classes;
  if (TableRelationsRessources == nullptr) return classes;
  SauverPositionRelationsRessources();
  for (int32_t rang = 1; AllerARelationDeRang(kGenreClasse, 0, rang); ++rang) {
    if (TableRelationsRessources->GenrePremiere != kGenreClasse) break;
    // A relation of a class to itself is not a part, and neither is one to a resource that is not
    // a TD or an option.
    if (TableRelationsRessources->Seconde != TableRelationsRessources->Premiere &&
        (TableRelationsRessources->GenreSeconde == kGenreTD || TableRelationsRessources->GenreSeconde == kGenreOption))
      classes.push_back(TableRelationsRessources->Premiere);
  }
  RestaurerPositionRelationsRessources();
  // A class with three parts was pushed three times, so duplicates are removed. The order matters
  // as well: GrilleDrawLabelTitreColonne looks classes up with a binary search.
  std::sort(classes.begin(), classes.end());
  classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
  return classes;
}

// Puts the memorised courses back into the selected description. It runs at each refresh and when
// the planning closes; a course that is no longer in the table is skipped.
void AjouterCoursMemorisesPlanning() {
  if (DescriptionSelection == nullptr || TableCours == nullptr) return;
  SauverPointeurCours();
  for (uint32_t c : ServicesPlanning.CoursMemorises())
    if (XiAllerA(TableCours, c)) AjouterCoursADescription(c, true, true, DescriptionSelection);
  RestaurerPointeurCours();
}

// Returns 0 for no course, whether the description is null or empty. Callers test for 0 before
// they use the number.
uint32_t PremierCoursDescription() {
  return DescriptionSelection != nullptr && DescriptionSelection->Cours.Nombre > 0 ? DescriptionSelection->Cours.Valeurs[0] : 0;
}

// Returns 0 also when the course cannot be found, so a caller cannot tell that case from a course
// whose state is 0. The course cursor comes back where it was.
uint8_t EtatDuCoursPlanning(uint32_t cours) {
  if (TableCours == nullptr || cours == 0) return 0;
  SauverPointeurCours();
  const uint8_t etat = XiAllerA(TableCours, cours) ? TableCours->Etat : 0;
  RestaurerPointeurCours();
  return etat;
}

QToolButton* BoutonParametresPlanning(QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setAutoRaise(true);
  b->setFixedSize(20, 20);
  pf::ImageOuTexteBouton(*b, "AFFPARAM", QStringLiteral("\u2699"));
  return b;
}

}  // namespace

// Tells whether the resource has at least one course still to place. A missing table or a resource
// 0 answers no.
bool CoursNonPlaceDeRessource(uint32_t ressource) {
  if (TableCours == nullptr || TableRelationsCours == nullptr || ressource == 0) return false;
  bool trouve = false;
  // The walk takes a plain function and a `void*`, so the lambda captures nothing and writes its
  // answer through the pointer. It must not leave the course cursor moved, hence the save and
  // restore inside each call.
  auto routine = [](void* p) -> uint8_t {
    SauverPointeurCours();
    const bool oui = XiAllerA(TableCours, TableRelationsCours->Cours) && TableCours->Genre != kGenreCoursEntier &&
                     !EtatPlace(TableCours->Etat);
    RestaurerPointeurCours();
    if (oui) *static_cast<bool*>(p) = true;
    return oui ? 1 : 0;
  };
  // The weeks given to the walk are those of the period less the locked ones.
  ParcourirRelationsRessource(ressource, routine, &trouve, false, false, true,
                              SemainesPeriode - ParametresDeLaBase().DomaineVerrouillage());
  return trouve;
}

bool PlanningAffiche() { return planningAffiche; }
TFicheAffichagePlanning* FichePlanning() { return fichePlanning; }

// Index among the working days of the day shown in the layout of a kind. Being static, it survives
// the window, so reopening comes back to the same day. It is returned by reference because the tab
// handler writes it.
int32_t& OngletJourCourant() {
  static int32_t onglet = 0;
  return onglet;
}

// Liberer copies the window's picked resources here and the next constructor reads them back, so
// closing the planning does not lose the choice.
TRessourcesPlanning& RessourcesPlanningMemorisees() {
  static TRessourcesPlanning memorisees;
  return memorisees;
}

// ---- The window ----------------------------------------------------------------------------------

TFicheAffichagePlanning::TFicheAffichagePlanning() {
  // The widgets have Qt parents and go with the window. The grid is the exception: Liberer deletes
  // it earlier.
  PanelPlanning = new QWidget(this);
  PanelPlanning->setAutoFillBackground(true);
  TitrePlanning = new QLabel(PanelPlanning);
  TitrePlanning->setAutoFillBackground(true);
  TitrePlanning->setFixedHeight(20);
  SousTitrePlanning = new QLabel(PanelPlanning);
  SousTitrePlanning->setAutoFillBackground(true);
  {
    QPalette p = SousTitrePlanning->palette();
    p.setColor(QPalette::Window, Qt::white);
    SousTitrePlanning->setPalette(p);
  }
  ListeJoursPlanning = new QTabBar(PanelPlanning);
  ListeJoursPlanning->setShape(QTabBar::RoundedSouth);
  ListeJoursPlanning->setExpanding(false);
  PanelBoutons = new QWidget(PanelPlanning);
  // Hidden until AjusterPlanningAffiche decides, as these buttons belong to the general layout.
  PanelBoutons->hide();
  PanelBoutonsCmd = new QWidget(PanelBoutons);
  PanelBtnGenre = new QWidget(PanelBoutons);
  BtnVider = new QPushButton(TextePlanning("EcrAffPlanningCaptionVider"), PanelBoutonsCmd);
  BtnVider->setToolTip(TextePlanning("EcrAffPlanningViderPlannG"));
  BtnEnleverSelection = new QPushButton(TextePlanning("SupConstEnlever1"), PanelBoutonsCmd);
  BtnEnleverSelection->setToolTip(TextePlanning("EcrAffPlanningEnleverRessourceSelectionnees"));
  BtnProfs = new QPushButton(TextePlanning("SupConstEnseignants1"), PanelBtnGenre);
  BtnProfs->setToolTip(TextePlanning("EcrAffPlanningAjouterProfs"));
  BtnClasses = new QPushButton(TextePlanning("SupConstDiplomes2"), PanelBtnGenre);
  BtnClasses->setToolTip(TextePlanning("EcrAffPlanningAjouterClasses"));
  BtnSalles = new QPushButton(TextePlanning("SupConstSalles1"), PanelBtnGenre);
  BtnSalles->setToolTip(TextePlanning("EcrAffPlanningAjouterSalles"));
  BtnCours = new QPushButton(TextePlanning("EcrAffPlanningCaptionCours"), PanelBtnGenre);
  BtnCours->setToolTip(TextePlanning("EcrAffPlanningFiche"));
  // The key holds its accented letter as the single byte E9; the escape ends there because `s` is
  // not a hexadecimal digit. Typed as UTF-8 it would be two bytes and thus another key.
  BtnCoursNonPlaces = new QPushButton(TextePlanning("SupConstCours_non_plac\xE9s4"), PanelPlanning);
  SButtonEditerColonnesCours = BoutonParametresPlanning(PanelPlanning);
  SButtonEditerColonnesCours->setToolTip(TextePlanning("EcrParametresListesPreferencesCours"));
  BtnConfigurerRessource = BoutonParametresPlanning(PanelPlanning);
  BtnConfigurerRessource->setToolTip(TextePlanning("EcrAffPlanningConfigurer"));
  BtnConfigurerGeneral = BoutonParametresPlanning(PanelPlanning);
  BtnConfigurerGeneral->setToolTip(TextePlanning("EcrAffPlanningConfigurer"));
  FBtnAfficherParente = new QToolButton(PanelPlanning);
  FBtnAfficherParente->setAutoRaise(true);
  FBtnAfficherParente->setFixedSize(20, 20);
  FBtnAfficherParente->hide();

  QObject::connect(BtnVider, &QPushButton::clicked, this, [this] { BtnViderClick(); });
  QObject::connect(BtnEnleverSelection, &QPushButton::clicked, this, [this] { BtnEnleverSelectionClick(); });
  QObject::connect(BtnProfs, &QPushButton::clicked, this, [this] { BtnAjouterRessourceClick(kGenreEnseignant); });
  QObject::connect(BtnClasses, &QPushButton::clicked, this, [this] { BtnAjouterRessourceClick(kGenreClasse); });
  QObject::connect(BtnSalles, &QPushButton::clicked, this, [this] { BtnAjouterRessourceClick(kGenreSalle); });
  QObject::connect(BtnCours, &QPushButton::clicked, this, [this] { BtnAjouterRessourceDeCoursClick(); });
  QObject::connect(BtnCoursNonPlaces, &QPushButton::clicked, this, [this] { BtnCoursNonPlacesClick(); });
  QObject::connect(BtnConfigurerGeneral, &QToolButton::clicked, this, [this] { BtnConfigurerGeneralClick(); });
  QObject::connect(BtnConfigurerRessource, &QToolButton::clicked, this, [this] { BtnConfigurerRessourceClick(); });
  QObject::connect(FBtnAfficherParente, &QToolButton::clicked, this, [this] { FBtnAfficherParenteClick(); });
  QObject::connect(SButtonEditerColonnesCours, &QToolButton::clicked, this, [] {
    if (ServicesPlanning.EditerColonnesCours) ServicesPlanning.EditerColonnesCours();
  });
  // Read once, here: a service assigned later does not enable the button of a window already
  // built.
  SButtonEditerColonnesCours->setEnabled(static_cast<bool>(ServicesPlanning.EditerColonnesCours));
  // Adding and removing tabs also emits this signal, and an emptied bar sends -1. The two tests
  // keep those from passing for a day chosen by the user.
  QObject::connect(ListeJoursPlanning, &QTabBar::currentChanged, this, [this](int i) {
    if (!remplissageOnglets_ && i >= 0) ListeJoursPlanningChange(i);
  });

  Grille = new TGrilleZoom(PanelPlanning);
  Grille->AffichagePartiel = true;
  Grille->DansZoom = false;
  Grille->Description = DescriptionSelection;
  // Starting values only: both layouts set their own direction, counts and title sizes at each
  // refresh.
  Grille->SetVisibleCol(12);
  Grille->SetCellulesParLigne(std::max(1, Geometrie.CreneauxParHeure));
  Grille->FixerDirection(ct::ssVertical);
  QFont police(QStringLiteral("Arial"), 9);
  Grille->setFont(police);
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(45);
  // Smaller cells on screens less than 800 wide. They stay in force when the layouts find no
  // minimum of their own.
  const int32_t minimum = ServicesZoom.LargeurEcran() < 800 ? 11 : 15;
  Grille->SetMinColWidth(minimum);
  Grille->SetMinRowHeight(minimum);
  Grille->GabaritMeilleurePlace()->SetProportion(80);
  Grille->SetSeparateurTitreColonne(true);
  Grille->SurColSelectionChange = [this](QWidget*, ct::TCoordonneeGrille c) { GrilleColSelectionChange(c.X); };
  Grille->SurRowSelectionChange = [](QWidget*, ct::TCoordonneeGrille) {};
  Grille->hide();

  // The window works on its own copies of these switches; Liberer writes them back as the defaults
  // for the next grids.
  PartiesSeules = SwitchesGrillesParDefaut.PartieSeule;
  ClassesSeules = SwitchesGrillesParDefaut.ClasseSeule;
  GroupesSeuls = SwitchesGrillesParDefaut.GroupeSeul;
  RemplirOngletsJours();
  TitrePlanning->setText(QStringLiteral(" ") + TextePlanning("SupConstPlanning1"));
  // The resources come back, less those deleted meanwhile.
  RessourcesAffichees = RessourcesPlanningMemorisees();
  // Called for its effect on the collection; the list it returns is not needed here.
  RessourcesAffichees.RelationsOrdonnees();
  const uint8_t genre = ServicesZoom.GenreDonnees();
  // Both values have to be tested: the constructor runs before AfficherPlanning replaces the
  // courses kind by 0.
  const bool general = genre == 0 || genre == kZoomGenreCours;
  SButtonEditerColonnesCours->setVisible(general);
  SousTitrePlanning->setVisible(general);
}

// After MasquerPlanning the pointer is already null or belongs to a newer window, so it is cleared
// only if it still designates this one.
TFicheAffichagePlanning::~TFicheAffichagePlanning() {
  Liberer();
  if (fichePlanning == this) fichePlanning = nullptr;
}

// Keeps what must outlive the window, then frees the grid. It may be called twice, by
// MasquerPlanning and then by the destructor: the null grid makes the second call do nothing, so
// the saved state is not written again.
void TFicheAffichagePlanning::Liberer() {
  if (Grille == nullptr) return;
  SwitchesGrillesParDefaut.PartieSeule = PartiesSeules;
  SwitchesGrillesParDefaut.ClasseSeule = ClassesSeules;
  SwitchesGrillesParDefaut.GroupeSeul = GroupesSeuls;
  RessourcesPlanningMemorisees() = RessourcesAffichees;
  // The grid leaves the list of displayed grids before it is deleted, so that the list never holds
  // a freed pointer.
  DesinscrireGrilleAffichee(Grille);
  delete Grille;
  Grille = nullptr;
}

// The children are placed by hand, with no Qt layout. A resize that arrives after Liberer is
// harmless to the grid, because PanelPlanningPreResize returns when it is null.
void TFicheAffichagePlanning::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PanelPlanning->setGeometry(rect());
  PanelPlanningPreResize();
}

// Rebuilds the day tabs with the flag raised, so that the signals sent meanwhile change neither
// the remembered day nor the ranges.
void TFicheAffichagePlanning::RemplirOngletsJours() {
  remplissageOnglets_ = true;
  while (ListeJoursPlanning->count() > 0) ListeJoursPlanning->removeTab(0);
  const TJoursOuvres& ouvres = ParametresDeLaBase().JoursOuvresBase();
  // The grid has no column for a working day beyond its days per week.
  const int32_t nombre = std::min(ouvres.NombreJoursOuvres(), std::max(1, Geometrie.JoursParSemaine));
  for (int32_t i = 0; i < nombre; ++i)
    ListeJoursPlanning->addTab(pf::VersQString(TitreJourPlanning(i, false, SemainesPeriode)));
  // The remembered day may exceed the new tabs: with 5 tabs, a stored 5 selects index 4. The test
  // on `nombre` avoids a clamp between 0 and -1.
  if (nombre > 0) ListeJoursPlanning->setCurrentIndex(std::clamp(OngletJourCourant(), 0, nombre - 1));
  remplissageOnglets_ = false;
}

// First step of both layouts. The grid is hidden while its counts change, and the two templates
// drop their pointer to a range's day before SetNombreRangees alters the set of ranges.
void TFicheAffichagePlanning::CacherGrillePourDisposition() {
  Grille->hide();
  Grille->CacherGabarits();
  Grille->GabaritSelection()->Journee = nullptr;
  Grille->GabaritMeilleurePlace()->Journee = nullptr;
}

// Sets the mode in every case and builds the layout only when `general` is true. It must run
// before AfficherPlanningDuGenre, which reads PlanningGeneral to know whether to go on.
void TFicheAffichagePlanning::AfficherPlanningGeneral(bool general) {
  PlanningGeneral = general;
  if (!general) return;
  std::unique_ptr<ct::TPatience2> attente(ct::TPatience2::CreerAvecMessage(nullptr, Traduire("EcrAffPlanningMessageAttente")));
  CacherGrillePourDisposition();
  // Drops the drawing function that the layout of a kind installs: columns are slots here, and
  // that function would take their index for a resource's.
  Grille->OnDrawLabelTitreColonne = nullptr;
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  const int32_t cph = std::max(1, Geometrie.CreneauxParHeure);
  Grille->FixerDirection(ct::ssHorizontal);
  Grille->SetCellulesParLigne(1);
  Grille->SetCellulesParColonne(cph);
  // Without a minimum for this hour division and width class, the previous minimum sizes stay.
  if (const auto m = MinimumsCellulesGeneral(cph, ServicesZoom.ClasseLargeur())) {
    Grille->SetMinColWidth(m->first);
    Grille->SetMinRowHeight(m->second);
  }
  const JoursPlanning j = JoursAffichesUtilisateur();
  const std::vector<uint32_t> relations = RessourcesAffichees.RelationsOrdonnees();
  const int32_t n = static_cast<int32_t>(relations.size());
  // One column per slot of each day shown. With 5 days of 20 slots that makes 100 columns, of
  // which 60 are visible at once if the user asked for 3 days.
  Grille->SetColCount(j.Jours * parJour);
  // The grid keeps one row even with no resource, while the number of ranges below is really 0;
  // the grid is then hidden.
  Grille->SetRowCount(std::max(1, n));
  Grille->SetVisibleCol(std::min(j.Jours, j.AuPlus) * parJour);
  Grille->SetVisibleRow(LignesVisiblesPlanning(n, Grille->height()));
  Grille->SetCadrePrioritaire(ct::ssHorizontal);
  Grille->SetPrioriteAffichage(ct::paLignes);
  Grille->SetHorzCadreAdjust(ct::caBarre);
  Grille->SetVertCadreAdjust(ct::caCenter);
  Grille->SetCell3D(false);
  Grille->SetLinesColor(pf::clBlack);
  Grille->SetGrilleOption(ct::go_RowSelection);
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(100);
  Grille->SetTitreLignesTransparent(false);
  Grille->SetTitreColonnesTransparent(true);
  Grille->SetTitreColonnes(TitresCreneauxJours(j.Premier, j.Jours, parJour, true, SemainesPeriode));
  Grille->SetNombreRangees(n);
  std::vector<std::string> titres;
  // The loop moves the relations cursor to reach the resource of each picked relation, so the
  // position is kept around the whole loop.
  SauverPositionRelationsRessources();
  for (int32_t i = 0; i < n; ++i) {
    XiAllerA(TableRelationsRessources, relations[static_cast<size_t>(i)]);
    const uint32_t ressource = TableRelationsRessources->Seconde;
    titres.push_back(TitreRessourcePlanning(ressource));
    const int32_t genre = GenreDeLaRessource(ressource);
    // Row i, range i and relation i stand for the same resource. BtnEnleverSelectionClick relies
    // on this to find the relation of the selected row.
    if (TOrzJourneeRessource* r = Grille->Rangee(i)) {
      r->SetSemaines(SemainesPeriode);
      r->SetPremierJour(j.Premier);
      // A negative kind means that the resource has none to show, and the range gets the neutral
      // one.
      r->SetGenre(genre >= 0 ? GenreRangeeDeGenreRessource(static_cast<uint8_t>(genre)) : kGenreRangeeAucune);
      r->SetRessource(ressource);
    }
  }
  RestaurerPositionRelationsRessources();
  Grille->SetTitreLignes(titres);
  // -1 clears the selection, which would otherwise point to a row of the previous content.
  Grille->SelectionnerLigne(-1);
  Grille->setVisible(n > 0);
  Grille->TopLeftChange();
  MettreAJourTitresPlanning(OngletJourCourant());
  // The waiting message is taken down before the final positions are computed. The pointer would
  // free it anyway on any earlier exit.
  attente.reset();
  PanelPlanningPreResize();
}

// Records the kind even when the general layout is in force, since the settings dialogs receive
// it; only the filling of the grid is skipped then.
void TFicheAffichagePlanning::AfficherPlanningDuGenre(uint8_t genre) {
  GenreRessourceAffiche = genre;
  if (PlanningGeneral) return;
  std::unique_ptr<ct::TPatience2> attente(ct::TPatience2::CreerAvecMessage(nullptr, Traduire("EcrAffPlanningMessageAttente")));
  CacherGrillePourDisposition();
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  const int32_t cph = std::max(1, Geometrie.CreneauxParHeure);
  const std::vector<uint32_t> ressources = RessourcesDuGenrePlanning(genre);
  const int32_t n = static_cast<int32_t>(ressources.size());
  Grille->FixerDirection(ct::ssVertical);
  // The rows are the slots of a single day, all visible, and the hours are grouped by `cph` cells
  // along the vertical axis.
  Grille->SetRowCount(parJour);
  Grille->SetVisibleRow(parJour);
  Grille->SetCellulesParColonne(1);
  Grille->SetCellulesParLigne(cph);
  if (const auto m = MinimumsCellulesDuGenre(cph, ServicesZoom.ClasseLargeur())) {
    Grille->SetMinColWidth(m->first);
    Grille->SetMinRowHeight(m->second);
  }
  Grille->SetCadrePrioritaire(ct::ssVertical);
  Grille->SetPrioriteAffichage(ct::paColonnes);
  Grille->SetHorzCadreAdjust(ct::caCenter);
  Grille->SetVertCadreAdjust(ct::caBarre);
  Grille->SetCell3D(true);
  Grille->SetLinesColor(pf::clWhite);
  Grille->SetGrilleOption(ct::go_ColSelection);
  Grille->SetEpaisseurTitreColonnes(26);
  // The hour labels whole, whatever the font the screen gives.
  Grille->SetEpaisseurTitreLignes(std::max(45, QFontMetrics(Grille->font()).horizontalAdvance(QStringLiteral("00h00")) + 10));
  Grille->SetTitreLignesTransparent(true);
  Grille->SetTitreColonnesTransparent(false);
  // As in the general layout, one empty column remains when the list is empty, but without any
  // range behind it.
  Grille->SetColCount(std::max(1, n));
  Grille->SetNombreRangees(n);
  Grille->SetVisibleCol(ColonnesVisiblesPlanning(n, Grille->width()));
  std::vector<std::string> titres;
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t ressource = ressources[static_cast<size_t>(i)];
    titres.push_back(TitreRessourcePlanning(ressource));
    const int32_t g = GenreDeLaRessource(ressource);
    if (TOrzJourneeRessource* r = Grille->Rangee(i)) {
      r->SetSemaines(SemainesPeriode);
      // Each column starts on the day of the current tab; ListeJoursPlanningChange later moves the
      // ranges without rebuilding the grid.
      r->SetPremierJour(OngletJourCourant());
      r->SetGenre(g >= 0 ? GenreRangeeDeGenreRessource(static_cast<uint8_t>(g)) : kGenreRangeeAucune);
      r->SetRessource(ressource);
    }
  }
  Grille->SetTitreColonnes(titres);
  // Computed once per fill, so that drawing a title costs a search and not a walk of the
  // relations. Other kinds get an empty list.
  classesAvecParties_ = genre == kGenreClasse ? ClassesAvecPartiesPlanning() : std::vector<uint32_t>{};
  // The function captures `this`, which is sound because the grid is deleted by the window's own
  // Liberer and cannot outlive it.
  Grille->OnDrawLabelTitreColonne = [this](QWidget*, pf::Canevas& canevas, pf::TRect& rect, int indice,
                                           bool selectionne) {
    return GrilleDrawLabelTitreColonne(canevas, rect, indice, selectionne);
  };
  Grille->SelectionnerLigne(-1);
  Grille->setVisible(n > 0);
  Grille->TopLeftChange();
  MettreAJourTitresPlanning(OngletJourCourant());
  attente.reset();
}

// Finishes what the two layouts leave open: the hour titles, the course sheet and the controls of
// the mode. It needs the grid already filled, as it asks whether the grid contains the course.
void TFicheAffichagePlanning::AjusterPlanningAffiche() {
  if (!PlanningGeneral && LibellesHeures[0] != nullptr && LibellesHeures[1] != nullptr) {
    const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
    // One title per slot boundary, so one more than the slots. With 20 slots, titles 0 to 19 come
    // from slot starts and title 20 is the end of slot 19.
    std::vector<std::string> titres(static_cast<size_t>(parJour + 1));
    for (int32_t r = 0; r <= parJour && r < kNombreLibellesHeures; ++r) {
      // A boundary that is not flagged visible keeps an empty title, so the positions of the
      // others do not shift.
      const bool debut = LibellesHeures[0][r].VisibleEcran != 0;
      if (r < parJour) {
        if (debut) titres[static_cast<size_t>(r)] = LibelleHeure(0, r);
      } else if (debut || (r > 0 && LibellesHeures[1][r - 1].VisibleEcran != 0)) {
        titres[static_cast<size_t>(r)] = LibelleHeure(1, r - 1);
      }
    }
    Grille->SetTitreLignes(titres);
  }
  // With a list kind the sheet shows for a placed course only if a column contains it or the
  // selection template is visible. Without a course it is hidden; a course not yet placed changes
  // nothing at this step.
  if (GenreListePlanning(ServicesZoom.GenreDonnees())) {
    const uint32_t cours = PremierCoursDescription();
    if (cours == 0) CrochetsFicheCours.Masquer();
    else if (EtatPlace(EtatDuCoursPlanning(cours))) {
      if (Grille->ContientCours(cours) || Grille->GabaritSelection()->Visible()) CrochetsFicheCours.Afficher(false);
      else CrochetsFicheCours.Masquer();
    }
  }
  // These four settings must come before PanelPlanningPreResize, which reserves room according to
  // which controls are visible.
  BtnConfigurerRessource->setVisible(!PlanningGeneral);
  ListeJoursPlanning->setVisible(!PlanningGeneral);
  BtnConfigurerGeneral->setVisible(PlanningGeneral);
  PanelBoutons->setVisible(PlanningGeneral);
}

// Writes the titles of the current mode. The day counts only for the layout of a kind; the general
// one returns before using it.
void TFicheAffichagePlanning::MettreAJourTitresPlanning(int32_t jour) {
  if (PlanningGeneral) {
    TitrePlanning->setText(QStringLiteral(" ") + TextePlanning("SupConstCours1"));
    SousTitrePlanning->setText(QStringLiteral(" ") + TextePlanning("EcrAffPlanningTitrePlanningGeneral"));
    return;
  }
  static constexpr const char* kMots[6] = {"SupConstEnseignants", "SupConstRegroupements", "SupConstDiplomes1",
                                           "EcrAffPlanningGenrePlanningTds", "SupConstOptions1", "SupConstSalles"};
  // The words are in the order of the resource kinds, and a kind above 5 takes the last word
  // instead of reading past the array.
  const std::string mot = Traduire(kMots[std::min<uint8_t>(GenreRessourceAffiche, 5)]);
  std::string jourTexte = TitreJourPlanning(jour, true, SemainesPeriode);
  // With a single week in the period the day is a precise one, so its name is put before the text.
  // The index is first turned back into a day number.
  if (TMethodesDomaine::NombreSemaines(SemainesPeriode) == 1) {
    const int32_t j = ParametresDeLaBase().JoursOuvresBase().JourOuvreDIndice(jour);
    jourTexte = TJourTS::NomDuJour(j, true, false, true) + jourTexte;
  }
  const char* cle = GenreRessourceAffiche == kGenreSalle ? "EcrAffPlanningPlanningsSallesDes" : "EcrAffPlanningPlanningsDes";
  TitrePlanning->setText(pf::VersQString(" " + Traduire(cle) + " " + mot + " (" + jourTexte + ")"));
}

// Resources are rows in one layout and columns in the other. Returns 0 for no selection, and also
// for the lone empty row or column of a grid without ranges.
uint32_t TFicheAffichagePlanning::RessourceSelectionnee() const {
  const int32_t i = PlanningGeneral ? Grille->LigneSelectionnee() : Grille->ColonneSelectionnee();
  return i >= 0 && i < Grille->NombreRangees() ? Grille->RessourceRangee(i) : 0;
}

void TFicheAffichagePlanning::MettreAJourBoutonCoursNonPlaces() {
  if (Grille == nullptr) return;
  const uint32_t r = Grille->isVisible() ? RessourceSelectionnee() : 0;
  // The tests run from cheap to costly: the relations are walked only for a real resource and when
  // the service that would show its courses exists.
  BtnCoursNonPlaces->setEnabled(r != 0 && ServicesZoom.AfficherCoursNonPlacesDe && CoursNonPlaceDeRessource(r));
}

// Draws the title of a resource column and returns true, or returns false without drawing when the
// index has no title. `rect` is a reference, so its changes below reach the caller.
bool TFicheAffichagePlanning::GrilleDrawLabelTitreColonne(pf::Canevas& canevas, pf::TRect& rect, int indice,
                                                          bool selectionne) {
  const auto& titres = Grille->TitreColonnes();
  // Title indices start at 1, so index 1 is the first column, range 0.
  if (indice < 1 || indice > static_cast<int>(titres.size())) return false;
  const uint32_t ressource = Grille->RessourceRangee(indice - 1);
  const int32_t genre = ressource != 0 ? GenreDeLaRessource(ressource) : -1;
  // The canvas is shared with the other titles; its font is copied here and put back at the end,
  // otherwise bold or underline would spread to the next ones.
  const pf::Police police = canevas.Font;
  // A class is bold if the list carries the components or if it has parts or options; TD and
  // options are in italics.
  if (genre == kGenreClasse)
    canevas.Font.Gras = ServicesPlanning.ListeAvecComposantes() ||
                        std::binary_search(classesAvecParties_.begin(), classesAvecParties_.end(), ressource);
  else if (genre == kGenreTD || genre == kGenreOption)
    canevas.Font.Italique = true;
  canevas.Font.Souligne = selectionne;
  // Raises the top by three quarters of the font height: a height of 12 gives 9.
  rect.Top -= pf::MulDiv(canevas.Font.Hauteur, 72, 96);
  rect.Right -= 3;
  ct::DessinerTexte(canevas, rect, titres[static_cast<size_t>(indice - 1)],
                    static_cast<std::uint16_t>(pf::DT_CENTER | pf::DT_VCENTER | pf::DT_SINGLELINE));
  if (selectionne) {
    // The frame is drawn from a copy, so that the call cannot alter the text's rectangle.
    pf::TRect cadre = rect;
    canevas.Frame3D(cadre, canevas.Pen.Couleur, canevas.Pen.Couleur, 1);
  }
  canevas.Font = police;
  return true;
}

// The button exists only for the classes, and only when the list does not carry their components
// itself. Its icon and hint follow the grid's ClasseSeule, so callers must set that before
// calling.
void TFicheAffichagePlanning::MettreAJourBoutonParente() {
  const bool visible = !PlanningGeneral && GenreRessourceAffiche == kGenreClasse && !ServicesPlanning.ListeAvecComposantes();
  FBtnAfficherParente->setVisible(visible);
  FBtnAfficherParente->setEnabled(visible);
  if (!visible) return;
  const bool seules = Grille->ClasseSeule;
  FBtnAfficherParente->setIcon(IconeComposantes(seules));
  FBtnAfficherParente->setToolTip(
      TextePlanning(seules ? "EcrAffGrilleZoomAfficherParties" : "EcrAffGrilleZoomMasquerParties"));
}

// Places every control from the size of the panel, from top to bottom, then gives the grid what
// remains. Visibility must be settled beforehand, since hidden strips take no room.
void TFicheAffichagePlanning::PanelPlanningPreResize() {
  if (Grille == nullptr) return;
  const int w = PanelPlanning->width(), h = PanelPlanning->height();
  const int haut = PlanningGeneral ? 5 : 0;
  // Leaves room at the right for the settings button and 8 pixels: with a panel 800 wide and a
  // button of 20, the title is 772 wide. The maximum keeps a tiny panel from giving a negative
  // width.
  const int largeurTitre = std::max(0, w - BtnConfigurerRessource->width() - 8);
  TitrePlanning->setGeometry(0, haut, largeurTitre, 20);
  SButtonEditerColonnesCours->move(std::max(0, largeurTitre - 2 * 22 - 4), std::max(0, haut - 1));
  SButtonEditerColonnesCours->raise();
  int bas = haut + 20;
  // isVisibleTo answers as if the panel were shown. isVisible would be false for all of these
  // while AfficherPlanning keeps the panel hidden, and the strips would get no place.
  if (SousTitrePlanning->isVisibleTo(PanelPlanning)) {
    SousTitrePlanning->setGeometry(0, bas + 5, largeurTitre, 20);
    bas = bas + 5 + 20;
    BtnConfigurerGeneral->move(largeurTitre + 2, SousTitrePlanning->y());
    BtnConfigurerGeneral->raise();
  }
  BtnConfigurerRessource->move(largeurTitre + 2, haut);
  FBtnAfficherParente->move(std::max(0, largeurTitre - 22), haut);
  const int top = bas + 3;
  int disponible = h - top - 5;
  // The tabs and the button strip use the same 29 pixels at the bottom. AjusterPlanningAffiche
  // shows one or the other, so the height is taken off once.
  if (ListeJoursPlanning->isVisibleTo(PanelPlanning)) {
    ListeJoursPlanning->setGeometry(0, h - 29, w, 29);
    disponible -= 29;
  }
  if (PanelBoutons->isVisibleTo(PanelPlanning)) {
    PanelBoutons->setGeometry(0, h - 29, w, 29);
    disponible -= 29;
    // The first third stays empty and the last one absorbs the rounding: for 800, a third is 266,
    // the commands start at 266 and the kinds at 532 with a width of 268.
    const int tiers = w / 3;
    PanelBoutonsCmd->setGeometry(tiers, 0, tiers, 29);
    PanelBtnGenre->setGeometry(2 * tiers, 0, w - 2 * tiers, 29);
    // Two equal buttons with three gaps of 10 pixels: a width of 266 gives 118 each, the second
    // starting at 138.
    const int bc = PanelBoutonsCmd->width() > 30 ? (PanelBoutonsCmd->width() - 30) / 2 : 0;
    BtnVider->setGeometry(10, 4, bc, 22);
    BtnEnleverSelection->setGeometry(bc + 20, 4, bc, 22);
    // Four equal buttons with five gaps of 10: a width of 268 gives 54 each, the spare pixels
    // staying at the right.
    const int bg = PanelBtnGenre->width() > 50 ? (PanelBtnGenre->width() - 50) / 4 : 0;
    BtnProfs->setGeometry(10, 4, bg, 22);
    BtnClasses->setGeometry(bg + 20, 4, bg, 22);
    BtnSalles->setGeometry(2 * bg + 30, 4, bg, 22);
    BtnCours->setGeometry(3 * bg + 40, 4, bg, 22);
  }
  const int hb = 22;
  // At least 129 wide, and more when the translated text needs it, so that the label is not cut.
  const int wb = std::max(129, BtnCoursNonPlaces->sizeHint().width());
  BtnCoursNonPlaces->setGeometry(std::max(0, w - 10 - wb), top + std::max(0, disponible - hb), wb, hb);
  QFont police = Grille->font();
  police.setPointSize(TaillePolicePlanning(ServicesZoom.ClasseLargeur()));
  Grille->setFont(police);
  Grille->setGeometry(1, top, std::max(0, w - 3), std::max(0, disponible - hb - 4));
  // Comes after setGeometry because the number of visible rows depends on the grid's new height.
  if (PlanningGeneral) Grille->SetVisibleRow(LignesVisiblesPlanning(Grille->RowCount(), Grille->height()));
  else Grille->SetVisibleCol(ColonnesVisiblesPlanning(Grille->ColCount(), w - 6));
}

// Moves all the ranges to another day, then brings the selection template and the course sheet
// into line. It is reached by a click on a tab and also when RafraichirPlanning changes the
// current tab.
void TFicheAffichagePlanning::ListeJoursPlanningChange(int32_t nouvelOnglet) {
  const uint32_t cours = PremierCoursDescription();
  // This state and the template's visibility are read before the ranges change day, as they
  // describe what was on screen and decide what is put back.
  const bool echoue = DescriptionSelection != nullptr && DescriptionSelection->Cours.Nombre == 1 &&
                      EtatDuCoursPlanning(cours) == kEtatEchec;
  const bool gabarit = Grille->GabaritSelection()->Visible();
  {
    std::unique_ptr<ct::TPatience2> attente(
        ct::TPatience2::CreerAvecMessage(nullptr, Traduire("EcrAffPlanningMessageAttente")));
    // The inner block ends the waiting message before the templates are placed again.
    for (int32_t i = 0; i < Grille->NombreRangees(); ++i) Grille->SetJourRangee(i, nouvelOnglet);
    MettreAJourTitresPlanning(nouvelOnglet);
  }
  TGabaritMultiple* selection = Grille->GabaritSelection();
  if (echoue || gabarit) {
    SauverPointeurCours();
    // The course cursor is put on the course for the positioning and restored whatever the search
    // gave.
    if (cours != 0 && XiAllerA(TableCours, cours)) Grille->PositionnerGabaritMeilleurePlace();
    RestaurerPointeurCours();
    // The same slot of the day on the new day.
    if (TOrzJourneeRessource* r0 = Grille->Rangee(0)) {
      // With 20 slots a day, slot 27 is slot 7 of its day; on a day whose first slot is 60 the
      // template goes to 67. The maximum avoids a division by 0.
      const int32_t parJour = std::max(1, r0->CreneauxParJour());
      selection->PremierCreneau = selection->PremierCreneau % parJour + r0->PremierCreneau();
      selection->Positionner();
    }
  }
  selection->AuPremierPlan();
  if (cours != 0 && EtatPlace(EtatDuCoursPlanning(cours))) {
    if ((echoue || gabarit) || Grille->ContientCours(cours)) CrochetsFicheCours.Afficher(false);
    else CrochetsFicheCours.Masquer();
  } else if (cours == 0) {
    CrochetsFicheCours.Masquer();
  }
  // A change made while the tabs are being refilled is not a choice of day and must not replace
  // the remembered one.
  if (!remplissageOnglets_) OngletJourCourant() = nouvelOnglet;
}

void TFicheAffichagePlanning::BtnViderClick() {
  if (RessourcesAffichees.Vider()) RafraichirPlanning(false);
}

// The selected row is an index into the ordered relations, the same order that filled the rows. An
// empty planning still has one row, which the upper bound rejects.
void TFicheAffichagePlanning::BtnEnleverSelectionClick() {
  const int32_t ligne = Grille->LigneSelectionnee();
  const std::vector<uint32_t> relations = RessourcesAffichees.RelationsOrdonnees();
  if (ligne < 0 || ligne >= static_cast<int32_t>(relations.size())) return;
  if (RessourcesAffichees.RetirerRelation(relations[static_cast<size_t>(ligne)])) RafraichirPlanning(false);
}

// Adds the chosen resources and refreshes once, only if at least one was new. The addition stands
// before `|| nouvelle` on purpose: the other way round, nothing would be added after the first new
// resource.
void TFicheAffichagePlanning::BtnAjouterRessourceClick(uint8_t genreRessource) {
  bool nouvelle = false;
  for (uint32_t r : ServicesPlanning.ChoisirRessourcesParSelection(genreRessource))
    nouvelle = RessourcesAffichees.AjouterRessource(r) || nouvelle;
  if (nouvelle) RafraichirPlanning(false);
}

// Adds the resources of the selected description's courses. The test by range relies on the node
// kinds being numbered without a break from the teacher's to the room's; a node without a resource
// is passed over.
void TFicheAffichagePlanning::BtnAjouterRessourceDeCoursClick() {
  if (DescriptionSelection == nullptr) return;
  bool nouvelle = false;
  for (TNoeudRessource* n = DescriptionSelection->PremierNoeud; n != nullptr; n = n->Suivant)
    if (n->Ressource != 0 && n->Genre >= kGenreNoeudEnseignant && n->Genre <= kGenreNoeudSalle)
      nouvelle = RessourcesAffichees.AjouterRessource(n->Ressource) || nouvelle;
  if (nouvelle) RafraichirPlanning(false);
}

void TFicheAffichagePlanning::BtnCoursNonPlacesClick() {
  const uint32_t r = RessourceSelectionnee();
  if (r != 0 && ServicesZoom.AfficherCoursNonPlacesDe) ServicesZoom.AfficherCoursNonPlacesDe(r);
}

// The lists of the dialog work with indices from 0, hence the number of days less 1 on the way in
// and plus 1 on the way out: 5 days is entry 4.
void TFicheAffichagePlanning::BtnConfigurerGeneralClick() {
  const JoursPlanning j = JoursAffichesUtilisateur();
  TFicheConfigurerPlanning fiche(false, false, SitesDeLaBase().SitesActifs(), GenreRessourceAffiche, window());
  fiche.PremierJour->setCurrentIndex(j.Premier);
  fiche.DernierJour->setCurrentIndex(j.Dernier);
  fiche.NombreJours->setCurrentIndex(j.AuPlus - 1);
  if (fiche.exec() == QDialog::Rejected) return;
  const int32_t premier = fiche.PremierJour->currentIndex(), dernier = fiche.DernierJour->currentIndex();
  const int32_t nombre = fiche.NombreJours->currentIndex() + 1;
  // The indices are turned back into day numbers for the user's settings, and the grid is rebuilt
  // only if one of the three values moved.
  if (premier != j.Premier || dernier != j.Dernier || nombre != j.AuPlus) {
    const TJoursOuvres& ouvres = ParametresDeLaBase().JoursOuvresBase();
    TParametresUtilisateur& p = ParametresUtilisateur();
    p.SetPremierJourAffiche(static_cast<uint8_t>(ouvres.JourOuvreDIndice(premier)));
    p.SetDernierJourAffiche(static_cast<uint8_t>(ouvres.JourOuvreDIndice(dernier)));
    p.SetNombreJoursAffiches(nombre);
    RafraichirPlanning(false);
  }
  // Done on each accepted dialog, even if the days are the same as before.
  MarquerBaseModifiee();
  ServicesZoom.RafraichirAffichageCourant();
}

void TFicheAffichagePlanning::BtnConfigurerRessourceClick() {
  TFicheChoixAffichagePlanning fiche(false, SitesDeLaBase().SitesActifs(), GenreRessourceAffiche, window());
  if (fiche.exec() == QDialog::Rejected) return;
  MarquerBaseModifiee();
  ServicesZoom.RafraichirAffichageCourant();
}

// Both copies have to change: the grid's takes effect now, and the window's is the one
// RafraichirPlanning gives back to the grid and Liberer saves.
void TFicheAffichagePlanning::FBtnAfficherParenteClick() {
  ClassesSeules = !ClassesSeules;
  Grille->ClasseSeule = ClassesSeules;
  MettreAJourBoutonParente();
  ServicesZoom.RafraichirAffichageCourant();
}

// Makes the list follow the column clicked. Nothing happens in the general layout, on a cleared
// selection, or when the current data have no such list.
void TFicheAffichagePlanning::GrilleColSelectionChange(int32_t colonne) {
  if (PlanningGeneral || colonne < 0 || !GenreListePlanning(ServicesZoom.GenreDonnees())) return;
  const uint32_t ressource = Grille->RessourceRangee(colonne);
  // A column whose resource the list already holds is only scrolled into view.
  if (ressource != 0 && ressource != ServicesZoom.ElementCourant()) {
    ServicesZoom.MontrerRessourceDansListe(ressource);
    // Showing the resource in the list may lead to the planning being closed or replaced. If so
    // this window is no longer the current one, and its members must not be touched.
    if (fichePlanning != this) return;
  }
  Grille->RendreCelluleVisible(ct::TCoordonneeGrille{colonne, 0});
  MettreAJourBoutonCoursNonPlaces();
}

// ---- Display-mode entries ------------------------------------------------------------------------

void AfficherPlanning(QWidget* parent) {
  // Opening twice does nothing. The flag is set before the window is built, because
  // RafraichirPlanning, called below, refuses to work without it.
  if (planningAffiche) return;
  planningAffiche = true;
  delete fichePlanning;
  fichePlanning = new TFicheAffichagePlanning();
  fichePlanning->setParent(parent);
  fichePlanning->setGeometry(parent != nullptr ? parent->rect() : QRect(0, 0, 800, 600));
  // The registration here is paired with the removal in Liberer.
  InscrireGrilleAffichee(fichePlanning->Grille);
  // Must be read before FixerGenreDonnees changes it, or MasquerPlanning could not give the
  // courses kind back.
  genreDonneesAvantPlanning = ServicesZoom.GenreDonnees();
  QPalette p = fichePlanning->TitrePlanning->palette();
  if (genreDonneesAvantPlanning == kZoomGenreCours) {
    // The general planning stands in for the courses: no kind of data while it is shown.
    ServicesPlanning.FixerGenreDonnees(0);
    p.setColor(QPalette::Window, QColor(255, 204, 0));
  } else {
    p.setColor(QPalette::Window, Qt::white);
  }
  fichePlanning->TitrePlanning->setPalette(p);
  // The panel stays hidden while it is filled, so that the intermediate states are not seen.
  fichePlanning->PanelPlanning->hide();
  RafraichirPlanning(true);
  fichePlanning->PanelPlanning->show();
  fichePlanning->show();
  fichePlanning->PanelPlanningPreResize();
}

void MasquerPlanning() {
  if (!planningAffiche) return;
  // The pointer is kept aside and the shared state cleared first: a refresh triggered by the steps
  // below then finds no planning and returns.
  TFicheAffichagePlanning* fiche = fichePlanning;
  planningAffiche = false;
  fichePlanning = nullptr;
  if (fiche == nullptr) return;
  fiche->PanelPlanning->hide();
  AjouterCoursMemorisesPlanning();
  CrochetsFicheCours.BlocDeplacement(nullptr);
  if (genreDonneesAvantPlanning == kZoomGenreCours) ServicesPlanning.FixerGenreDonnees(kZoomGenreCours);
  // The grid goes now, while the base it shows is still there; the window once the events under
  // way are handled, so that none meets a freed window.
  fiche->Liberer();
  fiche->hide();
  fiche->setParent(nullptr);
  fiche->deleteLater();
}

// Rebuilds everything from the current data; does nothing when no planning is shown.
// `depuisAffichage` is true for the refresh made on opening, where an element absent from the
// columns leaves the selection as it is instead of clearing it.
void RafraichirPlanning(bool depuisAffichage) {
  if (!planningAffiche || fichePlanning == nullptr) return;
  TFicheAffichagePlanning& f = *fichePlanning;
  AjouterCoursMemorisesPlanning();
  const uint8_t genreDonnees = ServicesZoom.GenreDonnees();
  const bool duGenre = GenreListePlanning(genreDonnees);
  if (DescriptionSelection != nullptr) {
    // With a list kind the description is narrowed to the current day and to the list's element;
    // without an element it stays whole.
    if (duGenre) {
      if (const uint32_t element = ServicesZoom.ElementCourant())
        RestreindreDescriptionARessource(DescriptionSelection, OngletJourCourant(), element);
    } else if (genreDonnees == 0) {
      // The general planning narrows the description to all the picked resources, with -1 in the
      // place of a day. The set is initialised and released by hand, so an exit added in between
      // would have to release it too.
      EnsembleCardinaux ressources;
      EnsembleInitialiser(ressources);
      SauverPositionRelationsRessources();
      for (uint32_t rel : f.RessourcesAffichees.RelationsOrdonnees())
        if (XiAllerA(TableRelationsRessources, rel)) EnsembleAjouter(TableRelationsRessources->Seconde, ressources);
      RestaurerPositionRelationsRessources();
      RestreindreDescriptionAuxRessources(DescriptionSelection, -1, ressources);
      EnsembleLiberer(ressources);
    }
  }
  // Both are called each time and the mode lets only one fill the grid. The first call fixes the
  // mode that the second one reads.
  f.AfficherPlanningGeneral(!duGenre);
  f.AfficherPlanningDuGenre(GenreRessourceDeDonnees(genreDonnees));
  f.AjusterPlanningAffiche();
  if (duGenre) f.RemplirOngletsJours();
  // Components already in the list force the switch on for the grid alone; the window's own choice
  // is kept for when they no longer are.
  f.Grille->ClasseSeule = ServicesPlanning.ListeAvecComposantes() ? true : f.ClassesSeules;
  if (duGenre) {
    // The selected column follows the list's element.
    const uint32_t element = ServicesZoom.ElementCourant();
    int32_t colonne = -1;
    // The element 0 stops the loop at once, leaving -1, so that a range without a resource is not
    // mistaken for it.
    for (int32_t i = 0; i < f.Grille->NombreRangees() && element != 0; ++i)
      if (f.Grille->RessourceRangee(i) == element) {
        colonne = i;
        break;
      }
    if (!depuisAffichage || colonne >= 0) {
      f.Grille->SelectionnerColonne(colonne);
      if (colonne >= 0) f.Grille->RendreCelluleVisible(ct::TCoordonneeGrille{colonne, 0});
    }
  }
  if (DescriptionSelection != nullptr && DescriptionSelection->Cours.Nombre == 1) {
    const uint32_t cours = PremierCoursDescription();
    // A single course not yet placed is selected in the grid, after moving to the day of its best
    // place when that place lies within the week.
    if (!EtatPlace(EtatDuCoursPlanning(cours))) {
      SauverPointeurCours();
      if (XiAllerA(TableCours, cours)) {
        const int32_t meilleure = static_cast<int32_t>(TableCours->MeilleurePlace);
        // With 20 slots a day, place 47 opens tab 2. The change runs ListeJoursPlanningChange,
        // which saves and restores the course cursor itself, so these pairs must be able to nest.
        if (duGenre && meilleure >= 0 && meilleure < CreneauxParSemaine())
          f.ListeJoursPlanning->setCurrentIndex(meilleure / std::max(1, Geometrie.CreneauxParJour));
        f.Grille->SelectionnerCours(nullptr, cours, false, {});
      }
      RestaurerPointeurCours();
    }
  }
  CrochetsFicheCours.Afficher(false);
  // The last three calls depend on the steps above: ClasseSeule for the first, the selected column
  // for the second, the visible controls for the positions.
  f.MettreAJourBoutonParente();
  f.MettreAJourBoutonCoursNonPlaces();
  f.PanelPlanningPreResize();
}

// A width is given only for the layout of a kind, according to the width class; the height is 0 in
// every case.
std::pair<int32_t, int32_t> TaillePlanningDemandee() {
  if (GenreListePlanning(ServicesZoom.GenreDonnees())) return {LargeurPlanningDuGenre(ServicesZoom.ClasseLargeur()), 0};
  return {0, 0};
}

// Fills the parent again, in the parent's coordinates. The new size reaches resizeEvent, which
// replaces the controls.
void DimensionnerPlanning() {
  if (!planningAffiche || fichePlanning == nullptr || fichePlanning->parentWidget() == nullptr) return;
  fichePlanning->setGeometry(fichePlanning->parentWidget()->rect());
}
