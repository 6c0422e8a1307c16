// The plannings: their arithmetic by width class and slots per hour, the general planning's
// resources kept by relation across creations and deletions elsewhere, the general planning and the
// planning of a kind laid out on screen, and the weekly planning in both orientations with its week
// hints told once per title.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseGrille.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DispositionPlanning.h"
#include "grid/Bloc.h"
#include "grid/BlocShape.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "grid/ManipulationCours.h"
#include "grid/OrdreInformations.h"
#include "grid/Planning.h"
#include "grid/PlanningHebdomadaire.h"

namespace velcor::test {
namespace {

// Saves what the widget shows as a PNG in the build tree, for looking at by eye: the picture is
// compared with nothing, and the one check is that the save succeeds. The result of mkpath is not
// read, so a folder that cannot be made shows up as a failed save.
void EnregistrerPlanning(QWidget& w, const char* nom) {
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  EXPECT_TRUE(w.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + nom));
}

// Up to 11 lines, 12 are asked; beyond that, the count or what fits at 35 pixels a line, whichever
// is smaller: 30 lines in 700 give 700 / 35 = 20. Columns go the same way with 5, 6 and 50 pixels:
// 12 columns in 210 give 210 / 50 = 4, and 11 in 700 stay 11 although 14 would fit.
TEST(DispositionPlanning, VisibleRowsAndColumnsByCountAndRoom) {
  struct Cas {
    int32_t nombre, place, lignes, colonnes;
  } cas[] = {
      {0, 700, 12, 6},    {5, 700, 12, 6},     {6, 700, 12, 6},     {11, 700, 12, 11},
      {12, 700, 12, 12},  {12, 210, 6, 4},     {30, 700, 20, 14},   {200, 350, 10, 7},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(LignesVisiblesPlanning(c.nombre, c.place), c.lignes) << c.nombre << " lines in " << c.place;
    EXPECT_EQ(ColonnesVisiblesPlanning(c.nombre, c.place), c.colonnes) << c.nombre << " columns in " << c.place;
  }
  // The weekly planning's lines go by 25 pixels.
  EXPECT_EQ(LignesVisiblesPlanning(52, 500, 11, 25, 12), 20);
  // One line is within the limit of 11, so the 12 passed last comes back, not the 20 that the room
  // would allow.
  EXPECT_EQ(LignesVisiblesPlanning(1, 500, 11, 25, 12), 12);
}

// Classes run from 1 to 7, so the tables are read at classe - 1: class 1 is 400 wide with font
// size 6, class 4 is 850 wide with font size 8.
TEST(DispositionPlanning, WidthFontAndSmallestCellsByClass) {
  const int32_t largeurs[] = {400, 540, 700, 850, 950, 1050, 1300};
  const int32_t polices[] = {6, 7, 7, 8, 8, 8, 8};
  for (int32_t classe = 1; classe <= 7; ++classe) {
    EXPECT_EQ(LargeurPlanningDuGenre(classe), largeurs[classe - 1]);
    EXPECT_EQ(TaillePolicePlanning(classe), polices[classe - 1]);
  }
  // The first argument is the number of slots per hour. The same (2, 1) gives (5, 19) here and
  // (19, 5) for the planning of a kind, because slots run along the columns in the one and down
  // the rows in the other.
  EXPECT_EQ(MinimumsCellulesGeneral(2, 1), std::make_pair(5, 19));
  EXPECT_EQ(MinimumsCellulesGeneral(4, 3), std::make_pair(8, 5));
  EXPECT_EQ(MinimumsCellulesDuGenre(2, 1), std::make_pair(19, 5));
  EXPECT_EQ(MinimumsCellulesDuGenre(6, 5), std::make_pair(5, 5));
  EXPECT_EQ(MinimumsCellulesHebdomadaire(6, true), std::make_pair(5, 25));
  EXPECT_EQ(MinimumsCellulesHebdomadaire(2, false), std::make_pair(15, 25));
  // Other slot counts keep the sizes set at creation.
  EXPECT_FALSE(MinimumsCellulesGeneral(3, 4).has_value());
  EXPECT_FALSE(MinimumsCellulesHebdomadaire(1, true).has_value());
}

// Fixture of the tests that show a planning. The forms ask ServicesZoom for the kind and the
// current element, and the callbacks read the two members below, so a test picks its planning by
// setting them before it calls the display function. Left at 0, genreDonnees_ gives the general
// planning.
class Plannings : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    // Four weeks in the period are what give the weekly planning its four rows, or four columns
    // when the days run down.
    SemainesPeriode = S("[1..4]");
    ServicesZoom.GenreDonnees = [this] { return genreDonnees_; };
    ServicesZoom.ElementCourant = [this] { return element_; };
  }
  void TearDown() override {
    // The order matters: the forms are hidden first, then their pending deletions are run, and the
    // base they read is taken down last.
    MasquerPlanning();
    MasquerPlanningHebdomadaire();
    // Objects given to deleteLater wait for an event loop that a test does not return to; sending
    // the DeferredDelete events destroys them here, while the base still exists.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The remembered resources outlive the form, so without this the next general planning would
    // open with the rows of this test.
    RessourcesPlanningMemorisees().Vider();
    // The callbacks capture this fixture, so they are cleared before it is destroyed.
    ServicesZoom.GenreDonnees = nullptr;
    ServicesZoom.ElementCourant = nullptr;
    AvecBaseGrille::TearDown();
  }
  // Creates a resource and relates it to itself. A planning is handed resources but lists
  // relations, and this own relation is the one that stands for the resource as a whole. Returns
  // the resource, not the relation.
  uint32_t AvecRelation(uint8_t genre, const std::string& nom) {
    const uint32_t r = Ressource(genre, nom);
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return r;
  }
  // Goes from a relation to the name of its second resource, which for an own relation is the
  // resource itself. It works through the current records, so both tables are left positioned on
  // what was read.
  static std::string NomRelation(uint32_t relation) {
    XiAllerA(TableRelationsRessources, relation);
    XiAllerA(TableRessources, TableRelationsRessources->Seconde);
    return NomRessourceCourante();
  }
  uint8_t genreDonnees_ = 0;
  uint32_t element_ = 0;
};

