// The students page's menu commands in the program as main wires it: the Extraire items keep all
// the students, the selected ones only or all but them; "Modifier la classe..." is offered on the
// students page only.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "commands/CommandesExtraire.h"
#include "data/tables/Eleves.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "network/users/DroitsUtilisateur.h"
#include "shell/CommandesMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::commandes {
namespace {

class ElevesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    onglet_ = shell::ZoneDonnees.OngletCourant;
  }
  void TearDown() override {
    EnsembleLiberer(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises);
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    shell::ZoneDonnees.OngletCourant = onglet_;
    reseau::ModeAccesCourant = mode_;
    BaseProgramme::TearDown();
  }
  // The list marks of the students, in their order of creation.
  std::vector<int> Marques() const {
    std::vector<int> m;
    for (uint32_t e : eleves) m.push_back(XiAllerA(TableEleves, e) ? TableEleves->Marque : -1);
    return m;
  }

  std::vector<uint32_t> eleves;

 private:
  uint8_t mode_ = 0;
  decltype(shell::ZoneDonnees.OngletCourant) onglet_{};
};

TEST_F(ElevesProgramme, TheExtractItemsKeepTheSelectedStudentsOrTheOthersAndTheClassItemIsOfferedOnTheStudentsPage) {
  for (const char* nom : {"ALBERT", "BERNARD", "DURAND"}) {
    ASSERT_TRUE(CreerEleve(nom, "Max", 0));
    eleves.push_back(XiNumeroCourant(TableEleves));
  }
  shell::ZoneDonnees.GenreCourant = shell::kGenreEleves;
  shell::ZoneDonnees.OngletCourant = 1;
  for (int32_t tag : {0, 1, 2}) EXPECT_TRUE(shell::CommandeMenuPresente("CmdExtraireClick", tag)) << tag;
  EXPECT_TRUE(shell::CommandeMenuPresente("CmdModifierClasseClick", 0));

  EnsembleCardinaux& selection = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises;
  EnsembleVider(selection);
  EnsembleAjouter(eleves[0], selection);
  EnsembleAjouter(eleves[2], selection);
  CmdExtraireClick(1);
  EXPECT_EQ(Marques(), (std::vector<int>{1, 0, 1})) << "the selection only";
  CmdExtraireClick(0);
  EXPECT_EQ(Marques(), (std::vector<int>{1, 1, 1})) << "all";
  CmdExtraireClick(2);
  EXPECT_EQ(Marques(), (std::vector<int>{0, 1, 0})) << "all but the selection";

  // Elsewhere the class item is not offered: its command works on the students' selection.
  shell::ZoneDonnees.GenreCourant = shell::kGenreSalles;
  EXPECT_FALSE(shell::CommandeMenuPresente("CmdModifierClasseClick", 0));
}

}  // namespace
}  // namespace velcor::commandes
