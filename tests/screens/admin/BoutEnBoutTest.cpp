// The client's whole connection against the test peer on 127.0.0.1: the application object and
// its real forms (start window, identification, wait window, main window) offscreen, the idle
// handler turned as the run loop turns it. The client reaches the data server directly, is
// identified through the identification window, logs in, receives the base and reaches the main
// window; a refused version and a closed connection each show their message and leave the
// client in the right state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "columns/CatalogueColonnes.h"
#include "controls/EcranLicence.h"
#include "controls/VclDialogue.h"
#include "data/base/MessagesDonnees.h"
#include "data/tables/CompositionGroupe.h"
#include "kernel/Traduction.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranClientNouveau.h"
#include "shell/ApplicationClient.h"
#include "shell/EcranPrincipal.h"
#include "network/transport/CommunicationUdp.h"
#include "network/users/NetUser.h"
#include "tests/session/FixtureModule.h"
#include "tests/screens/admin/FixtureProgrammePair.h"

namespace velcor::ecrans {
namespace {

using essai_module::FluxBase;
using pair_essai::PairServeur;

class ConnexionClientTest : public essai_programme::FixtureProgrammePair {
 protected:
  void SetUp() override {
    Servir({1, 3, 54}, FluxBase("Lycee", {"M", "Mme"}));
    Demarrer();
  }