TEST_F(Plannings, TheGeneralPlanningKeepsItsResourcesWhenOthersAreCreatedOrDeleted) {
  const uint32_t b = AvecRelation(kGenreEnseignant, "BERT");
  const uint32_t d = AvecRelation(kGenreEnseignant, "DUPONT");
  const uint32_t salle = AvecRelation(kGenreSalle, "A101");
  TRessourcesPlanning p;
  // The room goes in first and the teachers in reverse, so the expected BERT, DUPONT, A101 can
  // come from the display order but not from the order of adding.
  EXPECT_TRUE(p.AjouterRessource(salle));
  EXPECT_TRUE(p.AjouterRessource(d));
  EXPECT_TRUE(p.AjouterRessource(b));
  // A resource added twice is there once.
  EXPECT_FALSE(p.AjouterRessource(d));
  EXPECT_EQ(p.Nombre(), 3);
  // A teacher made meanwhile comes first in the display order: the planning's rows stay the same.
  const uint32_t a = AvecRelation(kGenreEnseignant, "ABEL");
  std::vector<std::string> noms;
  for (uint32_t rel : p.RelationsOrdonnees()) noms.push_back(NomRelation(rel));
  EXPECT_EQ(noms, (std::vector<std::string>{"BERT", "DUPONT", "A101"}));
  // One deleted leaves the others in place and drops out.
  ASSERT_TRUE(ChercherRelationPropre(d));
  ASSERT_TRUE(XiSupprimer(TableRelationsRessources));
  noms.clear();
  for (uint32_t rel : p.RelationsOrdonnees()) noms.push_back(NomRelation(rel));
  EXPECT_EQ(noms, (std::vector<std::string>{"BERT", "A101"}));
  // The test makes no call on p about the deletion, so the count has to follow the relations table
  // on its own.
  EXPECT_EQ(p.Nombre(), 2);
  (void)a;
}

