/*
 * Drives the main window, its splash and the about box, from pure decisions on plain values to
 * real windows that are shown, closed and captured. The window tests feed their answers through
 * globals: the CrochetsPrincipal hooks, the SurFermetureFichePrincipale callback and the message
 * box routine. The fixture's TearDown puts the hooks and the callback back, while a test that
 * replaces the message box routine has to restore it itself. One test needs a 120-dpi screen and
 * is run apart; the others that measure fonts or places expect normal fonts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "controls/VclDialogue.h"
#include "foundation/Registre.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/ServicesFenetresQt.h"
#include "shell/AboutBox.h"
#include "shell/EcranPrincipal.h"
#include "shell/Logo.h"
#include "shell/Titre.h"
#include "tests/controls/Capture.h"

namespace velcor::shell {
namespace {

TEST(EcranPrincipal, CloseQueryTable) {
  // The first line holds the inputs, the last two being the answers the callbacks give. The second
  // line holds what must come out: the decision, then which callbacks were called.
  struct Cas {
    bool saisie, horsExclusif, base, oui, quitte;
    bool accepte, demande, fermee, quitterAppele;
  };
  // Third row, for example: no entry is open, exclusive use is not held and a base is loaded, so
  // the question is asked; the answer is yes, so the base is closed and the window may close, and
  // QuitterExclusif is not called.
  const Cas cas[] = {
      // An open in-place entry refuses before anything else.
      {true, true, true, true, true, false, false, false, false},
      // Without exclusive use: no base closes at once, a base asks first.
      {false, true, false, true, true, true, false, false, false},
      {false, true, true, true, true, true, true, true, false},
      {false, true, true, false, true, false, true, false, false},
      // With the exclusive use held: it is given up (the module asks its own questions) or refused.
      {false, false, true, true, true, true, false, false, true},
      {false, false, true, true, false, false, false, false, true},
  };
  for (const Cas& c : cas) {
    // Fresh flags for each row, so an expected false means that the callback was not called for
    // this row.
    bool demande = false, fermee = false, quitterAppele = false;
    EntreesFermeture e;
    e.SaisieOuverte = c.saisie;
    e.HorsModeExclusif = c.horsExclusif;
    e.BaseChargee = c.base;
    // The comma first notes that the question was asked, then returns the row's answer.
    e.Confirmer = [&] { return demande = true, c.oui; };
    e.QuitterExclusif = [&] { return quitterAppele = true, c.quitte; };
    e.FermerBase = [&] { fermee = true; };
    EXPECT_EQ(DecisionFermeture(e), c.accepte);
    EXPECT_EQ(demande, c.demande);
    EXPECT_EQ(fermee, c.fermee);
    EXPECT_EQ(quitterAppele, c.quitterAppele);
  }
}

TEST(EcranPrincipal, ServerToChooseKeepsThe32FirstCharactersOfTheFirstArgument) {
  const std::string quarante(40, 'S');
  // The second argument is there to show that it is ignored; an empty list, last, gives an empty
  // name.
  EXPECT_EQ(ServeurDepuisArguments({quarante, "autre"}), std::string(32, 'S'));
  EXPECT_EQ(ServeurDepuisArguments({"Lycee Nord"}), "Lycee Nord");
  EXPECT_EQ(ServeurDepuisArguments({}), "");
}

TEST(EcranPrincipal, TheTestLabelReports12PointsOnlyAt96Dpi) {
  // Points are pixels times 72 over the density: 16 × 72 / 96 is 12, and 16 × 72 / 120 is 9.6,
  // rounded to 10. A density of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(PointsDePixels(16, 96), 12);
  EXPECT_EQ(PointsDePixels(16, 120), 10);
  EXPECT_EQ(PointsDePixels(16, 0), 0);
}

class FenetrePrincipale : public ::testing::Test {
 protected:
  // The hooks may refer to local variables of the test that has just ended, so they are emptied
  // before the shell's own services are installed again.
  void TearDown() override {
    CrochetsPrincipal = CrochetsEcranPrincipal{};
    // What the shell's start gives the lower floors, back for the next tests.
    InstallerServicesEcranPrincipal();
    SurFermetureFichePrincipale = nullptr;
  }
};

TEST_F(FenetrePrincipale, CreatedHiddenWithItsWeekBarPicturesAndTitle) {
  TEcranPrincipalClient fenetre;
  EXPECT_FALSE(fenetre.isVisible());
  EXPECT_TRUE(fenetre.PolicesNormales());
  // The window is still hidden, so isVisible would be false for its children too; isVisibleTo
  // tells whether the bar would show along with the window.
  EXPECT_TRUE(fenetre.ObjetDomaine->isVisibleTo(&fenetre));  // normal fonts keep the bar
  EXPECT_EQ(fenetre.ObjetDomaine->height(), 80);
  ASSERT_EQ(fenetre.ObjetDomaine->NombreDomaines(), 3);
  const std::vector<std::string> libelles = {Traduire("EcranSupFiltreTravail"), Traduire("SupConstP\xE9riode_cours3"),
                                             Traduire("SupConstRessource...4")};
  EXPECT_EQ(fenetre.ObjetDomaine->LibelleDomaines(), libelles);
  // Guards the comparison above: if the translations were missing, empty labels would equal empty
  // labels.
  EXPECT_FALSE(libelles[0].empty());
  // GetDomaine counts from 1, so with three domains the last one is number 3.
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(1)->CouleurSelection(), 255);
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(1)->Domaine(), kDomaineComplet);
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(2)->CouleurSelection(), 65280);
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(3)->CouleurSelection(), 65535);
  EXPECT_EQ(fenetre.ObjetDomaine->LeftDomaines(), 125);
  EXPECT_EQ(fenetre.NombreImages(), 20u);
  EXPECT_EQ(fenetre.NombreListesImages(), 13u);
  EXPECT_NE(fenetre.ListeImagesNommee("PROTEGE"), nullptr);
  EXPECT_EQ(fenetre.ListeImagesNommee("PROTEGE")->Count(), 2);
  std::string titre;
  TitreFenetre(titre);
  EXPECT_EQ(platform::DepuisQString(fenetre.windowTitle()), titre);
}

TEST_F(FenetrePrincipale, WithThePotentialTheBarHasFourDomainsAndTheResourceKeepsItsWeeks) {
  TEcranPrincipalClient fenetre;
  TypeDomaineHebdomadaire semaines{};
  semaines.Inclure(3);
  semaines.Inclure(40);
  // Domain 3 is the resource's while the bar has three. Its weeks and label are set before the bar
  // is rebuilt, so that they can be looked for at its new place, number 4.
  fenetre.ObjetDomaine->GetDomaine(3)->SetDomaine(semaines);
  fenetre.ObjetDomaine->GetDomaine(3)->SetLibelle("Salle 12");
  fenetre.InitialiserObjetDomaine(true, false, 4);
  ASSERT_EQ(fenetre.ObjetDomaine->NombreDomaines(), 4);
  EXPECT_EQ(fenetre.ObjetDomaine->height(), 88);
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(4)->Domaine(), semaines);
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(4)->Libelle(), "Salle 12");
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(2)->Libelle(), Traduire("SupConstPotentiel1"));
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(2)->CouleurSelection(), 12418114);
  // The 4 handed to InitialiserObjetDomaine is read back as the value of domain 3, which the user
  // cannot edit.
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(3)->Valeur(), 4);
  EXPECT_FALSE(fenetre.ObjetDomaine->GetDomaine(3)->EditionValeur());
}

TEST_F(FenetrePrincipale, ClosingWithABaseAsksAndClosesTheBaseOnYesOnly) {
  for (const int reponse : {controls::mrNo, controls::mrYes}) {
    int questions = 0;
    bool baseFermee = false, fin = false;
    // Kept to be put back after the closing: the routine is a global that the fixture does not
    // reset, and the replacement refers to variables of this turn of the loop.
    controls::TOrzMessageDlgProc precedent = controls::OrzMessageDlgProc;
    controls::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage genre,
                                      controls::TypeBoutonsMessage boutons, QWidget*, std::int32_t, std::int32_t,
                                      std::int32_t, bool) {
      ++questions;
      EXPECT_EQ(texte, Traduire("SupConstVoulez-vous_vraiment_quitter_?6"));
      EXPECT_EQ(genre, controls::GM_Confirmation);
      EXPECT_EQ(boutons, controls::mdbYes | controls::mdbNo);
      return reponse;
    };
    CrochetsPrincipal.BaseChargee = [] { return true; };
    CrochetsPrincipal.FermerBase = [&] { baseFermee = true; };
    SurFermetureFichePrincipale = [&] { fin = true; };
    // Declared after the variables that the hooks refer to, the window is destroyed before them at
    // the end of each turn.
    TEcranPrincipalClient fenetre;
    fenetre.show();
    // close returns false when the window refuses its close event, and the window then stays on
    // screen, which is why it is shown first.
    const bool ferme = fenetre.close();
    controls::OrzMessageDlgProc = precedent;
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(ferme, reponse == controls::mrYes);
    EXPECT_EQ(baseFermee, reponse == controls::mrYes);
    EXPECT_EQ(fin, reponse == controls::mrYes);
    EXPECT_EQ(fenetre.isVisible(), reponse != controls::mrYes);
  }
}

TEST_F(FenetrePrincipale, TheConfirmationPreferenceOffClosesWithoutAsking) {
  int questions = 0;
  controls::TOrzMessageDlgProc precedent = controls::OrzMessageDlgProc;
  // Answers no on purpose: if the question were asked all the same, the window would stay open and
  // both checks would fail.
  controls::OrzMessageDlgProc = [&](bool, const std::string&, const std::string&, controls::TypeGenreMessage,
                                    controls::TypeBoutonsMessage, QWidget*, std::int32_t, std::int32_t, std::int32_t,
                                    bool) { return ++questions, controls::mrNo; };
  CrochetsPrincipal.BaseChargee = [] { return true; };
  CrochetsPrincipal.QuestionsAffichees = [] { return false; };
  TEcranPrincipalClient fenetre;
  fenetre.show();
  EXPECT_TRUE(fenetre.close());
  controls::OrzMessageDlgProc = precedent;
  EXPECT_EQ(questions, 0);
}

TEST_F(FenetrePrincipale, IdleRunsTheStateMachineOnceInstalled) {
  TEcranPrincipalClient fenetre;
  // Starts as true, so the first call shows that Idle without a state machine leaves it so, and
  // the second that the machine's own false reaches the caller.
  bool fini = true;
  fenetre.Idle(fini);  // no state machine: the frame shows itself
  EXPECT_TRUE(fenetre.isVisible());
  EXPECT_TRUE(fini);
  int tours = 0;
  CrochetsPrincipal.MachineEtats = [&](bool& f) {
    ++tours;
    f = false;
  };
  fenetre.Idle(fini);
  EXPECT_EQ(tours, 1);
  EXPECT_FALSE(fini);
}

TEST(EcranPrincipal, TheDesignPlaceIsCentredOnTheAvailableArea) {
  struct Cas {
    QRect disponible, attendu;
  };
  // First row: (1280 - 1024) / 2 and (1024 - 768) / 2 both give 128. Second: the area starts at
  // 30, so the top is 30 + (1050 - 768) / 2 = 171. Third: the left edge is 1280 + (1920 - 1024) /
  // 2 = 1728.
  const Cas cas[] = {
      {{0, 0, 1280, 1024}, {128, 128, 1024, 768}},
      {{0, 30, 1920, 1050}, {448, 171, 1024, 768}},  // a panel along the top edge
      {{1280, 0, 1920, 1080}, {1728, 156, 1024, 768}},  // a second screen on the right
      {{0, 0, 800, 600}, {0, 0, 800, 600}},  // a smaller area is filled, never exceeded
  };
  for (const Cas& c : cas) EXPECT_EQ(GeometrieConception(c.disponible), c.attendu) << c.disponible.x();
}

// No place saved yet: the window opens maximised, and the title bar's restore button gives it its
// design size centred on the screen, not the bounds of its first show.
TEST_F(FenetrePrincipale, WithoutASavedPlaceTheRestoreGivesTheDesignSize) {
  // Installed for this test and removed on its last line, as TearDown does not deal with it.
  platform::InstallerServicesFenetresQt();
  // A place another test of this program saved is forgotten: the values read back empty.
  if (TRegistre* r = Registre())
    for (const char* nom : {"FullSize", "Left", "Top", "Width", "Height"}) {
      // The place is blanked in both the machine's and the user's part, so that neither can supply
      // an old one.
      r->EcrireMachine(nom, "", CleProgramme() + "Main Window");
      r->EcrireUtilisateur(nom, "", CleProgramme() + "Main Window");
    }
  TEcranPrincipalClient fenetre;
  const QRect conception(128, 128, 1024, 768);  // on the tests' 1280 × 1024 screen
  // Checked before the show: this is the geometry that the window must come back to once it is no
  // longer maximised.
  EXPECT_EQ(fenetre.geometry(), conception);
  fenetre.show();
  // The window takes its state from the events its show posts, which a loaded machine may leave
  // for a later turn of the loop than the first.
  EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.isMaximized(); }, 5000));
  fenetre.showNormal();
  EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.geometry() == conception; }, 5000)) << fenetre.geometry().x();
  // Repeats the awaited condition so that a failure prints the whole rectangle, where the wait
  // prints only its left edge.
  EXPECT_EQ(fenetre.geometry(), conception);
  platform::InstallerServicesFenetres(nullptr);
}

TEST_F(FenetrePrincipale, EmptyMainWindowWithTheSplash) {
  TEcranPrincipalClient fenetre;
  // The splash is given the data area as its host, and its panel becomes a child of that area, so
  // it shows inside the main window and not as a window of its own.
  TFicheLogo logo(fenetre.ZoneDonnees);
  fenetre.setGeometry(0, 0, 1280, 980);
  fenetre.show();
  QApplication::processEvents();
  EXPECT_TRUE(logo.Panel->isVisible());
  EXPECT_EQ(logo.Panel->parentWidget(), fenetre.ZoneDonnees);
  const QImage image = Capturer(fenetre, "fenetre_principale_vide");
  // The splash fills the data area: its dark blue background at the centre of the window.
  const QColor centre = image.pixelColor(image.width() / 2, (image.height() - 80) / 2);
  EXPECT_LT(centre.red(), 120) << centre.name().toStdString();
  logo.MasquerPanel();
  EXPECT_FALSE(logo.Panel->isVisible());
}

// Run only by the test "shell_grandes_polices", on a 120-dpi screen.
TEST(GrandesPolices, TheWeekBarGetsSmallerFontsAndIsHidden) {
  TEcranPrincipalClient fenetre;
  // An assertion that stops the test at once, since on another density the sizes below would mean
  // nothing.
  ASSERT_EQ(fenetre.logicalDpiY(), 120) << "run by shell_grandes_polices, on its 120-dpi screen";
  EXPECT_FALSE(fenetre.PolicesNormales());
  EXPECT_FALSE(fenetre.ObjetDomaine->isVisibleTo(&fenetre));
  // Size 7 points at 120 pixels per inch, numbers 2 points smaller.
  EXPECT_EQ(fenetre.ObjetDomaine->Font().Hauteur, 12);
  EXPECT_EQ(fenetre.ObjetDomaine->FontNombres().Hauteur, 9);
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(1)->FontNombres().Hauteur, 9);
}

TEST_F(FenetrePrincipale, NormalFontsKeepTheDesignedFonts) {
  TEcranPrincipalClient fenetre;
  EXPECT_EQ(fenetre.ObjetDomaine->Font().Hauteur, 11);
  EXPECT_TRUE(fenetre.ObjetDomaine->Font().Gras);
  EXPECT_EQ(fenetre.ObjetDomaine->FontNombres().Hauteur, 9);
  EXPECT_EQ(fenetre.ObjetDomaine->GetDomaine(1)->FontLibelle().Nom, "Arial");
}

TEST(FicheLogo, TheSplashPictureStretchedAndCentred) {
  TFicheLogo logo;
  logo.resize(800, 400);
  // The panel gets the whole 800 by 400 of the form, so that the point at x = 5 falls in the left
  // band and the one at x = 400 on the picture.
  logo.Panel->setGeometry(0, 0, 800, 400);
  logo.show();
  const QImage image = Capturer(logo, "fiche_logo");
  // Wider than the picture: white bands on both sides, the picture in the middle.
  EXPECT_EQ(image.pixelColor(5, 200), QColor(Qt::white));
  EXPECT_NE(image.pixelColor(400, 200), QColor(Qt::white));
}

TEST(AboutBox, ShowsTheVersionAndOpensTheAddresses) {
  std::vector<std::string> ouvertes;
  // Records the addresses instead of opening them. It refers to the local list, so it is taken
  // away at the end of the test.
  OuvrirAdresse = [&](const std::string& a) { ouvertes.push_back(a); };
  TAboutBox boite;
  EXPECT_EQ(boite.size(), QSize(345, 410));
  EXPECT_EQ(platform::DepuisQString(boite.windowTitle()), Traduire("SupConstA_propos2"));
  EXPECT_EQ(platform::DepuisQString(boite.ProductName->text()), "TESSALY 2007 - 0.6.1");
  EXPECT_EQ(platform::DepuisQString(boite.Version->text()),
            Traduire("SupConstVersion1") + " " + Traduire("SupConstR\xE9seau1"));
  EXPECT_TRUE(boite.VersionSuite->text().isEmpty());
  // The second version text is empty but still placed right where the first one ends.
  EXPECT_EQ(boite.VersionSuite->x(), boite.Version->x() + boite.Version->width());
  // The post-box line under the company line (without one, the company line would take its place).
  EXPECT_EQ(platform::DepuisQString(boite.BPost->text()), Traduire("EcrPropoBPost"));
  EXPECT_TRUE(boite.BPost->isVisibleTo(&boite));
  EXPECT_GT(boite.BPost->y(), boite.Societe->y());
  EXPECT_EQ(platform::DepuisQString(boite.LabelWeb->text()), Traduire("EcrPropoLabelWeb"));
  EXPECT_EQ(boite.LabelWeb->x(), boite.Web->x() + boite.Web->width() + 5);
  // Known addresses replace the translated ones, so the clicks can be checked whatever the
  // language. The labels are then resized to their new texts, which the check against the close
  // button relies on.
  boite.LabelWeb->setText(QStringLiteral("www.exemple.fr"));
  boite.LabelEMail->setText(QStringLiteral("contact@exemple.fr"));
  boite.LabelWeb->adjustSize();
  boite.LabelEMail->adjustSize();
  boite.show();
  QTest::mouseClick(boite.LabelWeb, Qt::LeftButton);
  QTest::mouseClick(boite.LabelEMail, Qt::LeftButton);
  // The web address is opened as it is written, and the mail address gets the "mailto:" prefix.
  EXPECT_EQ(ouvertes, (std::vector<std::string>{"www.exemple.fr", "mailto:contact@exemple.fr"}));
  // Every line above the close button.
  EXPECT_LE(boite.LabelEMail->y() + boite.LabelEMail->height(), boite.BtnFermer->y());
  Capturer(boite, "a_propos");
  OuvrirAdresse = nullptr;
}

}  // namespace
}  // namespace velcor::shell
