// The lunch-break and locked-period pages: the kinds from the boxes, the bars dragged to the
// nearest boundary, the lengths offered, and the locking of past weeks with its timer.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "controls/VCLEdDom.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/establishment/PauseEtablissement.h"
#include "screens/establishment/VerrouEtablissement.h"
#include "shell/FicheGlobales.h"
#include "tests/screens/establishment/EtablissementEssai.h"

namespace velcor::ecrans {
namespace {

// Starts each test from a break between boundaries 8 and 12, 3 slots long, with mid-day at row 10.
// The page edits these globals directly when changes are local, so both are saved first and
// restored afterwards.
class PauseTest : public essai::EtablissementTest {
 protected:
  void SetUp() override {
    EtablissementTest::SetUp();
    avant = PauseDejeuner;
    demiJournee = Reglages.PlaceDemiJournee;
    PauseDejeuner = ReglagesPauseDejeuner{1, 8, 12, 3, 29};
    Reglages.PlaceDemiJournee = 10;
  }
  void TearDown() override {
    PauseDejeuner = avant;
    Reglages.PlaceDemiJournee = demiJournee;
    EtablissementTest::TearDown();
  }
  // Changes applied here rather than sent.
  static void Local() { Liaison.EstHorsModeExclusif = [] { return 0; }; }
  ReglagesPauseDejeuner avant;
  int32_t demiJournee = 0;
};

TEST_F(PauseTest, TheBoxesGiveTheKindsOfTheBreak) {
  struct Cas {
    bool enseignants, classes;
    uint8_t genres;
  };
  // The two boxes add up: 1 for the teachers, 28 for the classes, 29 for both and 0 for neither.
  for (const Cas& c : {Cas{true, true, 29}, Cas{false, true, 28}, Cas{true, false, 1}, Cas{false, false, 0}})
    EXPECT_EQ(TPausePage::GenresDesCases(c.enseignants, c.classes), c.genres);
  TPausePage p;
  // The break starts with kinds 29, so unticking the teachers leaves 28, a real change, sent as
  // the single byte \x1c.
  EXPECT_TRUE(p.CocherCases(false, true));
  ASSERT_EQ(Commandes(), (std::vector<uint32_t>{CM_MODIFIER_GENRESRESSOURCES_DEMIPENSION}));
  EXPECT_EQ(envois[0].Payload, std::string("\x1c", 1));
}

TEST_F(PauseTest, TheLengthsFollowTheRangeAndShrinkingItLowersTheLength) {
  Local();
  TPausePage p;
  // 30-minute slots, a range of four slots: 30 minutes to 2 hours.
  ASSERT_EQ(p.Durees().size(), 4u);
  // The result is the index of the current length in the list: 3 slots is the third entry, index
  // 2.
  EXPECT_EQ(p.RemplirDurees(), 2);
  // The range shrinks to boundaries 8 to 10, two slots. The length of 3 no longer fits and has
  // become 2 once the list is filled again.
  EXPECT_TRUE(p.Deposer(TPausePage::kBarreFin, 10));
  EXPECT_EQ(PauseDejeuner.Fin, 10);
  EXPECT_EQ(p.RemplirDurees(), 1);
  EXPECT_EQ(PauseDejeuner.Duree, 2u);
  // Boundaries 9 to 10 leave one slot, so one length is offered and the length drops to 1.
  EXPECT_TRUE(p.Deposer(TPausePage::kBarreDebut, 9));
  EXPECT_EQ(p.Durees().size(), 1u);
  EXPECT_EQ(p.RemplirDurees(), 0);
  EXPECT_EQ(PauseDejeuner.Duree, 1u);
  EXPECT_FALSE(p.Deposer(TPausePage::kBarreDebut, 9));  // unchanged: nothing set
}

TEST_F(PauseTest, ABarGoesToTheNearestBoundaryAndNeverEmptiesTheRange) {
  TPausePage p;
  // Positions are pixels with 16-pixel rows: 87 is 7 pixels past boundary 5 and goes back to it,
  // while 88 is exactly halfway and goes on to 6.
  EXPECT_EQ(p.LigneGlissee(TPausePage::kBarreDebut, 16 * 5 + 7, 16), 5);
  EXPECT_EQ(p.LigneGlissee(TPausePage::kBarreDebut, 16 * 5 + 8, 16), 6);
  EXPECT_EQ(p.LigneGlissee(TPausePage::kBarreDebut, 16 * 15, 16), 11);  // a slot above the end
  EXPECT_EQ(p.LigneGlissee(TPausePage::kBarreFin, 0, 16), 9);           // a slot below the start
  EXPECT_EQ(p.LigneGlissee(TPausePage::kBarreFin, 16 * 40, 16), 20);    // the grid's last boundary
  // Without a break the one bar is the mid-day boundary, anywhere from 0 to the rows.
  PauseDejeuner.Activation = 0;
  EXPECT_EQ(p.LigneGlissee(TPausePage::kBarreDebut, -30, 16), 0);
  // With the break off, the bar's row comes from Reglages.PlaceDemiJournee, 10 here, and no longer
  // from the start of the break.
  EXPECT_EQ(p.LigneBarre(TPausePage::kBarreDebut), 10);
  EXPECT_TRUE(p.Deposer(TPausePage::kBarreDebut, 11));
  ASSERT_EQ(Commandes(), (std::vector<uint32_t>{CM_MODIFIER_PLACEDEMIJOURNEE}));
  // The new row travels in the command's parameter, unlike the kinds of the break, which go in the
  // payload.
  EXPECT_EQ(envois[0].Parametre, 11);
}

TEST_F(PauseTest, UntickingBothBoxesLeavesTheFuchsiaBarAtMidDay) {
  Local();
  TFicheParametreEtablissementPauseDejeuner fiche;
  // The widget must be shown for isVisible to hold on its children, and a set size gives the bars
  // the positions the drag is measured against.
  fiche.resize(660, 400);
  fiche.show();
  EXPECT_TRUE(fiche.PanelBarreFinDemiPension->isVisible());
  EXPECT_EQ(fiche.ComboBoxDureeServiceDemiPension->count(), 4);
  fiche.CheckBoxPauseEnseignants->setChecked(false);
  fiche.CheckBoxDemiPensionDiplome->setChecked(false);
  // setChecked changes the boxes without any mouse release, so the handler is called by hand, once
  // both boxes have their final state.
  fiche.CheckBoxPauseEnseignantsMouseUp();
  EXPECT_EQ(PauseDejeuner.Activation, 0);
  EXPECT_FALSE(fiche.PanelBarreFinDemiPension->isVisible());
  EXPECT_EQ(fiche.PanelBarreDebutDemiPension->palette().color(QPalette::Window), QColor(255, 0, 255));
  EXPECT_EQ(fiche.ComboBoxDureeServiceDemiPension->count(), 0);
  EXPECT_FALSE(fiche.ComboBoxDureeServiceDemiPension->isEnabled());
  // The bar's position for row 10, the reference for the drag below.
  const int milieu = fiche.PanelBarreDebutDemiPension->y();

  // The bar dragged down by two rows with the mouse: a frame shows where it lands, then the
  // mid-day slot moves there.
  QFrame* barre = fiche.PanelBarreDebutDemiPension;
  QTest::mousePress(barre, Qt::LeftButton, {}, QPoint(20, 3));
  ASSERT_NE(fiche.CadreBarre, nullptr);
  // A move has no button of its own, hence NoButton; the left button goes in the held buttons,
  // which is what tells a drag from a plain hover.
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(20, 3 + 2 * 16), barre->mapToGlobal(QPointF(20, 3 + 2 * 16)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(barre, &deplacement);
  // The pointer went from y = 3 to y = 35, which is 32 pixels or two rows. The frame sits one
  // pixel above the place where the bar will land.
  EXPECT_EQ(fiche.CadreBarre->y(), milieu + 2 * 16 - 1);
  QTest::mouseRelease(barre, Qt::LeftButton, {}, QPoint(20, 3 + 2 * 16));
  EXPECT_EQ(fiche.CadreBarre, nullptr);
  // Row 10 plus the two rows dragged. The value is set at once because Local() is in force;
  // otherwise a command would be sent.
  EXPECT_EQ(Reglages.PlaceDemiJournee, 12);
  EXPECT_EQ(barre->y(), milieu + 2 * 16);
}

class VerrouTest : public essai::EtablissementTest {
 protected:
  const TDateTime kF = platform::EncoderDate(2025, 9, 1);
  void SetUp() override {
    EtablissementTest::SetUp();
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().SetPremiereDate(kF);
    ParametresDeLaBase().SetDomaineVerrouillage(TypeDomaineHebdomadaire{});
    ParametresDeLaBase().SetClotureAutomatique(0);
    ParametresDeLaBase().SetChargement(false);
    // Changes are applied locally, so the tests can read the locked weeks straight from the base's
    // parameters. The test of the sent command switches this back to 1.
    Liaison.EstHorsModeExclusif = [] { return 0; };
  }
  void TearDown() override {
    // The tests' lambdas capture `this`, so the hook must be dropped before the fixture is
    // destroyed.
    DateDuJour = nullptr;
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().SetDomaineVerrouillage(TypeDomaineHebdomadaire{});
    ParametresDeLaBase().SetClotureAutomatique(0);
    ParametresDeLaBase().SetPremiereDate(0);
    EtablissementTest::TearDown();
  }
  static TypeDomaineHebdomadaire Semaines(int de, int a) {
    TypeDomaineHebdomadaire d{};
    // Both ends are included; a range whose end comes before its start gives an empty set.
    if (de <= a) d.Inclure(de, a);
    return d;
  }
};

TEST_F(VerrouTest, ClosingInWeekTenLocksWeeksOneToNineAndLeavesTheRestEditable) {
  // 63 days are nine full weeks, so this is the first day of week 10. The half day checks that a
  // time of day does not shift the week.
  DateDuJour = [this] { return kF + 63 + 0.5; };  // a Monday of week 10
  shell::TFicheGlobales globales;
  // The global points to a local object, so it is reset before the test ends. The inner block
  // destroys the page first, while the timer it works on still exists.
  shell::FicheGlobales = &globales;
  {
    TFicheParametreEtablissementVerrouPeriode fiche;
    EXPECT_TRUE(fiche.CheckBoxCloture->isEnabled());
    fiche.CheckBoxCloture->click();
    EXPECT_EQ(ParametresDeLaBase().ClotureAutomatique(), 1);
    EXPECT_EQ(ParametresDeLaBase().DomaineVerrouillage(), Semaines(1, 9));
    EXPECT_EQ(fiche.DomaineVerrouillage->Domaine(), Semaines(1, 9));
    // The current week stays editable: with today in week 10, the lock stops at week 9 and weeks
    // 10 to 52 remain open.
    EXPECT_EQ(fiche.DomaineVerrouillage->DomaineActif(), Semaines(10, 52));
    EXPECT_TRUE(globales.TimerClotureAuto->isActive());
    // Unticked: the timer stops, the weeks stay locked, every week is editable again.
    fiche.CheckBoxCloture->click();
    EXPECT_FALSE(globales.TimerClotureAuto->isActive());
    EXPECT_EQ(ParametresDeLaBase().DomaineVerrouillage(), Semaines(1, 9));
    EXPECT_EQ(fiche.DomaineVerrouillage->DomaineActif(), Semaines(1, 52));
  }
  shell::FicheGlobales = nullptr;
}

TEST_F(VerrouTest, BeforeTheFirstMondayClosingLocksNothing) {
  // Ten days before the year starts no week is past, so all 52 count as not closed and ticking the
  // box leaves the lock empty.
  DateDuJour = [this] { return kF - 10; };
  EXPECT_EQ(SemainesNonCloturees(), Semaines(1, 52));
  TFicheParametreEtablissementVerrouPeriode fiche;
  fiche.CheckBoxCloture->click();
  EXPECT_EQ(ParametresDeLaBase().DomaineVerrouillage(), TypeDomaineHebdomadaire{});
}

TEST_F(VerrouTest, TheEditorSendsTheLockedWeeksAndANonAdministratorSeesPadlocks) {
  Liaison.EstHorsModeExclusif = [] { return 1; };
  {
    TFicheParametreEtablissementVerrouPeriode fiche;
    fiche.DomaineVerrouillage->SetDomaine(Semaines(3, 4));
    // The handler is called directly, after SetDomaine has put weeks 3 and 4 in the editor.
    fiche.DomaineVerrouillageSurPostModificationDomaine();
    ASSERT_EQ(Commandes(), (std::vector<uint32_t>{0x80010001u}));
    // The payload is the domain's seven raw bytes, with no length byte in front.
    EXPECT_EQ(envois[0].Payload, std::string(reinterpret_cast<const char*>(Semaines(3, 4).Octets), 7));
  }
  ParametresDeLaBase().SetChargement(true);
  // Set under the loading flag, so weeks 1 and 2 are in place without going through a command.
  ParametresDeLaBase().SetDomaineVerrouillage(Semaines(1, 2));
  ParametresDeLaBase().SetChargement(false);
  Connecter("DUP");
  // Built after the change of user and of the locked weeks, since both decide what it shows: no
  // week can be edited, and weeks 1 and 2 are marked as locked.
  TFicheParametreEtablissementVerrouPeriode fiche;
  EXPECT_FALSE(fiche.CheckBoxCloture->isEnabled());
  EXPECT_EQ(fiche.DomaineVerrouillage->DomaineActif(), TypeDomaineHebdomadaire{});
  EXPECT_EQ(fiche.DomaineVerrouillage->Etat().SemainesVerrouillees, Semaines(1, 2));
}

}  // namespace
}  // namespace velcor::ecrans
