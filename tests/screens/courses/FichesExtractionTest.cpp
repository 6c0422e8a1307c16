// The course and resource extraction windows: how their boxes, grids and lists combine into the
// extraction of a small base, the three-state placement boxes, the drags that add and remove slots,
// the two painting modes of the occupation, the resets on showing, the menu's choice of window;
// both windows drawn offscreen (build/screens/).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "controls/VCLEdDom.h"
#include "courses/Cours.h"
#include "courses/CriteresCours.h"
#include "courses/Extraction.h"
#include "courses/ExtractionRessources.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Ressources.h"
#include "data/tables/RelationsRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/DefinirExtraction.h"
#include "screens/courses/ExtractionCours.h"
#include "screens/courses/ExtractionRessource.h"
#include "screens/courses/FicheExtractionCours.h"
#include "screens/courses/FicheExtractionMatiere.h"
#include "screens/courses/FicheExtractionRessource.h"
#include "grid/GrilleSemaine.h"
#include "shell/CommandesMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

using test::AvecBasePlacement;
using test::CoursSimple;
using test::InsererCoursEtLiens;
using test::InsererRessource;
using test::S;
using V = std::vector<uint32_t>;

// Four simple courses of one subject: `place` placed at 2 with the teacher, `verrou` locked at 9,
// `libre` not placed, `bloque` not placeable; a second teacher and a room with no course.
class FichesExtraction : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Grille(5, 8, 4);
    DefinirSemainesPeriode(S("[1..10]"));
    matiere = test::InsererMatiereVisible();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 500);
    prof2 = InsererRessource(kGenreEnseignant, "Q", 2, 501);
    salle = InsererRessource(kGenreSalle, "S", 3, 502);
    // Each resource's extraction flag is held by its relation with itself.
    for (uint32_t r : {prof, prof2, salle}) ASSERT_TRUE(CreerRelationRessources(r, r));
    place = InsererCoursEtLiens(CoursSimple(kEtatPlace, 2, matiere, ident), {prof}, ident);
    verrou = InsererCoursEtLiens(CoursSimple(kEtatVerrouille, 9, matiere, ident), {prof}, ident);
    libre = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 0, matiere, ident), {prof2}, ident);
    bloque = InsererCoursEtLiens(CoursSimple(kEtatNonPlacable, 0, matiere, ident), {}, ident);
    CriteresExtractionCours = {};
    ViderDescriptionExtraction();
    OublierBoites();
  }
  // The window keeps its boxes from one opening to the next: every test starts with none ticked.
  static void OublierBoites() {
    TExtractionCours x;
    for (int e = 0; e < TExtractionCours::kNombreEtats; ++e) x.CocherEtat(e, false);
    x.CocherFractionnes(false);
    x.CocherNonFractionnes(false);
    x.CocherFixe(TCoche::Non);
    x.CocherVariable(TCoche::Non);
    x.Memoriser();
  }
  void TearDown() override {
    ViderDescriptionExtraction();
    GenreListeExtraction = -1;
    AvecBasePlacement::TearDown();
  }
  static V Extraits() {
    V v;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
      if (TableCours->DansExtraction != 0) v.push_back(XiNumeroCourant(TableCours));
    return v;
  }
  static void DefinirExtraits(const V& cours) {
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
      TableCours->DansExtraction = std::find(cours.begin(), cours.end(), XiNumeroCourant(TableCours)) != cours.end();
      XiModifier(TableCours);
    }
  }
  static V RessourcesExtraites(int32_t genre) {
    V v;
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0)) {
      if (TableRessources->Genre != genre) continue;
      const uint32_t r = XiNumeroCourant(TableRessources);
      if (ChercherRelationRessources(r, r) && TableRelationsRessources->Extraite != 0) v.push_back(r);
    }
    return v;
  }
  int32_t ident = 1000;
  uint32_t matiere = 0, prof = 0, prof2 = 0, salle = 0;
  uint32_t place = 0, verrou = 0, libre = 0, bloque = 0;
};

