// The weekly planning print dialog on the sample school, driven through its widgets: only the
// layout one line per week with its own options, weeks per page and the page counts of the fake
// printer's PDF, the minimum font raising the desired size, footnotes under each grid refused by a
// stored count of grids, the margin bound along its axis, the grouping of a diploma's parts, and its
// settings in set 3.
#include "reports/timetable/EcrImpressionPlanningSemaine.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "ImpressionExemple.h"
#include "../../support/Demarrage.h"
#include "../../support/OutilsFichiers.h"
#include "controls/ObjetDomaine.h"
#include "controls/VCLEdDom.h"
#include "controls/VclDialogue.h"
#include "courses/ModulesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "kernel/Traduction.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/grid/ProprietesImpressionGrille.h"
#include "reports/grid/SupImpression.h"

namespace velcor::rapports {
namespace {

class ImpressionPlanningSemaine : public ImpressionExemple {
 protected:
  void SetUp() override {
    ImpressionExemple::SetUp();
    enseignants = EntreesDuGenre(kGenreEnseignant);
    ASSERT_GE(enseignants.size(), 2u);
    enseignants.resize(2);
  }
  std::unique_ptr<TFicheImpressionPlanningSemaine> Fiche(uint8_t genre = kDonneesEnseignants, bool parties = false) {
    return std::make_unique<TFicheImpressionPlanningSemaine>(nullptr, TMethodesDomaine::DepuisTexte("[1..10]"), false,
                                                             parties, genre);
  }
  static void ParPage(TFicheImpressionPlanningSemaine& f, int32_t n) {
    f.ComboBoxNombreGrilleParPage->setCurrentIndex(f.ComboBoxNombreGrilleParPage->findData(n));
    f.ComboBoxNombreGrilleParPageChange();
  }

  std::vector<int32_t> enseignants;
};

TEST_F(ImpressionPlanningSemaine, UneLigneParSemaineSeulementEtSesReglagesDansLEnsemble3) {
  {
    auto f = Fiche();
    f->DefinirSelection(enseignants);
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->windowTitle().toStdString(), TraduireCle("EcrImpressionPlanningSemaineTitreFenetreOrzEnseignants"));
    EXPECT_EQ(f->OptionsEmploi().GrilleAImprimer, impUneLigneParSemaine);
    EXPECT_EQ(f->GroupBoxDispoBlocs->title().toStdString(), " " + TraduireCle("EcrImpressionPlanningSemaineAgencement") + " ");
    for (QWidget* w : std::initializer_list<QWidget*>{
             f->RadiosDisposition[0], f->RadiosDisposition[3], f->RadiosDisposition[4], f->CheckBoxCadreHoraires,
             f->CheckBoxSautPageChaqueRessource, f->CheckBoxMaximiserGrille, f->CheckBoxRepeterMemeGrille,
             f->CheckBoxLibSemaineEnNumero, f->CheckBoxTitrePeriodesCalendrier, f->DomaineMoisImp, f->OptionsDuvane,
             f->CheckBoxRenvoisParBloc})
      EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f->CheckBoxSemaineSansCours, f->CheckBoxMaximiserLigne,
                                                      f->CheckBoxTitreNumeroSemaine, f->LabelPlagesSansCoursIgnorees,
                                                      f->GroupBoxIndisponibilites, f->CheckBoxTitreCivilite})
      EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(f->ComboBoxNombreGrilleParPage->count(), 49);
    EXPECT_EQ(f->ComboBoxNombreGrilleParPage->currentData().toInt(), 10) << "10 weeks a page before any setting";
    // The minimum size raises the desired one, a desired size below the minimum lowers it.
    f->ComboBoxTaillePolice->setCurrentIndex(9);
    emit f->ComboBoxTaillePolice->activated(9);
    f->ComboBoxTailleMinPolice->setCurrentIndex(11);
    emit f->ComboBoxTailleMinPolice->activated(11);
    EXPECT_EQ(f->OptionsImp().Police.TailleSouhaitee, 12);
    EXPECT_EQ(f->ComboBoxTaillePolice->currentIndex(), 11);
    f->ComboBoxTaillePolice->setCurrentIndex(7);
    emit f->ComboBoxTaillePolice->activated(7);
    EXPECT_EQ(f->OptionsImp().Police.TailleMin, 8);
    // A teacher's planning has no Teachers node: the first release switches that element off.
    f->OptionsEmploi().Rendu().Elements[eciEnseignant].Actif = true;
    f->VCLTreeControl1MouseUp();
    EXPECT_FALSE(f->OptionsEmploi().Rendu().Elements[eciEnseignant].Actif);
    // The maximising box names the axis of the weeks.
    f->RadioButtonJoursLigneHeureColonne->click();
    EXPECT_EQ(f->CheckBoxMaximiserLigne->text().toStdString(), TraduireCle("EcrImpressionEmploiMaximiserTailleLignes"));
    f->RadioButtonJoursColonneHeuresLigne->click();
    EXPECT_EQ(f->CheckBoxMaximiserLigne->text().toStdString(), TraduireCle("EcrImpressionEmploiMaximiserTailleColonnes"));
    ParPage(*f, 4);
    f->RadioButtonTout->click();
    f->close();
  }
  const TProprietes* arbre = ProprietesImpressionGrilleGlobales().Ensemble(3).Proprietes(kGenreEnseignant, 0);
  ASSERT_NE(arbre, nullptr);
  ValeurPropriete v;
  EXPECT_THROW(arbre->Lire("EmailOptions.Enseignant.ReduireImage", v), EExceptionProprieteInexistante)
      << "the image reduction is not kept";
  arbre->Lire("EmailOptions.Etudiant.TexteImpression", v);
  EXPECT_EQ(ProprietesImpressionGrilleGlobales().Ensemble(0).Proprietes(kGenreEnseignant, 0), nullptr);
  auto f = Fiche();
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(f->NbLignesParGrille, 4);
  EXPECT_EQ(f->ChoixDonnees, kChoixTout);
  EXPECT_EQ(f->OptionsImp().Police.TailleSouhaitee, 8);
}

