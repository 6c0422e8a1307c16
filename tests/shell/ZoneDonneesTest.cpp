// The data area: the work area's size classes, the one redraw after a change, the switch of the
// kind of data, the data window's hidden pages and the diplomas host's code and mode tables.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <vector>

#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "platform/core/Flux.h"
#include "foundation/Fiches.h"
#include "network/users/DroitsUtilisateur.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/FicheDonnees.h"
#include "shell/ImagesModes.h"
#include "shell/ModesAffichage.h"

namespace velcor::shell {
namespace {

class ZoneDonneesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FinaliserModuleModesAffichage();
    InitialiserModuleModesAffichage();
    CrochetsZone = CrochetsZoneDonnees{};
    DonneeClasse = EtatDonneeClasse{};
    reseau::ModeAccesCourant = reseau::ModeModification;
    onglet_ = ChampEnteteConfiguration(kOffsetOngletConfiguration);
    element_ = ChampEnteteConfiguration(kOffsetElementConfiguration);
  }
  void TearDown() override {
    LibererFicheDonnees();
    FinaliserModuleModesAffichage();
    InitialiserModuleModesAffichage();
    CrochetsZone = CrochetsZoneDonnees{};
    reseau::ModeAccesCourant = 0;
    // A closing writes the tab and page shown into the user configuration, which the next load
    // reopens: the next test starts from the configuration this one found.
    FixerChampEnteteConfiguration(kOffsetOngletConfiguration, onglet_);
    FixerChampEnteteConfiguration(kOffsetElementConfiguration, element_);
  }
  int32_t onglet_ = 0, element_ = 0;
  // Every page's host notes in `ouvertes` each opening of its page.
  void NoterOuvertures() {
    for (int page = 0; page < kNombrePagesDonnees; ++page)
      CrochetsZone.Hotes[static_cast<std::size_t>(page)] = [this, page] {
        HotePageDonnees hote;
        hote.Ouvrir = [this, page](QWidget*) { ouvertes.push_back(page); };
        return hote;
      };
  }
  std::vector<int> ouvertes;
};

TEST_F(ZoneDonneesTest, WidthAndHeightClassesCountTheBreakpointsNotAboveTheSize) {
  struct Cas {
    int32_t largeur, classe;
  };
  for (const Cas& c : {Cas{0, 0}, Cas{639, 1}, Cas{640, 2}, Cas{1100, 4}, Cas{1280, 6}, Cas{15999, 6},
                       Cas{16000, 7}, Cas{40000, 7}}) {
    Travail = ZoneTravail{};
    Travail.Largeur = -1;
    AjusterZoneDeTravail(c.largeur, 800, false);
    EXPECT_EQ(Travail.ClasseLargeur, c.classe) << c.largeur;
    EXPECT_EQ(Travail.EmplacementColonne, c.classe - 1) << c.largeur;
  }
  // The height is what stands between the tool bar and the week bar, less 32.
  AjusterZoneDeTravail(1280, 1024 + 32, false);
  EXPECT_EQ(Travail.Hauteur, 1024);
  EXPECT_EQ(Travail.ClasseHauteur, 6);
  EXPECT_EQ(Travail.HauteurReste, 1014);
  AjusterZoneDeTravail(1280, 479 + 32, false);
  EXPECT_EQ(Travail.ClasseHauteur, 1);
}

TEST_F(ZoneDonneesTest, TheCurrentTabIsLaidOutOnlyWhenTheAreaChangedOrWhenForced) {
  int dispositions = 0;
  CrochetsZone.OngletDonnees.Dimensionner = [&] { ++dispositions; };
  InitialiserZoneDonnees();  // tab 1 becomes the data window's entry
  ZoneDonnees.OngletCourant = 1;
  AjusterZoneDeTravail(1024, 700, false);
  EXPECT_EQ(dispositions, 1);
  AjusterZoneDeTravail(1024, 700, false);
  EXPECT_EQ(dispositions, 1);
  AjusterZoneDeTravail(1024, 700, true);
  EXPECT_EQ(dispositions, 2);
  // Tab 0 has nothing to lay out.
  ZoneDonnees.OngletCourant = 0;
  AjusterZoneDeTravail(1100, 700, true);
  EXPECT_EQ(dispositions, 2);
}

