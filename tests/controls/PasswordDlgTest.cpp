// The log-in dialog's window, alone and driven through the logic's hook.
#include "controls/PasswordDlg.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

#include "Capture.h"
#include "controls/OrzSpeedButton.h"
#include "controls/TexteCle.h"
#include "kernel/ChangementDeLangue.h"
#include "network/ModulesReseau.h"
#include "network/transport/CommunicationIp.h"
#include "network/users/BaseUtilisateurs.h"
#include "platform/core/TexteQt.h"
#include "tests/support/Demarrage.h"

using namespace velcor::controls;
using velcor::platform::VersQString;

namespace {

// Installs the four translations before each test and removes them afterwards, so the labels
// depend on this table and not on an installed language. Program folder is set once for the suite.
class PasswordDlgTest : public ::testing::Test {
 protected:
  // The network's chain is started by one test: with the program's folder, as the program does,
  // so that the language module it finds is the built one (the module list keeps what it found).
  static void SetUpTestSuite() { DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"); }
  void SetUp() override {
    // A key outside the table yields an empty string rather than failing. The dialog adds its own
    // " :" to the label, which is why the test expects "Code utilisateur :" from "Code
    // utilisateur".
    FixerTraduction([](const char* cle) {
      static const std::map<std::string, std::string> textes = {
          {"NetUserCode", "Code utilisateur"}, {"NetUserMotDePasse", "Mot de passe"},
          {"NetUserValider", "Valider"}, {"NetUserAnnuler", "Annuler"}};
      const auto it = textes.find(cle);
      return it == textes.end() ? std::string() : it->second;
    });
  }
  void TearDown() override { FixerTraduction(nullptr); }
};

TEST_F(PasswordDlgTest, ShowsTheCodeAndAMaskedPasswordAndMovesOnWithEnter) {
  TPasswordDlg fiche;
  // The three values are the window title, the code to show at the start and whether that code is
  // locked.
  fiche.Preparer({"Connexion", "dup", false});
  fiche.show();
  fiche.activateWindow();
  // The focus checks below need a window that is really on screen and active, so the test waits
  // for it first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  EXPECT_EQ(fiche.windowTitle(), "Connexion");
  EXPECT_EQ(fiche.Label2->text(), "Code utilisateur :");
  EXPECT_EQ(fiche.EditMotDePasse->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(fiche.EditMotDePasse->text().isEmpty());

  // Enter in the code goes to the password (not closing), leaving the code in capitals.
  fiche.EditLogin->setFocus();
  QTest::keyClick(fiche.EditLogin, Qt::Key_Return);
  EXPECT_TRUE(fiche.isVisible());
  EXPECT_TRUE(fiche.EditMotDePasse->hasFocus());
  EXPECT_EQ(fiche.EditLogin->text(), "DUP");
  QTest::keyClicks(fiche.EditMotDePasse, "secret");
  EXPECT_FALSE(fiche.EditMotDePasse->displayText().contains("secret"));
  Capturer(fiche, "connexion");
  // Enter in the password does not close the dialog either: it is still visible here, and it is
  // the click on OKBtn that ends it with mrOk.
  QTest::keyClick(fiche.EditMotDePasse, Qt::Key_Return);
  EXPECT_TRUE(fiche.isVisible());
  fiche.OKBtn->Click();
  EXPECT_EQ(fiche.result(), mrOk);
  const velcor::reseau::SaisieIdentification s = fiche.Saisie();
  EXPECT_TRUE(s.Valide);
  EXPECT_EQ(s.Code, "DUP");
  // Like the code, the password is handed back in capitals: "secret" was typed and "SECRET" is
  // returned.
  EXPECT_EQ(s.MotDePasse, "SECRET");
}

TEST_F(PasswordDlgTest, ALockedCodeCannotBeEdited) {
  TPasswordDlg fiche;
  fiche.Preparer({"Confirmation", "SPR", true});
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  EXPECT_FALSE(fiche.EditLogin->isEnabled());
  EXPECT_EQ(fiche.EditLogin->text(), "SPR");
  Capturer(fiche, "connexion-code-verrouille");
  fiche.CancelBtn->Click();
  // Cancelling leaves the entry marked invalid, even though the locked code was already filled in.
  EXPECT_FALSE(fiche.Saisie().Valide);
}

TEST_F(PasswordDlgTest, TheLogInLogicShowsTheRealDialog) {
  velcor::test::Demarrage demarrage(DemarrageReseau());
  using namespace velcor::reseau;
  TypeUtilisateur u;
  u.Ident = 4;
  EcrireChaineCourte(u.Code, 3, "ABC");
  EcrireChaineCourte(u.Identifiant, 30, "abc");
  // The password is stored as "Mdp" and later accepted as "mdp", so the comparison does not depend
  // on case.
  ASSERT_TRUE(CreerUtilisateur(u, "Mdp"));
  int messages = 0;
  // The hook counts messages instead of opening a window, which would block the test. The one
  // wrong password must give exactly one message.
  AfficherInformationReseau = [&](const std::string&, const std::string&) { ++messages; };
  InstallerDialogueIdentification();
  // Each showing: type into the modal dialog and validate, once wrong, then right.
  int tour = 0;
  // DemanderIdentification blocks in the dialog's loop, so the typing has to come from a timer.
  // The function tries again every 10 ms until the dialog is the active modal widget, and after
  // the first, wrong attempt it arms itself once more for the second. It captures locals by
  // reference, which holds because the call below does not return before the right password is
  // given.
  std::function<void()> taper = [&] {
    auto* fiche = dynamic_cast<TPasswordDlg*>(QApplication::activeModalWidget());
    if (!fiche) {
      QTimer::singleShot(10, taper);
      return;
    }
    fiche->EditLogin->setText("abc");
    fiche->EditMotDePasse->setText(++tour == 1 ? "faux" : "mdp");
    fiche->OKBtn->Click();
    if (tour == 1) QTimer::singleShot(10, taper);
  };
  QTimer::singleShot(10, taper);
  // The result is the Ident of the user created above, 4, reached on the second showing.
  EXPECT_EQ(DemanderIdentification("Titre", "", false), std::optional<uint32_t>(4));
  EXPECT_EQ(tour, 2);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(CodeUtilisateurConnecte, "ABC");
  // These are globals, and the message hook refers to the local counter, so they are emptied
  // before the test ends.
  AfficherInformationReseau = nullptr;
  AfficherDialogueIdentification = nullptr;
  CodeUtilisateurConnecte.clear();
}

}  // namespace
