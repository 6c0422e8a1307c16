// The teachers page host in the program as main wires it: its modes and their display codes both
// ways, the buttons the views given and the rights decide, the mode shown at the first opening and
// the one remembered when the page closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QToolButton>
#include <QWidget>

#include "courses/PeriodeTravail.h"
#include "foundation/Domaine.h"
#include "grid/GrilleDisponibilites.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

class HoteEnseignantsProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    periode_ = SemainesPeriode;
    SemainesPeriode = kDomaineComplet;
    etat_ = DonneeProfesseur;
    page_ = new QWidget;
    page_->resize(1000, 600);
  }
  void TearDown() override {
    FermerDonneeProfesseur();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    DonneeProfesseur.ModeMemorise = etat_.ModeMemorise;
    SemainesPeriode = periode_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }
  QWidget* page_ = nullptr;
  TypeDomaineHebdomadaire periode_;
  EtatDonneeProfesseur etat_;
};

TEST_F(HoteEnseignantsProgramme, TheModeCodesGoBothWaysAndTheServicesCodeFollowsItsRight) {
  const uint8_t memorise = DonneeProfesseur.ModeMemorise;
  DonneeProfesseur.ModeMemorise = 4;
  struct Cas {
    uint8_t mode, code;
  };
  for (const Cas c : {Cas{1, 1}, Cas{3, 2}, Cas{4, 3}, Cas{5, 4}, Cas{6, 5}, Cas{7, 6}, Cas{8, 7}, Cas{10, 9}}) {
    EXPECT_EQ(CodeDeModeEnseignant(c.mode), c.code) << int(c.mode);
    EXPECT_EQ(ModeEnseignantDeCode(c.code), c.mode) << int(c.code);
  }
  EXPECT_EQ(CodeDeModeEnseignant(9), shell::kCodeDecomptes);
  EXPECT_EQ(ModeEnseignantDeCode(shell::kCodeDecomptes), reseau::DroitServicesEnseignants() ? 9 : 4);
  // The identity sheet and the apprenticeship-centre views have no code: the others' codes read
  // back as the remembered mode.
  for (uint8_t mode : {2, 11, 12, 13, 14}) EXPECT_EQ(CodeDeModeEnseignant(mode), shell::kCodeAucun) << int(mode);
  for (uint8_t code : {0, 11, 13, 15, 16, 17}) EXPECT_EQ(ModeEnseignantDeCode(code), 4) << int(code);
  MemoriserCodeModeEnseignant(shell::kCodeOccupation);
  EXPECT_EQ(DonneeProfesseur.ModeMemorise, 8);
  DonneeProfesseur.ModeMemorise = memorise;
}

TEST_F(HoteEnseignantsProgramme, TheFirstOpeningShowsTheGridAndTheModeLeftIsShownAgain) {
  DonneeProfesseur.ModeMemorise = 3;
  InitialiserModesEnseignant();
  OuvrirDonneeProfesseur(page_);
  page_->show();
  shell::Travail.Largeur = 1000;
  shell::Travail.Hauteur = 600;
  DimensionnerDonneeProfesseur();
  QApplication::processEvents();
  TFicheAffichageDonneeProfesseur* f = FicheAffichageDonneeProfesseur;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(DonneeProfesseur.ModeCourant, 3) << "the availability grid at the first showing";
  EXPECT_EQ(shell::ZoneDonnees.GenreCourant, shell::kGenreEnseignants);
  EXPECT_TRUE(f->Boutons[3]->isChecked());
  // The grids, plannings, occupancy, services, presence weeks and the apprenticeship-centre views
  // are given by the program.
  for (int mode : {1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14})
    EXPECT_FALSE(f->Boutons[static_cast<size_t>(mode)]->isHidden()) << mode;
  // The visible buttons close up from the left, 6 pixels apart.
  int x = -3;
  for (int mode = 1; mode < kNombreModesEnseignant; ++mode) {
    QToolButton* b = f->Boutons[static_cast<size_t>(mode)];
    if (b->isHidden()) continue;
    EXPECT_EQ(b->x(), x + 6) << mode;
    x = b->x() + b->width();
  }
  EXPECT_EQ(f->PanelBoutonsDonneeProfesseur->width(), x + 3);
  // The grid shown at the opening covers the page's panel once the page is laid out.
  ASSERT_NE(FicheDonneeGrilleOrz(), nullptr);
  EXPECT_EQ(FicheDonneeGrilleOrz()->geometry(), f->PanelDonneeProfesseur->rect());
  EXPECT_EQ(f->PanelDonneeProfesseur->geometry(), QRect(0, 30, 1000, 570));
  Capturer(*page_, "hote_enseignants_grille");

  // A click on the occupancy button shows it; closing the page remembers it, reopening shows it.
  f->Boutons[8]->click();
  EXPECT_EQ(DonneeProfesseur.ModeCourant, 8);
  EXPECT_TRUE(f->Boutons[8]->isChecked());
  EXPECT_FALSE(f->Boutons[3]->isChecked());
  FermerDonneeProfesseur();
  EXPECT_EQ(DonneeProfesseur.ModeCourant, 0);
  EXPECT_EQ(DonneeProfesseur.ModeMemorise, 8);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  OuvrirDonneeProfesseur(page_);
  EXPECT_EQ(DonneeProfesseur.ModeCourant, 8);
}

}  // namespace
}  // namespace velcor::ecrans
