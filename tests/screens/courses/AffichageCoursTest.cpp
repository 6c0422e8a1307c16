// The courses page host and the list display mode: the code and mode tables (the free-room search
// only in modification with its right), the buttons packed from the left, the first opening in the
// availability grid, the remembered mode across pages, and the list mode's layout.
#include <gtest/gtest.h>

#include <QApplication>

#include "foundation/Fiches.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/courses/BrancherAffichageCours.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/courses/EcrAffEnListe.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {
namespace {

class AffichageCoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DonneeCours = EtatDonneeCours{};
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    shell::ZoneDonnees.OngletCourant = 1;
    shell::ZoneDonnees.Onglets[1] = shell::TModeAffichage{};
    shell::ZoneDonnees.Onglets[1].Notifier = [this](uint8_t code) { codes.push_back(code); };
    reseau::ModeAccesCourant = reseau::ModeModification;
    InstallerAffichageCours();
  }
  void TearDown() override {
    MasquerDonneeCours();
    LibererDifferes();
    RetirerAffichageCours();
    shell::ZoneDonnees.Onglets[1] = shell::TModeAffichage{};
    shell::ZoneDonnees.OngletCourant = 0;
    reseau::ModeAccesCourant = 0;
  }
  std::vector<uint8_t> codes;
  QWidget page;  // the data window's page, outliving the host's panels docked in it
};

TEST_F(AffichageCoursTest, ModesAndCodesConvertBothWays) {
  const uint8_t codes[] = {0, 1, 2, 3, 4, 16};
  for (uint8_t mode = 0; mode < kNombreModesCours; ++mode) EXPECT_EQ(CodeDeModeCours(mode), codes[mode]);
  DonneeCours.ModeMemorise = 3;
  struct Cas {
    uint8_t code, mode;
  };
  for (const Cas& c : {Cas{1, 1}, Cas{2, 2}, Cas{3, 3}, Cas{4, 4}, Cas{5, 4}, Cas{16, 5}, Cas{0, 3}, Cas{7, 3},
                       Cas{8, 3}, Cas{15, 3}, Cas{17, 3}})
    EXPECT_EQ(ModeCoursDeCode(c.code), c.mode) << +c.code;
  // In consultation the free-room search is not offered: code 16 is the list.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_EQ(ModeCoursDeCode(16), 1);
  MemoriserCodeModeCours(16);
  EXPECT_EQ(DonneeCours.ModeMemorise, 1);
}

TEST_F(AffichageCoursTest, TheButtonsArePackedFromTheLeftWithoutTheSearchInConsultation) {
  TFicheAffichageDonneeCours tous;
  EXPECT_EQ(tous.PanelBoutonsDonneeCours->width(), 158);
  EXPECT_EQ(tous.BtnAffDonneeEnListe->x(), 3);
  EXPECT_EQ(tous.BtnRechercheSalle->x(), 127);
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  TFicheAffichageDonneeCours consultation;
  EXPECT_TRUE(consultation.BtnRechercheSalle->isHidden());
  EXPECT_EQ(consultation.PanelBoutonsDonneeCours->width(), 127);
  EXPECT_EQ(consultation.BtnAffPlanningGeneral->x(), 96);
}

TEST_F(AffichageCoursTest, TheFirstOpeningShowsTheGridAndTheModeFollowsOtherPages) {
  InitialiserModesCours();
  AfficherDonneeCours(&page);
  ASSERT_NE(FicheAffichageDonneeCours, nullptr);
  EXPECT_EQ(DonneeCours.ModeCourant, 2);
  EXPECT_EQ(shell::ZoneDonnees.GenreCourant, shell::kGenreCours);
  EXPECT_TRUE(FicheAffichageDonneeCours->BtnAffDonneeGrilleOrz->isChecked());
  EXPECT_EQ(codes, (std::vector<uint8_t>{2}));
  // The same mode again resets the buttons without rebuilding or notifying.
  codes.clear();
  FicheAffichageDonneeCours->BtnAffDonneeGrilleOrz->setChecked(false);
  ChoisirModeAffichageCours(2);
  EXPECT_TRUE(codes.empty());
  EXPECT_TRUE(FicheAffichageDonneeCours->BtnAffDonneeGrilleOrz->isChecked());
  // Leaving remembers the mode; a page shown in its timetable (code 3) brings the zoom grid back,
  // one in its occupancy (code 7) the mode that was left.
  MasquerDonneeCours();
  EXPECT_EQ(DonneeCours.ModeMemorise, 2);
  MemoriserCodeModeCours(shell::kCodeOccupation);
  AfficherDonneeCours(&page);
  EXPECT_EQ(DonneeCours.ModeCourant, 2);
  MasquerDonneeCours();
  MemoriserCodeModeCours(shell::kCodeEmploiDuTemps);
  AfficherDonneeCours(&page);
  EXPECT_EQ(DonneeCours.ModeCourant, 3);
  EXPECT_TRUE(FicheAffichageDonneeCours->BtnAffGrilleZoom->isChecked());
}

TEST_F(AffichageCoursTest, TheListModeGivesTheListTheWholeWidthLessTen) {
  int fichesCours = 0;
  AfficherFicheCoursSelection = [&] { ++fichesCours; };
  InitialiserModesCours();
  AfficherDonneeCours(&page);
  FicheAffichageDonneeCours->BtnAffDonneeEnListe->click();
  EXPECT_EQ(DonneeCours.ModeCourant, 1);
  EXPECT_TRUE(EnListe.Affiche);
  // Courses shown in list mode: the course sheet describes the selection.
  EXPECT_EQ(fichesCours, 1);
  struct Cas {
    int32_t largeur, reste, grille;
  };
  for (const Cas& c : {Cas{1000, 990, 990}, Cas{11, 1, 1}, Cas{10, 10, 0}, Cas{4, 4, 0}}) {
    shell::Travail.Largeur = c.largeur;
    shell::Travail.Hauteur = 500;
    shell::Travail.HauteurReste = 490;
    DimensionnerDonneeCours();
    EXPECT_EQ(shell::Travail.LargeurPanelListe, 0);
    EXPECT_EQ(shell::Travail.HauteurPanelListe, 480);
    EXPECT_EQ(shell::Travail.LargeurReste, c.reste) << c.largeur;
    EXPECT_EQ(shell::Travail.LargeurGrille, c.grille) << c.largeur;
    EXPECT_EQ(shell::Travail.HauteurGrille, 490);
  }
  AfficherFicheCoursSelection = nullptr;
}

}  // namespace
}  // namespace velcor::ecrans
