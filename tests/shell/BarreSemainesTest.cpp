/*
 * Checks the week bar at two levels. The first tests call functions that take plain input
 * structures and compare the returned panel state, T1 mode and row states with expected values.
 * The others run a real main window through a fixture: a test changes the inputs or the selection
 * description, runs one turn, then reads the widgets. The bar, its row numbers, the edited row,
 * the period and the selection pointer are globals, so the fixture sets them before each test and
 * puts them back afterwards. A change of input shows in the widgets only after a turn.
 */
#include "shell/BarreSemaines.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "controls/ObjetDomaine.h"
#include "courses/PeriodeTravail.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "shell/EcranPrincipal.h"
#include "shell/LegendeDiagnosticDomaine.h"
#include "tests/controls/Capture.h"

namespace velcor::shell {
namespace {

TypeDomaineHebdomadaire SemainesBS(int de, int a) {
  TypeDomaineHebdomadaire d;
  d.Inclure(de, a);
  return d;
}

// Each case gives six inputs, then five expected results, in the order of the fields. Only the
// case with consultation, temporary consultation and a held use together expects the green panel,
// and it does so without the right.
TEST(BarreSemaines, PanneauExclusifSelonLeModeEtLesDroits) {
  struct Cas {
    bool droit, consultation, temporaire, tenu, base, modifiable;
    bool visible, vert, boutonVisible, boutonRouge, boutonActif;
  } cas[] = {
      // The right without consultation shows the panel; the button only while the use is held.
      {true, false, false, false, true, true, true, false, false, false, false},
      {true, false, false, true, true, true, true, false, true, true, true},
      {true, false, false, true, true, false, true, false, true, true, false},  // a lock is set
      {true, false, false, true, false, true, true, false, true, true, false},  // no base
      // Consultation hides it, unless another client's exclusive use put this one there.
      {true, true, false, false, true, true, false, false, false, false, false},
      {false, true, true, true, true, true, true, true, true, true, true},
      {false, false, false, false, true, true, false, false, false, false, false},
  };
  for (const Cas& c : cas) {
    EntreesMenus e;
    // The right's number is a bit position in the mask. The one is widened to 64 bits before the
    // shift, so a position above 31 would still be valid.
    e.Droits = c.droit ? (uint64_t{1} << DroitActiverUsageExclusifM) : 0;
    e.Consultation = c.consultation;
    e.ConsultationTemporaire = c.temporaire;
    e.UsageExclusifTenu = c.tenu;
    e.BaseChargee = c.base;
    e.ModeExclusifModifiable = c.modifiable;
    const EtatPanneau p = EtatPanneauExclusif(e);
    EXPECT_EQ(p.Visible, c.visible);
    EXPECT_EQ(p.Vert, c.vert);
    EXPECT_EQ(p.BoutonVisible, c.boutonVisible);
    EXPECT_EQ(p.BoutonRouge, c.boutonRouge);
    EXPECT_EQ(p.BoutonActif, c.boutonActif);
  }
}

// Starts from inputs that give the mode, then breaks one condition at a time: the third argument,
// the zoom grid, the kind, the loaded base. Each is put back before the next, so a failure points
// to a single condition.
TEST(BarreSemaines, ModeT1SeulementSurLaListeDesEnseignantsSansGrille) {
  EntreesMenus e;
  e.BaseChargee = true;
  e.Genre = 3;
  DrapeauxMenus d;
  d.Ressources = true;
  EXPECT_TRUE(ModeT1Actif(e, d, false));
  EXPECT_FALSE(ModeT1Actif(e, d, true));
  e.GrilleZoom = true;
  EXPECT_FALSE(ModeT1Actif(e, d, false));
  e.GrilleZoom = false;
  e.Genre = 4;
  EXPECT_FALSE(ModeT1Actif(e, d, false));
  e.Genre = 3;
  e.BaseChargee = false;
  EXPECT_FALSE(ModeT1Actif(e, d, false));
}

TEST(BarreSemaines, LignesActivesEtLigneActive) {
  // The -1 in third place means the layout has no potential row. The period is then row 2 and the
  // resource row 3; with a potential row they move to 3 and 4. The same course selection therefore
  // expects active row 2 with the first layout and 3 with the second.
  const LignesBarreSemaines trois{0, 1, -1, 2, 3}, quatre{0, 1, 2, 3, 4};
  struct Cas {
    const char* nom;
    EntreesLignes e;
    const LignesBarreSemaines* lignes;
    bool periode, potentiel, ressource;
    int active;
  };
  // Starts from default inputs and applies the given change, so a case states only the flags it
  // sets differently.
  auto entrees = [](auto f) {
    EntreesLignes e;
    f(e);
    return e;
  };
  const Cas cas[] = {
      {"rien", entrees([](EntreesLignes&) {}), &trois, false, false, false, 1},
      {"selection de cours", entrees([](EntreesLignes& e) { e.SelectionCours = e.ContexteCours = true; }), &trois,
       true, false, false, 2},
      {"selection sans contexte", entrees([](EntreesLignes& e) { e.SelectionCours = true; }), &trois, false, false,
       false, 1},
      {"services", entrees([](EntreesLignes& e) { e.SelectionCours = e.ServicesAvecSelection = true; }), &trois,
       true, false, false, 2},
      {"potentiel", entrees([](EntreesLignes& e) { e.SelectionCours = e.ContexteCours = e.AvecPotentiel = true; }),
       &quatre, true, true, false, 3},
      {"consultation",
       entrees([](EntreesLignes& e) { e.SelectionCours = e.ContexteCours = e.AvecPotentiel = e.Consultation = true; }),
       &quatre, true, true, false, 1},
      {"fiche sans ligne choisie", entrees([](EntreesLignes& e) {
         // With no line chosen in the first list, the resource row is enabled and becomes the
         // active one, 3. The next case leaves out that flag alone and falls back to the period,
         // row 2.
         e.SelectionCours = e.ContexteCours = e.FicheAvecListes = e.PremiereListeSansSelection = true;
       }),
       &trois, true, false, true, 3},
      {"fiche avec ligne choisie", entrees([](EntreesLignes& e) {
         e.SelectionCours = e.ContexteCours = e.FicheAvecListes = true;
       }),
       &trois, true, false, false, 2},
      {"souris sur la grille", entrees([](EntreesLignes& e) { e.SourisTenue = true; }), &trois, false, false, true,
       3},
      {"T1 vide", entrees([](EntreesLignes& e) { e.ModeT1 = e.SelectionCours = e.ContexteCours = true; }), &trois,
       false, false, false, 1},
      {"T1 semaine", entrees([](EntreesLignes& e) { e.ModeT1 = true, e.T1SemaineVide = false; }), &trois, true,
       false, false, 2},
      {"T1 cycle", entrees([](EntreesLignes& e) { e.ModeT1 = true, e.T1CycleVide = false; }), &trois, false, false,
       true, 3},
  };
  for (const Cas& c : cas) {
    const EtatsLignes r = CalculerEtatsLignes(c.e, *c.lignes);
    // The filter row is expected to be enabled in every case, which is why the table has no column
    // for it.
    EXPECT_TRUE(r.Filtre) << c.nom;
    EXPECT_EQ(r.Periode, c.periode) << c.nom;
    EXPECT_EQ(r.Potentiel, c.potentiel) << c.nom;
    EXPECT_EQ(r.Ressource, c.ressource) << c.nom;
    EXPECT_EQ(r.Active, c.active) << c.nom;
  }
}

// The main window's bar driven turn by turn, with a selection description of our own.
class BarreDeLaFenetre : public ::testing::Test {
 protected:
  void SetUp() override {
    ancienne_ = DescriptionSelection;
    // The global now points into this fixture, so TearDown must restore the old pointer before the
    // description is destroyed with it.
    DescriptionSelection = &description_;
    description_.Cours.Nombre = 0;
    periodeAvant_ = SemainesPeriode;
    SemainesPeriode = SemainesBS(1, 30);
    LigneEnEdition = EditionAucune;
    // A fresh bar drops what the previous test left in it, such as its T1 mode and fill count. The
    // row numbers are held outside the object and need their own reset on the next line.
    BarreSemaines = TBarreSemaines{};
    NumeroterLignesBarreSemaines(false);
    cibles_.Barre = fenetre_.ObjetDomaine;
    cibles_.PanelFocus = fenetre_.PanelFocus;
    // The bar rebuilds its rows through this callback, which captures the fixture and so must not
    // be called once the fixture is gone.
    cibles_.Reconstruire = [this](bool p, bool ed, int v) { fenetre_.InitialiserObjetDomaine(p, ed, v); };
    cibles_.TimerException = &timer_;
    fenetre_.resize(1100, 500);
    // Qt reports a child widget as visible only when its window is shown, so the isVisible checks
    // depend on this.
    fenetre_.show();
    entrees_.BaseChargee = true;
    // Any kind other than 3 keeps the bar out of T1 mode; the T1 test switches between 3 and 8.
    entrees_.Genre = 8;
  }
  void TearDown() override {
    description_.Cours.Nombre = 0;
    DescriptionSelection = ancienne_;
    SemainesPeriode = periodeAvant_;
    LigneEnEdition = EditionAucune;
    BarreSemaines = TBarreSemaines{};
    NumeroterLignesBarreSemaines(false);
  }
  // The flags are recomputed from the current inputs on each turn, so a test only has to edit
  // entrees_ before calling this.
  void Tour() { BarreSemaines.MettreAJour(cibles_, entrees_, CalculerDrapeaux(entrees_)); }
  // Describes a selection without refreshing the bar; the next turn applies it. The argument
  // decides the layout: 2 brings the potential row, 0 leaves three rows. The placed weeks 3 to 12
  // and the 10 sessions are what the period row is expected to show.
  void Selectionner(uint32_t mobiles) {
    description_.Cours.Nombre = 1;  // the bar reads the count only
    description_.Recapitulatif.Mobiles = mobiles;
    description_.Recapitulatif.Placees = 1;
    description_.Recapitulatif.SemainesPlaceesRecap = SemainesBS(3, 12);
    description_.Recapitulatif.PlaceesLibres = kDomaineComplet;
    description_.Recapitulatif.Potentiel = SemainesBS(1, 20);
    description_.Recapitulatif.PotentielLibre = kDomaineComplet;
    description_.Recapitulatif.Seances = 10;
  }

