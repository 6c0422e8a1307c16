// The SMTP account's settings: where they are kept and read from, the scrambled password in
// hexadecimal, the completeness check, and the two settings windows (drawn in build/screens/).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <tuple>
#include <vector>

#include "controls/VclDialogue.h"
#include "foundation/VCLRegis.h"
#include "kernel/Traduction.h"
#include "network/transport/Codage.h"
#include "platform/core/Cp1252.h"
#include "platform/core/MagasinReglages.h"
#include "publication/FicheMessagerieElectronique.h"
#include "publication/FicheParametreInternet.h"
#include "publication/ParametresInternet.h"
#include "tests/controls/Capture.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::publication {
namespace {

// Each test on a settings file of its own.
class ReglagesInternetTest : public ::testing::Test {
 protected:
  // The folder name joins the process id and the test name, so tests running in parallel never
  // share a settings file. Anything left there by an earlier run is deleted first, because several
  // tests rely on starting from an empty store.
  void SetUp() override {
    dossier_ = std::filesystem::temp_directory_path() /
               ("velcor-internet-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dossier_);
    // Redirects the user's settings before any test code reads them. The password file is expected
    // in this same folder, so it is redirected too.
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, dossier_ / "registre.ini");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  void TearDown() override {
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, {});
    std::filesystem::remove_all(dossier_);
    // The message hook is global, and the window test installs a lambda that refers to its local
    // vector. Left in place, it would outlive that vector.
    controls::OrzMessageDlgProc = nullptr;
  }
  static void Ecrire(const std::string& cle, const std::string& nom, const std::string& valeur) {
    vclregis::TRegistre r;
    r.EcrireChaineUtilisateurDe(cle, nom, valeur);
  }
  // The result of the read is not looked at, so a caller sees "" both for a value that is missing
  // and for one that is empty.
  static std::string Lire(const std::string& nom) {
    vclregis::TRegistre r;
    std::string v;
    r.LireChaineUtilisateurDe(kCleInternet, nom, v);
    return v;
  }
  std::filesystem::path dossier_;
};

TEST(Hexa, DigitsAndValidity) {
  EXPECT_EQ(OctetEnHexa(0x00), "00");
  EXPECT_EQ(OctetEnHexa(0xAF), "AF");
  EXPECT_EQ(TexteEnHexa(std::string("\x01\xFE\x7F", 3)), "01FE7F");
  EXPECT_EQ(HexaEnTexte("01FE7F"), std::string("\x01\xFE\x7F", 3));
  // Valid means an even number of digits among 0-9 and A-F. Lower case is refused, and the empty
  // text counts as valid.
  for (const auto& [texte, valide] : std::vector<std::pair<std::string, bool>>{
           {"", true}, {"0A", true}, {"0123456789ABCDEF", true}, {"0a", false}, {"ABC", false}, {"0G", false}, {"0 ", false}})
    EXPECT_EQ(EstHexaValide(texte), valide) << texte;
}

TEST_F(ReglagesInternetTest, AnEmptyStoreGivesPort25AndIsIncompleteUntilServerAndNameAreGiven) {
  TypeInfosInternet infos = InfosInternetInitiales();
  TypeInfosInternet attendu;
  attendu.PortSmtp = "25";
  // Compares the whole structure, so every field other than the port must still have its default.
  EXPECT_EQ(infos, attendu);
  EXPECT_FALSE(InfosInternetNonVide(infos));
  // The sender's address is not needed; server, port and name are.
  infos.ServeurSmtp = "smtp.ecole.example";
  // The port still holds its default "25", so server and name are enough to complete the account
  // although Email stays empty.
  infos.Nom = "Secr\xE9tariat";
  EXPECT_TRUE(InfosInternetNonVide(infos));
  infos.PortSmtp.clear();
  EXPECT_FALSE(InfosInternetNonVide(infos));

  // A sender asking for the account, the window typed into: stored, then answered complete.
  MontrerParametresInternet = [](TypeInfosInternet& i) {
    // The hook stands for the window: it receives the settings by reference and changes them as
    // the user's typing would.
    i.ServeurSmtp = "smtp.ecole.example";
    i.Nom = "Vie scolaire";
  };
  TypeInfosInternet lues;
  // The store is empty here, so the account is incomplete and the hook runs even though the second
  // argument, which forces the window, is false.
  EXPECT_TRUE(DemanderInfosInternet(lues, false, false));
  EXPECT_EQ(lues.ServeurSmtp, "smtp.ecole.example");
  EXPECT_EQ(Lire("SMTP"), "smtp.ecole.example");
  // The hook never touched the port; the default travelled through the structure and was stored
  // with the rest.
  EXPECT_EQ(Lire("PortSMTP"), "25");
  // Complete now: not shown again unless forced.
  int montrees = 0;
  MontrerParametresInternet = [&](TypeInfosInternet&) { ++montrees; };
  EXPECT_TRUE(DemanderInfosInternet(lues, false, false));
  EXPECT_EQ(montrees, 0);
  DemanderInfosInternet(lues, true, false);
  DemanderInfosInternet(lues, true, true);
  // Both calls force the window, yet the total is one: with the third argument also true, the
  // forced window is not shown.
  EXPECT_EQ(montrees, 1);
  // TearDown does not reset this hook, and it holds a reference to the local counter, so it must
  // be cleared before the test returns.
  MontrerParametresInternet = nullptr;
}

TEST_F(ReglagesInternetTest, SystemAccountAndProxyFillOnlyEmptyValues) {
  // This value names the subkey of Accounts that is read. The account's own values must therefore
  // be written under "Principal".
  Ecrire(kCleComptesMessagerie, "Default Mail Account", "Principal");
  const std::string compte = std::string(kCleComptesMessagerie) + "\\Accounts\\Principal";
  Ecrire(compte, "Smtp Server", "smtp.systeme.example");
  Ecrire(compte, "SMTP Email Address", "moi@systeme.example");
  Ecrire(compte, "SMTP Display Name", "Moi");
  Ecrire(compte, "SMTP Reply To Email Address", "rep@systeme.example");
  Ecrire(kCleInternet, "SMTP", "smtp.velcor.example");  // the program's own value wins
  const TypeInfosInternet infos = InfosInternetInitiales();
  EXPECT_EQ(infos.ServeurSmtp, "smtp.velcor.example");
  EXPECT_EQ(infos.Email, "moi@systeme.example");
  EXPECT_EQ(infos.Nom, "Moi");
  EXPECT_EQ(infos.RepondreA, "rep@systeme.example");

  // The proxy setting: cut at the first colon, port 80 without one, nothing when empty.
  for (const auto& [reglage, serveur, port] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"proxy.example:3128", "proxy.example", "3128"},
           {"proxy.example", "proxy.example", "80"},
           {"", "", ""},
           {"h:1:2", "h", "1:2"}}) {
    Ecrire(kCleParametresProxy, "ProxyServer", reglage);
    // Reads the system's settings directly. For "h:1:2" the cut comes after "h" and the port is
    // the remaining text "1:2", which is not checked to be a number.
    const TypeInfosInternet p = LireRegistreWindows();
    EXPECT_EQ(p.ServeurProxy, serveur) << reglage;
    EXPECT_EQ(p.PortProxy, port) << reglage;
  }
}

