// The start window in its looks by state, its pages, the server choice and the administrator
// log-in dialog, drawn offscreen (build/screens/); and the desktop shortcut of a server profile.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "controls/FicheParametresClient.h"
#include "controls/OrzSpeedButton.h"
#include "foundation/BureauWindows.h"
#include "kernel/Traduction.h"
#include "session/FicheNetClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranClientNouveau.h"
#include "screens/admin/EcranLicenceServeur.h"
#include "screens/admin/FichePatienceConnexion.h"
#include "screens/admin/ListeSimpleProfilsServeur.h"
#include "shell/ProfilsServeur.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

using shell::PageClient;

// Stores one profile through the same call the program uses. The last octet serves both as Ident
// and as the end of the loopback address, so 9 gives profile 9 at 127.0.0.9. The function has to
// return void because ASSERT_TRUE leaves it with a bare return.
void AjouterProfil(const std::string& nom, bool publie, const std::string& port, uint8_t dernierOctet) {
  reseau::TypeProfilServeur p;
  reseau::InitialiserProfilServeur(p);
  p.Ident = dernierOctet;
  reseau::EcrireChaineCourte(p.Nom, 32, nom);
  reseau::EcrireChaineCourte(p.PortTcp, 30, port);
  reseau::EcrireChaineCourte(p.Chemin, 255, "C:\\Bases\\" + nom + ".orz");
  p.EnService = publie ? 1 : 0;
  p.BaseChargee = publie ? 1 : 0;
  const uint8_t ip[4] = {127, 0, 0, dernierOctet};
  // The four address bytes go in at offset 4, in the order they are read aloud. The port is not
  // written here: it travels as text in PortTcp.
  std::memcpy(p.PointAcces + 4, ip, 4);
  ASSERT_TRUE(reseau::CreerProfilServeur(p));
}

// Gives each test a window wired to its own network module, with no controller behind it; the
// tests set the state by hand with SetEtatClient.
class EcranClientTest : public ::testing::Test {
 protected:
  // The order matters: the window's constructor takes the module by reference, and the wiring
  // needs both objects.
  void SetUp() override {
    reseau::CreerTableProfilsServeurs();
    module = std::make_unique<reseau::TFicheNetClient>();
    ecran = std::make_unique<TEcranClientNouveau>(*module);
    BrancherEcranClient(*ecran, *module);
  }
  // Reverse order of SetUp: the window goes first, since it was built on the module and wired to
  // it.
  void TearDown() override {
    ecran.reset();
    module.reset();
  }
  std::unique_ptr<reseau::TFicheNetClient> module;
  std::unique_ptr<TEcranClientNouveau> ecran;
};

TEST_F(EcranClientTest, LooksByStateAndThePageButtons) {
  // Created in state 2: the parameters page shown, the server buttons disabled, no animation.
  ecran->show();
  // Lets Qt deliver the pending show and layout events before visibility and size are read.
  QApplication::processEvents();
  EXPECT_EQ(ecran->EtatClient(), 2);
  EXPECT_NE(controls::ParametresClientOuverts(), nullptr);
  EXPECT_TRUE(ecran->BtnParametresConnexion->isChecked());
  EXPECT_FALSE(ecran->BtnChoixServeur->isEnabled());
  EXPECT_FALSE(ecran->BtnAdministrationServeur->isEnabled());
  EXPECT_FALSE(ecran->AnimationActive());
  EXPECT_FALSE(ecran->PanelFondAnimation->isVisible());
  EXPECT_EQ(ecran->size(), QSize(780, 634));
  Capturer(*ecran, "ecran-client-suspendu");

  // Searching: the animation runs and its bar moves.
  ecran->SetEtatClient(3);
  EXPECT_TRUE(ecran->AnimationActive());
  EXPECT_TRUE(ecran->PanelFondAnimation->isVisible());
  // The start position is noted so that the wait below ends on the first movement, whatever its
  // direction or step. qWaitFor keeps the event loop turning, without which the timer could not
  // fire.
  const int avant = ecran->PanelBarre->x();
  // A loaded machine may hold the animation's timer back: wait for the bar, within reason.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ecran->PanelBarre->x() != avant; }, 5000));
  Capturer(*ecran, "ecran-client-recherche");

  // Connected: the buttons work, the status hint says so.
  ecran->SetEtatClient(9);
  EXPECT_FALSE(ecran->AnimationActive());
  EXPECT_TRUE(ecran->BtnChoixServeur->isEnabled());
  EXPECT_TRUE(ecran->BtnAdministrationUtilisateurs->isEnabled());
  // The translation key is spelled in single-byte CP1252, \xE9 for é and \xF4 for ô, so saving it
  // as UTF-8 text would make it another key.
  EXPECT_EQ(platform::DepuisQString(ecran->PanelStatut->toolTip()),
            Traduire("SupConstConnect\xE9_au_contr\xF4leur_tessaly8"));
  Capturer(*ecran, "ecran-client-connecte");

  // A page button whose page is shown stays pressed and changes nothing.
  auto* page = controls::ParametresClientOuverts();
  // Clicking a checked checkable button would normally release it, so the window has to put the
  // pressed look back itself. The unchanged pointer shows that the page was left in place.
  ecran->BtnParametresConnexion->click();
  EXPECT_EQ(controls::ParametresClientOuverts(), page);
  EXPECT_TRUE(ecran->BtnParametresConnexion->isChecked());
  Capturer(*ecran, "page-parametres-connexion");
}

