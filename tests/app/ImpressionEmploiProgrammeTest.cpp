// Fichier > Imprimer on the teachers' timetable opens the timetable print dialog through the
// program's wiring; its print button prints every teacher's timetable on the fake printer.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseProgramme.h"
#include "commands/CommandesFichier.h"
#include "data/tables/Ressources.h"
#include "kernel/Traduction.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/grid/ProprietesImpressionGrille.h"
#include "reports/timetable/EcrImpressionEmploi.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"

namespace velcor::essai {
namespace {

class ImpressionEmploiProgramme : public BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    rapports::LibererProprietesImpressionGrilleGlobales();
  }
  void TearDown() override {
    ecrans::DonneeProfesseur.ModeCourant = 0;
    ecrans::FermerDonneeProfesseur();
    delete page_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    rapports::LibererProprietesImpressionGrilleGlobales();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    BaseProgramme::TearDown();
  }
  QTemporaryDir dossier_;
  QWidget* page_ = nullptr;
};

TEST_F(ImpressionEmploiProgramme, ThePrintCommandOpensTheTimetableDialogWhichPrints) {
  int32_t ident = 501;
  for (const char* nom : {"MARTIN", "DURAND"}) {
    const uint32_t e = Ressource(kGenreEnseignant, nom, ident++);
    LigneListe(e, e);
  }
  page_ = new QWidget;
  page_->resize(900, 600);
  ecrans::InitialiserModesEnseignant();
  ecrans::OuvrirDonneeProfesseur(page_);
  // The page as it stands on the teachers' timetable (mode 4); the grid itself is not drawn here,
  // its zoom view needs the main window's grid set up.
  ecrans::DonneeProfesseur.ModeCourant = 4;
  page_->show();
  QApplication::processEvents();
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the command is enabled on the timetable";
  std::string titre, tout;
  const size_t avant = platform::DocumentsFactices().size();
  QTimer::singleShot(0, [&] {
    auto* f = dynamic_cast<rapports::TFicheImpressionEmploi*>(QApplication::activeModalWidget());
    if (f == nullptr) return;
    titre = f->windowTitle().toStdString();
    tout = f->LabelNbTout->text().toStdString();
    std::filesystem::create_directories("screens");
    for (int i = 0; i < f->PageControl1->count(); ++i) {
      f->PageControl1->setCurrentIndex(i);
      QApplication::processEvents();
      f->grab().save(QStringLiteral("screens/impression_emploi_enseignants_%1.png").arg(i));
    }
    f->ButtonImprimer->click();
  });
  EXPECT_TRUE(commandes::CrochetsCommandesFichier.ImprimerContexte());
  EXPECT_EQ(titre, TraduireCle("EcrImpressionEmploiTitreFenetreOrzEnseignants"));
  EXPECT_EQ(tout, "(2)");
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
  EXPECT_EQ(platform::DocumentsFactices().back().NombrePages, 2) << "one timetable a page";
  EXPECT_NE(rapports::ProprietesImpressionGrilleGlobales().Ensemble(0).Proprietes(kGenreEnseignant, 0), nullptr)
      << "the settings kept at closing";
}

}  // namespace
}  // namespace velcor::essai
