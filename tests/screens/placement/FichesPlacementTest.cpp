// The placement windows drawn offscreen (build/screens/): the calculation window with its counters,
// settings tabs and options, the two resolver windows, the placement properties and their help; the
// windows that refuse to close during a run; a weight typed in the criteria grid; the properties
// dialog's answers.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <vector>

#include "controls/VclJauge.h"
#include "courses/Cours.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "placement/PoidsPlacement.h"
#include "placement/Resoluteur.h"
#include "placement/ScoreCours.h"
#include "platform/core/TexteQt.h"
#include "screens/placement/BrancherPlacement.h"
#include "screens/placement/CalcuOnglet.h"
#include "screens/placement/FicheCalcul.h"
#include "screens/placement/FichePlacement.h"
#include "screens/placement/FichesResolution.h"
#include "screens/placement/ParametresPlacementAutomatique.h"
#include "screens/placement/ParametresPlacementCriteres.h"
#include "screens/placement/ServicesFichesPlacement.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::test {

using namespace velcor::ecrans;

// Opens the placement windows on a small base filled by each test, then drives their buttons,
// hooks and state objects and reads the widgets back. Courses have to be inserted before a window
// opens, because its figures are checked right after opening. Closing or hiding a window only
// queues its freeing, so LibererDifferes has to run before the global pointer to it becomes null.
// The wiring and the calculation weeks are global state, set up for each test and taken away after
// it.
class FichesPlacement : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InstallerFichesPlacement();
    SemainesCalculDefinies = true;
    // The same four weeks that Cours gives to its courses, so a course's hours come out as its
    // duration times 4.
    SemainesCalcul = S("[1..4]");
  }
  void TearDown() override {
    // Undone before the base is torn down, in the reverse order of the set-up.
    RetirerFichesPlacement();
    SemainesCalculDefinies = false;
    SemainesCalcul = {};
    AvecBasePlacement::TearDown();
  }
  // Inserts a simple course with no resource link, placed on weeks 1 to 4. Only the state, the
  // duration and the extraction flag vary, as these are what the windows' counts are tested on.
  uint32_t Cours(uint8_t etat, uint32_t duree, bool extrait) {
    TypeCours c{};
    // Incremented before use, so the first course gets 102 and two courses of one test never share
    // an identifier.
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = etat;
    c.Duree = duree;
    c.DomaineSemaines = c.SemainesPlacees = S("[1..4]");
    // Has to agree with the week set above, which holds four weeks.
    c.NombreSemaines = 4;
    c.StatutPlace = 1;
    c.Visible = c.DansPeriode = 1;
    c.DansExtraction = extrait ? 1 : 0;
    return InsererCoursEtLiens(c, {}, ident);
  }
  static std::string Texte(const QLabel* l) { return platform::DepuisQString(l->text()); }
  int32_t ident = 0;
};

TEST_F(FichesPlacement, CalculationWindowCountsHoursAndRefusesToCloseDuringARun) {
  Cours(kEtatPlace, 2, true);
  Cours(kEtatAPlacer, 1, true);
  Cours(kEtatEchec, 1, false);
  Cours(kEtatVerrouille, 1, false);
  TFicheCalcul* fiche = OuvrirFicheCalcul(false);
  ASSERT_EQ(fiche, FicheCalcul);
  QApplication::processEvents();
  // Hours are duration times weeks: 2 x 4 = 8 for the placed course, 1 x 4 = 4 for the failed one.
  EXPECT_EQ(fiche->Etat.Compteurs.Heures(true, kHeuresPlacees), 8);
  EXPECT_EQ(fiche->Etat.Compteurs.Heures(false, kHeuresEchec), 4);
  // The gauge covers the two extracted courses, 8 hours placed and 4 to place, hence an end of 12.
  // Counting the failed and locked courses, inserted outside the extraction, would give 20.
  EXPECT_EQ(fiche->JaugeCalcul->Arrive(), 12u);
  EXPECT_EQ(fiche->JaugeCalcul->Progress(), 8u);
  EXPECT_TRUE(fiche->BoutonLancerCalcul->isEnabled());
  EXPECT_FALSE(fiche->BoutonAbandonner->isEnabled());
  EXPECT_FALSE(fiche->JaugeResolution->isVisible());
  Capturer(*fiche, "placement-calcul");

  // During a run: closing refused, the settings and options locked, the stop button on.
  fiche->BasculerEnCours(true);
  // QWidget::close returns false when the window refuses the close event, and the window then has
  // to stay on screen.
  EXPECT_FALSE(fiche->close());
  EXPECT_TRUE(fiche->isVisible());
  EXPECT_FALSE(fiche->BoutonAnnuler->isEnabled());
  EXPECT_FALSE(fiche->Options->CBArretSur1Echec->isEnabled());
  EXPECT_TRUE(fiche->BoutonAbandonner->isEnabled());
  fiche->BasculerResolution(true);
  fiche->AfficherPasse(1, 2);
  EXPECT_EQ(Texte(fiche->PanelServeur), "1/2");
  EXPECT_EQ(Texte(fiche->LabelCaption1), TraduireCle("EcrCalcuPasseResoluteur"));
  EXPECT_TRUE(fiche->LabelCaption2->text().isEmpty());
  EXPECT_TRUE(fiche->AvancerHorlogeResolution(true)) << "a finished resolution ends the clock";
  fiche->BasculerResolution(false);
  // The caption emptied by the resolver pass shows a figure again once the resolution is over.
  EXPECT_EQ(Texte(fiche->LabelCaption2), "0");
  fiche->BasculerEnCours(false);
  EXPECT_TRUE(fiche->close());
  EXPECT_FALSE(fiche->isVisible());
  // Frees the window that closing only hid. The local pointer dangles from here on, which is why
  // visibility is read before this line.
  LibererDifferes();
  EXPECT_EQ(FicheCalcul, nullptr) << "left for deferred freeing when hidden";
}