// The profiles are added in another order than the one expected, with an unpublished one between
// them, so the two rows check both the sorting and the filtering.
TEST_F(EcranClientTest, ServerChoiceListsPublishedServersAndConnects) {
  AjouterProfil("Lycee Nord", true, "49501", 9);
  AjouterProfil("Archives", false, "49502", 8);
  AjouterProfil("College", true, "49500", 7);
  ecran->show();
  // The server button is disabled in state 2, and click() on a disabled button does nothing; state
  // 9 enables it.
  ecran->SetEtatClient(9);
  ecran->BtnChoixServeur->click();
  TFicheListeSimpleProfilsServeur* choix = ChoixServeurOuvert();
  ASSERT_NE(choix, nullptr);
  EXPECT_EQ(controls::ParametresClientOuverts(), nullptr);
  EXPECT_TRUE(ecran->BtnChoixServeur->isChecked());
  EXPECT_FALSE(ecran->BtnParametresConnexion->isChecked());
  ASSERT_EQ(choix->ListeProfils->rowCount(), 2);
  EXPECT_EQ(choix->ListeProfils->item(0, 0)->text(), QStringLiteral("College"));
  EXPECT_EQ(choix->ListeProfils->item(1, 0)->text(), QStringLiteral("Lycee Nord"));
  // The second column shows the base's file name without its folder: C:\Bases\Lycee Nord.orz
  // becomes Lycee Nord.orz.
  EXPECT_EQ(choix->ListeProfils->item(1, 1)->text(), QStringLiteral("Lycee Nord.orz"));
  EXPECT_FALSE(choix->BtnLancerServeur->isEnabled());
  EXPECT_FALSE(choix->BtnCreerRaccourci->isEnabled());
  // Row 1 is Lycee Nord, created with octet 9 and port 49501; these are the values looked for in
  // the data channel after the connection.
  choix->ListeProfils->selectRow(1);
  EXPECT_TRUE(choix->BtnLancerServeur->isEnabled());
  EXPECT_TRUE(choix->BtnCreerRaccourci->isEnabled());
  QApplication::processEvents();
  Capturer(*ecran, "page-choix-serveur");

  // Connecting: the pages close, the data channel gets the server, state 16.
  choix->BtnLancerServeur->click();
  // From here on choix must not be used: the click closed its page. Only the window and the module
  // are read.
  EXPECT_EQ(ecran->EtatClient(), 16);
  EXPECT_EQ(ChoixServeurOuvert(), nullptr);
  EXPECT_EQ(module->ClientDonnees.ClientTcp()->AdresseDistanteTexte, "127.0.0.9");
  EXPECT_EQ(module->ClientDonnees.ClientTcp()->PortDistant, "49501");
}