TEST_F(Plannings, TheGeneralPlanningLaysOutOneLinePerResource) {
  QWidget hote;
  hote.resize(1000, 600);
  const uint32_t m = Matiere("MATH", 0xFFC080);
  std::vector<uint32_t> profs;
  for (const char* nom : {"BERT", "DUPONT", "MARTIN"}) profs.push_back(AvecRelation(kGenreEnseignant, nom));
  const uint32_t c = Cours(m, "[1..4]", 2, 2);
  // Of the three teachers, DUPONT alone has a course; the grid must still give a row to the two
  // others.
  Lien(c, profs[1]);
  for (uint32_t p : profs) RessourcesPlanningMemorisees().AjouterRessource(p);
  AfficherPlanning(&hote);
  // Qt reports a child as visible only once its ancestors are shown, so the host has to be shown
  // before the isVisible checks below.
  hote.show();
  TFicheAffichagePlanning* f = FichePlanning();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->PlanningGeneral);
  TGrilleZoom* g = f->Grille;
  EXPECT_EQ(g->NombreRangees(), 3);
  EXPECT_EQ(g->RowCount(), 3);
  // Eleven lines or fewer: twelve asked.
  EXPECT_EQ(g->VisibleRowDemande(), 12);
  // A single row spans the whole week, days times slots per day, which is why the list of days
  // stays hidden here.
  EXPECT_EQ(g->ColCount(), Geometrie.JoursParSemaine * Geometrie.CreneauxParJour);
  EXPECT_EQ(g->RessourceRangee(1), profs[1]);
  EXPECT_TRUE(g->isVisible());
  EXPECT_TRUE(f->PanelBoutons->isVisible());
  EXPECT_FALSE(f->ListeJoursPlanning->isVisible());
  EXPECT_TRUE(g->ContientCours(c));
  EnregistrerPlanning(hote, "planning_general.png");
  // Emptied: no grid, titles and buttons stay.
  f->BtnViderClick();
  EXPECT_FALSE(f->Grille->isVisible());
  EXPECT_TRUE(f->BtnVider->isVisible());
}

TEST_F(Plannings, OneWeekShownPutsDatesInTheDayTitles) {
  QWidget hote;
  hote.resize(1000, 600);
  RessourcesPlanningMemorisees().AjouterRessource(AvecRelation(kGenreEnseignant, "BERT"));
  // Replaces the [1..4] of SetUp before the planning is built, so that a single week is on show.
  SemainesPeriode = S("[3]");
  AfficherPlanning(&hote);
  TFicheAffichagePlanning* f = FichePlanning();
  ASSERT_NE(f, nullptr);
  // One title comes back per slot of the day, and the day's text sits on the middle slot alone:
  // index CreneauxParJour / 2 is filled while index 0 is empty. With one week the text holds
  // digits, the date; with [3..4] the same day has no single date, and no digit may appear.
  const auto titres = TitresCreneauxJours(0, 1, Geometrie.CreneauxParJour, true, SemainesPeriode);
  const std::string milieu = titres[static_cast<size_t>(Geometrie.CreneauxParJour / 2)];
  EXPECT_EQ(milieu.substr(0, 1), " ");
  EXPECT_NE(milieu.find_first_of("0123456789"), std::string::npos) << milieu;
  EXPECT_TRUE(titres[0].empty());
  const auto plusieurs = TitresCreneauxJours(0, 1, Geometrie.CreneauxParJour, true, S("[3..4]"));
  EXPECT_EQ(plusieurs[static_cast<size_t>(Geometrie.CreneauxParJour / 2)].find_first_of("0123456789"), std::string::npos);
}

