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
#include "tests/app/BaseProgramme.h"

namespace velcor::ecrans {
namespace {

class ActionsCoursProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    reponseMessage = 6;
  }
  uint32_t Cours(int32_t ident, uint8_t etat) { return BaseProgramme::Cours(ident, kGenreCoursSimple, etat); }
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