TEST_F(ZoneDonneesTest, TheRedrawRunsTheKindsRefreshUnderTheListsFollowFlagElseTheTabs) {
  std::vector<std::string> journal;
  ZoneDonnees.Onglets[1].Rafraichir = [&](bool a) { journal.push_back(std::string("onglet ") + (a ? "1" : "0")); };
  ZoneDonnees.OngletCourant = 1;

  // Kind first without a current kind: the tab's refresh.
  RafraichirAffichageCourant(true, false, true, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"onglet 0"}));

  // A current kind with a refresh: it runs with the kind argument and the flag set to the
  // keep-selection value, which is restored afterwards.
  journal.clear();
  ZoneDonnees.GenreCourant = kGenreDiplomes;
  ZoneDonnees.ListesSuivent = 1;
  ZoneDonnees.Emplacements[kGenreDiplomes].Descripteur.Rafraichir = [&](bool a) {
    journal.push_back("genre " + std::to_string(a) + " suivent " + std::to_string(ZoneDonnees.ListesSuivent));
  };
  RafraichirAffichageCourant(true, false, true, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"genre 1 suivent 0"}));
  EXPECT_EQ(ZoneDonnees.ListesSuivent, 1);

  // Not kind first: the tab, whatever the kind.
  journal.clear();
  RafraichirAffichageCourant(false, true, false, true);
  EXPECT_EQ(journal, (std::vector<std::string>{"onglet 1"}));

  // A kind without a refresh routine: nothing at all.
  journal.clear();
  ZoneDonnees.Emplacements[kGenreDiplomes].Descripteur.Rafraichir = nullptr;
  RafraichirAffichageCourant(true, true, true, true);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ZoneDonneesTest, ChangingTheKindLeavesTheOldListThenCreatesAndRefreshesTheNewOne) {
  std::vector<std::string> journal;
  ZoneDonnees.GenreCourant = kGenreSalles;
  ZoneDonnees.Emplacements[kGenreSalles].Descripteur.Quitter = [&] { journal.push_back("quitter salles"); };
  QWidget parent;
  ChangerGenreDonnees(kGenreDiplomes, &parent, [&](QWidget* p) {
    journal.push_back(p == &parent ? "creer" : "creer ailleurs");
    ZoneDonnees.Emplacements[kGenreDiplomes].Descripteur.Rafraichir = [&](bool a) {
      journal.push_back(a ? "rafraichir 1" : "rafraichir 0");
    };
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"quitter salles", "creer", "rafraichir 0"}));
  EXPECT_EQ(ZoneDonnees.GenreCourant, kGenreDiplomes);
  EXPECT_FALSE(ZoneDonnees.Emplacements[kGenreSalles].Descripteur.Quitter);
  QuitterGenreDonnees();
  EXPECT_EQ(ZoneDonnees.GenreCourant, kGenreAucun);
  EXPECT_FALSE(ZoneDonnees.Emplacements[kGenreDiplomes].Descripteur.Rafraichir);
}