// One table of boxes against the four courses: the extraction before, the boxes, the button.
TEST_F(FichesExtraction, BoxesCombineIntoTheExtraction) {
  const V tous = {place, verrou, libre, bloque};
  struct Cas {
    const char* nom;
    void (*regler)(TExtractionCours&);
    uint8_t tag;
    V avant;
    V apres;
  };
  const std::vector<Cas> cas = {
      // No box ticked: every state, kind and placement property, the not-placeable course included.
      {"no state = all", [](TExtractionCours&) {}, kModeExtraire, {}, tous},
      {"locked covers both locked states", [](TExtractionCours& x) { x.CocherEtat(TExtractionCours::Verrouilles, true); },
       kModeExtraire, tous, {verrou}},
      {"placed and not placed",
       [](TExtractionCours& x) {
         x.CocherEtat(TExtractionCours::Places, true);
         x.CocherEtat(TExtractionCours::NonPlaces, true);
       },
       kModeExtraire, {}, {place, libre}},
      // The courses have variable places; any placement box refuses the not-placeable course.
      {"fixed place", [](TExtractionCours& x) { x.CocherFixe(TCoche::Oui); }, kModeExtraire, tous, {}},
      {"variable place", [](TExtractionCours& x) { x.CocherVariable(TCoche::Oui); }, kModeExtraire, {},
       {place, verrou, libre}},
      {"variable, mobile sessions only", [](TExtractionCours& x) {
         x.CocherEnfant(TExtractionCours::VariableMobiles, true);
       }, kModeExtraire, tous, {}},
      {"split courses only", [](TExtractionCours& x) { x.CocherFractionnes(true); }, kModeExtraire, tous, {}},
      {"both kinds ticked", [](TExtractionCours& x) {
         x.CocherFractionnes(true);
         x.CocherNonFractionnes(true);
       }, kModeExtraire, {}, tous},
      {"at least one teacher", [](TExtractionCours& x) { x.SaisirAuMoinsUnProf("1"); }, kModeExtraire, {},
       {place, verrou, libre}},
      {"a count that is not a number is no criterion", [](TExtractionCours& x) { x.SaisirAuMoinsUnProf("x1"); },
       kModeExtraire, {}, tous},
      // The courses use no site at all: the row of the courses without a site takes them, the
      // inconsistency mark alone none.
      {"courses without a site", [](TExtractionCours& x) { x.BasculerSite(0); }, kModeExtraire, {}, tous},
      {"inconsistent sites only", [](TExtractionCours& x) { x.BasculerSite(1); }, kModeExtraire, tous, {}},
      {"remove with no criterion empties", [](TExtractionCours&) {}, kModeEnlever, tous, {}},
      {"add with no criterion fills", [](TExtractionCours&) {}, kModeAjouter, {libre}, tous},
      {"add keeps the extracted", [](TExtractionCours& x) { x.CocherEtat(TExtractionCours::NonPlacables, true); },
       kModeAjouter, {place}, {place, bloque}},
      // Limited to the extracted, replace can only shrink: `libre` matches but stays out.
      {"limit and replace shrink", [](TExtractionCours& x) {
         x.DefinirLimite(true);
         x.CocherEtat(TExtractionCours::NonPlaces, true);
         x.CocherEtat(TExtractionCours::Places, true);
       }, kModeExtraire, {place, verrou}, {place}},
  };
  for (const Cas& c : cas) {
    DefinirExtraits(c.avant);
    CriteresExtractionCours = {};
    OublierBoites();
    TExtractionCours x;
    x.Preparer();
    c.regler(x);
    x.Extraire(c.tag);
    EXPECT_EQ(Extraits(), c.apres) << c.nom;
    EXPECT_EQ(ModeExtraction, c.tag) << c.nom;
  }
  // The resources chosen: "Toutes" with one teacher, "Au moins une" offered from two on.
  OublierBoites();
  TExtractionCours x;
  x.Preparer();
  x.AjouterElement(1, prof);
  x.AjouterElement(1, prof);
  EXPECT_EQ(DescriptionExtraction.NombreRessources(), 1);
  EXPECT_FALSE(x.AuMoinsUneActif());
  x.Extraire(kModeExtraire);
  EXPECT_EQ(Extraits(), (V{place, verrou}));
  x.AjouterElement(1, prof2);
  EXPECT_TRUE(x.AuMoinsUneActif());
  x.ChoisirToutesLesRessources(false);
  x.Extraire(kModeExtraire);
  EXPECT_EQ(Extraits(), (V{place, verrou, libre})) << "at least one of the two teachers";
  x.ChoisirToutesLesRessources(true);
  x.Extraire(kModeExtraire);
  EXPECT_EQ(Extraits(), V{}) << "no course has both teachers";
  x.RetirerElement(1, 0);
  EXPECT_FALSE(x.AuMoinsUneActif());
}