TEST_F(FichesPlacement, CriteriaTabSendsATypedWeightThroughItsCommand) {
  TFicheCalcul* fiche = OuvrirFicheCalcul(true);
  QApplication::processEvents();
  TFicheParametresPlacementCriteres* criteres = fiche->Onglets->Criteres;
  EXPECT_EQ(fiche->Onglets->OngletCalcuOnglet->currentWidget(), criteres);
  EXPECT_EQ(criteres->GrilleCriteres->item(1, 1)->text(), QStringLiteral("10")) << "w2 shown negated";
  Capturer(*fiche, "placement-calcul-criteres");

  std::vector<std::vector<uint8_t>> envois;
  // Answering 1 sends the change to the server as a command instead of applying it here.
  Liaison.EstHorsModeExclusif = [] { return 1; };
  // Accepts every command but keeps only the option changes, copying their bytes out of the
  // payload. No order comes back, so the grid has to go on showing the old weights.
  Liaison.EnvoyerCommandeServeur = [&](uint32_t commande, int32_t, int32_t taille, const void* payload, bool, void*,
                                       int32_t) -> uint8_t {
    if (commande == CM_MODIFIER_OPTION) {
      const auto* o = static_cast<const uint8_t*>(payload);
      envois.emplace_back(o, o + taille);
    }
    return 1;
  };
  criteres->GrilleCriteres->item(0, 1)->setText(QStringLiteral("5000"));  // w1, range 0..1000
  // Not a number: nothing is sent, which leaves a single command in the list, and the cell returns
  // to 10.
  criteres->GrilleCriteres->item(2, 1)->setText(QStringLiteral("douze"));
  ASSERT_EQ(envois.size(), 1u);
  // The last four bytes are 0x03E8 in little-endian order, that is 1000: the typed 5000 was
  // brought down to the top of the range.
  EXPECT_EQ(envois[0], (std::vector<uint8_t>{0x01, 0, 0, 0, 0xE8, 0x03, 0, 0}));
  EXPECT_EQ(criteres->GrilleCriteres->item(0, 1)->text(), QStringLiteral("30")) << "until the server's order";
  EXPECT_EQ(criteres->GrilleCriteres->item(2, 1)->text(), QStringLiteral("10"));
  fiche->hide();
  LibererDifferes();
}

