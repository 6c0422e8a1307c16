// The sites page: the delay values both ways, the pauses moved in cascade and kept inside the day,
// the default site protected, site management following the number of sites, the creation
// cancelled on a page opened for a new site.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Sites.h"
#include "screens/establishment/SitesEtablissement.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/screens/establishment/EtablissementEssai.h"

namespace velcor::ecrans {
namespace {

class SitesTest : public essai::EtablissementTest {
 protected:
  void SetUp() override {
    EtablissementTest::SetUp();
    CompteursSequence[kCompteurSites] = 0;
    CompteursSequence[kCompteurTrajets] = 0;
    CreerToutesLesTables();
    InscrireToutesLesTables();
    SitesDeLaBase().ParametresParDefaut();
    Liaison.EstHorsModeExclusif = [] { return 0; };  // applied here, so the page shows the result
    ASSERT_TRUE(CreerSitesParDefaut());
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return reponse;
    };
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    SitesDeLaBase().ParametresParDefaut();
    LibererToutesLesTables();
    EtablissementTest::TearDown();
  }
  static void Pauses(uint8_t mode, std::array<uint8_t, 3> actives, std::array<int, 3> creneaux) {
    TSites& s = SitesDeLaBase();
    s.FixerGestionSitesActive(mode, true);
    for (int p = 1; p <= 3; ++p) {
      s.FixerPauseActive(p, actives[static_cast<std::size_t>(p - 1)], true);
      s.FixerPositionPause(p, creneaux[static_cast<std::size_t>(p - 1)], true);
    }
  }
  static std::array<int, 3> Creneaux() {
    const TSites& s = SitesDeLaBase();
    return {s.PositionPause(1), s.PositionPause(2), s.PositionPause(3)};
  }
  static int Item(int pause, int creneau) {
    const std::vector<int> c = TSitesPage::CreneauxPause(pause);
    return static_cast<int>(std::find(c.begin(), c.end(), creneau) - c.begin());
  }
  std::vector<std::string> messages;
  int reponse = controls::mrYes;
};

TEST_F(SitesTest, DelayValuesDecodeToTheirUnitAndChoiceAndBack) {
  Geometrie.CreneauxParHeure = 2;
  struct Cas {
    int32_t valeur;
    int unite, choix;
  };
  for (const Cas& c : {Cas{0, 0, -1}, Cas{30, 1, 0}, Cas{90, 1, 2}, Cas{100, 1, 2}, Cas{10, 1, -1}, Cas{-1, 2, 0},
                       Cas{-2, 2, 1}, Cas{-9, 2, 8}, Cas{kSemaineProchaine, 3, 0}, Cas{kQuinzaineProchaine, 3, 1},
                       Cas{kMoisProchain, 3, 2}}) {
    int choix = 7;
    EXPECT_EQ(TDelaiTrajet(c.valeur).Unite(choix), c.unite) << c.valeur;
    EXPECT_EQ(choix, c.choix) << c.valeur;
    if (c.choix >= 0 && c.valeur != 100) {
      TDelaiTrajet d(0);
      d.Choisir(c.unite, c.choix);
      EXPECT_EQ(d.Valeur(), c.valeur) << c.valeur;
    }
  }
  // The dialog: a stored 1h30 shows as the third hour choice; days chosen enable the button.
  TFicheDelaiTrajetSite dialogue(nullptr, 90);
  EXPECT_TRUE(dialogue.RBHeure->isChecked());
  EXPECT_EQ(dialogue.ComboBoxHeure->currentIndex(), 2);
  EXPECT_FALSE(dialogue.ComboBoxJour->isEnabled());
  EXPECT_FALSE(dialogue.BtnValider->isEnabled());
  dialogue.RBJour->click();
  EXPECT_EQ(dialogue.Delai.Valeur(), -1);
  EXPECT_TRUE(dialogue.RBJour->isChecked());
  EXPECT_FALSE(dialogue.RBHeure->isChecked());
  EXPECT_TRUE(dialogue.BtnValider->isEnabled());
  dialogue.RBAucun->click();
  EXPECT_EQ(dialogue.Delai.Valeur(), 0);
}

TEST_F(SitesTest, PausesMoveInCascadeAndStayInsideTheDay) {
  // Pause 1 at or after pause 2: the later pauses follow it.
  Pauses(2, {1, 0, 0}, {5, 8, 9});
  TSitesPage::ChoisirPause(1, Item(1, 8));
  EXPECT_EQ(Creneaux(), (std::array<int, 3>{8, 9, 10}));
  // Pause 1 on the last slot: the others stay on it, never beyond.
  TSitesPage::ChoisirPause(1, Item(1, 19));
  EXPECT_EQ(Creneaux(), (std::array<int, 3>{19, 19, 19}));
  // A later pause that is on and no longer fits after the one before it is switched off.
  Pauses(2, {1, 1, 1}, {3, 19, 19});
  TSitesPage::ChoisirPause(1, Item(1, 18));
  EXPECT_EQ(Creneaux(), (std::array<int, 3>{18, 19, 19}));
  EXPECT_TRUE(SitesDeLaBase().PauseActive(2));
  EXPECT_FALSE(SitesDeLaBase().PauseActive(3));
  // The lists: pause 2 after pause 1, up to the slot before pause 3 when it is on.
  Pauses(2, {1, 1, 1}, {4, 8, 12});
  EXPECT_EQ(TSitesPage::CreneauxPause(1).back(), 7);
  EXPECT_EQ(TSitesPage::CreneauxPause(2), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(TSitesPage::CreneauxPause(3).front(), 9);
  // Pause 3 goes off first, pause 2 only after it.
  EXPECT_FALSE(TSitesPage::BasculerPause(2));
  EXPECT_TRUE(TSitesPage::BasculerPause(3));
  EXPECT_TRUE(TSitesPage::BasculerPause(2));
  EXPECT_FALSE(TSitesPage::BasculerPause(3));
}

TEST_F(SitesTest, TheModeAtThePausesMakesPauseOneActiveAndTheMaximaFollowTheDay) {
  Pauses(1, {0, 0, 0}, {1, 0, 0});
  TSitesPage::ChoisirMode(2);
  EXPECT_EQ(SitesDeLaBase().GestionSitesActive(), 2);
  EXPECT_TRUE(SitesDeLaBase().PauseActive(1));
  EXPECT_EQ(TSitesPage::MaximumChangementsOffert(), 3);
  Geometrie.CreneauxParJour = 3;
  EXPECT_EQ(TSitesPage::MaximumChangementsOffert(), 2);
  TFicheParametreEtablissementSites fiche(nullptr, 0);
  EXPECT_EQ(fiche.ComboMaxProfs->count(), 3);
  EXPECT_EQ(fiche.ComboMaxProfs->currentIndex(), 2);  // a stored 3 shows as 2
}

TEST_F(SitesTest, TheDefaultSiteKeepsItsNameAndStaysAndManagementFollowsTheSites) {
  TFicheParametreEtablissementSites fiche(nullptr, 0);
  ASSERT_EQ(fiche.ListeSite->rowCount(), 2);  // the creation row and the default site
  EXPECT_FALSE(fiche.ActiveSite->isChecked());
  const std::string nord = "  Nord ";
  EXPECT_TRUE(fiche.SaisirNomSite(0, &nord));
  EXPECT_EQ(SitesDeLaBase().NombreSites(), 2);
  EXPECT_TRUE(fiche.ActiveSite->isChecked());  // a created site switches management on
  EXPECT_EQ(SitesDeLaBase().GestionSitesActive(), 1);
  EXPECT_EQ(fiche.ListeTrajetSite->rowCount(), 2);
  const std::string vide = "   ";
  EXPECT_FALSE(fiche.SaisirNomSite(0, &vide));
  const std::string double_ = "NORD";
  EXPECT_FALSE(fiche.SaisirNomSite(0, &double_));
  ASSERT_EQ(messages.size(), 1u);  // the name already in the list

  // The default site: its name is not entered, its deletion is refused.
  int defaut = 1;
  while (!SitesDeLaBase().EstSiteParDefaut(SitesDeLaBase().SiteDeRang(defaut))) ++defaut;
  const std::string autre = "Sud";
  EXPECT_FALSE(fiche.SaisirNomSite(defaut, &autre));
  fiche.ListeSite->selectRow(defaut);
  fiche.ListeSiteSurSuppression();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(SitesDeLaBase().NombreSites(), 2);

  // The last other site deleted: management goes off.
  fiche.ListeSite->selectRow(defaut == 1 ? 2 : 1);
  fiche.ListeSiteSurSuppression();
  EXPECT_EQ(SitesDeLaBase().NombreSites(), 1);
  EXPECT_FALSE(fiche.ActiveSite->isChecked());
  EXPECT_EQ(SitesDeLaBase().GestionSitesActive(), 0);
}

TEST_F(SitesTest, ACancelledCreationOnAPageForANewSiteLeavesTheBoxUnticked) {
  TFicheParametreEtablissementSites fiche(nullptr, 1);
  fiche.resize(880, 400);
  fiche.show();
  int entrees = 0;
  std::function<void()> annuler = [&] {
    if (controls::EstSaisieSurPlaceEnCours()) {
      ++entrees;
      controls::TerminerSaisieSurPlace(true);
    } else {
      QTimer::singleShot(0, annuler);
    }
  };
  QTimer::singleShot(0, annuler);
  fiche.ActiveSite->click();
  EXPECT_EQ(entrees, 1);  // asked once, not again and again
  EXPECT_FALSE(fiche.ActiveSite->isChecked());
  EXPECT_EQ(SitesDeLaBase().GestionSitesActive(), 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(controls::EstSaisieSurPlaceEnCours());
  // Unticked by hand on such a page, the box is refused.
  const std::string est = "Est";
  ASSERT_TRUE(fiche.SaisirNomSite(0, &est));
  ASSERT_TRUE(fiche.ActiveSite->isChecked());
  fiche.ActiveSite->click();
  EXPECT_TRUE(fiche.ActiveSite->isChecked());
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(SitesTest, SwitchingManagementLaysOutTheRoomsListAgain) {
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Nord", 0));
  int configures = 0, colonnes = -1;
  shell::EtatZoneDonnees& z = shell::ZoneDonnees;
  z.OngletCourant = 1;
  z.GenreCourant = shell::kGenreSalles;
  z.Emplacements[shell::kGenreSalles].Descripteur.Configurer = [&] { ++configures; };
  z.Emplacements[shell::kGenreSalles].Descripteur.AppliquerColonnes = [&](int drapeau) { colonnes = drapeau; };
  {
    TFicheParametreEtablissementSites fiche(nullptr, 0);
    fiche.ActiveSite->click();  // two sites: on, changes at any time
    EXPECT_EQ(SitesDeLaBase().GestionSitesActive(), 1);
    EXPECT_EQ(configures, 1);
    EXPECT_EQ(colonnes, 1);
  }
  z.Emplacements[shell::kGenreSalles].Descripteur = shell::TypeDescripteurListe{};
  z.GenreCourant = shell::kGenreAucun;
  z.OngletCourant = 0;
}

TEST_F(SitesTest, ThePageAsItShows) {
  TSites& s = SitesDeLaBase();
  ASSERT_TRUE(s.CreerSite("Nord", 0x0000FF));
  ASSERT_TRUE(s.CreerSite("Annexe", 0x00C000));
  std::vector<uint32_t> trajets;
  s.TrajetsTriesParNoms(trajets);
  ASSERT_EQ(trajets.size(), 6u);
  s.ModifierDelaiTrajet(trajets[0], 60);
  s.ModifierDelaiTrajet(trajets[1], -1);
  Pauses(2, {1, 1, 0}, {8, 11, 12});
  TFicheParametreEtablissementSites fiche(nullptr, 0);
  fiche.resize(880, 400);
  fiche.show();
  EXPECT_TRUE(fiche.ActiveSite->isChecked());
  EXPECT_TRUE(fiche.RBSurPauses->isChecked());
  EXPECT_TRUE(fiche.ComboBoxPauses[1]->isVisible());
  EXPECT_FALSE(fiche.ComboBoxPauses[2]->isVisible());
  EXPECT_EQ(fiche.ListeTrajetSite->rowCount(), 6);
  QApplication::processEvents();
  Capturer(fiche, "etablissement_sites");

  // The delay of a trip through its dialog: two days.
  SurDelaiTrajetAffiche = [](TFicheDelaiTrajetSite& d) {
    d.RBJour->click();
    d.ComboBoxJour->setCurrentIndex(1);
    d.ComboBoxJour->activated(1);
    d.BtnValider->click();
  };
  fiche.EditerDelai(2);
  SurDelaiTrajetAffiche = nullptr;
  EXPECT_EQ(s.DelaiTrajet(fiche.Trajets[2]), -2);
}

}  // namespace
}  // namespace velcor::ecrans