// Parents tick and untick their children, children set their parent ticked, grayed or unticked,
// and a grayed parent without a ticked child becomes ticked.
TEST_F(FichesExtraction, PlacementBoxesHaveThreeStates) {
  TExtractionCours x;
  x.CocherFixe(TCoche::Oui);
  EXPECT_TRUE(x.EnfantCoche(TExtractionCours::FixeMobiles));
  EXPECT_TRUE(x.EnfantCoche(TExtractionCours::FixeNonMobiles));
  x.CocherEnfant(TExtractionCours::FixeMobiles, false);
  EXPECT_EQ(x.Fixe(), TCoche::Grise);
  x.CocherEnfant(TExtractionCours::FixeNonMobiles, false);
  EXPECT_EQ(x.Fixe(), TCoche::Non);
  x.CocherFixe(TCoche::Grise);
  EXPECT_EQ(x.Fixe(), TCoche::Oui) << "grayed with no child ticked";
  x.CocherFixe(TCoche::Non);
  EXPECT_FALSE(x.EnfantCoche(TExtractionCours::FixeNonMobiles));
  for (int e : {TExtractionCours::VariableMobiles, TExtractionCours::VariableCumulables})
    x.CocherEnfant(e, true);
  EXPECT_EQ(x.Variable(), TCoche::Grise);
  x.CocherEnfant(TExtractionCours::VariableDetermines, true);
  EXPECT_EQ(x.Variable(), TCoche::Oui);
  // The criteria: fixed untouched, variable with its three kinds; the not-placeable refused.
  const TCriteresCours k = x.LireCriteres();
  EXPECT_FALSE(k.ToutesProprietes);
  EXPECT_FALSE(k.PlaceFixe);
  EXPECT_TRUE(k.PlaceVariable && k.VariableMobiles && k.VariableCumulables && k.VariableNiMobilesNiCumulables);
}

// A drag adds its rectangle, shrinking it gives cells back, a drag from a chosen cell removes;
// pressing ticks "Placés" and "Verrouillés" when neither is, and unticking both empties the set.
TEST_F(FichesExtraction, SlotDragsAddAndRemove) {
  TExtractionCours x;
  x.Preparer();
  EXPECT_FALSE(x.ChevauchementActif());
  x.CommencerGlissement(0, 1);
  EXPECT_TRUE(x.EtatCoche(TExtractionCours::Places) && x.EtatCoche(TExtractionCours::Verrouilles));
  x.EtendreGlissement(1, 2);
  EXPECT_EQ(x.Cellules(), (V{1, 2, 9, 10}));
  x.EtendreGlissement(0, 2);
  EXPECT_EQ(x.Cellules(), (V{1, 2})) << "the rectangle shrank";
  EXPECT_TRUE(x.TerminerGlissement());
  x.CommencerGlissement(0, 2);
  x.EtendreGlissement(0, 3);
  x.TerminerGlissement();
  EXPECT_EQ(x.Cellules(), (V{1})) << "from a chosen cell the drag removes, an empty cell stays empty";
  // Courses overlapping the range: `place` sits at 2, `verrou` at 9.
  x.CommencerGlissement(0, 2);
  x.EtendreGlissement(1, 1);
  x.TerminerGlissement();
  x.Extraire(kModeExtraire);
  EXPECT_EQ(Extraits(), (V{place, verrou}));
  x.CocherEtat(TExtractionCours::Places, false);
  EXPECT_FALSE(x.Cellules().empty());
  x.CocherEtat(TExtractionCours::Verrouilles, false);
  EXPECT_TRUE(x.Cellules().empty());
}

