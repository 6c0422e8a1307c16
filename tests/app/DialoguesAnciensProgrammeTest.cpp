// The older path's two print dialogs over the program's wiring: what the main window shows read as
// their context, the printer set-up button opening the older path's set-up dialog, a changed option
// marking the user configuration but not the base, and every notebook page with its French texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "controls/ObjetDomaine.h"
#include "platform/core/Cp1252.h"
#include "reports/legacy/EcrPParmPlanning.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/legacy/EcrPlann.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/PlanningImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "reports/legacy/VclPrStp.h"
#include "shell/FicheGlobales.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::essai {
namespace {

using namespace rapports::ancien;

class DialoguesAnciensProgramme : public BaseProgramme {
 protected:
  void TearDown() override {
    // The print state the dialogs set, as the other tests find it at start.
    UneGrilleParSemaine = UneLigneParSemaine = AvecComposantes = false;
    MemoireDialogueRemplie = false;
    ChoixRessourcesImpression = 0;
    PrioriteVitesse = 0;
    SemainesParPage = 10;
    OngletImpression = 0;
    SemainesImprimees = {};
    AfficherPagesApercu = true;
    IndiceParametresImpression = 0;
    GenreImpressionPlanning = 0;
    GenreImprime = 0;
    BaseProgramme::TearDown();
  }
};

void CapturerOnglets(TFicheDialogueAncien& fiche, const std::string& nom) {
  auto* onglets = fiche.findChild<QTabWidget*>("Onglets");
  ASSERT_NE(onglets, nullptr);
  for (int i = 0; i < onglets->count(); ++i) {
    onglets->setCurrentIndex(i);
    QApplication::processEvents();
    Capturer(fiche, nom + "-" + std::to_string(i));
  }
}

TEST_F(DialoguesAnciensProgramme, SetUpButtonChangesAndPages) {
  ASSERT_NE(shell::FicheGlobales, nullptr);
  QTemporaryDir dossier;
  OrzPrinter().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  OrzPrinter().SelectionnerImprimanteDefaut(1);
  GenreImprime = 0;
  TContexteDialogueAncien contexte = ContexteDialogueAncienCourant();
  contexte.AffichagePlanning = true;
  contexte.GenreDonnees = 3;

  auto logique = LogiqueParamImpORZPlanning(contexte, 1);
  BrancherEnvironnementProgramme(*logique, nullptr);
  TFicheParamImpORZPlanning emplois(std::move(logique));
  emplois.show();
  EXPECT_EQ(emplois.windowTitle(), QStringLiteral("Impression des emplois du temps par semaine"));
  CapturerOnglets(emplois, "ancien-parametres-emploi");

  // "Configurer" opens the older path's printer set-up dialog.
  bool ouvert = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* cnf = dynamic_cast<TFicheCnfImpression*>(w); cnf != nullptr && cnf->isVisible()) {
        ouvert = true;
        Capturer(*cnf, "ancien-parametres-configurer");
        cnf->reject();
      }
  });
  emplois.findChild<QPushButton*>("BtnConfiguer")->click();
  EXPECT_TRUE(ouvert);

  // A changed option marks the user configuration, not the base.
  shell::FicheGlobales->FichierCFG.SetModifie(false);
  shell::FicheGlobales->FichierOrz.SetModifie(false);
  emplois.findChild<QCheckBox*>("ContenirProfMemo")->click();
  emplois.findChild<QPushButton*>("BtnAnnuler")->click();
  EXPECT_EQ(emplois.result(), 2);
  EXPECT_TRUE(shell::FicheGlobales->FichierCFG.Modifie());
  EXPECT_FALSE(shell::FicheGlobales->FichierOrz.Modifie());

  contexte.GenreDonnees = 0;
  auto logiquePlannings = LogiqueImprimerPlannings(contexte, 1);
  BrancherEnvironnementProgramme(*logiquePlannings, nullptr);
  TFicheImprimerPlannings plannings(std::move(logiquePlannings));
  plannings.show();
  EXPECT_EQ(plannings.windowTitle(), QStringLiteral("Impression des plannings"));
  CapturerOnglets(plannings, "ancien-plannings");
  plannings.findChild<QPushButton*>("CancelBtn")->click();
  EXPECT_EQ(plannings.result(), 2);
  OrzPrinter().RemplacerPilote(platform::PiloteDuProcessus());
}

// The period editor's title at the size each dialog opens with, in the program's font: written
// whole at its own size (its glyphs span what the bold text measures, and stop short of the cell's
// right edge), not cut by the eighth of the editor the cell has by default.
TEST_F(DialoguesAnciensProgramme, ThePeriodTitleIsWrittenWhole) {
  QTemporaryDir dossier;
  OrzPrinter().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  OrzPrinter().SelectionnerImprimanteDefaut(1);
  TContexteDialogueAncien contexte = ContexteDialogueAncienCourant();
  contexte.AffichagePlanning = true;
  contexte.GenreDonnees = 3;
  const auto verifier = [](TFicheDialogueAncien& fiche, const char* nom) {
    SCOPED_TRACE(nom);
    fiche.show();
    QApplication::processEvents();
    auto* objet = dynamic_cast<controls::TObjetDomaine*>(fiche.Widget("DomaineImp"));
    ASSERT_NE(objet, nullptr);
    controls::TCustomDomaine* d = objet->GetDomaine(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(platform::Cp1252VersUtf8(d->Libelle()), "P\u00e9riode : ");
    QWidget* panneau = d->PanelLibelle();
    const QImage image = Capturer(*panneau, std::string("periode-titre-") + nom);
    // The colour box takes the panel's height at the left; the title's ink is what is dark after it.
    int premiere = -1, derniere = -1;
    for (int x = panneau->height() + 2; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < 100) {
          if (premiere < 0) premiere = x;
          derniere = x;
          break;
        }
    ASSERT_GE(premiere, 0) << "no title drawn";
    QFont police = d->FontLibelle().VersQFont();
    police.setBold(true);
    const int attendu = QFontMetrics(police).boundingRect(QString::fromUtf8("P\u00e9riode :")).width();
    EXPECT_GE(derniere - premiere + 1, attendu - 2) << "the title's glyphs span " << derniere - premiere + 1
                                                   << " pixels of the " << attendu << " its text measures";
    EXPECT_LT(derniere, image.width() - 3) << "the title runs into the cell's right edge";
  };
  {
    auto logique = LogiqueParamImpORZPlanning(contexte, 1);
    BrancherEnvironnementProgramme(*logique, nullptr);
    TFicheParamImpORZPlanning emplois(std::move(logique));
    verifier(emplois, "emplois");
    emplois.findChild<QPushButton*>("BtnAnnuler")->click();
  }
  {
    contexte.GenreDonnees = 0;
    auto logique = LogiqueImprimerPlannings(contexte, 1);
    BrancherEnvironnementProgramme(*logique, nullptr);
    TFicheImprimerPlannings plannings(std::move(logique));
    verifier(plannings, "plannings");
    plannings.findChild<QPushButton*>("CancelBtn")->click();
  }
  OrzPrinter().RemplacerPilote(platform::PiloteDuProcessus());
}

}  // namespace
}  // namespace velcor::essai