  TDescriptionCours description_{};
  TDescriptionCours* ancienne_ = nullptr;
  TypeDomaineHebdomadaire periodeAvant_;
  TEcranPrincipalClient fenetre_;
  TBarreSemaines::Cibles cibles_;
  QTimer timer_;
  EntreesMenus entrees_;
};

TEST_F(BarreDeLaFenetre, SansBaseLaBarreLaissePlaceAuPanneauDeFocus) {
  entrees_.BaseChargee = false;
  Tour();
  EXPECT_FALSE(fenetre_.ObjetDomaine->isVisible());
  entrees_.BaseChargee = true;
  Tour();
  EXPECT_TRUE(fenetre_.ObjetDomaine->isVisible());
  EXPECT_FALSE(fenetre_.PanelFocus->isVisible());
}

TEST_F(BarreDeLaFenetre, QuatreLignesAvecPotentielEtRienARemplirQuandRienNeChange) {
  Tour();
  EXPECT_EQ(fenetre_.ObjetDomaine->NombreDomaines(), 3);
  Selectionner(2);
  Tour();
  ASSERT_EQ(fenetre_.ObjetDomaine->NombreDomaines(), 4);
  EXPECT_EQ(LignesBarre.Potentiel, 2);
  EXPECT_EQ(LignesBarre.Periode, 3);
  controls::TCustomDomaine* periode = fenetre_.ObjetDomaine->GetDomaine(LignesBarre.Periode);
  EXPECT_EQ(periode->Domaine(), SemainesBS(3, 12));
  EXPECT_EQ(periode->Valeur(), 10);
  EXPECT_TRUE(periode->isEnabled());
  EXPECT_EQ(fenetre_.ObjetDomaine->GetDomaine(2)->Domaine(), SemainesBS(1, 20));
  EXPECT_EQ(fenetre_.ObjetDomaine->GetDomaine(1)->Domaine(), SemainesPeriode);
  // The active row is the course period.
  EXPECT_EQ(fenetre_.ObjetDomaine->ItemIndexDomaines(), 3);
  // The count is compared with this starting value, so the number of fills needed to reach four
  // rows does not matter.
  const int remplissages = BarreSemaines.Remplissages();
  Tour();
  Tour();
  EXPECT_EQ(BarreSemaines.Remplissages(), remplissages);
  // A redraw asked refills once.
  RedessinerBarreSemaines = true;
  Tour();
  EXPECT_EQ(BarreSemaines.Remplissages(), remplissages + 1);
  EXPECT_FALSE(RedessinerBarreSemaines);
  // Lets pending layout and paint events run before the window is captured.
  QApplication::processEvents();
  Capturer(fenetre_, "barre_semaines_quatre_lignes");
  // Losing the potential weeks goes back to three rows.
  description_.Recapitulatif.Mobiles = 0;
  // No redraw is requested here: the change in the selection must be enough to rebuild the rows.
  Tour();
  EXPECT_EQ(fenetre_.ObjetDomaine->NombreDomaines(), 3);
}

TEST_F(BarreDeLaFenetre, LaConsultationRendLaPeriodeInerte) {
  Selectionner(0);
  entrees_.Consultation = true;
  Tour();
  // This pointer is used again after the second turn, which relies on the row object staying the
  // same while the layout keeps three rows.
  controls::TCustomDomaine* periode = fenetre_.ObjetDomaine->GetDomaine(LignesBarre.Periode);
  // An empty active domain leaves no week that can be edited.
  EXPECT_TRUE(periode->DomaineActif().EstVide());
  EXPECT_EQ(periode->ValeurMaximale(), 0);
  entrees_.Consultation = false;
  RedessinerBarreSemaines = true;
  Tour();
  EXPECT_FALSE(periode->DomaineActif().EstVide());
}

TEST_F(BarreDeLaFenetre, UnFiltreVideRevientCinqSecondesPlusTard) {
  Tour();
  LigneEnEdition = EditionFiltre;
  // Empties the filter row as an edit would, with the edited row already marked, so that the turn
  // finds an empty filter being edited.
  fenetre_.ObjetDomaine->GetDomaine(1)->SetDomaine(kDomaineVide);
  RedessinerBarreSemaines = true;
  Tour();
  ASSERT_TRUE(timer_.isActive());
  EXPECT_EQ(timer_.interval(), 5000);
  // The other rows cannot be edited meanwhile.
  EXPECT_TRUE(fenetre_.ObjetDomaine->GetDomaine(LignesBarre.Ressource)->DomaineActif().EstVide());
  // Called directly instead of waiting for the five seconds to pass. It must bring back weeks 1 to
  // 30 from the period, end the edit and stop the timer.
  BarreSemaines.RestaurerFiltre(cibles_);
  EXPECT_EQ(fenetre_.ObjetDomaine->GetDomaine(1)->Domaine(), SemainesBS(1, 30));
  EXPECT_EQ(LigneEnEdition, EditionAucune);
  EXPECT_FALSE(timer_.isActive());
  // A filter that is not empty stops the timer.
  LigneEnEdition = EditionFiltre;
  RedessinerBarreSemaines = true;
  // Started by hand so that the turn has a running timer to stop; the filter holds weeks 1 to 30
  // again at this point.
  timer_.start(5000);
  Tour();
  EXPECT_FALSE(timer_.isActive());
}

// Entering and leaving the mode are both checked, because the copy option and the period's
// selection colour must return to their normal values.
TEST_F(BarreDeLaFenetre, ModeT1ReconstruitLaBarreAvecSesTitres) {
  entrees_.Genre = 3;
  Tour();
  EXPECT_TRUE(BarreSemaines.ModeT1());
  EXPECT_EQ(fenetre_.ObjetDomaine->NombreDomaines(), 3);
  EXPECT_EQ(fenetre_.ObjetDomaine->GetDomaine(LignesBarre.Ressource)->Libelle(), Traduire("EcrMenusT1MaxCycle"));
  EXPECT_EQ(fenetre_.ObjetDomaine->GetDomaine(LignesBarre.Periode)->CouleurSelection(), 16776960);
  EXPECT_FALSE(fenetre_.ObjetDomaine->AvecCopie());
  entrees_.Genre = 8;
  Tour();
  EXPECT_FALSE(BarreSemaines.ModeT1());
  EXPECT_TRUE(fenetre_.ObjetDomaine->AvecCopie());
  EXPECT_EQ(fenetre_.ObjetDomaine->GetDomaine(LignesBarre.Periode)->CouleurSelection(), 65280);
}

// The bar's information button opens the legend of its markings, drawn by the week-set editor itself.
TEST_F(BarreDeLaFenetre, LeBoutonInformationOuvreLaLegende) {
  Selectionner(2);
  Tour();
  QToolButton* info = fenetre_.ObjetDomaine->BoutonInfo();
  ASSERT_TRUE(info->isVisibleTo(fenetre_.ObjetDomaine));
  int montree = 0;
  // The dialog is only reachable while it is being shown, so the checks sit in this hook, which
  // also closes it.
  SurLegendeDiagnosticMontree = [&](TFicheLegendeDiagnosticDomaine& f) {
    ++montree;
    EXPECT_EQ(f.windowTitle(), platform::VersQString(Traduire("EcrInfosDiagnosticDomaine")));
    EXPECT_EQ(f.size(), QSize(813, 361));
    EXPECT_EQ(f.ImageLegende->geometry(), QRect(0, 0, 805, 300));
    EXPECT_EQ(f.BtnFermer->text(), platform::VersQString(Traduire("SupConstFermer1")));
    Capturer(f, "legende_diagnostic_domaine");
    f.BtnFermer->click();
  };
  QTest::mouseClick(info, Qt::LeftButton);
  // The hook is global and its lambda refers to local variables, so it is cleared before they go
  // out of scope.
  SurLegendeDiagnosticMontree = nullptr;
  EXPECT_EQ(montree, 1);
  // The legend's rows are not blank: the picture holds more than its background.
  const QImage image = ImageLegendeDiagnostic();
  EXPECT_EQ(image.size(), QSize(805, 300));
  const QRgb fond = image.pixel(2, 2);
  int autres = 0;
  // Samples 80 points, x from 560 to 797 in steps of 3, along one line of the picture. More than
  // 10 must differ from the background pixel.
  for (int x = 560; x < 800; x += 3)
    if (image.pixel(x, 20) != fond) ++autres;
  EXPECT_GT(autres, 10);
}

// The selection would give four rows on a normal turn, so still finding three shows that the turn
// was skipped.
TEST_F(BarreDeLaFenetre, LaFenetreDeSaisieOuverteFigeLaBarre) {
  Tour();
  Selectionner(2);
  SaisieDomaineOuverte = true;
  Tour();
  // The fixture does not reset this global, so the test must clear it for those that follow.
  SaisieDomaineOuverte = false;
  EXPECT_EQ(fenetre_.ObjetDomaine->NombreDomaines(), 3);
}

}  // namespace
}  // namespace velcor::shell