// The resource window: occupied and free painting never share a place; a free place keeps out the
// teacher who teaches there; remove with nothing chosen empties the kind's extraction.
TEST_F(FichesExtraction, ResourceOccupationAndModes) {
  GenreListeExtraction = kGenreEnseignant;
  TExtractionRessource x(kGenreEnseignant);
  x.Preparer();
  EXPECT_TRUE(x.ModeOccupe());
  x.CommencerGlissement(0, 2);
  x.EtendreGlissement(0, 3);
  x.TerminerGlissement();
  EXPECT_TRUE(x.Occupee(2) && x.Occupee(3));
  x.ChoisirLibre();
  x.CommencerGlissement(0, 3);
  x.TerminerGlissement();
  EXPECT_TRUE(x.Libre(3));
  EXPECT_FALSE(x.Occupee(3)) << "painted free, the place left the occupied set";
  EXPECT_TRUE(x.Occupee(2));
  // Occupied at 2, free at 3: the teacher of `place` (at 2) only.
  x.Extraire(kModeExtraire);
  EXPECT_EQ(RessourcesExtraites(kGenreEnseignant), (V{prof}));
  // Over working weeks that hold none of its course's weeks the teacher is not occupied there.
  DefinirSemainesPeriode(S("[20..30]"));
  x.Extraire(kModeExtraire);
  EXPECT_EQ(RessourcesExtraites(kGenreEnseignant), V{});
  DefinirSemainesPeriode(S("[1..10]"));
  x.Preparer();
  EXPECT_FALSE(x.Occupee(2)) << "showing empties both sets";
  x.Extraire(kModeAjouter);
  EXPECT_EQ(RessourcesExtraites(kGenreEnseignant), (V{prof, prof2}));
  x.Extraire(kModeEnlever);
  EXPECT_EQ(RessourcesExtraites(kGenreEnseignant), V{});
  EXPECT_EQ(RessourcesExtraites(kGenreSalle), (V{salle})) << "only the list's kind";
  // The parts box reaches the criteria; the family criterion stays off without a sub-family chosen.
  x.DefinirAvecParties(true);
  const TCriteresRessources k = x.LireCriteres();
  EXPECT_TRUE(k.AvecRessourcesLiees);
  EXPECT_EQ(k.Famille, 0u);
}