// Weeks per page over ten weeks, each teacher's planning from a new page: (weeks, maximise, pages).
TEST_F(ImpressionPlanningSemaine, SemainesParPageEtPagesDuPdf) {
  ASSERT_TRUE(test::OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  const struct {
    int32_t semaines;
    bool maximiser;
    int pages;
  } cas[] = {{10, false, 2}, {5, false, 4}, {1, false, 20}, {4, false, 6}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.semaines));
    auto f = Fiche();
    f->DefinirSelection(enseignants);
    ASSERT_TRUE(f->RadioButtonSelection->isChecked());
    ParPage(*f, c.semaines);
    EXPECT_EQ(f->CheckBoxMaximiserLigne->isEnabled(), c.semaines > 1);
    const size_t avant = Documents();
    f->ButtonApercuOuImprimerClick(f->ButtonImprimer);
    ASSERT_EQ(Documents(), avant + 1);
    EXPECT_EQ(f->result(), controls::mrOk) << "a print closes the dialog";
    EXPECT_EQ(Pages(), c.pages);
    EXPECT_EQ(f->OptionsEmploi().RenduGrille.NbMinTranchesFantomes, c.semaines) << "the page filled with empty weeks";
    EXPECT_FALSE(f->OptionsEmploi().Rendu().Elements[eciDateSeance].Actif) << "never the date of the meeting";
    EXPECT_EQ(f->OptionsEmploi().NbGrillesMaxParPage, 1);
  }
}