  // Identified, the base loaded: the main window enabled, the identification gone.
  void IdentifierEtCharger() {
    Identifier();
    EXPECT_TRUE(shell::EcranPrincipal->isVisible());
    EXPECT_TRUE(shell::EcranPrincipal->isEnabled());
    EXPECT_FALSE(EcranClientNouveau->isVisible());
    EXPECT_EQ(essai_module::NomsCivilites(), (std::vector<std::string>{"M", "Mme"}));
  }
};

TEST_F(ConnexionClientTest, DirectConnectionIdentifiesLogsInLoadsAndReachesTheMainWindow) {
  pair.HostTcp = pair_essai::HostPair("serveur-essai.exe", "Serveur", pair.Port(), {5, 0, 6, 1}, 500);
  ServeurDirect();
  EXPECT_EQ(Etat(), 2);
  // 2 → 16 → 17, the peer answers with its host record: 18 → 19 → 20, identification shown.
  ASSERT_TRUE(Tourner([&] { return Etat() == 20; })) << Etat();
  controls::TEcranLicence* identification = Identification();
  ASSERT_NE(identification, nullptr);
  EXPECT_TRUE(identification->isVisible());
  EXPECT_FALSE(EcranClientNouveau->isVisible());
  EXPECT_TRUE(shell::EcranPrincipal->isVisible());
  EXPECT_FALSE(shell::EcranPrincipal->isEnabled());

  identification->EditLogin->setText(QStringLiteral("dup"));
  identification->EditMotDePasse->setText(QStringLiteral("azerty"));
  identification->BtnValiderClick();
  // 21 → 22 log-in, 23 → 24 the base asked, 25 loaded, 26 the steady state.
  ASSERT_TRUE(Tourner([&] { return Etat() == 26; })) << Etat() << " " << (messages.empty() ? "" : messages.back());
  EXPECT_TRUE(shell::EcranPrincipal->isVisible());
  EXPECT_TRUE(shell::EcranPrincipal->isEnabled());
  EXPECT_FALSE(EcranClientNouveau->isVisible());
  EXPECT_FALSE(identification->isVisible());
  EXPECT_EQ(essai_module::NomsCivilites(), (std::vector<std::string>{"M", "Mme"}));
  EXPECT_EQ(pair.Nombre(0x40001), 1u);
  // A received base builds the lists' column catalogue (the teachers list's password column).
  ASSERT_TRUE(reseau::CrochetsNet.ConstruireCatalogueColonnes);
  colonnes::DetruireCatalogueColonnes();
  colonnes::CreerCatalogueColonnes();
  EXPECT_FALSE(colonnes::ChercherColonne(static_cast<colonnes::TypeGenreListe>(4), "ColProfMotDePasse"));
  reseau::CrochetsNet.ConstruireCatalogueColonnes();
  EXPECT_TRUE(colonnes::ChercherColonne(static_cast<colonnes::TypeGenreListe>(4), "ColProfMotDePasse"));

  // The server closes the connection: mode 2 goes to 0, then waits in 1 on the start window with
  // the base closed and the message shown.
  messages.clear();
  pair.Fermer(*pair.Derniere());
  ASSERT_TRUE(Tourner([&] { return Etat() == 1; })) << Etat();
  EXPECT_TRUE(EcranClientNouveau->isVisible());
  EXPECT_FALSE(shell::EcranPrincipal->isVisible());
  EXPECT_TRUE(essai_module::NomsCivilites().empty());
  EXPECT_FALSE(messages.empty());
}

// Mode 0: the controller found by UDP on 127.0.0.1, its profiles asked, the server named on the
// command line chosen by itself, the controller left, the data server reached.
TEST_F(ConnexionClientTest, AutomaticSearchFindsTheControllerChoosesTheNamedServerAndLoads) {
  pair.HostTcp = pair_essai::HostPair("serveur-essai.exe", "Serveur", pair.Port(), {5, 0, 6, 1}, 500);
  PairServeur controleur;
  controleur.HostTcp = pair_essai::HostPair("controleur.exe", "Controleur", controleur.Port(), {5, 0, 6, 1}, 0);
  std::string profil = pair_essai::ProfilServeur(500, "Lycee", std::to_string(pair.Port()));
  profil[360] = 127, profil[361] = 0, profil[362] = 0, profil[363] = 1;
  profil[372] = 1;  // loaded
  profil[373] = 1;  // in service
  controleur.ProfilsServeurs = {profil, pair_essai::ProfilServeur(501, "Archives", "49999")};
  pair_essai::DecouverteServeur decouverte(controleur);
  reseau::TFicheNetClient& m = *ModuleConnexion();
  m.ModeConnexionServeur = 0;
  auto* udp = dynamic_cast<reseau::TCommunicationUdpClient*>(m.ClientLicences.ClientUdp());
  ASSERT_NE(udp, nullptr);
  udp->AdresseDiffusion = "127.0.0.1";
  m.ClientLicences.FixerPortServeurUdp(std::to_string(decouverte.Port()));
  EcranClientNouveau->Machine.ServeurAChoisir = "Lycee";

  // Searching: the animation runs until the controller is reached.
  ASSERT_TRUE(Tourner([&] { return Etat() >= 3; })) << Etat();
  EXPECT_TRUE(EcranClientNouveau->AnimationActive());
  ASSERT_TRUE(Tourner([&] { return Etat() >= 16; })) << Etat();
  EXPECT_EQ(controleur.Nombre(0xd0001), 1u);
  EXPECT_TRUE(EcranClientNouveau->Machine.ServeurAChoisir.empty());
  EXPECT_EQ(m.ClientDonnees.ClientTcp()->AdresseDistanteTexte, "127.0.0.1");
  EXPECT_EQ(m.ClientDonnees.ClientTcp()->PortDistant, std::to_string(pair.Port()));
  IdentifierEtCharger();
  EXPECT_FALSE(m.ClientLicences.TcpActif());
}

TEST_F(ConnexionClientTest, ARefusedVersionShowsItsMessageAndStops) {
  pair.HostTcp = pair_essai::HostPair("serveur-essai.exe", "Serveur", pair.Port(), {5, 0, 7, 0}, 500);
  ServeurDirect();
  ASSERT_TRUE(Tourner([&] { return Etat() == 1; })) << Etat();
  EXPECT_TRUE(ModuleConnexion()->ReconnexionBloqueeDonnees);
  // The server's version as the program writes versions: major 5 is the year 2007.
  EXPECT_TRUE(Message("Serveur 2007 - 0.7.0")) << (messages.empty() ? "" : messages.front());
  EXPECT_TRUE(EcranClientNouveau->isVisible());
  // The refusal flag keeps the client from reconnecting by itself.
  for (int i = 0; i < 20; ++i) {
    bool fini = true;
    shell::EcranPrincipal->Idle(fini);
    QApplication::processEvents();
  }
  EXPECT_EQ(Etat(), 1);
}

}  // namespace
}  // namespace velcor::ecrans
