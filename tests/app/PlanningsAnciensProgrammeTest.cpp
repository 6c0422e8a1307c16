// Fichier > "Imprimer les plannings..." in the program: the item follows the planning display, opens
// the older path's plannings dialog over what the main window shows, and "Imprimer" prints the
// teachers' planning on the fake printer (pages counted by pdfinfo, texts read by pdftotext).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <regex>

#include "commands/CommandesFichier.h"
#include "grid/Planning.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/EcrPlann.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/PlanningImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "shell/FicheMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::essai {
namespace {

using namespace rapports::ancien;

class PlanningsAnciensProgramme : public BaseProgramme {
 protected:
  // The print choices start as when the program starts: another print run before may have left its
  // own.
  void SetUp() override {
    BaseProgramme::SetUp();
    RemettreChoixImpression();
  }
  void TearDown() override {
    MasquerPlanning();
    OrzCanvasDestination().SetSurImprimante(false);
    OrzPrinter().RemplacerPilote(platform::PiloteDuProcessus());
    RemettreChoixImpression();
    BaseProgramme::TearDown();
  }
  static void RemettreChoixImpression() {
    ChoixRessourcesImpression = 0;
    GenreImpressionPlanning = 0;
    GenreImprime = 0;
    AffichagePlanning = PlanningParGenre = false;
    FamilleImpression = 0;
    AfficherPagesApercu = true;
    RessourcesPlanningImprimees.clear();
  }
};

TEST_F(PlanningsAnciensProgramme, TheMenuItemOpensThePlanningsDialogAndPrintsTheTeachersPlanning) {
  ASSERT_TRUE(test::OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_NE(shell::FicheMenus, nullptr);
  QTemporaryDir dossier;
  OrzPrinter().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  OrzPrinter().SelectionnerImprimanteDefaut(1);
  const uint32_t a = Ressource(kGenreEnseignant, "AUBERT", 501), b = Ressource(kGenreEnseignant, "BERNARD", 502);
  LigneListe(a, a);
  LigneListe(b, b);
  // The teachers' planning shown in the data area.
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  QWidget hote;
  hote.resize(900, 600);
  AfficherPlanning(&hote);
  ASSERT_TRUE(PlanningAffiche());
  QAction* item = shell::FicheMenus->Element("Planning1");
  ASSERT_NE(item, nullptr);
  // The test base is not a loaded one: the item is made usable as the menus make it with a base.
  item->setVisible(true);
  item->setEnabled(true);

  bool vu = false;
  const std::size_t avant = platform::DocumentsFactices().size();
  QTimer minuteur;
  QObject::connect(&minuteur, &QTimer::timeout, [&] {
    auto* fiche = dynamic_cast<TFicheImprimerPlannings*>(QApplication::activeModalWidget());
    if (fiche == nullptr || vu) return;
    vu = true;
    Capturer(*fiche, "plannings-menu");
    fiche->findChild<QRadioButton*>("RadioBtnTotalite")->click();
    QPushButton* imprimer = fiche->findChild<QPushButton*>("BtnImprimerPlanning");
    ASSERT_NE(imprimer, nullptr);
    EXPECT_TRUE(imprimer->isEnabled());
    imprimer->click();
  });
  minuteur.start(20);
  item->trigger();
  minuteur.stop();
  ASSERT_TRUE(vu) << "the plannings dialog opened";
  EXPECT_EQ(GenreImpressionPlanning, 0) << "the teachers' slot";
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << "the planning was printed";
  const platform::DocumentFactice& document = platform::DocumentsFactices().back();
  const std::string info = test::SortieCommande("pdfinfo '" + document.Pdf + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\\b"))) << info;
  const std::string texte = test::SortieCommande("pdftotext '" + document.Pdf + "' -");
  for (const char* mot : {"Planning des", "AUBERT", "BERNARD"}) EXPECT_NE(texte.find(mot), std::string::npos) << mot << "\n" << texte;
}

}  // namespace
}  // namespace velcor::essai
