// The password window against the test peer standing for the controller: the states follow the
// fields, three wrong old passwords close it, the change goes to the controller on a copy of the
// record and the window closes with OK only when the controller accepts.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include "network/users/BaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "screens/admin/EcranMotDePasse.h"
#include "screens/admin/OutilsAdministration.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/PositionBaseUtilisateurs.h"
#include "tests/controls/Capture.h"
#include "tests/screens/admin/FixtureAdministration.h"

namespace velcor::ecrans {
namespace {

class MotDePasseTest : public FixtureAdministration {
 protected:
  std::unique_ptr<TEcranMotDePasse> ecran;
  int fin = -1;  // the dialog's result once it closed

  void TearDown() override {
    ecran.reset();
    reseau::CodeUtilisateurConnecte.clear();
    FixtureAdministration::TearDown();
  }
  void Ouvrir(const std::string& connecte) {
    reseau::CodeUtilisateurConnecte = connecte;
    ecran = std::make_unique<TEcranMotDePasse>();
    ecran->Information = [this](const std::string& t) { messages.push_back(t); };
    QObject::connect(ecran.get(), &QDialog::finished, [this](int r) { fin = r; });
    ecran->Preparer();
  }
  std::string MotDePasseLocal(const std::string& code) {
    shell::PositionBase garde(reseau::TableUtilisateurs);
    return reseau::ChercherUtilisateurParCode(code) ? reseau::MotDePasseClair(*reseau::TableUtilisateurs) : "?";
  }
  size_t Modifications() const {
    size_t n = 0;
    for (const auto& r : base.Requetes) n += r.Code == reseau::CM_MODIFIER_UTILISATEUR;
    return n;
  }
};

TEST_F(MotDePasseTest, StatesFollowTheFieldsAndTheChangeWaitsForTheController) {
  Ouvrir("MAR");
  EXPECT_EQ(ecran->Code()->text(), QStringLiteral("MAR"));
  EXPECT_FALSE(ecran->Code()->isEnabled());
  EXPECT_EQ(ecran->Etat(), 1);
  EXPECT_TRUE(ecran->Ancien()->isEnabled());
  EXPECT_FALSE(ecran->Nouveau()->isEnabled());
  EXPECT_FALSE(ecran->BoutonValider()->isEnabled());
  // The old password is compared in capitals; typed in lower case it still matches.
  // Two empty fields are equal: the state goes to 3 at once (an empty password clears it).
  ecran->Ancien()->setText(QStringLiteral("azerty"));
  EXPECT_EQ(ecran->Etat(), 3);
  EXPECT_TRUE(ecran->Nouveau()->isEnabled());
  ecran->Nouveau()->setText(QStringLiteral("NEUF"));
  ecran->Confirmation()->setText(QStringLiteral("NEU"));
  EXPECT_EQ(ecran->Etat(), 2);
  EXPECT_FALSE(ecran->BoutonValider()->isEnabled());
  ecran->EntreeConfirmation();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Texte("EcrMotDePasseConfirmationIncorrecte"));
  ecran->Confirmation()->setText(QStringLiteral("NEUF"));
  EXPECT_EQ(ecran->Etat(), 3);
  EXPECT_TRUE(ecran->BoutonValider()->isEnabled());
  Capturer(*ecran, "mot-de-passe");
  // A wrong old password again drops the state and empties the fields it disables.
  ecran->Ancien()->setText(QStringLiteral("AZERT"));
  EXPECT_EQ(ecran->Etat(), 1);
  EXPECT_TRUE(ecran->Nouveau()->text().isEmpty());
  EXPECT_TRUE(ecran->Confirmation()->text().isEmpty());
  EXPECT_FALSE(ecran->Nouveau()->isEnabled());