TEST_F(ReglagesInternetTest, ThePasswordIsKeptWholeInAnOwnerOnlyFile) {
  // No session bus here: the Secret Service is not reached, the file keeps the password.
  const std::filesystem::path fichier = FichierMotDePasseSmtp();
  EXPECT_EQ(fichier, dossier_ / "MotDePasseSMTP");
  // The texts cover a long password, a byte outside ASCII, and the equals sign, quote and
  // backslash that a settings format could alter. The empty one comes last on purpose: the file
  // from the pass before exists, and storing an empty password has to delete it.
  for (const std::string& motDePasse :
       {std::string("Secret123456"), std::string(40, 'x'), std::string("mot de passe \xE9t\xE9 = 2\"\\"), std::string()}) {
    TypeInfosInternet infos;
    infos.MotDePasseSmtp = motDePasse;
    infos.UtiliserAuthentificationSmtp = true;
    // Tied to the password so that the option is read back once as true and once as false over the
    // passes.
    infos.AutoriserNonChiffre = !motDePasse.empty();
    infos.CompteSmtp = "compte";
    EcrireRegistreVelcor(infos);
    EXPECT_EQ(Lire("MotDePasseSMTP"), "") << motDePasse;  // never in the settings
    if (motDePasse.empty()) {
      EXPECT_FALSE(std::filesystem::exists(fichier));
    } else {
      struct stat etat {};
      ASSERT_EQ(::stat(fichier.c_str(), &etat), 0);
      // The mask keeps only the permission bits; 0600 is read and write for the owner and nothing
      // for anyone else.
      EXPECT_EQ(etat.st_mode & 0777, 0600u) << motDePasse;
    }
    const TypeInfosInternet relues = LireRegistreVelcor();
    EXPECT_EQ(relues.MotDePasseSmtp, motDePasse);
    EXPECT_EQ(relues.AutoriserNonChiffre, !motDePasse.empty());
    EXPECT_TRUE(relues.UtiliserAuthentificationSmtp);
    EXPECT_FALSE(relues.UtiliserProxy);
  }
  // A file others may read, or a link, is not taken.
  EXPECT_TRUE(EcrireMotDePasseSmtp("Secret"));
  ::chmod(fichier.c_str(), 0644);
  // The content is still right, so the permissions alone make the read return an empty password.
  EXPECT_EQ(LireMotDePasseSmtp(), "");
  // The path must be free, since a symbolic link cannot be created over an existing file.
  std::filesystem::remove(fichier);
  test::EcrireFichierEntier(dossier_ / "ailleurs", "Secret");
  ::chmod((dossier_ / "ailleurs").c_str(), 0600);
  // The target is a regular file with mode 0600 and a readable password, so only the link itself
  // can explain the refusal.
  std::filesystem::create_symlink(dossier_ / "ailleurs", fichier);
  EXPECT_EQ(LireMotDePasseSmtp(), "");
}

