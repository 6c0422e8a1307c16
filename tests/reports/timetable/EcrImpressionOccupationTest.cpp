// The occupation-grid print dialog on the sample school, driven through its widgets: the choice
// when nothing is selected, positions beyond the base's lists brought back, the grids per page
// and the repetition of one grid with the page counts of the fake printer's PDF, the margin bound,
// a copies text that is not a number, the title rule, and its settings in set 2.
#include "reports/timetable/EcrImpressionOccupation.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "ImpressionExemple.h"
#include "../../support/Demarrage.h"
#include "../../support/OutilsFichiers.h"
#include "controls/VclDialogue.h"
#include "courses/ModulesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/grid/ProprietesImpressionGrille.h"
#include "reports/grid/SupImpression.h"
#include "reports/timetable/EcrImpressionEmploi.h"

namespace velcor::rapports {
namespace {

class ImpressionOccupation : public ImpressionExemple {
 protected:
  void SetUp() override {
    ImpressionExemple::SetUp();
    salles = EntreesDuGenre(kGenreSalle);
    ASSERT_GE(salles.size(), 2u);
    salles.resize(2);
  }
  std::unique_ptr<TFicheImpressionOccupation> Fiche() {
    return std::make_unique<TFicheImpressionOccupation>(nullptr, TMethodesDomaine::DepuisTexte("[1..10]"), false, kDonneesSalles);
  }

