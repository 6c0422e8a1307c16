// The students page host and the groupings page host opened on a page: their mode buttons laid
// out at the top right, the students' parts mode shown beside nothing else, and both drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ServicesRessources.h"
#include "screens/students/EcrAffDonneeEleve.h"
#include "screens/students/EcrAffDonneeGroupe.h"
#include "screens/students/EcrAffLstParties.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

// Opens each host on a plain page over a base holding only the default calendars and resources. A
// test sets the remembered mode, opens the host, which takes that mode, sizes it, draws it and
// closes it. The hosts' states are globals, so each test ends by resetting the one it used.
class FenetresEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    liaison_ = Liaison;
    services_ = ServicesRessources;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    ServicesRessources.GestionParEleves = [] { return true; };
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    // The work area matches the width of the page below, 900, which the layout checks count on.
    shell::Travail.Largeur = 900;
    shell::Travail.Hauteur = 500;
    shell::Travail.ClasseLargeur = 4;
    page.resize(900, 520);
  }
  void TearDown() override {
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
  }
  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  QWidget page;
};

TEST_F(FenetresEleves, TheStudentWindowShowsItsModeButtonsAndThePartsMode) {
  InitialiserModesEleve();
  // Set before opening, because the host starts in the mode remembered.
  DonneeEleve.ModeMemorise = kModeEleveParties;
  OuvrirDonneeEleve(&page);
  ASSERT_NE(FicheAffichageDonneeEleve, nullptr);
  EXPECT_EQ(DonneeEleve.ModeCourant, kModeEleveParties);
  EXPECT_TRUE(FicheAffichageDonneeEleve->Boutons[kModeEleveParties]->isChecked());
  // A mode whose view has not been supplied keeps its button hidden.
  EXPECT_TRUE(FicheAffichageDonneeEleve->Boutons[kModeEleveIdentite]->isHidden()) << "no identity sheet given";
  // The position checked below is read once the host has been laid out.
  DimensionnerDonneeEleve();
  ASSERT_NE(FicheAffLstParties, nullptr);
  EXPECT_GT(FicheAffLstParties->PanelPartie->x(), 400) << "the parts at the right of the page, the list on its left";
  page.show();
  QApplication::processEvents();
  Capturer(page, "donnee_eleve");
  FermerDonneeEleve();
  EXPECT_EQ(DonneeEleve.ModeMemorise, kModeEleveParties) << "the mode shown is remembered";
  // Back to a default state, or the mode remembered here would carry over.
  DonneeEleve = EtatDonneeEleve{};
}

// The buttons of modes 5 and 6 stay hidden because nothing supplies their views here.
TEST_F(FenetresEleves, TheGroupWindowShowsItsModeButtons) {
  InitialiserModesGroupe();
  // The list mode (whose host the program gives): no grid is made here.
  DonneeGroupe.ModeMemorise = 1;
  OuvrirDonneeGroupe(&page);
  DimensionnerDonneeGroupe();
  page.show();
  QApplication::processEvents();
  Capturer(page, "donnee_groupe");
  ASSERT_NE(FicheAffichageDonneeGroupe, nullptr);
  EXPECT_TRUE(FicheAffichageDonneeGroupe->Boutons[5]->isHidden()) << "no components view given";
  EXPECT_TRUE(FicheAffichageDonneeGroupe->Boutons[6]->isHidden()) << "no students view given";
  FermerDonneeGroupe();
  // Same reset as for the students' host, once closing has finished with the state.
  DonneeGroupe = EtatDonneeGroupe{};
}

}  // namespace
}  // namespace velcor::ecrans