TEST_F(EcranClientTest, AdministrationNeedsAPotentialAdministrator) {
  ecran->show();
  ecran->SetEtatClient(9);
  std::vector<std::string> messages;
  std::string reponse = "ABC";
  bool administrateur = false;
  // Replaces the modal log-in dialog, which would block the test: the code goes back through the
  // reference, and true means the user validated.
  ecran->Pages.LicenceServeur = [&](std::string& code) {
    code = reponse;
    return true;
  };
  // Captured by reference, so changing the flag later changes the answer without installing the
  // hook again.
  ecran->Pages.EstAdministrateurPotentielParLogin = [&](const std::string&) { return administrateur; };
  // Text and title are joined by a bar so that one comparison checks both, along with the number
  // of messages.
  ecran->Pages.Message = [&](const std::string& t, const std::string& titre) { messages.push_back(t + "|" + titre); };
  std::vector<std::string> ouverts;
  ecran->OuvrirAdministrationUtilisateurs = [&](QWidget*, const std::string& code) { ouverts.push_back(code); };
  ecran->SetEtatClient(13);  // the log-in went on while the dialog was shown
  ecran->SetEtatClient(9);
  ecran->BtnAdministrationUtilisateurs->click();
  const std::string texte = Traduire("EcrClientNouveauUtilisateurNonAdministrateur");
  // The refusal shows the same text as body and title, once, and leaves state, page and pressed
  // button as they were.
  EXPECT_EQ(messages, std::vector<std::string>{texte + "|" + texte});
  EXPECT_EQ(ecran->EtatClient(), 9);
  EXPECT_TRUE(ouverts.empty());
  EXPECT_TRUE(ecran->BtnParametresConnexion->isChecked());

  // Same click, now with a potential administrator: the opener receives the code typed at log-in,
  // and the parameters page gives way.
  administrateur = true;
  ecran->BtnAdministrationUtilisateurs->click();
  EXPECT_EQ(ouverts, std::vector<std::string>{"ABC"});
  EXPECT_TRUE(ecran->BtnAdministrationUtilisateurs->isChecked());
  EXPECT_EQ(controls::ParametresClientOuverts(), nullptr);
}

// Every hook of the logic writes to one journal, so the test checks the order of the effects as
// well as their values.
TEST(LicenceServeur, ProposesSprValidatesUpperCasedAndWarnsWithoutProfile) {
  shell::TLicenceServeur logique;
  std::vector<std::string> journal;
  bool sansProfil = false;
  logique.DonnerIdentifiants = [&](const std::string& c, const std::string& p) { journal.push_back("id " + c + "/" + p); };
  logique.FixerEtatClient = [&](int e) { journal.push_back("etat " + std::to_string(e)); };
  logique.FixerStatutDemande = [&](uint8_t s) { journal.push_back("statut " + std::to_string(s)); };
  logique.FixerDernierCode = [&](const std::string& c) { journal.push_back("dernier " + c); };
  logique.SansProfilSurServeur = [&](const std::string&, std::string& serveur) {
    serveur = "Lycee";
    return sansProfil;
  };
  logique.Avertir = [&](const std::string& t) { journal.push_back("avertir " + t); };
  // Returns the key itself, so the expected warning is readable as keys and does not depend on the
  // language file.
  logique.Traduire = [](const char* cle) { return std::string(cle); };

  TEcranLicenceServeur dialogue(logique);
  dialogue.show();
  EXPECT_EQ(dialogue.EditLogin->text(), QStringLiteral("SPR"));
  EXPECT_TRUE(dialogue.EditMotDePasse->text().isEmpty());
  EXPECT_EQ(dialogue.EditMotDePasse->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dialogue.EditLogin->maxLength(), 3);
  dialogue.EditLogin->setText(QStringLiteral("abc"));
  dialogue.EditMotDePasse->setText(QStringLiteral("x"));
  Capturer(dialogue, "licence-serveur");
  // Set before validating, because the profile check runs within the click and adds the warning as
  // the last journal entry.
  sansProfil = true;
  dialogue.BtnValiderClick();
  EXPECT_FALSE(dialogue.BtnValider->isEnabled());
  EXPECT_EQ(dialogue.EditLogin->text(), QStringLiteral("ABC"));
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "id ABC/x", "etat 12", "statut 3", "dernier ABC",
                         "avertir SupConstLutilisateur1 ABC EcrLicencesAffecteAAuncunProfil Lycee.\n"
                         "EcrLicencesEffectuerOperation"}));
  // A refused log-in enables it again; shown anew it proposes "SPR" again.
  dialogue.Reactiver();
  EXPECT_TRUE(dialogue.BtnValider->isEnabled());
  dialogue.hide();
  sansProfil = false;
  dialogue.show();
  EXPECT_EQ(dialogue.EditLogin->text(), QStringLiteral("SPR"));
}

TEST(PatienceConnexion, ShowsItsLine) {
  TFichePatienceConnexion attente;
  // Afficher shows the window by itself; no show() is needed before it.
  attente.Afficher(Traduire("EcrParamConnexionAuControleurEnCours"));
  EXPECT_TRUE(attente.isVisible());
  EXPECT_EQ(attente.size(), QSize(353, 38));
  EXPECT_EQ(platform::DepuisQString(attente.windowTitle()), Traduire("EcrConnexionEnCoursPatientez"));
  Capturer(attente, "attente-connexion");
}

