// The establishment window: opened from the Options menu through the program's wiring, its pages
// made one at a time, the tab kept while a time is being entered, the establishment name, and the
// screenshots of both pages.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "controls/SaisieSurPlace.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/JoursFeries.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/establishment/FeriesEtablissement.h"
#include "screens/establishment/FicheParametresPrincipale.h"
#include "screens/establishment/HorairesEtablissement.h"
#include "screens/establishment/SitesEtablissement.h"
#include "shell/FicheGlobales.h"
#include "shell/MenuOptions.h"
#include "tests/controls/Capture.h"
#include "tests/screens/establishment/EtablissementEssai.h"

namespace velcor::ecrans {
namespace {

// Gives each test the same base: a year from Monday 1 September 2025, two holiday periods, a lunch
// break, locked weeks 1 to 8 and a fixed clock. Nearly all of it lives in globals that the
// window's pages read, so what SetUp writes, TearDown has to put back or clear.
class FicheEtablissementTest : public essai::EtablissementTest {
 protected:
  void SetUp() override {
    EtablissementTest::SetUp();
    CreerTableJoursFeries();
    // The loading flag lets the first Monday be stored without a command being recorded; the tests
    // that end on an empty `envois` depend on that.
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2025, 9, 1));
    ParametresDeLaBase().SetChargement(false);
    // With 0 the two holiday periods are applied locally instead of being sent. It must go back to
    // 1 before a test runs, or the edits made in the window would leave no command in `envois` to
    // check.
    Liaison.EstHorsModeExclusif = [] { return 0; };
    AjouterJoursFeries(platform::EncoderDate(2025, 11, 10), platform::EncoderDate(2025, 11, 11));
    // The second period crosses the new year, yet it counts as one row in the page's list.
    AjouterJoursFeries(platform::EncoderDate(2025, 12, 22), platform::EncoderDate(2026, 1, 2));
    Liaison.EstHorsModeExclusif = [] { return 1; };
    // A fixed "now", 3 November 2025 at 0.4 of a day (09h36), 63 days after the first Monday and
    // so in week 10. It keeps the screenshots independent of the day the test runs.
    shell::MaintenantGlobales = [] { return platform::EncoderDate(2025, 11, 3) + 0.4; };
    NomEtablissementUtilisateur.clear();
    // The literal is cut after \xe9 because the next letter, e, is also a hexadecimal digit and
    // would be read as part of the escape. The base holds one byte per accented letter, while the
    // edit field works in Unicode.
    Reglages.NomEtablissement = "Lyc\xe9" "e Jean Moulin";
    // Must come before the next assignment, which overwrites the global that TearDown restores.
    pause = PauseDejeuner;
    // The break runs from boundary 8 to boundary 12 with a length of 2 slots. With 30-minute slots
    // from 08h00, that is 12h00 to 14h00 and one hour.
    PauseDejeuner = ReglagesPauseDejeuner{1, 8, 12, 2, 29};
    TypeDomaineHebdomadaire verrou{};
    verrou.Inclure(1, 8);
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().SetDomaineVerrouillage(verrou);
    ParametresDeLaBase().SetChargement(false);
  }
  ReglagesPauseDejeuner pause;
  void TearDown() override {
    PauseDejeuner = pause;
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().SetDomaineVerrouillage(TypeDomaineHebdomadaire{});
    shell::MaintenantGlobales = nullptr;
    NomEtablissementUtilisateur.clear();
    Reglages.NomEtablissement.clear();
    LibererTableJoursFeries();
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().SetPremiereDate(0);
    EtablissementTest::TearDown();
  }
  // Runs the window on a page; `pendant` acts on it once it shows, then it is closed with its button
  // unless `pendant` closed it.
  int Ouvrir(uint8_t page, const std::function<void(TFicheParametresPrincipale&)>& pendant) {
    // Queued before the window opens, because EditerParametresEtablissement does not return until
    // the window closes; the timer fires inside its event loop. An ASSERT that fails here leaves
    // this lambda, not the test that called Ouvrir.
    QTimer::singleShot(0, [pendant] {
      TFicheParametresPrincipale* f = FicheParametresPrincipale;
      ASSERT_NE(f, nullptr);
      pendant(*f);
      // The global is read again rather than using `f`, since `pendant` may already have closed
      // the window.
      if (FicheParametresPrincipale && FicheParametresPrincipale->isVisible()) FicheParametresPrincipale->BtnFermer->click();
    });
    // The 0 asks for no new site. The sites test needs 1 there, so it makes this call itself
    // instead of going through Ouvrir.
    return EditerParametresEtablissement(page, 0);
  }
};