TEST_F(FichesPlacement, ResolverWindowsShowTheirFiguresAndRefuseToCloseDuringASearch) {
  Cours(kEtatEchec, 1, true);
  Cours(kEtatEchec, 1, true);
  TFicheSolutioneur* fiche = OuvrirFicheSolutioneur();
  QApplication::processEvents();
  EXPECT_TRUE(fiche->BtnLancer->isEnabled());
  EXPECT_EQ(Texte(fiche->PanelEchecs), "2");
  EXPECT_EQ(Texte(fiche->LabelPasse), " :");
  Capturer(*fiche, "placement-solutioneur");

  // Puts the window in its searching state without running a search. Closing is refused from here
  // until Terminer.
  fiche->Etat.Lancer();
  fiche->AfficherPasse(2);
  fiche->AfficherProgression(2, 1, 0, 2, 1);
  // The clock's starting text is set by hand, since the search was not started by the button;
  // thirty timer ticks then have to bring it to one minute.
  fiche->LabelTemps->setText(platform::VersQString(TraduireCle("SupConst0mn1")));
  for (int i = 0; i < 30; ++i) fiche->ActualiserSurTimer();
  EXPECT_EQ(Texte(fiche->LabelTemps), "1mn");
  EXPECT_EQ(Texte(fiche->PanelSolution), "1");
  EXPECT_FALSE(fiche->close());
  EXPECT_TRUE(fiche->isVisible());
  Capturer(*fiche, "placement-solutioneur-recherche");
  fiche->Etat.Terminer();
  EXPECT_TRUE(fiche->close());
  LibererDifferes();

  // Place and rearrange: the level, the gauge, and an interruption that asks nothing.
  ASSERT_TRUE(EnvironnementResolution.MontrerFenetreAmenagement);
  // The window is reached only through the hooks of EnvironnementResolution, which the wiring
  // fills in.
  EnvironnementResolution.MontrerFenetreAmenagement();
  ASSERT_NE(FichePlacerEtAmenager, nullptr);
  EnvironnementResolution.AfficherNiveau(3);
  EnvironnementResolution.RedemarrerJauge(50);
  for (int i = 0; i < 20; ++i) EnvironnementResolution.AvancerJauge();
  // Twenty steps of one on a gauge restarted with 50.
  EXPECT_EQ(FichePlacerEtAmenager->Jauge->Progress(), 20u);
  EXPECT_EQ(Texte(FichePlacerEtAmenager->LabelPasse), "3" + TraduireCle("SupOptimEmeNiveauDeRecherche"));
  FichePlacerEtAmenager->ActualiserSurTimer();
  Capturer(*FichePlacerEtAmenager, "placement-placer-et-amenager");
  // Cleared first, so that a true value after the click can only come from the button. It is
  // global, hence cleared again afterwards.
  InterruptionResolution = false;
  FichePlacerEtAmenager->BtnInterrompre->click();
  EXPECT_TRUE(InterruptionResolution);
  InterruptionResolution = false;
  EnvironnementResolution.CacherFenetreAmenagement();
  LibererDifferes();
  EXPECT_EQ(FichePlacerEtAmenager, nullptr);
}

TEST_F(FichesPlacement, PlacementPropertiesAnswerOnlyOnValidation) {
  bool variable = true;
  uint8_t mobilite = 2;
  // Takes the place of the modal execution: the test acts on the dialog, then returns the answer
  // itself, so no event loop waits for a user.
  ExecuterFichePlacement = [](TFichePlacement& f) {
    f.BtnPlaceFixe->click();
    EXPECT_TRUE(f.CheckBoxMobilesFixe->isChecked());
    EXPECT_FALSE(f.CheckBoxCumulables->isEnabled());
    Capturer(f, "placement-proprietes");
    return int{controls::mrCancel};
  };
  // The fixed placement was chosen in the dialog, but the cancel answer has to leave both
  // variables at true and 2.
  EXPECT_FALSE(ChoisirProprietesPlacement(true, 0b011, variable, mobilite));
  EXPECT_TRUE(variable);
  EXPECT_EQ(mobilite, 2);

  ExecuterFichePlacement = [](TFichePlacement& f) {
    f.BtnPlaceFixe->click();
    f.BtnValider->click();
    // The validation button has set the dialog's result, which is returned just as a modal
    // execution would return it.
    return f.result();
  };
  EXPECT_TRUE(ChoisirProprietesPlacement(true, 0b111, variable, mobilite));
  EXPECT_FALSE(variable);
  EXPECT_EQ(mobilite, 1);
  ExecuterFichePlacement = nullptr;

  TFicheInfosProprietesPlacement aide;
  // QRect::bottom is the last row inside the rectangle, hence the + 1 before adding the button's
  // height and 20 pixels.
  EXPECT_EQ(aide.height(), aide.Textes[4]->geometry().bottom() + 1 + aide.BtnFermer->height() + 20);
  EXPECT_EQ(aide.Textes[0]->width(), 350);
  Capturer(aide, "placement-proprietes-aide");
}

}  // namespace velcor::test

namespace velcor::test {

// A placement setting changed in a window marks the user configuration file of the globals holder,
// and the redraw after a run is the data area's.
TEST_F(FichesPlacement, TheConfigurationMarkReachesTheHoldersUserConfigurationFile) {
  shell::TFicheGlobales globales;
  // Points to a local object, so it has to be reset before the test returns.
  shell::FicheGlobales = &globales;
  ASSERT_TRUE(ServicesFichesPlacement.MarquerConfigurationModifiee);
  ServicesFichesPlacement.MarquerConfigurationModifiee();
  EXPECT_TRUE(globales.FichierCFG.Modifie());
  int rafraichi = 0;
  // Hooked on the current tab, the one the redraw service has to reach, and exactly once.
  shell::ZoneDonnees.Onglets[shell::ZoneDonnees.OngletCourant].Rafraichir = [&](bool) { ++rafraichi; };
  ServicesFichesPlacement.RafraichirAffichageCourant();
  EXPECT_EQ(rafraichi, 1);
  // The hook holds a reference to the local counter and must not outlive it.
  shell::ZoneDonnees.Onglets[shell::ZoneDonnees.OngletCourant].Rafraichir = nullptr;
  shell::FicheGlobales = nullptr;
}

}  // namespace velcor::test