  ecran->Ancien()->setText(QStringLiteral("AZERTY"));
  ecran->Nouveau()->setText(QStringLiteral("NEUF"));
  ecran->Confirmation()->setText(QStringLiteral("NEUF"));
  ecran->BoutonValider()->click();
  // Sent as the user-base request; accepted, the controller's order changed the record.
  EXPECT_EQ(Modifications(), 1u);
  EXPECT_EQ(base.Utilisateur(kMAR)->MotDePasse, "NEUF");
  EXPECT_EQ(fin, QDialog::Accepted);
  EXPECT_TRUE(pair_essai::PairServeur::Attendre([&] { return MotDePasseLocal("MAR") == "NEUF"; }));
  // Nothing shown ever held a password in clear.
  for (const auto& m : messages) EXPECT_EQ(m.find("AZERTY"), std::string::npos);
}

TEST_F(MotDePasseTest, ARefusalKeepsTheWindowOpenAndTheRecordUnchanged) {
  base.Refuses.insert(reseau::CM_MODIFIER_UTILISATEUR);
  Ouvrir("MAR");
  ecran->Ancien()->setText(QStringLiteral("AZERTY"));
  ecran->Nouveau()->setText(QStringLiteral("NEUF"));
  ecran->Confirmation()->setText(QStringLiteral("NEUF"));
  ecran->Valider();
  EXPECT_EQ(Modifications(), 1u);
  EXPECT_EQ(fin, -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Texte("EcrMotDePasseModificationRefusee"));
  EXPECT_EQ(base.Utilisateur(kMAR)->MotDePasse, "AZERTY");
  EXPECT_EQ(MotDePasseLocal("MAR"), "AZERTY");
  EXPECT_EQ(ecran->Etat(), 3);
}

TEST_F(MotDePasseTest, AnEmptyPasswordIsStoredAsTheNoPasswordMarker) {
  // DUP has none: an empty old password matches, and an empty new one is stored as the marker.
  Ouvrir("DUP");
  EXPECT_EQ(ecran->Etat(), 3);
  ecran->Nouveau()->setText(QStringLiteral("X"));
  EXPECT_EQ(ecran->Etat(), 2);
  ecran->Nouveau()->clear();
  ecran->Valider();
  EXPECT_EQ(fin, QDialog::Accepted);
  EXPECT_EQ(base.Utilisateur(kDUP)->MotDePasse, std::string(reseau::kSansMotDePasse));
  // MAR clears his own.
  fin = -1;
  Ouvrir("MAR");
  ecran->Ancien()->setText(QStringLiteral("AZERTY"));
  ecran->Valider();
  EXPECT_EQ(fin, QDialog::Accepted);
  EXPECT_EQ(base.Utilisateur(kMAR)->MotDePasse, std::string(reseau::kSansMotDePasse));
}

TEST_F(MotDePasseTest, ThreeWrongOldPasswordsCloseTheWindowTwoDoNot) {
  Ouvrir("MAR");
  ecran->Ancien()->setText(QStringLiteral("FAUX"));
  ecran->EntreeAncien();
  ecran->EntreeAncien();
  EXPECT_EQ(fin, -1);
  EXPECT_EQ(messages.size(), 2u);
  ecran->EntreeAncien();
  EXPECT_EQ(fin, QDialog::Rejected);
  EXPECT_EQ(messages, std::vector<std::string>(3, Texte("EcrMotDePasseActuelIncorrect")));
  EXPECT_EQ(Modifications(), 0u);
}

TEST_F(MotDePasseTest, WithoutAConnectedUserTheCodeIsTypedAndALockedRecordClosesTheWindow) {
  Ouvrir("");
  EXPECT_TRUE(ecran->Code()->isEnabled());
  EXPECT_EQ(ecran->Etat(), 0);
  EXPECT_FALSE(ecran->Ancien()->isEnabled());
  ecran->Code()->setText(QStringLiteral("ZZZ"));
  EXPECT_EQ(ecran->Etat(), 0);
  ecran->Code()->setText(QStringLiteral("MAR"));
  EXPECT_EQ(ecran->Etat(), 1);
  {
    shell::PositionBase garde(reseau::TableUtilisateurs);
    ASSERT_TRUE(reseau::ChercherUtilisateurParCode("LEG"));
    reseau::TypeUtilisateur u = *reseau::TableUtilisateurs;
    const std::string motDePasse = reseau::MotDePasseClair(u);
    u.MotDePasse = nullptr;
    u.MotDePasseModifiable = 0;
    ASSERT_TRUE(reseau::ModifierUtilisateur(u, motDePasse));
  }
  // LEG may not change his: even his right (empty) old password does not reach state 2.
  ecran->Code()->setText(QStringLiteral("LEG"));
  EXPECT_EQ(ecran->Etat(), 1);
  ecran->EntreeCode();
  EXPECT_EQ(messages, std::vector<std::string>{Texte("EcrMotDePasseNonModifiable")});
  EXPECT_EQ(fin, QDialog::Rejected);
  EXPECT_EQ(Modifications(), 0u);
}

TEST_F(MotDePasseTest, ThePasswordItemsFollowTheConnectedUsersRecord) {
  reseau::CodeUtilisateurConnecte = "MAR";
  EXPECT_TRUE(shell::PeutModifierMotDePasse());
  reseau::CodeUtilisateurConnecte = "ZZZ";
  EXPECT_FALSE(shell::PeutModifierMotDePasse());
}

}  // namespace
}  // namespace velcor::ecrans
