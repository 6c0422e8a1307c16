// The data floor's message boxes, once the program has installed its forms: the tables'
// confirmations and information, and the group composition's titled messages, go to the control
// library's box with their kind and buttons, and its answer comes back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "data/base/MessagesDonnees.h"
#include "data/tables/CompositionGroupe.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/NetUser.h"
#include "screens/admin/BrancherClient.h"
#include "shell/ApplicationClient.h"
#include "shell/EcranPrincipal.h"

namespace velcor::ecrans {

namespace {

TEST(MessagesDonnees, TheDataFloorsBoxesAreTheControlLibrarysBox) {
  std::vector<std::string> boites;
  controls::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string& titre,
                                    controls::TypeGenreMessage genre, controls::TypeBoutonsMessage boutons, QWidget*,
                                    int32_t, int32_t, int32_t, bool) {
    boites.push_back(texte + "|" + titre + "|" + std::to_string(genre) + "|" + std::to_string(boutons));
    return boites.size() == 1 ? controls::mrYes : controls::mrNo;
  };
  InstallerFichesConnexion();

  EXPECT_EQ(MessageDonnees("Supprimer ?", kGenreMessageConfirmation, kBoutonsOuiNon), kResultatOui);
  ASSERT_TRUE(ServicesComposition.Message);
  EXPECT_EQ(ServicesComposition.Message("Ajout impossible", "D\xE9j\xE0 li\xE9", kGenreMessageInformationOuConfirmation,
                                        kBoutonsOk),
            controls::mrNo);
  EXPECT_EQ(boites, (std::vector<std::string>{"Supprimer ?||1|3", "D\xE9j\xE0 li\xE9|Ajout impossible|0|8"}));

  // The program's hooks, so that no later test meets a modal box.
  controls::OrzMessageDlgProc = nullptr;
  MessageDlgDonnees = nullptr;
  ServicesComposition.Message = nullptr;
  reseau::AfficherInformationReseau = nullptr;
  reseau::AfficherDialogueIdentification = nullptr;
  shell::Crochets = shell::CrochetsClient{};
  shell::CrochetsPrincipal.MachineEtats = nullptr;
  shell::CrochetsPrincipal.PrendreProfilServeur = nullptr;
}

}  // namespace

}  // namespace velcor::ecrans
