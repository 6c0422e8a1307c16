// The protocol trace window, shown by the start window's command through the program's wiring:
// its columns, the texts of its rows, its refresh while visible only, and its closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "controls/OrzSortedStringList.h"
#include "session/FicheNetClient.h"
#include "network/transport/VclProtocole.h"
#include "platform/core/TexteQt.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranClientNouveau.h"
#include "screens/admin/FicheProtocole.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

class FicheProtocoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerFichesConnexion();
    reseau::CreerRegistreMessages(registre);
    reseau::AjouterTypeMessage(*registre, 6, "CM_ENVOYER_HOST", [](auto&, auto&, uint32_t, const uint8_t*, int32_t) { return true; },
                               0xFFFFFFFF, 0);
    reseau::CreerTableProfilsServeurs();
    module = std::make_unique<reseau::TFicheNetClient>();
    ecran = std::make_unique<TEcranClientNouveau>(*module);
    BrancherEcranClient(*ecran, *module);
  }
  void TearDown() override {
    LibererFicheProtocole();
    ecran.reset();
    module.reset();
    reseau::AfficherFenetreTrace = nullptr;
    reseau::ActualiserFenetreTrace = nullptr;
  }
  // A message from 192.168.1.20:49300, connection 101, dispatched to its handler.
  void Recevoir() { reseau::ExecuterTypeMessage(*registre, {0xC0A80114, 49300}, {101, 2}, 0, nullptr, 6); }

  std::unique_ptr<reseau::TRegistreMessages> registre;
  std::unique_ptr<reseau::TFicheNetClient> module;
  std::unique_ptr<TEcranClientNouveau> ecran;
};

TEST_F(FicheProtocoleTest, TheStartWindowsCommandShowsTheDispatchedMessages) {
  ASSERT_TRUE(reseau::TraceProtocoleExiste());
  // Enough rows for the vertical scroll bar, which the window's width makes room for.
  for (int i = 0; i < 30; ++i) Recevoir();
  ecran->CmdAfficherSuiviConnections->trigger();
  TFicheProtocole* fiche = FicheProtocole();
  ASSERT_NE(fiche, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche));
  EXPECT_EQ(fiche->windowTitle(), QStringLiteral("Trace protocole de communication"));
  EXPECT_EQ(fiche->BtnFermer->text(), QStringLiteral("Fermer"));
  // Six columns named 1 to 6; the window as wide as they are, and 10 pixels.
  const int largeurs[6] = {50, 220, 50, 70, 100, 100};
  ASSERT_EQ(fiche->ListeTraces->NombreColonnes(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(fiche->ListeTraces->LargeurColonneParNom(std::to_string(i + 1)), largeurs[i]);
  EXPECT_EQ(fiche->width(), fiche->ListeTraces->LargeurTotale() + 10);
  // One row per record, the oldest first; the last rows are these messages.
  const int n = static_cast<int>(reseau::NombreTraces());
  ASSERT_GE(n, 3);
  EXPECT_EQ(fiche->ListeTraces->RowCount(), 1 + n);
  ASSERT_TRUE(fiche->ListeTracesSurAcceder(n));
  const std::vector<std::string> textes = reseau::TextesTrace(*fiche->TraceCourante());
  ASSERT_EQ(textes.size(), 6u);
  EXPECT_EQ(textes[0].size(), 8u) << "hh:nn:ss";
  EXPECT_EQ(textes[1], "CM_ENVOYER_HOST (6)");
  EXPECT_EQ(textes[2], "<--");
  EXPECT_EQ(textes[3], "???");
  EXPECT_EQ(textes[4], "192.168.1.20");
  EXPECT_EQ(textes[5], "101");
  EXPECT_FALSE(fiche->ListeTracesSurAcceder(n + 1));
  EXPECT_FALSE(fiche->ListeTracesSurAcceder(0));
  Capturer(*fiche, "fiche-protocole");
  // Visible: each new message adds its row.
  Recevoir();
  EXPECT_EQ(fiche->ListeTraces->RowCount(), 1 + static_cast<int>(reseau::NombreTraces()));
  // Closed: no refresh while hidden; the command shows the same window again, refreshed.
  fiche->BtnFermer->click();
  QApplication::processEvents();
  EXPECT_FALSE(fiche->isVisible());
  const int lignes = fiche->ListeTraces->RowCount();
  Recevoir();
  Recevoir();
  EXPECT_EQ(fiche->ListeTraces->RowCount(), lignes);
  ecran->CmdAfficherSuiviConnections->trigger();
  EXPECT_EQ(FicheProtocole(), fiche);
  EXPECT_TRUE(fiche->isVisible());
  EXPECT_EQ(fiche->ListeTraces->RowCount(), 1 + static_cast<int>(reseau::NombreTraces()));
}

}  // namespace
}  // namespace velcor::ecrans
