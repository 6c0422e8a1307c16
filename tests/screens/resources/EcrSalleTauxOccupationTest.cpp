// The occupancy screen and its parameters as a user meets them: the rooms' rates and the teachers'
// volumes in the lists (with their screenshots), the sort by the total, the extraction of the
// over-occupied rooms, the excluded-places drags and Cancel of the parameter window, the rooms'
// preferences page (capacity entry, counting mode).
#include "screens/resources/EcrSalleTauxOccupation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/Patience.h"
#include "courses/Cours.h"
#include "courses/ExtractionRessources.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/resources/EcrParametresListeSalles.h"
#include "screens/resources/EcrParametresTauxOccupation.h"
#include "screens/resources/TrisListes.h"
#include "accounting/OccupationPlaces.h"
#include "accounting/TotauxRessources.h"
#include "tests/controls/Capture.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

// Builds a small timetable base, opens the occupancy view or one of its parameter pages, and
// compares cell texts and settings with figures worked out by hand. Tests first store resources
// and placed courses, then open the view, and read the cells through the models of its two lists,
// one for the weeks and one for the identification and total. The settings, the excluded places
// and the period are globals that outlive a test, so SetUp puts known values in them and TearDown
// undoes this before the base goes.
class EcranOccupationTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    controls::InstallerPatiences();  // what the controls' start installs
    InitialiserModuleTrisListes();
    InitialiserParametresUtilisateur();
    // Five days of 20 places make 100 places a week, so a course's length in places is also its
    // weekly rate: 20 places read 20 %.
    Grille(5, 20, 10);
    // Two places make an hour, so the week's 100 places are the 50h00 that the teachers' volumes
    // are set against.
    Geometrie.CreneauxParHeure = 2;
    ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2008, 9, 1));
    ReglagesOccupation = {};
    ReglagesOccupation.OccupationCoursNonPlaces = true;
    InitialiserPlacesExclues();
    // Kept for TearDown, because the period is a global; its eight weeks are the divisor of the
    // totals.
    periode_ = SemainesPeriode;
    SemainesPeriode = test::S("[1..8]");
    hote_.resize(1000, 420);
  }
  void TearDown() override {
    // The view is hidden and its pending events run while the base and the sort module still
    // exist.
    MasquerOccupation();
    QApplication::processEvents();
    SemainesPeriode = periode_;
    ReglagesOccupation = {};
    // The parameter test validates place 5 as excluded, which would otherwise stay in the global
    // after this fixture.
    InitialiserPlacesExclues();
    FinaliserModuleTrisListes();
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    AvecBasePlacement::TearDown();
  }
  // Stores a resource with a code and a relation to itself. ChercherRelationPropre must run before
  // Extraite is written, since it puts the relation table on that record. The number of rooms is
  // kept for rooms; other kinds get 0.
  uint32_t Ressource(uint8_t genre, const std::string& nom, const std::string& code, int32_t salles = 1) {
    ++ordre_;
    const uint32_t r = test::InsererRessource(genre, nom, ordre_, 560 * static_cast<int32_t>(ordre_), genre == kGenreSalle ? salles : 0);
    XiAllerA(TableRessources, r);
    texte_court::Ecrire(TableRessources->Code, kLongueurCode, code);
    EXPECT_TRUE(XiModifier(TableRessources));
    EXPECT_TRUE(CreerRelationRessources(r, r));
    EXPECT_TRUE(ChercherRelationPropre(r));
    TableRelationsRessources->Extraite = 1;
    EXPECT_TRUE(XiModifier(TableRelationsRessources));
    return r;
  }
  // Stores a course as already placed, covering duree places from place in each of the given
  // weeks. A place is day * 20 + slot, so place 20 opens the second day.
  void Cours(uint32_t place, uint32_t duree, const char* semaines, const std::vector<uint32_t>& ressources) {
    TypeCours c{};
    // Raised here and read again by the insertion below, so the course and its links share one
    // rank.
    c.Identifiant = ++ident_ * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = kEtatPlace;
    c.Duree = duree;
    c.Place = place;
    c.DomaineSemaines = c.SemainesPlacees = test::S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    c.StatutPlace = 1;
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    test::InsererCoursEtLiens(c, ressources, ident_);
  }
  // The text of a cell of the week list (row and column from 0) or of the identification list.
  static std::string Cellule(QTableView* v, int ligne, int colonne) {
    return v->model()->index(ligne, colonne).data().toString().toStdString();
  }
  // The current kind is set before the view opens; the cast relies on both enumerations using the
  // same values. The layout is forced and the events are run so that cells and screenshots show
  // the final state.
  void Ouvrir(GenreOccupation genre) {
    shell::ZoneDonnees.GenreCourant = static_cast<shell::TypeGenreDonnees>(genre);
    OuvrirOccupation(&hote_, genre);
    RafraichirOccupation(false);
    ASSERT_NE(FicheTauxOccupation(), nullptr);
    hote_.show();
    FicheTauxOccupation()->DimensionnerOccupation();
    QApplication::processEvents();
  }

  QWidget hote_;
  TypeDomaineHebdomadaire periode_;
  uint32_t ordre_ = 0;
  int32_t ident_ = 0;
};