// A stored count of 3 grids a page refuses footnotes under each grid; a stored mode 1 becomes
// "after each page". The margin bound follows the margin's axis.
TEST_F(ImpressionPlanningSemaine, RenvoisSousGrilleEtBorneDesMarges) {
  {
    auto f = Fiche(kDonneesSalles);
    f->NbGrillesParPage = 3;
    f->GestionRenvois = impRenvoisSousBloc;
    f->show();
    f->close();
  }
  auto f = Fiche(kDonneesSalles);
  EXPECT_EQ(f->windowTitle().toStdString(), TraduireCle("EcrImpressionPlanningSemaineTitreFenetreOrzSalles"));
  EXPECT_FALSE(f->RadioButtonRenvoisGrille->isEnabled());
  EXPECT_TRUE(f->RadioButtonRenvoisPage->isChecked());
  EXPECT_EQ(f->GestionRenvois, impRenvoisApresPage);
  EXPECT_TRUE(f->RadioButtonRenvoisCumules->isEnabled());
  EXPECT_NE(f->LabelInfoNbLignesSousGrille->text().toStdString().find(" 2 "), std::string::npos);
  EXPECT_TRUE(f->PanelMailer->isHidden()) << "rooms are not mailed";
  EXPECT_FALSE(f->CheckBoxTitreCapacite->isHidden());
  // Portrait A4: left and right along the width (14.00 cm), top and bottom along the height (19.80).
  f->Rapport().LargeurPapier = 2100;
  f->Rapport().HauteurPapier = 2970;
  const struct {
    bool paysage;
    int cote;
    const char* attendu;
  } cas[] = {{false, 0, "13.00"}, {false, 2, "18.80"}, {true, 0, "18.80"}, {true, 3, "13.00"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.cote) + (c.paysage ? " landscape" : ""));
    (c.paysage ? f->RadioButtonPaysage : f->RadioButtonPortrait)->click();
    f->PanelMarge(c.cote ^ 1)->setText(QStringLiteral("1"));
    f->MargeSaisie(c.cote ^ 1);
    f->PanelMarge(c.cote)->setText(QStringLiteral("25"));
    f->MargeSaisie(c.cote);
    EXPECT_EQ(f->PanelMarge(c.cote)->text().toStdString(), c.attendu);
  }
  EXPECT_NEAR(static_cast<double>(LimiteMargeSelonAxe(1, 2100, 2970, false)), 14.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(LimiteMargeSelonAxe(2, 2100, 2970, false)), 19.8, 1e-9);
  std::filesystem::create_directories(VELCOR_BINARY_DIR "/screens");
  f->show();
  for (int i = 0; i < 4; ++i) {
    f->PageControl1->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/impression-planning-salles-%1.png").arg(i)));
  }
  f->close();
}

// Diplomas with a selection holding a part: the grouping box shows; ticking it hides the course
// filters and keeps the diploma's courses grouped; going to "Tout" then says the grouping is
// suspended.
TEST_F(ImpressionPlanningSemaine, RegroupementDesPartiesDUnDiplome) {
  const std::vector<int32_t> diplomes = EntreesDuGenre(kGenreClasse);
  std::vector<int32_t> parties = EntreesDuGenre(kGenreTD);
  if (parties.empty()) parties = EntreesDuGenre(kGenreOption);
  ASSERT_FALSE(diplomes.empty());
  ASSERT_FALSE(parties.empty()) << "the sample school has diploma parts";
  auto f = Fiche(kDonneesDiplomes, true);
  f->DefinirSelection({diplomes[0], parties[0]});
  f->show();
  QApplication::processEvents();
  ASSERT_TRUE(f->RadioButtonSelection->isChecked());
  EXPECT_EQ(f->LabelNbSelections->text().toStdString(), "(2)");
  EXPECT_FALSE(f->LabelNombreComposanteOuParties->text().isEmpty());
  EXPECT_FALSE(f->PanelOptionDisposition->isHidden());
  EXPECT_FALSE(f->PanelOptions->isHidden());
  f->CheckBoxRegrouperRessourcesMemeDiplome->click();
  EXPECT_TRUE(f->PanelOptions->isHidden());
  EXPECT_EQ(f->OptionsEmploi().FiltreCours,
            ElementEnsemble(impAvecDiplomePourDiplome) | ElementEnsemble(impRegrouperRessourcesMemeDiplome));
  messages.clear();
  f->RadioButtonTout->click();
  EXPECT_EQ(messages.size(), 1u) << "the grouping suspended";
  EXPECT_EQ(f->ChoixDonnees, kChoixToutAvecParties);
  EXPECT_EQ(f->LabelNbTout->text().toStdString(),
            "(" + std::to_string(diplomes.size() + EntreesDuGenre(kGenreTD).size() + EntreesDuGenre(kGenreOption).size()) + ")");
  f->close();
}

}  // namespace
}  // namespace velcor::rapports
