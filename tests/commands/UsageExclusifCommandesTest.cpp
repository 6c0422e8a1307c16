// The exclusive use taken and left by hand from the exclusive-use button, and asked for the export
// to the sibling product, in the program connected to the test peer on 127.0.0.1. The test stands
// in for the export's own window and work (tests/app drives those).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commands/CommandesFichier.h"
#include "kernel/Traduction.h"
#include "session/FicheNetClient.h"
#include "network/transport/FormatRequete.h"
#include "screens/admin/BrancherClient.h"
#include "tests/session/FixtureModule.h"
#include "tests/screens/admin/FixtureProgrammePair.h"

namespace velcor::commandes {
namespace {

class UsageExclusifCommandes : public ecrans::essai_programme::FixtureProgrammePair {
 protected:
  void SetUp() override {
    // The user's group may take the exclusive use (right 1).
    Servir({1, 54}, ::essai_module::FluxBase("Lycee", {"M", "Mme"}));
    pair.HostTcp = pair_essai::HostPair("serveur-essai.exe", "Serveur", pair.Port(), {5, 0, 6, 1}, 500);
    Demarrer();
    ServeurDirect();
    Identifier();
  }
  void Retirer() override {
    CrochetsCommandesFichier.ChoisirExportMarquel = nullptr;
    CrochetsCommandesFichier.ExporterVersMarquel = nullptr;
  }
  reseau::TFicheNetClient& Module() { return *ecrans::ModuleConnexion(); }
  bool Demande(const char* cle) const {
    for (const auto& m : messages)
      if (m.find(Traduire(cle)) != std::string::npos) return true;
    return false;
  }
};

TEST_F(UsageExclusifCommandes, TheButtonTakesTheExclusiveUseAndLeavesIt) {
  ASSERT_EQ(Module().ClientDonnees.EstHorsModeExclusif(), 1);
  reponse = controls::mrYes;
  BtnModeFonctionnementClick();
  EXPECT_EQ(pair.Nombre(0x60001), 1u) << "asked of the server";
  ASSERT_TRUE(Tourner([&] { return Module().ClientDonnees.EstHorsModeExclusif() == 0; }));

  // Held: the same button leaves it, without keeping the changes.
  messages.clear();
  reponse = controls::mrNo;
  BtnModeFonctionnementClick();
  EXPECT_TRUE(Demande("EcranSupChangerEnModeNormal"));
  EXPECT_GE(pair.Nombre(0x60003), 1u) << "the release told to the server";
  EXPECT_TRUE(Tourner([&] { return Module().ClientDonnees.EstHorsModeExclusif() == 1; }));
  EXPECT_TRUE(pair.Sauvegardes.empty()) << "nothing saved";
}

TEST_F(UsageExclusifCommandes, TheExportAsksForTheExclusiveUseForItsReasonAndExportsNothingWithout) {
  int choix = 0, exports = 0;
  TDateTime proposee = 0.5;
  CrochetsCommandesFichier.ChoisirExportMarquel = [&choix, &proposee](TDateTime& date, std::string&) {
    proposee = date;
    return ++choix, true;
  };
  CrochetsCommandesFichier.ExporterVersMarquel = [&exports](const std::string&, TDateTime) { ++exports; };
  ASSERT_TRUE(ExportMarquelPresent());
  reponse = controls::mrNo;
  CmdExporterVersMarquelClick();
  EXPECT_TRUE(Demande("EcranSupLExportVersMarquel")) << "the question says why";
  EXPECT_TRUE(Demande("EcranSupUsageExclusifRequis"));
  EXPECT_EQ(pair.Nombre(0x60001), 0u);
  EXPECT_EQ(choix, 0);
  EXPECT_EQ(exports, 0);

  reponse = controls::mrYes;
  CmdExporterVersMarquelClick();
  EXPECT_EQ(pair.Nombre(0x60001), 1u);
  EXPECT_EQ(Module().ClientDonnees.EstHorsModeExclusif(), 0);
  EXPECT_EQ(choix, 1);
  EXPECT_EQ(exports, 1);
  EXPECT_GT(proposee, 40000);
  EXPECT_EQ(proposee, std::floor(proposee)) << "today is proposed without its time of day";
}

}  // namespace
}  // namespace velcor::commandes