TEST_F(EcranOccupationTest, RoomsShowRatesPeaksAndTotalsAndSortByTheTotal) {
  const uint32_t a = Ressource(kGenreSalle, "Atelier", "ATE");
  const uint32_t b = Ressource(kGenreSalle, "Biblioth\xE8que", "BIB");
  const uint32_t g = Ressource(kGenreSalle, "Gymnase", "GYM", 3);
  Cours(0, 20, "[1..8]", {a});   // 20 % every week
  Cours(20, 60, "[2..3]", {b});  // 60 % two weeks
  Cours(30, 50, "[3]", {b});     // with 50 % more in week 3: 110 %
  // These two courses cover places 0-1 and 1-2 and meet on place 1. The group of three rooms
  // therefore peaks at 2 in week 5, which is column 4 as columns count from 0.
  Cours(0, 2, "[5]", {g});
  Cours(1, 2, "[5]", {g});
  Ouvrir(GenreOccupation::Salles);
  TFicheListeSallesTauxOccupation* f = FicheTauxOccupation();
  EXPECT_EQ(f->Table.Nombre(), 3);
  EXPECT_EQ(f->ListeSallesTauxOccupation->model()->columnCount({}), 8);
  std::vector<std::string> noms;
  for (int l = 0; l < 3; ++l) noms.push_back(Cellule(f->ListeSallesTauxOccupation2, l, 0));
  EXPECT_EQ(noms, (std::vector<std::string>{"ATE", "BIB", "GYM"}));
  EXPECT_EQ(Cellule(f->ListeSallesTauxOccupation, 0, 0), " 20 %");
  EXPECT_EQ(Cellule(f->ListeSallesTauxOccupation, 1, 2), "110 %");
  EXPECT_EQ(Cellule(f->ListeSallesTauxOccupation, 2, 4), " 2/3");
  EXPECT_EQ(Cellule(f->ListeSallesTauxOccupation2, 2, 2), " 2/ 3");
  EXPECT_EQ(Cellule(f->ListeSallesTauxOccupation2, 1, 2), " 21 %") << "(60 + 110) / 8 weeks";
  Capturer(*f, "occupation_salles_taux");

  // Sorted by the total: the rooms' occupancy criterion, the group after the single rooms.
  f->TrierSelonColonne(2);
  EXPECT_EQ(CritereTriCourant(GenreTri::Salles), 8);
  noms.clear();
  for (int l = 0; l < 3; ++l) noms.push_back(Cellule(f->ListeSallesTauxOccupation2, l, 0));
  // ATE averages 20 % and BIB 170 / 8 = 21.25 %, so the rising order puts BIB second.
  EXPECT_EQ(noms, (std::vector<std::string>{"ATE", "BIB", "GYM"}));

  // Only the room over 100 % in some week stays in the extraction.
  ExtraireRessourcesSurOccupees();
  // The pointer is asked for again because the extraction may have changed the view.
  f = FicheTauxOccupation();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Table.Nombre(), 1);
  EXPECT_EQ(Cellule(f->ListeSallesTauxOccupation2, 0, 0), "BIB");
}

TEST_F(EcranOccupationTest, TeachersShowTheirHourVolumes) {
  ReglagesOccupation.AffichageTauxOccupation = false;
  const uint32_t m = Ressource(kGenreEnseignant, "Martin", "MAR");
  const uint32_t d = Ressource(kGenreEnseignant, "Durand", "DUR");
  // Four places are 2h00 a week, hence 16h00 over eight weeks against 8 * 50h00 = 400h00.
  Cours(0, 4, "[1..8]", {m});
  Cours(10, 3, "[2..4]", {d});
  Ouvrir(GenreOccupation::Enseignants);
  TFicheListeSallesTauxOccupation* f = FicheTauxOccupation();
  EXPECT_EQ(f->LargeurSemaine, 88);
  // The order of the two teachers is not assumed: Martin's row is found by the code.
  const int ligne = Cellule(f->ListeSallesTauxOccupation2, 0, 0) == "MAR" ? 0 : 1;
  EXPECT_EQ(Cellule(f->ListeSallesTauxOccupation, ligne, 0), "2h00 / 50h00");
  EXPECT_EQ(Cellule(f->ListeSallesTauxOccupation2, ligne, 2), "16h00 / 400h00");
  Capturer(*f, "occupation_enseignants_volumes");
}

