#pragma once
// The client program against the test peer on 127.0.0.1, for the tests that drive it end to end:
// the peer serves one user ("dup" / "azerty", group 11 on the server profile 500 "Lycee") and the
// database stream a test gives; every message is recorded and every question answered with
// `reponse`; the application object runs its real forms offscreen and the idle handler is turned
// as the run loop turns it. A test installs the program's floors it needs before `Demarrer` and
// takes them back in `Retirer` or `RetirerApresFin`.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSize>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/EcranLicence.h"
#include "controls/VclDialogue.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CompositionGroupe.h"
#include "network/users/NetUser.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranClientNouveau.h"
#include "shell/ApplicationClient.h"
#include "shell/EcranPrincipal.h"
#include "tests/session/FixtureModule.h"

namespace velcor::ecrans::essai_programme {

class FixtureProgrammePair : public ::testing::Test {
 protected:
  pair_essai::PairServeur pair;
  std::vector<std::string> messages;
  int reponse = controls::mrYes;
  std::unique_ptr<shell::TApplicationClient> app;

  // The peer's user base (the user's group holds `droits`), the base it serves and the messages
  // recorded; the connection forms installed, as the program installs them first.
  void Servir(const std::vector<int>& droits, const std::string& fluxBase) {
    reseau::CreerTablesUtilisateurs();
    pair.Comptes["DUP"] = {"AZERTY", "", reseau::kSansMotDePasse};
    pair_essai::ServirBaseUtilisateurs(pair, {{2, "Dupont", "DUP", "dupont", "AZERTY", 1, "", 0}},
                                       {{11, "Profs", 1, droits}}, {pair_essai::Affectation(20, 500, 11, 2)});
    pair.ProfilsServeurs = {pair_essai::ProfilServeur(500, "Lycee", std::to_string(pair.Port()))};
    pair.FluxAServir[0] = essai_module::Deflater(fluxBase);
    pair.FluxAServir[1] = essai_module::Deflater(essai_module::Bloc(""));
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*,
                                         int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte + " | " + titre);
      return reponse;
    };
    controls::OrzMessageTemporiseProc = [this](const std::string& texte, const std::string& titre, uint32_t,
                                               controls::TypeGenreMessage, controls::TypeBoutonsMessage, int32_t,
                                               bool) { messages.push_back(texte + " | " + titre); };
    InstallerFichesConnexion();
  }

  // The application object made and initialised on a 1280 × 1024 screen.
  void Demarrer() {
    app = std::make_unique<shell::TApplicationClient>();
    app->TailleEcran = [] { return QSize(1280, 1024); };
    app->Initialiser();
    ASSERT_NE(EcranClientNouveau, nullptr);
    ASSERT_NE(ModuleConnexion(), nullptr);
  }

  // What a test installed beyond the connection forms, taken back before the application ends
  // (what its end must not reach) or after it (what its end still uses).
  virtual void Retirer() {}
  virtual void RetirerApresFin() {}

  void TearDown() override {
    Retirer();
    if (app) app->Finaliser();
    app.reset();
    RetirerApresFin();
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
    return pair_essai::PairServeur::Attendre(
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

  // The identification window shown (state 20): the user types his code and password; then the
  // log-in, the base loaded and the steady state (26).
  void Identifier() {
    ASSERT_TRUE(Tourner([&] { return Etat() == 20; })) << Etat();
    controls::TEcranLicence* identification = Identification();
    ASSERT_NE(identification, nullptr);
    EXPECT_TRUE(identification->isVisible());
    EXPECT_FALSE(EcranClientNouveau->isVisible());
    identification->EditLogin->setText(QStringLiteral("dup"));
    identification->EditMotDePasse->setText(QStringLiteral("azerty"));
    identification->BtnValiderClick();
    ASSERT_TRUE(Tourner([&] { return Etat() == 26; })) << Etat() << " " << (messages.empty() ? "" : messages.back());
    EXPECT_FALSE(identification->isVisible());
  }

  bool Message(const std::string& morceau) const {
    for (const auto& m : messages)
      if (m.find(morceau) != std::string::npos) return true;
    return false;
  }
};

}  // namespace velcor::ecrans::essai_programme