TEST_F(Plannings, APlanningOfAKindHasAColumnPerResourceOfTheList) {
  QWidget hote;
  hote.resize(900, 600);
  for (const char* nom : {"A1", "A2", "A3", "A4", "A5", "A6", "A7"}) AvecRelation(kGenreSalle, nom);
  // Set before the display call, which asks for the kind through the callback; a kind other than 0
  // gives one column per resource instead of the general planning.
  genreDonnees_ = kZoomGenreSalles;
  AfficherPlanning(&hote);
  hote.show();
  TFicheAffichagePlanning* f = FichePlanning();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->PlanningGeneral);
  EXPECT_EQ(f->Grille->NombreRangees(), 7);
  // The rows cover the slots of one day only. The day is chosen in the list beside the grid, hence
  // one entry per day of the week below.
  EXPECT_EQ(f->Grille->RowCount(), Geometrie.CreneauxParJour);
  // More than five columns: as many as fit at 50 pixels, at most all.
  EXPECT_EQ(f->Grille->VisibleColDemande(), 7);
  EXPECT_TRUE(f->ListeJoursPlanning->isVisible());
  EXPECT_EQ(f->ListeJoursPlanning->count(), Geometrie.JoursParSemaine);
  EXPECT_FALSE(f->PanelBoutons->isVisible());
  EnregistrerPlanning(hote, "planning_salles.png");
}

TEST_F(Plannings, TheWeeklyPlanningSwitchesOrientationAndTellsEachWeekOnce) {
  QWidget hote;
  hote.resize(900, 600);
  const uint32_t m = Matiere("HIST", 0x80C0FF);
  const uint32_t prof = AvecRelation(kGenreEnseignant, "DUPONT");
  Lien(Cours(m, "[1..4]", 12, 2), prof);
  genreDonnees_ = kZoomGenreEnseignants;
  element_ = prof;
  // The orientation is a global setting, so its value is kept here and put back at the end.
  const bool avant = JoursVerticaux;
  JoursVerticaux = false;
  AfficherPlanningHebdomadaire(&hote);
  hote.show();
  TFicheAffichagePlanningHebdomadaire* f = FichePlanningHebdomadaire();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Grille->NombreRangees(), 4);
  EXPECT_EQ(f->Grille->RowCount(), 4);
  // Four weeks are within the limit of 11 lines, so 12 visible rows are asked although the grid
  // has 4.
  EXPECT_EQ(f->Grille->VisibleRowDemande(), 12);
  EXPECT_TRUE(f->Grille->isVisible());
  // Rows count from 0 and weeks from 1, so row 2 of the period [1..4] is week 3.
  EXPECT_EQ(f->Grille->SemainesRangee(2), S("[3]"));
  EXPECT_FALSE(f->FBtnAfficherParente->isVisible());
  EnregistrerPlanning(hote, "planning_hebdomadaire_lignes.png");
  // Days down the rows: the weeks go to the columns, the days take their short names.
  JoursVerticaux = true;
  // The change of orientation takes effect at the refresh, which lays out the same form again: f
  // stays valid and is read on below.
  RafraichirPlanningHebdomadaire();
  EXPECT_EQ(f->Grille->ColCount(), 4);
  EXPECT_EQ(f->Grille->RowCount(), Geometrie.JoursParSemaine * Geometrie.CreneauxParJour);
  EXPECT_EQ(f->Grille->VisibleColDemande(), 6);
  EnregistrerPlanning(hote, "planning_hebdomadaire_colonnes.png");
  // The hint changes once per week title, not on every move.
  const std::string premier = f->SurvolTitreSemaine(0);
  EXPECT_NE(premier.find(TexteSemainePlanning(1)), std::string::npos);
  EXPECT_TRUE(f->SurvolTitreSemaine(0).empty());
  EXPECT_FALSE(f->SurvolTitreSemaine(1).empty());
  // Leaving the titles (-1) tells nothing but forgets the last title told, so coming back to title
  // 1 gives its text a second time.
  EXPECT_TRUE(f->SurvolTitreSemaine(-1).empty());
  EXPECT_FALSE(f->SurvolTitreSemaine(1).empty());
  JoursVerticaux = avant;
}