TEST_F(ZoneDonneesTest, KindsResourceKindsAndPagesConvert) {
  const int32_t genresRessource[] = {0, 1, 2, 3, 4, 5, 6, -1};
  const TypeGenreDonnees genres[] = {3, 6, 4, 4, 4, 7, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(GenreDonneesDeGenreRessource(genresRessource[i]), genres[i]) << i;
  EXPECT_EQ(GenreRessourceDeGenreDonnees(kGenreDiplomes), 2);
  EXPECT_EQ(GenreRessourceDeGenreDonnees(kGenreRegroupements), 1);
  EXPECT_EQ(GenreRessourceDeGenreDonnees(kGenreSalles), 5);
  EXPECT_EQ(GenreRessourceDeGenreDonnees(kGenreCours), 0);
  ZoneDonnees.GenreCourant = kGenreCursus;
  EXPECT_EQ(PageDeGenreDonneesCourant(), 1);
  ZoneDonnees.GenreCourant = kGenreCours;
  EXPECT_EQ(PageDeGenreDonneesCourant(), 7);
  // No kind: the general planning's page, else by the hour counts' resource kind.
  ZoneDonnees.GenreCourant = kGenreAucun;
  EXPECT_EQ(PageDeGenreDonneesCourant(), 0);
  CrochetsZone.ServicesAffiches = [] { return true; };
  CrochetsZone.GenreRessourceServices = [] { return uint8_t{5}; };
  EXPECT_EQ(PageDeGenreDonneesCourant(), 6);
  CrochetsZone.PlanningGeneralAffiche = [] { return true; };
  EXPECT_EQ(PageDeGenreDonneesCourant(), 7);
}

TEST_F(ZoneDonneesTest, HiddenPagesAreSkippedForTheNextVisibleOneWrappingAround) {
  NoterOuvertures();
  CreerFicheDonnees();
  FicheDonnees->AppliquerVisibilitePages({false, false, false, false});
  QWidget zone;
  zone.resize(800, 600);

  // A load opens the remembered tab on its element: page 0.
  InitialiserZoneDonnees();
  EXPECT_EQ(ouvertes, (std::vector<int>{0}));
  // Page 2 (teachers) hidden: the diplomas page opens.
  ouvertes.clear();
  ActiverOngletPrincipal(1, 2, true);
  ASSERT_EQ(ZoneDonnees.OngletCourant, 1);
  EXPECT_EQ(ZoneDonnees.PageDonnees, 3);
  EXPECT_EQ(FicheDonnees->OngletDonnees->currentIndex(), 3);
  EXPECT_EQ(ouvertes, (std::vector<int>{3}));
  EXPECT_EQ(ZoneDonnees.GenreRessourceListe, 2);
  // Page 7 (courses) hidden: wraps to page 0; page 4 (students) hidden: page 5.
  EXPECT_EQ(FicheDonnees->PageVisibleDepuis(7), 0);
  EXPECT_EQ(FicheDonnees->PageVisibleDepuis(4), 5);
  ActiverOngletPrincipal(1, 7, false);
  EXPECT_EQ(ZoneDonnees.PageDonnees, 0);

  // Hiding the data tab: tab 0, no kind.
  ActiverOngletPrincipal(0, 0, false);
  EXPECT_EQ(ZoneDonnees.OngletCourant, 0);
  EXPECT_EQ(ZoneDonnees.GenreCourant, kGenreAucun);
}

// The tab bar's arrow keys pass over the hidden tabs (the modules page 1, the students page 4) and
// stay on the last shown tab at either end.
TEST_F(ZoneDonneesTest, TheArrowKeysOnTheTabsPassOverTheHiddenPages) {
  NoterOuvertures();
  CreerFicheDonnees();
  FicheDonnees->AppliquerVisibilitePages({true, true, false, false});
  InitialiserZoneDonnees();
  ActiverOngletPrincipal(1, 3, true);
  ASSERT_EQ(ZoneDonnees.PageDonnees, 3);
  QTabBar* barre = FicheDonnees->OngletDonnees->tabBar();
  struct Pas {
    Qt::Key touche;
    int page;
  };
  for (const Pas& pas : {Pas{Qt::Key_Right, 5}, Pas{Qt::Key_Left, 3}, Pas{Qt::Key_Left, 2}, Pas{Qt::Key_Left, 0},
                         Pas{Qt::Key_Left, 0}}) {
    ouvertes.clear();
    QKeyEvent appui(QEvent::KeyPress, pas.touche, Qt::NoModifier);
    QApplication::sendEvent(barre, &appui);
    EXPECT_EQ(FicheDonnees->OngletDonnees->currentIndex(), pas.page);
    EXPECT_EQ(ZoneDonnees.PageDonnees, pas.page);
    for (int page : ouvertes) EXPECT_TRUE(page != 1 && page != 4) << "the hidden page " << page << " opened";
  }
}

TEST_F(ZoneDonneesTest, AClosedBaseRemembersTheTabAndPageAndTheNextLoadReopensThem) {
  std::vector<int> ouvertes;
  CrochetsZone.Hotes[6] = [&] {
    HotePageDonnees hote;
    hote.Ouvrir = [&](QWidget*) { ouvertes.push_back(6); };
    return hote;
  };
  CreerFicheDonnees();
  FicheDonnees->AppliquerVisibilitePages({true, true, true, true});
  InitialiserZoneDonnees();
  ActiverOngletPrincipal(1, 6, false);
  FermerZoneDonnees();
  EXPECT_EQ(ZoneDonnees.OngletCourant, 0);
  EXPECT_EQ(ZoneDonnees.OngletMemorise, 1);
  EXPECT_EQ(ZoneDonnees.ElementMemorise, 6);
  ouvertes.clear();
  InitialiserZoneDonnees();
  EXPECT_EQ(ouvertes, (std::vector<int>{6}));
  EXPECT_EQ(ZoneDonnees.OngletMemorise, 0);
}

TEST_F(ZoneDonneesTest, TheTabAndPageShownTravelInTheUserConfigurationToTheNextLoad) {
  std::vector<int> ouvertes;
  for (int page : {2, 5}) {
    CrochetsZone.Hotes[static_cast<std::size_t>(page)] = [&ouvertes, page] {
      HotePageDonnees hote;
      hote.Ouvrir = [&ouvertes, page](QWidget*) { ouvertes.push_back(page); };
      return hote;
    };
  }
  InitialiserParametresUtilisateur();
  CreerFicheDonnees();
  FicheDonnees->AppliquerVisibilitePages({true, true, true, true});
  InitialiserZoneDonnees();
  // The user clicks the groupings' tab: that page is what the configuration keeps.
  FicheDonnees->OngletDonnees->setCurrentIndex(5);
  platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  FermerZoneDonnees();

  // Another process: the defaults, then the stored configuration, then the load.
  InitialiserParametresUtilisateur();
  EXPECT_EQ(ChampEnteteConfiguration(kOffsetOngletConfiguration), 1);
  EXPECT_EQ(ChampEnteteConfiguration(kOffsetElementConfiguration), 0);
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
  ouvertes.clear();
  InitialiserZoneDonnees();
  EXPECT_EQ(ouvertes, (std::vector<int>{5}));
  EXPECT_EQ(ZoneDonnees.PageDonnees, 5);

  // A value out of range gives tab 1 and page 0 (the subjects, empty here).
  FermerZoneDonnees();
  FixerChampEnteteConfiguration(kOffsetElementConfiguration, 42);
  ouvertes.clear();
  InitialiserZoneDonnees();
  EXPECT_EQ(ZoneDonnees.OngletCourant, 1);
  EXPECT_EQ(ZoneDonnees.PageDonnees, 0);
  InitialiserParametresUtilisateur();
}

TEST_F(ZoneDonneesTest, DiplomaHostCodesAndModes) {
  InitialiserModesClasse();
  const uint8_t codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 11, 0, 9, 15, 17};
  for (uint8_t mode = 0; mode < kNombreModesClasse; ++mode) EXPECT_EQ(CodeDeModeClasse(mode), codes[mode]) << +mode;
  DonneeClasse.ModeMemorise = 2;
  for (uint8_t mode = 1; mode < kNombreModesClasse; ++mode)
    if (codes[mode] != 0) EXPECT_EQ(ModeClasseDeCode(codes[mode]), mode) << +mode;
  // Code 0 (a host leaving its modes) and codes without a mode keep the remembered mode.
  for (uint8_t code : {0, 10, 12, 14, 16, 18, 200}) EXPECT_EQ(ModeClasseDeCode(code), 2) << +code;
  MemoriserCodeModeClasse(kCodeEmploiDuTemps);
  EXPECT_EQ(DonneeClasse.ModeMemorise, 3);
  MemoriserCodeModeClasse(kCodeRechercheSalles);
  EXPECT_EQ(DonneeClasse.ModeMemorise, 3);
}

