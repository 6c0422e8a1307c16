// The identification window and the client parameters page, offscreen.
#include "controls/EcranLicence.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/FicheParametresClient.h"
#include "controls/OrzSpeedButton.h"
#include "controls/TexteCle.h"
#include "kernel/ChangementDeLangue.h"
#include "network/ModulesReseau.h"
#include "network/client/KvClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/NetUser.h"
#include "platform/core/MagasinReglages.h"
#include "platform/core/TexteQt.h"
#include "tests/support/Demarrage.h"

using namespace velcor::controls;
using velcor::platform::VersQString;

namespace {

// The French texts of the built language module.
class EcranLicenceTest : public ::testing::Test {
 protected:
  // The test framework calls this once, before the first fixture object exists, so the program
  // directory is already set when demarrage is constructed. Moving it into a per-test setup would
  // run it after that member.
  static void SetUpTestSuite() { DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"); }
  velcor::test::Demarrage demarrage{DemarrageReseau()};
};

// Drives the window as a user would, then reads the outcome from the recorded callbacks, the
// shared donnees and the global codes. The steps build on each other: the text typed first is what
// both clicks on Valider work on.
TEST_F(EcranLicenceTest, ShowsThePlanningAndHandsTheCredentialsOn) {
  using namespace velcor::reseau;
  TKvClientDonnees donnees;
  // Must equal p.Ident below, since the title finds the profile's name through this number.
  donnees.IdentProfilServeur = 500;
  TypeProfilServeur p;
  InitialiserProfilServeur(p);
  p.Ident = 500;
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
  // next "e" would join \xE9 and overflow a char. The name is stored with one byte per accented
  // letter, while the label is compared with UTF-8 text.
  EcrireChaineCourte(p.Nom, 32, "Lyc\xE9" "e Jean Moulin");
  ASSERT_TRUE(CreerProfilServeur(p));
  TIdentificationPlanning logique(donnees);
  logique.NomServeur = "serveur-edt";
  std::vector<int> etats;
  std::string identifiants;
  logique.FixerEtatClient = [&](int e) { etats.push_back(e); };
  logique.DonnerIdentifiants = [&](const std::string& c, const std::string& m) { identifiants = c + "/" + m; };
  // Stays false through both clicks on Valider, which is why the window is still open after the
  // credentials have gone out.
  bool baseRecue = false;
  logique.BaseDejaRecue = [&] { return baseRecue; };
  logique.FixerBaseDejaRecue = [&](bool b) { baseRecue = b; };
  uint8_t mode = 1;
  TEcranLicence fiche(logique, mode);
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  EXPECT_EQ(fiche.windowTitle(), "Identification");
  EXPECT_EQ(fiche.LabelNomPlanning->text(), QString::fromUtf8("Lycée Jean Moulin - serveur-edt"));
  EXPECT_EQ(fiche.LabelNomPlanning->toolTip(), fiche.LabelNomPlanning->text());
  EXPECT_FALSE(fiche.GroupModeConnexion->isVisible());
  EXPECT_TRUE(fiche.CheckDefaut->isChecked());
  EXPECT_TRUE(fiche.EditLogin->hasFocus());
  QTest::keyClicks(fiche.EditLogin, "dup");
  // Return in the login field moves on to the password without validating: etats is still empty
  // further down.
  QTest::keyClick(fiche.EditLogin, Qt::Key_Return);
  EXPECT_TRUE(fiche.EditMotDePasse->hasFocus());
  QTest::keyClicks(fiche.EditMotDePasse, "azerty");
  Capturer(fiche, "identification");

  // No server profile chosen: Valider only puts the texts in capitals.
  IdentProfilServeurCourant = 0;
  fiche.BtnValider->Click();
  EXPECT_EQ(fiche.EditLogin->text(), "DUP");
  EXPECT_EQ(fiche.EditMotDePasse->text(), "AZERTY");
  EXPECT_TRUE(etats.empty());
  IdentProfilServeurCourant = 500;
  fiche.BtnValider->Click();
  // Comparing the whole vector also proves that the earlier click, without a profile, recorded no
  // state.
  EXPECT_EQ(etats, std::vector<int>{21});
  EXPECT_EQ(identifiants, "DUP/AZERTY");
  EXPECT_EQ(CodeUtilisateurConnecte, "DUP");
  EXPECT_EQ(DernierCodeSaisi, "DUP");
  EXPECT_EQ(donnees.StatutDemande, 9);
  EXPECT_FALSE(fiche.BtnValider->isEnabled());
  EXPECT_TRUE(fiche.isVisible());  // the base has not come yet
  fiche.BtnAnnuler->Click();
  EXPECT_EQ(etats.back(), 2);  // back to the search
  EXPECT_FALSE(fiche.isVisible());
  // An unknown profile shows "???".
  donnees.IdentProfilServeur = 7;
  // The text is built from donnees at each call, so changing the number is enough, even with the
  // window closed.
  EXPECT_EQ(logique.TexteNomPlanning(), "??? - serveur-edt");
  // These globals outlive the test; they are cleared so that the next one does not inherit a
  // profile or a user.
  IdentProfilServeurCourant = 0;
  CodeUtilisateurConnecte.clear();
}

TEST_F(EcranLicenceTest, TheParametersPageFollowsTheModeAndTheConnection) {
  using namespace velcor::reseau;
  TKvClientLicences controleur;
  TKvClientDonnees donnees;
  uint8_t mode = 1;
  // mode is held by reference: a click on a radio button changes this local variable, as checked
  // below.
  TParametresClient logique(controleur, donnees, mode);
  std::vector<std::string> messages;
  logique.AfficherMessage = [&](const std::string& t) { messages.push_back(t); };
  QWidget hote;
  hote.resize(560, 470);
  OuvrirParametresClient(&hote, logique);
  TFicheParametresClient* page = ParametresClientOuverts();
  ASSERT_NE(page, nullptr);
  hote.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hote));
  EXPECT_TRUE(page->RBRechercheTCP->isChecked());
  EXPECT_TRUE(page->PanelSaisieAdresseIP->isEnabled());
  EXPECT_FALSE(page->PanelSaisiePortUDP->isEnabled());
  EXPECT_EQ(page->PanelSaisiePortTCP->text(), "49300");
  EXPECT_EQ(page->PanelSaisiePortUDP->palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(page->PanelTitreListe->palette().color(QPalette::Window), QColor(153, 153, 0));
  EXPECT_FALSE(page->PanelTitreListe->text().trimmed().isEmpty());

  // Entries: a reserved port is kept with a warning; an invalid one refused.
  std::string texte = "80";
  // The text passed in stands for the user's entry, and 2 selects the TCP port.
  page->PanelSaisiePortClick(2, &texte);
  EXPECT_EQ(page->PanelSaisiePortTCP->text(), "80");
  texte = "70000";
  // 70000 exceeds 65535, the highest port, so the field keeps 80. With the warning for 80, that
  // makes two messages.
  page->PanelSaisiePortClick(2, &texte);
  EXPECT_EQ(page->PanelSaisiePortTCP->text(), "80");
  EXPECT_EQ(messages.size(), 2u);
  texte = "10.1.2.3";
  page->PanelSaisieAdresseIPClick(false, &texte);
  EXPECT_EQ(page->PanelSaisieAdresseIP->text(), "10.1.2.3");
  Capturer(hote, "parametres-client");

  page->RBConnexionAuServeur->click();
  EXPECT_EQ(mode, 2);
  EXPECT_TRUE(page->PanelSaisiePortTcpServeur->isEnabled());
  EXPECT_FALSE(page->PanelSaisieAdresseIP->isEnabled());
  page->BtnDefaut->Click();
  // The port goes from 80 back to its default, whereas the address typed above is still the one
  // saved at closing.
  EXPECT_EQ(page->PanelSaisiePortTCP->text(), "49300");

  // Connected to the controller: everything but the connect button is disabled.
  controleur.ClientUdp()->Actif = true;
  // Actif was set by hand, without a real connection, so the page is told explicitly to take the
  // new state into account.
  RafraichirParametresClient();
  for (QWidget* w : std::initializer_list<QWidget*>{page->RBRechercheUDP, page->RBRechercheTCP, page->RBConnexionAuServeur,
                                                    page->PanelSaisiePortTcpServeur, page->PanelSaisieAdresseIpServeur,
                                                    page->BtnDefaut})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(page->BtnConnecter->isEnabled());
  EXPECT_EQ(VersQString(page->BtnConnecter->Caption()), QString::fromUtf8("Se déconnecter"));
  Capturer(hote, "parametres-client-connecte");
  controleur.ClientUdp()->Actif = false;
  // The process number in the name keeps test programs running at the same time out of each
  // other's files.
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / ("velcor-page-" + std::to_string(getpid()));
  // Both scopes are redirected before the page closes, because closing writes the settings;
  // otherwise they would land in the files in force until then.
  velcor::platform::DefinirFichierReglages(velcor::platform::PorteeReglages::Machine, dossier / "m.ini");
  velcor::platform::DefinirFichierReglages(velcor::platform::PorteeReglages::Utilisateur, dossier / "u.ini");
  FermerParametresClient(controleur, donnees, mode);
  EXPECT_EQ(ParametresClientOuverts(), nullptr);
  // Starting from 0 and from new objects, the values checked below can only come from what was
  // saved.
  uint8_t relu = 0;
  TKvClientLicences c2;
  TKvClientDonnees d2;
  LireParametresConnexion(c2, d2, relu);
  EXPECT_EQ(relu, 2);
  EXPECT_EQ(c2.ClientTcp()->AdresseDistanteTexte, "10.1.2.3");
  // The paths are reset before the folder is deleted, so no later access is directed at files that
  // are gone.
  velcor::platform::DefinirFichierReglages(velcor::platform::PorteeReglages::Machine, {});
  velcor::platform::DefinirFichierReglages(velcor::platform::PorteeReglages::Utilisateur, {});
  std::filesystem::remove_all(dossier);
}

}  // namespace