// The keys of the close button: Return on it when it has the focus closes the window as a click
// does; Return in the name's field does not.
TEST_F(FicheEtablissementTest, ReturnOnTheFocusedCloseButtonClosesTheWindow) {
  // `fermee` starts false, so a callback that never ran fails the test even though `ouverte`
  // starts true.
  bool ouverte = true, fermee = false;
  const int resultat = Ouvrir(0, [&](TFicheParametresPrincipale& f) {
    f.EditNomEtablissement->setFocus();
    // A QDialog normally passes Return on to its default button, so a plain line edit could close
    // the window here.
    QTest::keyClick(f.EditNomEtablissement, Qt::Key_Return);
    ouverte = f.isVisible();
    f.BtnFermer->setFocus();
    QTest::keyClick(f.BtnFermer, Qt::Key_Return);
    fermee = !f.isVisible();
  });
  EXPECT_TRUE(ouverte);
  EXPECT_TRUE(fermee) << "Return on the focused button";
  EXPECT_EQ(resultat, QDialog::Accepted);
  EXPECT_EQ(FicheParametresPrincipale, nullptr);
}

TEST_F(FicheEtablissementTest, TheOptionsItemsOpenTheWindowOnThePageOfTheirTag) {
  InstallerParametresEtablissement();  // what the program's wiring runs
  int page = -1;
  QTimer::singleShot(0, [&] {
    // -2 means the window was not there when the timer fired, -1 that the timer never fired; both
    // differ from a real tab index.
    page = FicheParametresPrincipale ? FicheParametresPrincipale->Etablissement->OngletEtablissement->currentIndex() : -2;
    EXPECT_NE(FicheParametresPrincipale->Etablissement->PageFeries, nullptr);
    FicheParametresPrincipale->BtnFermer->click();
  });
  shell::CmdParametresClick(11);  // the page is the Tag modulo 10
  EXPECT_EQ(page, 1);
  // The page last shown is still remembered after the window has gone.
  EXPECT_EQ(PageEtablissementCourante, 1);
  EXPECT_EQ(FicheParametresPrincipale, nullptr);
  RetirerParametresEtablissement();
}

TEST_F(FicheEtablissementTest, OpeningAndClosingWithoutEditsSendsNothingAndPagesComeOneAtATime) {
  const int resultat = Ouvrir(0, [](TFicheParametresPrincipale& f) {
    TFicheEtablissement& h = *f.Etablissement;
    EXPECT_TRUE(h.OngletEtablissement->isTabVisible(4));
    EXPECT_NE(h.PageHoraires, nullptr);
    EXPECT_EQ(h.PageFeries, nullptr);
    h.OngletEtablissement->setCurrentIndex(1);
    // Leaving a tab destroys its page and clears the pointer, so a page pointer must not be kept
    // across a change of tab. Going back to tab 0 builds a new hours page.
    EXPECT_EQ(h.PageHoraires, nullptr);
    EXPECT_NE(h.PageFeries, nullptr);
    h.OngletEtablissement->setCurrentIndex(0);
  });
  EXPECT_EQ(resultat, QDialog::Accepted);
  EXPECT_TRUE(envois.empty());
  // The sites page receives the new-site byte.
  QTimer::singleShot(0, [] {
    TFicheEtablissement& h = *FicheParametresPrincipale->Etablissement;
    EXPECT_EQ(h.OngletEtablissement->currentIndex(), 4);
    ASSERT_NE(h.PageSites, nullptr);
    EXPECT_EQ(h.PageSites->NouveauSite, 1);
    FicheParametresPrincipale->BtnFermer->click();
  });
  EditerParametresEtablissement(4, 1);
}