TEST_F(EcranOccupationTest, DragsSetOrClearTheRectangleAndCancelRestoresModeAndDisplayOnly) {
  TParametresTauxOccupation logique(false);
  // From a free place every place of the rectangle is excluded; days 0..1, slots 2..3.
  logique.Enfoncer(2);
  // Place 23 is day 1, slot 3; with the start at day 0, slot 2 the rectangle holds 2, 3, 22 and
  // 23.
  logique.Deplacer(1 * 20 + 3);
  logique.Relacher();
  std::vector<size_t> exclues;
  for (size_t p = 0; p < 100; ++p)
    if (logique.Places.test(p)) exclues.push_back(p);
  EXPECT_EQ(exclues, (std::vector<size_t>{2, 3, 22, 23}));
  // From an excluded place over excluded and free ones: all freed.
  logique.Enfoncer(3);
  // The rectangle is now slots 3 to 5 of both days. The state of the starting place decides, so 3
  // and 23 are freed and the free places 4, 5, 24 and 25 stay free.
  logique.Deplacer(1 * 20 + 5);
  logique.Relacher();
  exclues.clear();
  for (size_t p = 0; p < 100; ++p)
    if (logique.Places.test(p)) exclues.push_back(p);
  EXPECT_EQ(exclues, (std::vector<size_t>{2, 22}));
  EXPECT_TRUE(logique.PlacesModifiees);
  EXPECT_TRUE(PlacesExcluesOccupation.none()) << "nothing applied before validation";

  ReglagesOccupation.OccupationTotale = true;
  ReglagesOccupation.AffichageTauxOccupation = true;
  {
    TFicheAffichageParametreTauxOccupation fenetre(nullptr, false);
    fenetre.show();
    // The three clicks move each setting away from its starting value, so what Cancel restores can
    // be told from what it keeps.
    fenetre.CheckBoxOccupationJoursFeries->click();
    fenetre.RadioBtnOccupationPartielle->click();
    fenetre.RadioBtnVolHoraire->click();
    fenetre.Logique.Enfoncer(0);
    fenetre.Logique.Relacher();
    QApplication::processEvents();
    Capturer(fenetre, "occupation_parametres");
    fenetre.BtnAnnuler->click();
    EXPECT_FALSE(fenetre.Logique.PlacesModifiees);
  }
  EXPECT_TRUE(ReglagesOccupation.OccupationTotale);
  EXPECT_TRUE(ReglagesOccupation.AffichageTauxOccupation);
  EXPECT_TRUE(ReglagesOccupation.OccupationJoursFeries) << "the box keeps its tick";
  EXPECT_TRUE(PlacesExcluesOccupation.none());

  // Over the rooms rates are forced while the window shows, and validation applies the places.
  ReglagesOccupation.AffichageTauxOccupation = false;
  {
    TFicheAffichageParametreTauxOccupation fenetre(nullptr, true);
    EXPECT_TRUE(ReglagesOccupation.AffichageTauxOccupation);
    // isHidden reports an explicit hide even though this window is not shown by the test, where
    // isVisible would be false regardless.
    EXPECT_TRUE(fenetre.GBPrefAffichage->isHidden());
    fenetre.Logique.Enfoncer(5);
    fenetre.Logique.Relacher();
    fenetre.BtnValider->click();
  }
  EXPECT_FALSE(ReglagesOccupation.AffichageTauxOccupation);
  EXPECT_TRUE(PlacesExcluesOccupation.test(5));
}

TEST_F(EcranOccupationTest, TheRoomsPageTakesFourDigitsAndIgnoresTheCheckedMode) {
  struct Cas {
    const char* saisie;
    int32_t attendu;
  };
  FixerEffectifSalleParDefautConfiguration(30);
  // The cases build on each other: blanks are dropped even between digits, and an empty or
  // non-numeric entry keeps the 99 stored by the case before.
  for (const Cas& c : {Cas{"12  ", 12}, Cas{" 9 9", 99}, Cas{"", 99}, Cas{"ab", 99}, Cas{"9999", 9999}})
    EXPECT_EQ(AppliquerSaisieEffectifSalle(c.saisie), c.attendu) << c.saisie;
  EXPECT_EQ(EffectifSalleParDefautConfiguration(), 9999);
  ReglagesOccupation.OccupationTotale = true;
  EXPECT_FALSE(AppliquerModeComptageOccupation(1)) << "the checked button changes nothing";
  EXPECT_TRUE(AppliquerModeComptageOccupation(2));
  EXPECT_FALSE(ReglagesOccupation.OccupationTotale);
  QWidget hote;
  hote.resize(420, 260);
  // Opened after the changes above, so the page must pick up 9999 and the partial mode from the
  // stored settings.
  DockerParametresListeSalles(&hote);
  ASSERT_NE(FicheParametresListeSalles(), nullptr);
  EXPECT_EQ(FicheParametresListeSalles()->PanelSaisieEffectifSalle->text().toStdString(), "9999");
  EXPECT_TRUE(FicheParametresListeSalles()->RadioBtnOccupationPartielle->isChecked());
  hote.show();
  QApplication::processEvents();
  Capturer(hote, "occupation_page_salles");
  LibererParametresListeSalles();
  EXPECT_EQ(FicheParametresListeSalles(), nullptr);
}

}  // namespace
}  // namespace velcor::ecrans
