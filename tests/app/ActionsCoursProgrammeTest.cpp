// The actions on courses in the program as main wires it: the extraction's course selection and the
// current page's deletion go through the course action frame, the state actions unplace through the
// placement's commands, and the course list's sort criteria reach the frame. The message box is the
// screen, faked.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/PeriodeTravail.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "screens/courses/SupAffCours.h"
#include "screens/resources/TrisListes.h"
#include "shell/ListeCourante.h"

namespace velcor::ecrans {
namespace {

class ActionsCoursProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    programme_.emplace(Liaison);
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    DefinirSemainesPeriode(kDomaineComplet);
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 6;
    };
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    Liaison = {};
    if (programme_) Liaison = *programme_;
    programme_.reset();
    LibererToutesLesTables();
    VersionBaseCourante();
  }
  // A simple course in the state, at place 3 when placed, on weeks 1 to 4, visible and extracted.
  uint32_t Cours(int32_t ident, uint8_t etat) {
    DescripteurTablePersistante* d = DescripteurTable(NumerosTables[kEmplacementCours]);
    std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
    EXPECT_TRUE(d->StockeVersMemoire(d->TamponStocke, *d->VariableTable, ident, kOperationInsertion));
    EXPECT_TRUE(XiInserer(*d->VariableTable));
    TableCours->Genre = kGenreCoursSimple;
    TableCours->Etat = etat;
    TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..4]");
    TableCours->SemainesPlacees = EtatPlace(etat) ? TableCours->DomaineSemaines : kDomaineVide;
    TableCours->NombreSemaines = 4;
    TableCours->Place = EtatPlace(etat) ? 3 : 0;
    TableCours->Duree = 1;
    TableCours->DansPeriode = TableCours->DansExtraction = TableCours->Visible = 1;
    XiModifier(TableCours);
    return XiNumeroCourant(TableCours);
  }
  std::optional<LiaisonServeur> programme_;
  std::vector<std::string> messages;
};

TEST_F(ActionsCoursProgramme, TheExtractionsSelectionAndThePagesDeletionGoThroughTheFrame) {
  const uint32_t a = Cours(102, kEtatPlace), b = Cours(204, kEtatVerrouille);
  ASSERT_TRUE(Extraction.SelectionnerCours);
  Extraction.SelectionnerCours({a, b});
  EXPECT_EQ(ListeCoursSelectionnes().Valeurs(), (std::vector<uint32_t>{a, b}));
  // Several courses: the locked one stays placed.
  EXPECT_TRUE(DepositionnerCours(true, false));
  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_EQ(TableCours->Etat, kEtatAPlacer);
  ASSERT_TRUE(XiAllerA(TableCours, b));
  EXPECT_EQ(TableCours->Etat, kEtatVerrouille);
  // The current page's deletion asks, then deletes what may go: the locked course stays.
  const uint32_t c = Cours(306, kEtatPlace);
  Extraction.SelectionnerCours({b, c});
  messages.clear();
  ASSERT_TRUE(shell::CrochetsListeCourante.SupprimerCoursListe);
  EXPECT_TRUE(shell::CrochetsListeCourante.SupprimerCoursListe());
  EXPECT_FALSE(XiAllerA(TableCours, c));
  EXPECT_TRUE(XiAllerA(TableCours, b));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], TraduireCle("SupAffCoursCoursSupprimes") + " (1 / 2).");
}

TEST_F(ActionsCoursProgramme, TheCourseListsSortCriteriaReachTheFrame) {
  ASSERT_TRUE(ServicesActionsCours.CritereTriListeCours);
  for (int32_t niveau : {0, 1})
    EXPECT_EQ(ServicesActionsCours.CritereTriListeCours(niveau), CritereTriCourant(GenreTri::Cours, niveau));
  ASSERT_TRUE(ServicesActionsCours.TrierListeCours);
  ASSERT_TRUE(ServicesActionsCours.ChoisirModificationEtatCours);
}

}  // namespace
}  // namespace velcor::ecrans
