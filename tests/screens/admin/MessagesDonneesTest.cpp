// The data floor's message boxes, once the program has installed its forms: the tables'
// confirmations and information, and the group composition's titled messages, go to the control
// library's box with their kind and buttons, and its answer comes back; so do the refusals of a
// server's order and of a base file.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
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

// A server's order this client cannot apply leaves its base different from the server's: the user is
// told for 15 s which record stayed as it was, and the table is unchanged. A read-only base file is
// refused with its message in the same box.
TEST(MessagesDonnees, ARefusedOrderAndARefusedBaseFileAreTold) {
  std::vector<std::string> temporises, boites;
  controls::OrzMessageTemporiseProc = [&](const std::string& texte, const std::string&, uint32_t delai,
                                          controls::TypeGenreMessage, controls::TypeBoutonsMessage, int32_t, bool) {
    temporises.push_back(std::to_string(delai) + "|" + texte);
  };
  controls::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string& titre,
                                    controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*, int32_t,
                                    int32_t, int32_t, bool) {
    boites.push_back(texte + "|" + titre);
    return controls::mrOk;
  };
  InstallerFichesConnexion();

  VersionBaseCourante();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  MarquerBaseRecue();
  const int32_t refusesAvant = NombreOrdresRefuses();
  // An insertion order of a resource of an unknown kind (6), id 560.
  std::string ordre(static_cast<size_t>(kTailleEnteteOrdre + kTailleRessourceStockee), '\0');
  const int32_t table = NumerosTables[kEmplacementRessources], ident = 560;
  std::memcpy(ordre.data() + 1, &table, 4);
  std::memcpy(ordre.data() + 5, &ident, 4);
  ordre[kTailleEnteteOrdre + 81] = 1;
  ordre[kTailleEnteteOrdre + 82] = 'Z';
  ordre[kTailleEnteteOrdre + 180] = 6;
  EXPECT_TRUE(RecevoirOrdreModification(ordre.data(), static_cast<int32_t>(ordre.size())));
  EXPECT_EQ(XiNombre(TableRessources), 0) << "nothing applied";
  EXPECT_EQ(NombreOrdresRefuses(), refusesAvant + 1);
  ASSERT_EQ(temporises.size(), 1u);
  EXPECT_EQ(temporises[0], "15000|" + TraduireCle("netmodifP") + " " + TraduireCle("netmodifd") +
                               "\r\nTable .RES, enregistrement 560.");
  // An order cut inside its header is told too.
  EXPECT_FALSE(RecevoirOrdreModification(ordre.data(), 5));
  EXPECT_EQ(temporises.size(), 2u);
  LibererToutesLesTables();

  AfficherMessageFichiers("Lecture seule", "Ouverture");
  ASSERT_TRUE(CascadesRessources.MessageRefus);
  CascadesRessources.MessageRefus("Droit insuffisant", "Modification impossible");
  EXPECT_EQ(boites, (std::vector<std::string>{"Lecture seule|Ouverture", "Droit insuffisant|Modification impossible"}));

  controls::OrzMessageDlgProc = nullptr;
  controls::OrzMessageTemporiseProc = nullptr;
  MessageDlgDonnees = nullptr;
  MessageTemporiseRegistre = nullptr;
  AfficherMessageFichiers = nullptr;
  CascadesRessources.MessageRefus = nullptr;
  ServicesComposition.Message = nullptr;
  reseau::AfficherInformationReseau = nullptr;
  reseau::AfficherDialogueIdentification = nullptr;
  shell::Crochets = shell::CrochetsClient{};
  shell::CrochetsPrincipal.MachineEtats = nullptr;
  shell::CrochetsPrincipal.PrendreProfilServeur = nullptr;
}

}  // namespace

}  // namespace velcor::ecrans