TEST_F(FicheEtablissementTest, TheTabStaysWhileATimeIsEnteredAndTheClickEndsTheEntry) {
  int ongletPendantSaisie = -1;
  int ongletApres = -1;
  Ouvrir(0, [&](TFicheParametresPrincipale& f) {
    TFicheEtablissement& h = *f.Etablissement;
    QLabel* debut = h.PageHoraires->Lignes[0].Debut;
    // Has to be queued before the double click, which blocks in the entry's own event loop. The
    // lambda then runs while the time is still being entered.
    QTimer::singleShot(0, [&, debut] {
      EXPECT_TRUE(controls::EstSaisieSurPlaceEnCours());
      EXPECT_FALSE(f.AnnulationActive);  // Escape belongs to the entry
      // The change of tab is refused: the index read on the next line is still 0. The attempt also
      // ends the entry, which lets mouseDClick return.
      h.OngletEtablissement->setCurrentIndex(1);
      ongletPendantSaisie = h.OngletEtablissement->currentIndex();
      (void)debut;
    });
    QTest::mouseDClick(debut, Qt::LeftButton);  // returns once the entry has ended
    EXPECT_FALSE(controls::EstSaisieSurPlaceEnCours());
    EXPECT_TRUE(f.AnnulationActive);
    // The refused change is not replayed once the entry is over, so the hours page is still the
    // one in place.
    ongletApres = h.OngletEtablissement->currentIndex();
    EXPECT_NE(h.PageHoraires, nullptr);
  });
  EXPECT_EQ(ongletPendantSaisie, 0);
  EXPECT_EQ(ongletApres, 0);
  EXPECT_TRUE(envois.empty());  // the time was validated unchanged
}

TEST_F(FicheEtablissementTest, TheNameGoesToTheBaseForAnAdministratorAndStaysTheUsersOtherwise) {
  Ouvrir(0, [](TFicheParametresPrincipale& f) {
    EXPECT_EQ(f.EditNomEtablissement->text(), QStringLiteral("Lyc\u00e9e Jean Moulin"));
    f.EditNomEtablissement->setText(QStringLiteral("Lyc\u00e9e Moulin"));
  });
  // No key was pressed after setText, so it is closing the window that sends the name, in a single
  // command.
  ASSERT_EQ(Commandes(), (std::vector<uint32_t>{CM_MODIFIER_NOMETABLISSEMENTSPR}));
  // A length byte comes first: the new name has 12 characters at one byte each, hence \x0c and 13
  // bytes compared. Whatever follows them in the payload is not checked.
  EXPECT_EQ(envois[0].Payload.substr(0, 13), std::string("\x0c" "Lyc\xe9" "e Moulin", 13));
  envois.clear();

  Connecter("DUP");
  Ouvrir(0, [](TFicheParametresPrincipale& f) {
    f.EditNomEtablissement->setText(QStringLiteral("Mon lyc\u00e9e"));
    QTest::keyClick(f.EditNomEtablissement, Qt::Key_Return);  // applied at once
  });
  EXPECT_TRUE(envois.empty());
  EXPECT_EQ(NomEtablissementUtilisateur, "Mon lyc\xe9" "e");
  // The default name typed as it is stores an empty name: the base's shows again.
  Ouvrir(0, [](TFicheParametresPrincipale& f) {
    f.EditNomEtablissement->setText(platform::VersQString(TraduireCle("SupConstNomEtablissementParDefaut")));
  });
  EXPECT_EQ(NomEtablissementUtilisateur, "");
}

// In consultation the name is read-only like the rest of the window, for the administrator too:
// typed and validated, it reaches neither the server nor the user's own name.
TEST_F(FicheEtablissementTest, InConsultationTheNameIsReadOnlyAndKept) {
  for (const char* code : {"SPR", "DUP"}) {
    SCOPED_TRACE(code);
    Connecter(code);
    reseau::ModeAccesCourant = reseau::ModeConsultation;
    Ouvrir(0, [](TFicheParametresPrincipale& f) {
      EXPECT_TRUE(f.EditNomEtablissement->isReadOnly());
      // setText works on a read-only QLineEdit, which blocks the user's typing but not the
      // program's. The test thus gets past the widget and reaches the window's own refusal, on
      // Return here and on closing below.
      f.EditNomEtablissement->setText(QStringLiteral("Mon lyc\u00e9e"));
      QTest::keyClick(f.EditNomEtablissement, Qt::Key_Return);
      EXPECT_EQ(f.EditNomEtablissement->text(), QStringLiteral("Lyc\u00e9e Jean Moulin"));
      // Typed again without Return, so that this time closing the window is what must drop the
      // text.
      f.EditNomEtablissement->setText(QStringLiteral("Mon lyc\u00e9e"));
    });
    EXPECT_TRUE(envois.empty());
    EXPECT_EQ(NomEtablissementUtilisateur, "");
    // Reopened to show that neither path stored anything: the base's name comes back for both
    // users.
    Ouvrir(0, [](TFicheParametresPrincipale& f) {
      EXPECT_EQ(f.EditNomEtablissement->text(), QStringLiteral("Lyc\u00e9e Jean Moulin"));
    });
  }
  // Back in modification the field takes a name again.
  reseau::ModeAccesCourant = reseau::ModeModification;
  Ouvrir(0, [](TFicheParametresPrincipale& f) { EXPECT_FALSE(f.EditNomEtablissement->isReadOnly()); });
}

