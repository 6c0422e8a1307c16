// The student sheets and their reference lists in the program as main wires it: the students page
// offers its identity mode, and the teacher identity sheet's "..." beside the town opens the towns'
// list, whose validated row becomes the teacher's town.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QTimer>

#include "controls/FicheModale.h"
#include "data/tables/Lieux.h"
#include "foundation/Xi.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/resources/EcrAffInfosProfIdent.h"
#include "screens/students/EcrAffDonneeEleve.h"
#include "screens/students/EcrLstEdition.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::ecrans {
namespace {

class InfosElevesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
  }
  void TearDown() override {
    reseau::ModeAccesCourant = mode_;
    BaseProgramme::TearDown();
  }

 private:
  uint8_t mode_ = 0;
};

TEST_F(InfosElevesProgramme, TheStudentsPageOffersItsSheetsAndTheTeacherSheetChoosesATownInTheTownsList) {
  EXPECT_TRUE(static_cast<bool>(VueIdentiteEleve().Afficher)) << "the identity mode of the students page";
  ASSERT_TRUE(static_cast<bool>(ServicesIdentiteEnseignant.ChoisirVille));
  ASSERT_TRUE(CreerLieu("Lyon"));
  ASSERT_TRUE(CreerLieu("Brest"));
  uint32_t brest = 0;
  QTimer::singleShot(0, [&brest] {
    ASSERT_NE(FicheListeEdition, nullptr);
    EXPECT_EQ(FicheListeEdition->windowTitle().isEmpty(), false);
    FicheListeEdition->ListeEdition->SelectionnerLigne(1);
    brest = FicheListeEdition->ElementChoisi();
    FicheListeEdition->BtnValider->click();
  });
  const uint32_t choisie = ServicesIdentiteEnseignant.ChoisirVille(20, 20);
  EXPECT_EQ(choisie, brest);
  EXPECT_EQ(LibelleLieu(choisie), "Brest") << "the first town by name";
}

}  // namespace
}  // namespace velcor::ecrans