TEST_F(ZoneDonneesTest, DiplomaHostSwitchesModesNotifiesTheirCodeAndPacksItsButtons) {
  std::vector<std::string> journal;
  CrochetsZone.ModeEnListe = [&] {
    TModeAffichage liste;
    liste.Afficher = [&](QWidget*, int32_t e) { journal.push_back("liste " + std::to_string(e)); };
    liste.Masquer = [&] { journal.push_back("masquer liste"); };
    return liste;
  };
  ZoneDonnees.Onglets[1].Notifier = [&](uint8_t code) { journal.push_back("code " + std::to_string(code)); };
  ZoneDonnees.OngletCourant = 1;
  InitialiserModesClasse();
  QWidget page;
  OuvrirDonneeClasse(&page);
  ASSERT_NE(FicheAffichageDonneeClasse, nullptr);
  // The remembered mode at start is the availability grid, a view not built: nothing shows.
  EXPECT_EQ(DonneeClasse.ModeCourant, 2);
  EXPECT_EQ(ZoneDonnees.GenreCourant, kGenreDiplomes);
  EXPECT_TRUE(FicheAffichageDonneeClasse->Boutons[2]->isChecked());
  journal.clear();
  FicheAffichageDonneeClasse->Boutons[1]->click();
  EXPECT_EQ(journal, (std::vector<std::string>{"code 1", "liste 0"}));
  EXPECT_TRUE(FicheAffichageDonneeClasse->Boutons[1]->isChecked());
  EXPECT_FALSE(FicheAffichageDonneeClasse->Boutons[2]->isChecked());
  // The same mode and element again: nothing; another element redraws.
  journal.clear();
  ChangerModeClasse(1, 0);
  EXPECT_TRUE(journal.empty());
  ChangerModeClasse(1, 5);
  EXPECT_EQ(journal, (std::vector<std::string>{"code 1", "liste 5"}));
  // Closing remembers the mode and leaves it.
  journal.clear();
  FermerDonneeClasse();
  EXPECT_EQ(DonneeClasse.ModeMemorise, 1);
  EXPECT_EQ(DonneeClasse.ModeCourant, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"masquer liste", "code 0"}));
  LibererDifferes();
}

