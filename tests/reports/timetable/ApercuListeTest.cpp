// A list report of three pages opened in the print preview through the hook the preview's floor
// fills: the window shows the three pages; a screenshot is kept under build/screens/.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ui/ImprimanteFactice.h"
#include "reports/lists/QRVCLReport.h"
#include "reports/timetable/FicheImpressionApercuLib.h"

namespace velcor::rapports {
namespace {

void Cellule(listes::TQRVCLBande* bande, uint32_t, listes::TEtatLigne& etat, platform::Canevas& c, platform::TRect& r) {
  bande->DessinerCellule(c, r, etat.LigneFixe ? "Enseignant" : etat.LigneLue ? "Nom " + std::to_string(bande->Rapport()->LigneCourante) : "",
                         platform::DT_VCENTER, 0, etat.LigneFixe ? 0xD9D9D9 : platform::clWhite, 0, platform::clBlack, true);
}

TEST(ApercuListe, TroisPagesDansLApercu) {
  QTemporaryDir dossier;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  InstallerApercus();
  listes::TQRVCLReport liste;
  liste.TitrePage = "Enseignants";
  liste.Encadrer = liste.TraitsEntreLignes = true;
  liste.OnDefinirColonne = [](listes::TQRVCLReport*, listes::TQRVCLBande*& b) {
    b->ViderColonnes();
    b->AjouterColonne(0, 255, 600, Cellule);
    b->AjouterColonne(0, 255, 600, Cellule);
  };
  liste.CalculerEspaceImpression();
  ASSERT_GT(liste.LignesParPage, 0u);
  ASSERT_TRUE(liste.PreparerImpression(2 * liste.LignesParPage + 5, false));
  int32_t pages = 0;
  QTimer::singleShot(0, [&] {
    auto* apercu = dynamic_cast<TFicheApercuImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(apercu, nullptr);
    pages = apercu->Rapport()->NombrePages();
    QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
    apercu->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/apercu-liste.png"));
    apercu->reject();
  });
  EXPECT_FALSE(liste.ApercuOuImprimer(true)) << "closed without printing";
  EXPECT_EQ(pages, 3);
  // Printed from the preview: the screen that asked is told so, as after a print.
  const size_t documents = platform::DocumentsFactices().size();
  QTimer::singleShot(0, [&] {
    auto* apercu = dynamic_cast<TFicheApercuImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(apercu, nullptr);
    apercu->BoutonImprimer->OnClick(apercu->BoutonImprimer);
  });
  EXPECT_TRUE(liste.ApercuOuImprimer(true));
  EXPECT_EQ(platform::DocumentsFactices().size(), documents + 1);
  liste.LibererBandes();
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
}

}  // namespace
}  // namespace velcor::rapports