TEST_F(FicheEtablissementTest, ThePagesAsTheyShow) {
  Ouvrir(0, [](TFicheParametresPrincipale& f) {
    // Moves the first start from 08h00 to 08h15 and the later starts with it, so the screenshot
    // shows edited times.
    f.Etablissement->PageHoraires->Page.AppliquerHoraire(0, 0, "08h15", true);
    QApplication::processEvents();
    Capturer(f, "etablissement_horaires");
    // A new, reloaded model forgets which labels were edited. Without it, closing the window would
    // send them and the final check on `envois` would fail.
    f.Etablissement->PageHoraires->Page = THorairesPage{};
    f.Etablissement->PageHoraires->Page.Charger();
  });
  Ouvrir(1, [](TFicheParametresPrincipale& f) {
    TFicheParametreEtablissementFeries& p = *f.Etablissement->PageFeries;
    EXPECT_EQ(p.Edit1erLundi->text(), QStringLiteral("01/09/2025"));
    EXPECT_EQ(p.TabSetMois->count(), 13);
    EXPECT_EQ(p.TabSetMois->currentIndex(), 0);  // the page opens on the month of the first Monday
    EXPECT_EQ(p.ListeJoursFeries->rowCount(), 2);
    // Rows follow the first dates, so row 1 is the period of 22 December. Tab 0 is September,
    // which makes December tab 3.
    p.ListeJoursFeries->selectRow(1);
    EXPECT_EQ(p.TabSetMois->currentIndex(), 3);  // the selected period's month
    // November, so that the screenshot shows the holidays of the 10th and 11th.
    p.TabSetMois->setCurrentIndex(2);
    QApplication::processEvents();
    Capturer(f, "etablissement_feries");
  });
  Ouvrir(2, [](TFicheParametresPrincipale& f) {
    QApplication::processEvents();
    Capturer(f, "etablissement_pause");
  });
  Ouvrir(3, [](TFicheParametresPrincipale& f) {
    QApplication::processEvents();
    Capturer(f, "etablissement_verrou");
  });
  EXPECT_TRUE(envois.empty());
}

TEST_F(FicheEtablissementTest, ThePlacementOnHolidaysBoxChangesOnlyTheUsersOwnParameters) {
  // Starts from an unticked box and a cleared modified flag, so that the click alone accounts for
  // both values checked at the end.
  ParametresUtilisateur().SetPlacementSurJoursFeries(0);
  ParametresUtilisateur().SetModifie(false);
  Connecter("DUP");
  Ouvrir(1, [](TFicheParametresPrincipale& f) {
    TFicheParametreEtablissementFeries& p = *f.Etablissement->PageFeries;
    // The calendar is closed to this user, who is not an administrator, but the box stays open
    // because it belongs to the user's own parameters.
    EXPECT_FALSE(p.findChild<QWidget*>(QStringLiteral("GrilleJoursFeries"))->isEnabled());
    EXPECT_TRUE(p.CheckPlacementSurJourFerie->isEnabled());
    p.CheckPlacementSurJourFerie->click();
  });
  EXPECT_EQ(ParametresUtilisateur().PlacementSurJoursFeries(), 1);
  EXPECT_TRUE(ParametresUtilisateur().Modifie());
  EXPECT_TRUE(envois.empty());
  // TearDown does not touch the user's parameters, so the test puts this one back itself.
  ParametresUtilisateur().SetPlacementSurJoursFeries(0);
}

}  // namespace
}  // namespace velcor::ecrans