TEST_F(ZoneDonneesTest, DiplomaButtonsAreThreePixelsFromTheLeftAndSixApart) {
  Reglages.GestionParEleves = 0;
  InitialiserModesClasse();
  TFicheAffichageDonneeClasse fiche;
  // The students-of-a-part and subject-contributions buttons are hidden with their options off.
  EXPECT_TRUE(fiche.Boutons[14]->isHidden());
  EXPECT_TRUE(fiche.Boutons[10]->isHidden());
  EXPECT_EQ(fiche.Boutons[1]->x(), 3);
  EXPECT_EQ(fiche.Boutons[2]->x(), 34);
  EXPECT_EQ(fiche.Boutons[11]->x(), fiche.Boutons[9]->x() + 31);
  EXPECT_EQ(fiche.PanelBoutons->width(), 12 * 31 + 3);
}

// Each mode button of the teachers page has a picture of its own (the apprenticeship-centre views'
// four buttons showed the plain square that stands for a picture missing).
TEST(ImagesModes, EveryTeacherModeButtonHasAPictureOfItsOwn) {
  const QImage manquante = ImageModeAffichage("IMAGE_INCONNUE");
  std::vector<QImage> vues;
  for (const char* nom : {"AFFICHAGELISTE", "AFFICHAGEPROF", "AFFICHAGEGRILLE", "AFFICHAGEORZ", "AFFICHAGEPLANNING",
                          "AFFICHAGEPLANNINGHEBDO", "AFFICHAGECOURS", "AFFICHAGEOCCSALLES", "AFFICHAGESERVICES",
                          "AFFICHAGEPRESENCE", "AFFICHAGELISTE3CA", "AFFICHAGESUIVIHEBDO", "AFFICHAGETEMPSNONUTIL",
                          "AFFICHAGERECAPITULATIF"}) {
    const QImage image = ImageModeAffichage(nom);
    EXPECT_NE(image, manquante) << nom;
    for (const QImage& autre : vues) EXPECT_NE(image, autre) << nom;
    vues.push_back(image);
  }
}

}  // namespace
}  // namespace velcor::shell