TEST_F(ReglagesInternetTest, AnOlderScrambledPasswordIsMovedOnceThenCleared) {
  const reseau::TMotDePasse codage;
  const std::string ancien = TexteEnHexa(codage.Coder("Ancien12"));
  // The eight characters are coded into 16 bytes, written as two hexadecimal digits each.
  ASSERT_EQ(ancien.size(), 32u);
  std::string minuscules = ancien;
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const struct {
    // Besides the proper value, two broken ones: lower-case digits, and 31 digits, an odd length.
    // Both give an empty password, and both are cleared from the settings all the same.
    std::string stocke, attendu;
  } cas[] = {{ancien, "Ancien12"}, {minuscules, ""}, {ancien.substr(1), ""}};
  for (const auto& c : cas) {
    // A password file left by the previous case would win over the older value and hide what this
    // case checks.
    std::filesystem::remove(FichierMotDePasseSmtp());
    Ecrire(kCleInternet, "MotDePasseSMTP", c.stocke);
    // This first read does the move: it returns the password, writes it to the file and clears the
    // old setting. The checks below depend on it having run.
    EXPECT_EQ(LireRegistreVelcor().MotDePasseSmtp, c.attendu) << c.stocke;
    EXPECT_EQ(Lire("MotDePasseSMTP"), "") << c.stocke;  // cleared
    EXPECT_EQ(LireMotDePasseSmtp(), c.attendu) << c.stocke;
    EXPECT_EQ(LireRegistreVelcor().MotDePasseSmtp, c.attendu) << c.stocke;  // read from its new place
  }
  // A password already kept wins over an older value, which is cleared.
  EXPECT_TRUE(EcrireMotDePasseSmtp("Nouveau"));
  Ecrire(kCleInternet, "MotDePasseSMTP", ancien);
  EXPECT_EQ(LireRegistreVelcor().MotDePasseSmtp, "Nouveau");
  EXPECT_EQ(Lire("MotDePasseSMTP"), "");
}

TEST_F(ReglagesInternetTest, TheWindowsShowStoreAndRefuseAnAccountlessAuthentication) {
  Ecrire(kCleInternet, "SMTP", "smtp.ecole.example");
  std::vector<std::string> messages;
  controls::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                    controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
    // Records the text and answers at once, so no modal box waits for a user and blocks the test.
    messages.push_back(texte);
    return controls::mrOk;
  };
  {
    TFicheMessagerieElectronique fiche;
    TFicheParametreInternet* p = fiche.Parametres();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->EditSmtp->text(), QStringLiteral("smtp.ecole.example"));
    EXPECT_EQ(p->EditPortSmtp->text(), QStringLiteral("25"));
    // Nothing stored asks for authentication, so the account fields start disabled until the box
    // is ticked.
    EXPECT_FALSE(p->PanelAuthentificationSMTP->isEnabled());
    EXPECT_GT(p->EditMotDePasseSMTP->maxLength(), 40);  // no cap
    // Traduire returns Windows-1252 text, which has to become UTF-8 before Qt can compare it.
    EXPECT_EQ(p->CheckBoxAutoriserNonChiffre->text(), QString::fromStdString(platform::Cp1252VersUtf8(Traduire("ParametresInternetAutoriserNonChiffre"))));
    EXPECT_FALSE(p->CheckBoxAutoriserNonChiffre->isChecked());
    // click() emits the clicked signal as a user's action would; setChecked would not.
    p->CheckBoxRequiertAuthentification->click();
    EXPECT_TRUE(p->PanelAuthentificationSMTP->isEnabled());
    p->EditName->setText(QStringLiteral("Vie scolaire"));
    fiche.show();
    // Lets Qt lay out and paint the window before it is captured.
    QApplication::processEvents();
    Capturer(fiche, "messagerie-electronique");
    // Authentication without an account: the window stays, with its message.
    fiche.Button1->click();
    EXPECT_TRUE(fiche.isVisible());
    // The refusal gives exactly one message, so nothing else was reported before it.
    EXPECT_EQ(messages, std::vector<std::string>{Traduire("FicheParametreInternetCompteSMTPVide")});
    p->EditNomCompteSMTP->setText(QStringLiteral("vie.scolaire"));
    fiche.Button1->click();
    EXPECT_FALSE(fiche.isVisible());
    // The settings panel is no longer available once the window has closed, so p must not be used
    // from here on.
    EXPECT_EQ(fiche.Parametres(), nullptr);
  }
  // Closing stored every value, the defaults included.
  EXPECT_EQ(Lire("PortSMTP"), "25");
  EXPECT_EQ(Lire("Name"), "Vie scolaire");
  EXPECT_EQ(Lire("CompteSMTP"), "vie.scolaire");
  EXPECT_EQ(LireRegistreVelcor().UtiliserAuthentificationSmtp, true);
}

}  // namespace
}  // namespace velcor::publication
