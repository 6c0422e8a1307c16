// The automatic placement and the failure resolver in the program wired as `main` wires it,
// connected to the test peer on 127.0.0.1: served by a server, a run first asks for the exclusive
// use of the base through the network module; refused by the user, nothing is placed and nothing
// is sent; granted, the server gives it and the run works on the base here. Without the wiring, a
// run does nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "controls/EcranLicence.h"
#include "controls/VclDialogue.h"
#include "courses/PeriodeTravail.h"
#include "data/base/MessagesDonnees.h"
#include "data/tables/CompositionGroupe.h"
#include "kernel/Traduction.h"
#include "network/users/NetUser.h"
#include "placement/PlacementAuto.h"
#include "placement/Resoluteur.h"
#include "placement/ScoreCours.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranClientNouveau.h"
#include "screens/placement/BrancherPlacement.h"
#include "shell/ApplicationClient.h"
#include "shell/EcranPrincipal.h"
#include "network/transport/FormatRequete.h"
#include "tests/session/FixtureModule.h"
#include "tests/screens/admin/FixtureProgrammePair.h"

namespace velcor::ecrans {
namespace {

class PlacementConnecte : public essai_programme::FixtureProgrammePair {
 protected:
  void SetUp() override {
    reponse = controls::mrNo;
    Servir({1, 3, 54}, essai_module::FluxBase("Lycee", {"M", "Mme"}));
    pair.HostTcp = pair_essai::HostPair("serveur-essai.exe", "Serveur", pair.Port(), {5, 0, 6, 1}, 500);
    // The program's wiring of these floors, as `main` does it.
    InstallerFichesPlacement();
    Demarrer();
    SemainesCalculDefinies = true;
    SemainesCalcul = TMethodesDomaine::DepuisTexte("[1..4]");
  }

  void Retirer() override {
    SemainesCalculDefinies = false;
    SemainesCalcul = {};
    RetirerFichesPlacement();
  }

  // The data server reached directly, the user identified, the base loaded.
  void ConnecterEtCharger() {
    ServeurDirect();
    Identifier();
    ASSERT_EQ(ModuleConnexion()->ClientDonnees.EstHorsModeExclusif(), 1);
  }

  bool Demande(const std::string& cle) const {
    for (const auto& m : messages)
      if (m.find(Traduire(cle)) != std::string::npos) return true;
    return false;
  }
};

TEST_F(PlacementConnecte, ARunAsksForTheExclusiveUseOfTheServedBase) {
  ConnecterEtCharger();
  // Refused by the user: nothing asked of the server, nothing sent, the base still served.
  reponse = controls::mrNo;
  const size_t requetes = pair.Nombre(reseau::CM_ENVOYER_REQUETE);
  BilanDernierCalcul.Places = -1;  // a run that starts resets what the last one did
  LancerPlacementAutomatique(false, 0);
  EXPECT_EQ(BilanDernierCalcul.Places, -1) << "the run went on";
  EXPECT_TRUE(Demande("EcranSupLePlacementAutomatique")) << (messages.empty() ? "" : messages.back());
  EXPECT_TRUE(Demande("EcranSupUsageExclusifRequis"));
  EXPECT_EQ(pair.Nombre(0x60001), 0u);
  EXPECT_EQ(pair.Nombre(reseau::CM_ENVOYER_REQUETE), requetes);
  EXPECT_EQ(ModuleConnexion()->ClientDonnees.EstHorsModeExclusif(), 1);
  // The resolver asks the same way.
  messages.clear();
  EXPECT_FALSE(LancerResolutionEchecs(0, 1));
  EXPECT_TRUE(Demande("EcranSupLePlacementAutomatique"));
  EXPECT_EQ(pair.Nombre(0x60001), 0u);

  // Granted: the server gives the exclusive use, which the run keeps.
  reponse = controls::mrYes;
  messages.clear();
  LancerPlacementAutomatique(false, 0);
  EXPECT_EQ(BilanDernierCalcul.Places, 0) << "the run took place";
  EXPECT_EQ(pair.Nombre(0x60001), 1u);
  EXPECT_TRUE(Tourner([&] { return ModuleConnexion()->ClientDonnees.EstHorsModeExclusif() == 0; }));
  // Held already: the resolver asks nothing more.
  messages.clear();
  EXPECT_TRUE(LancerResolutionEchecs(0, 1));
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(pair.Nombre(0x60001), 1u);
}

// The placement windows' wiring taken away: the run and the resolver refuse without asking.
TEST_F(PlacementConnecte, WithoutTheWiringARunDoesNothing) {
  ConnecterEtCharger();
  RetirerFichesPlacement();
  reponse = controls::mrYes;
  messages.clear();
  BilanDernierCalcul.Places = -1;
  LancerPlacementAutomatique(false, 0);
  EXPECT_EQ(BilanDernierCalcul.Places, -1) << "the run went on";
  EXPECT_FALSE(LancerResolutionEchecs(0, 1));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(pair.Nombre(0x60001), 0u);
  EXPECT_EQ(ModuleConnexion()->ClientDonnees.EstHorsModeExclusif(), 1);
}

}  // namespace
}  // namespace velcor::ecrans