// The ink a column title leaves on white: bold and underlined titles leave more.
int EncreTitre(TFicheAffichagePlanning& f, int colonne, bool selectionne) {
  // The image is larger than the title's rectangle, which leaves room for a frame drawn at its
  // edge to be counted.
  QImage image(120, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter peintre(&image);
    platform::Canevas c(peintre);
    c.Font.Nom = "Arial";
    c.Font.Hauteur = 16;
    platform::TRect r{1, 26, 100, 36};
    f.GrilleDrawLabelTitreColonne(c, r, colonne, selectionne);
    EXPECT_FALSE(c.Font.Gras || c.Font.Italique || c.Font.Souligne) << "the font comes back as it was";
  }
  // Sums how far each pixel is from white: a white one adds 0, a black one 255. Thicker strokes,
  // an underline or a frame all raise the total.
  int encre = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) encre += 255 - qGray(image.pixel(x, y));
  return encre;
}

// A diplomas planning titles a class with parts in bold (any class while the list shows the
// components), its parts in italics, and underlines and frames the selected column.
TEST_F(Plannings, TheColumnTitlesOfADiplomasPlanningMarkClassesPartsAndTheSelection) {
  QWidget hote;
  hote.resize(900, 600);
  const uint32_t avec = AvecRelation(kGenreClasse, "AB");
  const uint32_t partie = Ressource(kGenreTD, "AB G1");
  ASSERT_TRUE(CreerRelationRessources(avec, partie));
  // The part shows in the list once extracted.
  ASSERT_TRUE(ChercherRelationRessources(avec, partie));
  TableRelationsRessources->Extraite = 1;
  ASSERT_TRUE(XiModifier(TableRelationsRessources));
  AvecRelation(kGenreClasse, "BA");
  bool composantes = false;
  // The callback holds a reference to the local variable, so flipping composantes changes the
  // answer at once, and the callback has to be cleared before the test returns.
  ServicesPlanning.ListeAvecComposantes = [&composantes] { return composantes; };
  genreDonnees_ = kZoomGenreDiplomes;
  AfficherPlanning(&hote);
  hote.show();
  TFicheAffichagePlanning* f = FichePlanning();
  ASSERT_NE(f, nullptr);
  // Three columns in display order: AB, its part AB G1, then BA.
  ASSERT_EQ(f->Grille->NombreRangees(), 3);
  EXPECT_EQ(f->Grille->RessourceRangee(1), partie);
  ASSERT_TRUE(f->Grille->OnDrawLabelTitreColonne) << "the planning of a kind paints its own titles";
  // Titles count columns from 1 while RessourceRangee counts from 0: title 1 is AB, title 3 is BA.
  // The two names use the same letters, so in the same style they leave about the same ink, and a
  // surplus of more than a tenth points to bold type.
  const int ab = EncreTitre(*f, 1, false), ba = EncreTitre(*f, 3, false);
  EXPECT_GT(ab, ba * 11 / 10) << "the class with a part is bold, the one without is not";
  composantes = true;
  const int baComposantes = EncreTitre(*f, 3, false);
  EXPECT_GT(baComposantes, ba * 11 / 10) << "every class is bold while the list shows the components";
  EXPECT_GT(EncreTitre(*f, 3, true), baComposantes) << "the selected column is underlined and framed";
  composantes = false;
  f->Grille->SelectionnerColonne(0);
  QApplication::processEvents();
  EnregistrerPlanning(hote, "planning_diplomes_titres.png");
  ServicesPlanning.ListeAvecComposantes = nullptr;
}