  std::vector<int32_t> salles;
};

TEST_F(ImpressionOccupation, SansSelectionLeChoixEstLExtractionOuToutEtLesPositionsRevenues) {
  {
    auto f = Fiche();
    f->DefinirSelection({});
    EXPECT_FALSE(f->RadioButtonSelection->isEnabled());
    EXPECT_FALSE(f->LabelNbSelections->isEnabled());
    EXPECT_TRUE((f->NombresRessources[0][0] > 0 ? f->RadioButtonExtraction : f->RadioButtonTout)->isChecked());
    EXPECT_EQ(f->LabelNbTout->text().toStdString(), "(" + std::to_string(EntreesDuGenre(kGenreSalle).size()) + ")");
    EXPECT_TRUE(f->AQuelqueChoseAImprimer());
    EXPECT_TRUE(f->GroupBoxIndisponibilites->isHidden());
    // Positions beyond the lists, stored at closing.
    TRenduGrille& g = f->OptionsEmploi().RenduGrille;
    g.JourDebut = 40;
    g.JourFin = 41;
    g.HeureDebut = 500;
    g.HeureFin = 501;
    f->RadioButtonTout->click();
    f->close();
  }
  auto f = Fiche();
  EXPECT_EQ(f->ChoixDonnees, 1) << "the choice stored at closing";
  const TRenduGrille& g = f->OptionsEmploi().RenduGrille;
  EXPECT_EQ(g.JourDebut, 0u);
  EXPECT_EQ(g.HeureDebut, 0u);
  EXPECT_EQ(static_cast<int>(g.JourFin), f->ComboBoxJourFin->count() - 1);
  EXPECT_EQ(static_cast<int>(g.HeureFin), f->ComboBoxHeureFin->count() - 1);
  EXPECT_EQ(f->ComboBoxHeureFin->currentIndex(), f->ComboBoxHeureFin->count() - 1);
  EXPECT_NE(ProprietesImpressionGrilleGlobales().Ensemble(2).Proprietes(kGenreSalle, 0), nullptr);
  EXPECT_EQ(ProprietesImpressionGrilleGlobales().Ensemble(0).Proprietes(kGenreSalle, 0), nullptr)
      << "the timetable dialog's set untouched";
}

// Grids per page and the repetition of one grid: (per page, repetition, pages for two rooms).
TEST_F(ImpressionOccupation, GrillesParPageEtRepetitionDUneGrille) {
  ASSERT_TRUE(test::OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  const struct {
    int32_t parPage;
    bool repetition;
    int pages;
  } cas[] = {{1, false, 2}, {2, false, 1}, {4, true, 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.parPage) + (c.repetition ? " repeated" : ""));
    auto f = Fiche();
    f->DefinirSelection(salles);
    ASSERT_TRUE(f->RadioButtonSelection->isChecked());
    f->ComboBoxNombreGrilleParPage->setCurrentIndex(f->ComboBoxNombreGrilleParPage->findData(c.parPage));
    f->ComboBoxNombreGrilleParPageChange();
    EXPECT_EQ(f->CheckBoxRepeterMemeGrille->isEnabled(), c.parPage > 1);
    EXPECT_EQ(f->CheckBoxSautPageChaqueRessource->isEnabled(), c.parPage > 1);
    if (c.repetition) {
      // The page break and maximising ticked: the repetition wins over both.
      f->CheckBoxSautPageChaqueRessource->click();
      f->CheckBoxMaximiserGrille->click();
      f->CheckBoxRepeterMemeGrille->click();
      EXPECT_FALSE(f->CheckBoxSautPageChaqueRessource->isEnabled());
    }
    const size_t avant = Documents();
    f->ButtonApercuOuImprimerClick(f->ButtonImprimer);
    ASSERT_EQ(Documents(), avant + 1);
    EXPECT_EQ(f->result(), controls::mrOk) << "a print closes the dialog";
    EXPECT_EQ(Pages(), c.pages);
    EXPECT_EQ(f->Rapport().Options().NbRepetitionsPourMassicotage, c.repetition ? c.parPage : 1);
    if (c.repetition) {
      EXPECT_TRUE(f->OptionsEmploi().AutoriserSautPageAnticipe && f->OptionsEmploi().OptimiserNbGrillesParPage)
          << "closing stores the boxes' own values";
    }
  }
  EXPECT_EQ(ValeursParPage(false), (std::vector<int32_t>{1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18}));
}

TEST_F(ImpressionOccupation, MargesCopiesEtTitre) {
  auto f = Fiche();
  f->show();
  f->RadioButtonPortrait->click();
  f->Rapport().LargeurPapier = 2100;
  f->Rapport().HauteurPapier = 2970;
  f->PanelMargeDroite->setText(QStringLiteral("1"));
  f->MargeSaisie(1);
  f->PanelMargeGauche->setText(QStringLiteral("15"));
  f->MargeSaisie(0);
  EXPECT_EQ(f->PanelMargeGauche->text().toStdString(), "13.00");
  f->PanelMargeGauche->setText(QStringLiteral("12"));
  f->MargeSaisie(0);
  EXPECT_EQ(f->PanelMargeGauche->text().toStdString(), "12.00");
  EXPECT_NEAR(static_cast<double>(f->Rapport().Options().MargesPage.Gauche()), 12.0, 1e-9);
  // Copies: a text that is not a number keeps the previous value, empty or "0" is 1.
  f->EditNbCopies->setText(QStringLiteral("2"));
  EXPECT_EQ(f->Rapport().Options().NbCopies, 2);
  f->EditNbCopies->setText(QStringLiteral("x"));
  EXPECT_EQ(f->Rapport().Options().NbCopies, 2);
  f->EditNbCopies->setText(QString());
  EXPECT_EQ(f->EditNbCopies->text().toStdString(), "1");
  EXPECT_EQ(f->Rapport().Options().NbCopies, 1);
  // The title keeps the code, the name or the long label.
  if (f->CheckBoxTitreLibelleLong->isChecked()) f->CheckBoxTitreLibelleLong->click();
  if (f->CheckBoxTitreNom->isChecked()) f->CheckBoxTitreNom->click();
  ASSERT_TRUE(f->CheckBoxTitreCode->isChecked());
  f->CheckBoxTitreCode->click();
  EXPECT_TRUE(f->CheckBoxTitreNom->isChecked());
  EXPECT_FALSE(f->CheckBoxTitreCode->isChecked());
  EXPECT_TRUE(f->OptionsEmploi().ContenuTitre & ElementEnsemble(impTitreAvecNom));
  EXPECT_FALSE(f->OptionsEmploi().ContenuTitre & ElementEnsemble(impTitreAvecCode));
  // Only occupation marks, no footnotes, hours on the grid.
  EXPECT_EQ(f->OptionsEmploi().RenduGrille.Disponibilites, ElementEnsemble(impOccupation));
  EXPECT_EQ(f->OptionsImp().GestionRenvois, impRenvoisAucun);
  std::filesystem::create_directories(VELCOR_BINARY_DIR "/screens");
  for (int i = 0; i < 4; ++i) {
    f->PageControl1->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/impression-occupation-%1.png").arg(i)));
  }
  f->close();
}

}  // namespace
}  // namespace velcor::rapports