TEST(AspectClientNouveau, ByRangesOfStates) {
  // The looks change between 6 and 7: state 6 still animates with a status 302 wide, state 7
  // enables the server buttons and narrows it to 50. The streamed state names the one that fails.
  for (int etat = 0; etat <= 26; ++etat) {
    const shell::AspectClientNouveau a = shell::AspectParEtat(etat);
    EXPECT_EQ(a.Animation, etat >= 3 && etat <= 6) << etat;
    EXPECT_EQ(a.BoutonsServeurActifs, etat >= 7) << etat;
    EXPECT_EQ(a.OuvrirParametres, etat <= 6) << etat;
    EXPECT_EQ(a.LargeurStatut, etat >= 7 ? 50 : 302) << etat;
  }
  EXPECT_STREQ(shell::AspectParEtat(1).Image, "RECH_CONTR_SUSPENDUE");
  EXPECT_STREQ(shell::AspectParEtat(5).Image, "RECHERCHE_CONTROLEUR");
  EXPECT_STREQ(shell::AspectParEtat(26).Image, "CONNEXION_CONTROLEUR");
  // The bar: position × (background + bar) / 200 − bar.
  EXPECT_EQ(shell::GaucheBarre(0, 302, 30), -30);
  // 100 × 332 / 200 − 30 = 136. For 199 the integer division gives 330, hence 300, just short of
  // the right edge at 302; the next position wraps to 0, where the bar is wholly off the left
  // side.
  EXPECT_EQ(shell::GaucheBarre(100, 302, 30), 136);
  EXPECT_EQ(shell::GaucheBarre(199, 302, 30), 300);
  EXPECT_EQ(shell::PositionSuivante(199), 0);
}

// The shortcut of a server profile: a launcher file that desktop-file-validate accepts, whose
// file name keeps only safe characters and whose one argument is the profile's name, whatever
// the controller sent.
TEST(RaccourciServeur, LauncherFilesAreValidAndCarryTheNameAsOneArgument) {
  const std::filesystem::path bureau = std::filesystem::path(qgetenv("HOME").toStdString()) / "Desktop";
  // Desktop under HOME is deleted and made anew, so the count at the end sees only the files of
  // this run.
  std::filesystem::remove_all(bureau);
  std::filesystem::create_directories(bureau);
  struct Cas {
    std::string nom;
    std::string fichier;   // expected file name
    std::string argument;  // the argument as it stands quoted in Exec
  };
  const std::vector<Cas> cas = {
      {"Lycee", "Velcor - Lycee.desktop", "\"Lycee\""},
      {"Coll\xE8ge Sud", "Velcor - Coll\xC3\xA8ge Sud.desktop", "\"Coll\xC3\xA8ge Sud\""},
      {"../../.bashrc", "Velcor - _.._.bashrc.desktop", "\"../../.bashrc\""},
      {"x\"; rm -rf ~; echo \"$HOME`id` %f\\", "Velcor - x__ rm -rf __ echo __HOME_id_ _f_.desktop",
       "\"x\\\\\"; rm -rf ~; echo \\\\\"\\\\$HOME\\\\`id\\\\` %%f\\\\\\\\\""},
      {"a\nExec=evil", "Velcor - a_Exec_evil.desktop", "\"a\\nExec=evil\""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    EXPECT_EQ(reseau::CreerRaccourciServeur(c.nom, "/opt/velcor/velcor-client"), RaccourciCree);
    const std::filesystem::path fichier = bureau / c.fichier;
    ASSERT_TRUE(std::filesystem::exists(fichier));
    QProcess valider;
    valider.start(QStringLiteral("desktop-file-validate"), {QString::fromStdString(fichier.string())});
    // Also false when the program cannot be started, so desktop-file-validate must be installed
    // for this test to pass.
    ASSERT_TRUE(valider.waitForFinished(30000));
    EXPECT_EQ(valider.exitCode(), 0) << valider.readAllStandardOutput().toStdString();
    std::ifstream entree(fichier);
    std::stringstream texte;
    texte << entree.rdbuf();
    // The line breaks on both sides make this a match of the whole line: the program, one argument
    // and nothing after it.
    EXPECT_NE(texte.str().find("\nExec=\"/opt/velcor/velcor-client\" " + c.argument + "\n"), std::string::npos)
        << texte.str();
    // A line break in a name must stay escaped within the argument and not begin a second Exec
    // line.
    EXPECT_EQ(texte.str().find("\nExec=evil"), std::string::npos);
  }
  // Only these files were written, and a second shortcut of a name is refused.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bureau), std::filesystem::directory_iterator()),
            static_cast<long>(cas.size()));
  // The first case already created this shortcut, so the same name meets an existing file.
  EXPECT_EQ(reseau::CreerRaccourciServeur("Lycee", "/opt/velcor/velcor-client"), RaccourciExisteDeja);
}

}  // namespace
}  // namespace velcor::ecrans
