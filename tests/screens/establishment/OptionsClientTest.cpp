// The establishment window in the assembled client, against the test peer on 127.0.0.1: once the
// user is identified and the base loaded, the main window's Options menu offers the establishment
// entries, and the hours entry opens the window on the hours page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "data/tables/Ressources.h"
#include "screens/admin/BrancherClient.h"
#include "screens/establishment/FicheParametresPrincipale.h"
#include "shell/BrancherZoneDonnees.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheMenus.h"
#include "tests/controls/Capture.h"
#include "tests/session/FixtureModule.h"
#include "tests/screens/admin/FixtureProgrammePair.h"

namespace velcor::ecrans {
namespace {

// A base with its two civilities and nothing else.
std::string FluxBaseOptions() { return essai_module::FluxBase("Lycee.Smp", {"M", "Mme"}); }

class OptionsClientTest : public essai_programme::FixtureProgrammePair {
 protected:
  void SetUp() override {
    Servir({1, 2, 3, 4, 5, 54}, FluxBaseOptions());
    pair.HostTcp = pair_essai::HostPair("serveur-essai.exe", "Serveur", pair.Port(), {5, 0, 6, 1}, 500);
    // The program's installations that this window needs, in its order.
    shell::InstallerZoneDonnees();
    shell::InstallerFicheMenus();
    InstallerParametresEtablissement();
    Demarrer();
    ServeurDirect();
  }
  void RetirerApresFin() override {
    RetirerParametresEtablissement();
    shell::RetirerFicheMenus();
    shell::RetirerZoneDonnees();
  }
};

TEST_F(OptionsClientTest, AfterLogInTheOptionsMenuOpensTheEstablishmentWindow) {
  Identifier();
  ASSERT_NE(shell::EcranPrincipal, nullptr);
  ASSERT_NE(shell::FicheMenus, nullptr);
  shell::FicheMenus->MettreAJourEtatMenus();  // an idle turn
  QAction* horaires = shell::FicheMenus->Element("CmdParamAdminHoraires");
  EXPECT_TRUE(horaires->isEnabled());
  EXPECT_TRUE(shell::EcranPrincipal->menuBar()->actions().contains(shell::FicheMenus->Menu("Options1")->menuAction()));
  int page = -1;
  QTimer::singleShot(0, [&] {
    ASSERT_NE(FicheParametresPrincipale, nullptr);
    page = FicheParametresPrincipale->Etablissement->OngletEtablissement->currentIndex();
    EXPECT_TRUE(FicheParametresPrincipale->isVisible());
    EXPECT_EQ(FicheParametresPrincipale->parentWidget(), shell::EcranPrincipal);
    Capturer(*FicheParametresPrincipale, "etablissement_depuis_menu");
    FicheParametresPrincipale->BtnFermer->click();
  });
  horaires->trigger();
  EXPECT_EQ(page, 0);
  EXPECT_EQ(FicheParametresPrincipale, nullptr);
}

}  // namespace
}  // namespace velcor::ecrans