// In the weekly planning the selected course's templates stand on every week row it is placed in; a
// course locked in a protected state shows the padlock on its template, unless locks are lifted.
TEST_F(Plannings, TheWeeklyPlanningsTemplatesStandOnEveryWeekOfTheCourse) {
  QWidget hote;
  hote.resize(900, 600);
  const uint32_t m = Matiere("HIST", 0x80C0FF);
  const uint32_t prof = AvecRelation(kGenreEnseignant, "DUPONT");
  const uint32_t c = Cours(m, "[1..3]", 12, 2, kEtatVerrouille);
  Lien(c, prof);
  genreDonnees_ = kZoomGenreEnseignants;
  element_ = prof;
  const bool avant = JoursVerticaux;
  // The set of protected states is global too; it is kept here because the test changes it twice.
  const uint8_t proteges = EtatsCoursProteges;
  JoursVerticaux = false;
  AfficherPlanningHebdomadaire(&hote);
  hote.show();
  TFicheAffichagePlanningHebdomadaire* f = FichePlanningHebdomadaire();
  ASSERT_NE(f, nullptr);
  TGrilleZoom* g = f->Grille;
  ASSERT_EQ(g->NombreRangees(), 4);
  // Set before the selection, since the templates take their locked look when the course is
  // selected; the second half of the test selects again for the same reason.
  EtatsCoursProteges = kEtatsCoursProtegesDefaut;
  g->SelectionnerCours(nullptr, c, false, {});
  QApplication::processEvents();
  TGabaritMultiple* gabarit = g->GabaritSelection();
  ASSERT_TRUE(gabarit->Visible());
  // The main template's row goes in first and serves as the reference for the paired ones, so the
  // list must not be sorted before the loop is over.
  std::vector<int32_t> rangees{g->IndiceRangee(gabarit->Journee)};
  ASSERT_NE(gabarit->Paires(), nullptr);
  for (auto& p : *gabarit->Paires()) {
    rangees.push_back(g->IndiceRangee(p->Journee));
    EXPECT_TRUE(p->Shape->isVisible());
    // A paired template lies as many row heights from the main one as their rows are apart: with
    // the main one on row 0, the one on row 2 starts 2 * RowHeight() lower. The difference may be
    // negative, should the main one not be on the first row.
    EXPECT_EQ(p->Shape->geometry().top(), gabarit->Shape->geometry().top() + (rangees.back() - rangees[0]) * g->RowHeight());
    EXPECT_EQ(p->Shape->EtatVerrouille, kEtatVerrouille);
  }
  // Sorted because the order in which the pairs are held is not part of what is checked; rows 0, 1
  // and 2 stand for weeks 1 to 3.
  std::sort(rangees.begin(), rangees.end());
  EXPECT_EQ(rangees, (std::vector<int32_t>{0, 1, 2})) << "week 4 holds no part of the course";
  EXPECT_EQ(gabarit->Shape->EtatVerrouille, kEtatVerrouille);
  EnregistrerPlanning(hote, "planning_hebdomadaire_gabarits.png");
  // Locks lifted for locked courses: the plain look.
  EtatsCoursProteges = 0;
  g->SelectionnerCours(nullptr, c, false, {});
  EXPECT_EQ(gabarit->Shape->EtatVerrouille, 0);
  g->CacherGabarits();
  // Hiding may drop the list of pairs or just empty it; both are accepted.
  EXPECT_TRUE(gabarit->Paires() == nullptr || gabarit->Paires()->empty());
  EtatsCoursProteges = proteges;
  JoursVerticaux = avant;
}

TEST_F(Plannings, AWeeklyPlanningWithoutAResourceShowsNoGrid) {
  QWidget hote;
  hote.resize(700, 500);
  // element_ stays 0, so the planning knows its kind but has no resource to show: the form is
  // still created, with a message in place of the grid.
  genreDonnees_ = kZoomGenreEnseignants;
  AfficherPlanningHebdomadaire(&hote);
  hote.show();
  TFicheAffichagePlanningHebdomadaire* f = FichePlanningHebdomadaire();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->Grille->isVisible());
  EXPECT_TRUE(f->LabelMessageAucuneSelection->isVisible());
}

}  // namespace
}  // namespace velcor::test
