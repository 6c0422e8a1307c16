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
#include "tests/network/module/FixtureModule.h"

namespace velcor::ecrans {
namespace {

using essai_module::Deflater;
using essai_module::FluxBase;
using pair_essai::PairServeur;

class ConnexionClientTest : public ::testing::Test {
 protected:
  PairServeur pair;
  std::vector<std::string> messages;
  std::unique_ptr<shell::TApplicationClient> app;

  void SetUp() override {
    reseau::CreerTablesUtilisateurs();
    pair.Comptes["DUP"] = {"AZERTY", "", reseau::kSansMotDePasse};
    pair_essai::ServirBaseUtilisateurs(pair, {{2, "Dupont", "DUP", "dupont", "AZERTY", 1, "", 0}},
                                       {{11, "Profs", 1, {1, 3, 54}}}, {pair_essai::Affectation(20, 500, 11, 2)});
    pair.ProfilsServeurs = {pair_essai::ProfilServeur(500, "Lycee", std::to_string(pair.Port()))};
    pair.FluxAServir[0] = Deflater(FluxBase("Lycee", {"M", "Mme"}));
    pair.FluxAServir[1] = Deflater(essai_module::Bloc(""));
    // Messages are recorded, never shown modally.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*,
                                         int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte + " | " + titre);
      return controls::mrYes;
    };
    controls::OrzMessageTemporiseProc = [this](const std::string& texte, const std::string& titre, uint32_t,
                                               controls::TypeGenreMessage, controls::TypeBoutonsMessage, int32_t,
                                               bool) { messages.push_back(texte + " | " + titre); };
    InstallerFichesConnexion();
    app = std::make_unique<shell::TApplicationClient>();
    app->TailleEcran = [] { return QSize(1280, 1024); };
    app->Initialiser();
    ASSERT_NE(EcranClientNouveau, nullptr);
    ASSERT_NE(ModuleConnexion(), nullptr);
  }

  void TearDown() override {
    app->Finaliser();
    app.reset();
    shell::Crochets = shell::CrochetsClient{};
    shell::CrochetsPrincipal.MachineEtats = nullptr;
    shell::CrochetsPrincipal.PrendreProfilServeur = nullptr;
    controls::OrzMessageDlgProc = nullptr;
    controls::OrzMessageTemporiseProc = nullptr;
    // The program's message and log-in dialog hooks, so no later test meets a modal box.
    reseau::AfficherInformationReseau = nullptr;
    reseau::AfficherDialogueIdentification = nullptr;
    ::MessageDlgDonnees = nullptr;
    ::ServicesComposition.Message = nullptr;
    ::LibererToutesLesTables();
    reseau::CodeUtilisateurConnecte.clear();
    reseau::IdentProfilServeurCourant = 0;
    reseau::CreerTablesUtilisateurs();
  }

  // Mode 2: the data server at the peer's address.
  void ServeurDirect() {
    reseau::TFicheNetClient& m = *ModuleConnexion();
    m.ModeConnexionServeur = 2;
    m.ClientDonnees.ClientTcp()->AdresseDistanteTexte = "127.0.0.1";
    m.ClientDonnees.FixerPortServeurTcp(std::to_string(pair.Port()));
  }

  int Etat() const { return EcranClientNouveau ? EcranClientNouveau->EtatClient() : -1; }

  // Turns the idle handler and the event loop until the condition holds (at most 10 s).
  bool Tourner(const std::function<bool()>& condition) {
    return PairServeur::Attendre(
        [&] {
          bool fini = true;
          if (shell::EcranPrincipal) shell::EcranPrincipal->Idle(fini);
          return condition();
        },
        10000);
  }

  controls::TEcranLicence* Identification() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = dynamic_cast<controls::TEcranLicence*>(w)) return e;
    return nullptr;
  }

  // Identification shown: the user types his code and password, the base loads, the main window.
  void IdentifierEtCharger() {
    ASSERT_TRUE(Tourner([&] { return Etat() == 20; })) << Etat();
    controls::TEcranLicence* identification = Identification();
    ASSERT_NE(identification, nullptr);
    EXPECT_TRUE(identification->isVisible());
    EXPECT_FALSE(EcranClientNouveau->isVisible());
    identification->EditLogin->setText(QStringLiteral("dup"));
    identification->EditMotDePasse->setText(QStringLiteral("azerty"));
    identification->BtnValiderClick();
    ASSERT_TRUE(Tourner([&] { return Etat() == 26; })) << Etat() << " " << (messages.empty() ? "" : messages.back());
    EXPECT_TRUE(shell::EcranPrincipal->isVisible());
    EXPECT_TRUE(shell::EcranPrincipal->isEnabled());
    EXPECT_FALSE(identification->isVisible());
    EXPECT_EQ(essai_module::NomsCivilites(), (std::vector<std::string>{"M", "Mme"}));
  }

  bool Message(const std::string& morceau) const {
    for (const auto& m : messages)
      if (m.find(morceau) != std::string::npos) return true;
    return false;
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
  EXPECT_TRUE(Message("5.0.7")) << (messages.empty() ? "" : messages.front());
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