// The course window on screen: resets on showing, a drag with the mouse, the extraction by a button.
TEST_F(FichesExtraction, TheCourseWindow) {
  TFicheExtractionCours fiche;
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  EXPECT_EQ(platform::DepuisQString(fiche.windowTitle()), TraduireCle("EcrExtCrExtractionDesCours"));
  EXPECT_EQ(fiche.EditAuMoinsUnProf->text(), QStringLiteral("0"));
  EXPECT_FALSE(fiche.RadioGroupChevauchement->isEnabled());
  EXPECT_FALSE(fiche.BtnRadioAuMoinsUneRessource->isEnabled());
  EXPECT_EQ(fiche.ComboBoxDuree->count(), Geometrie.CreneauxParJour + 1);
  // Drag from slot 1 to slot 2 of the first day.
  TGrilleSemaine* g = fiche.GrilleExtraction;
  QTest::mousePress(g, Qt::LeftButton, {}, g->RectangleCellule(0, 1).center());
  QTest::mouseMove(g, g->RectangleCellule(0, 2).center());
  QTest::mouseRelease(g, Qt::LeftButton, {}, g->RectangleCellule(0, 2).center());
  EXPECT_EQ(DescriptionExtraction.Cellules, (V{1, 2}));
  EXPECT_TRUE(fiche.RadioGroupChevauchement->isEnabled());
  EXPECT_TRUE(fiche.CheckBoxPlaces->isChecked() && fiche.CheckBoxVerouilles->isChecked());
  fiche.CheckBoxVariable->click();
  EXPECT_EQ(fiche.CheckBoxVariable->checkState(), Qt::Checked);
  EXPECT_TRUE(fiche.CheckBoxMobiliteVariable->isChecked());
  fiche.CheckBoxMobiliteVariable->click();
  EXPECT_EQ(fiche.CheckBoxVariable->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(fiche.CheckBoxFixe->checkState(), Qt::Unchecked);
  fiche.Logique().AjouterElement(1, prof);
  fiche.Logique().AjouterElement(1, prof2);
  fiche.ActualiserRessourcesExtraction();
  EXPECT_TRUE(fiche.BtnRadioAuMoinsUneRessource->isEnabled());
  fiche.BtnRadioAuMoinsUneRessource->click();
  Capturer(fiche, "fiche_extraction_cours");
  fiche.BtnExtraireClick(kModeExtraire);
  EXPECT_EQ(Extraits(), (V{place})) << "placed on slots 1-2, variable and neither mobile nor cumulable, with a teacher";
  fiche.hide();
  EXPECT_TRUE(DescriptionExtraction.Cellules.empty()) << "hiding empties the description";
}

TEST_F(FichesExtraction, TheResourceWindows) {
  struct Cas {
    int32_t genre;
    const char* image;
    bool parties;
    bool proprietaires;
  };
  for (const Cas& c : {Cas{kGenreSalle, "fiche_extraction_salles", false, true},
                       Cas{kGenreClasse, "fiche_extraction_diplomes", true, false},
                       Cas{kGenreGroupe, "fiche_extraction_regroupements", false, false}}) {
    TFicheExtractionRessource fiche(c.genre);
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    EXPECT_EQ(platform::DepuisQString(fiche.windowTitle()), TraduireCle(CleTitreExtractionRessources(c.genre)));
    EXPECT_EQ(fiche.CBAvecParties->isVisible(), c.parties);
    EXPECT_EQ(fiche.ComboBoxProprietaire != nullptr, c.proprietaires);
    EXPECT_EQ(fiche.PanelFamille->isVisible(), c.genre != kGenreGroupe);
    EXPECT_FALSE(fiche.DomaineExtraction->isEnabled());
    EXPECT_TRUE(fiche.SpeedBoutonOccupe->Down());
    fiche.SpeedBoutonLibre->Click();
    EXPECT_TRUE(fiche.SpeedBoutonLibre->Down());
    EXPECT_FALSE(fiche.SpeedBoutonOccupe->Down());
    TGrilleSemaine* g = fiche.GrilleExtraction;
    QTest::mousePress(g, Qt::LeftButton, {}, g->RectangleCellule(1, 1).center());
    QTest::mouseRelease(g, Qt::LeftButton, {}, g->RectangleCellule(1, 1).center());
    fiche.SpeedBoutonOccupe->Click();
    QTest::mousePress(g, Qt::LeftButton, {}, g->RectangleCellule(0, 0).center());
    QTest::mouseMove(g, g->RectangleCellule(0, 2).center());
    QTest::mouseRelease(g, Qt::LeftButton, {}, g->RectangleCellule(0, 2).center());
    EXPECT_EQ(DescriptionExtraction.CellulesOccupees, (V{0, 1, 2}));
    EXPECT_EQ(DescriptionExtraction.CellulesLibres, (V{9}));
    Capturer(fiche, c.image);
    fiche.hide();
  }
}

// "Définir une extraction..." is a command of the program: on the data tab the course list opens
// the course window, a resource list the resource window, nothing outside the data tab.
TEST_F(FichesExtraction, TheMenuChoosesTheWindow) {
  InstallerDefinirExtraction();
  EXPECT_TRUE(static_cast<bool>(shell::CommandeMenuInstallee("CmdDefinirExtractionClick")));
  ServicesExtractionMatieres.ViderDescriptionCriteres();
  auto& z = shell::ZoneDonnees;
  const auto sauve = std::make_tuple(z.OngletCourant, z.GenreCourant);
  int genre = -1;
  z.OngletCourant = 0;
  z.GenreCourant = shell::kGenreCours;
  EXPECT_EQ(FenetreDefinirExtraction(genre), TFenetreExtraction::Aucune);
  z.OngletCourant = 1;
  EXPECT_EQ(FenetreDefinirExtraction(genre), TFenetreExtraction::Cours);
  z.GenreCourant = shell::kGenreMatieres;
  EXPECT_EQ(FenetreDefinirExtraction(genre), TFenetreExtraction::Matieres);
  z.GenreCourant = shell::kGenreSalles;
  EXPECT_EQ(FenetreDefinirExtraction(genre), TFenetreExtraction::Ressources);
  EXPECT_EQ(genre, kGenreSalle);
  z.GenreCourant = shell::kGenreDiplomes;
  EXPECT_EQ(FenetreDefinirExtraction(genre), TFenetreExtraction::Ressources);
  EXPECT_EQ(genre, kGenreClasse);
  std::tie(z.OngletCourant, z.GenreCourant) = sauve;
  RetirerDefinirExtraction();
}

}  // namespace
}  // namespace velcor::ecrans
