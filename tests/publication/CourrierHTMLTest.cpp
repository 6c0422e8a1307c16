// HTML mails sent to our mail server on 127.0.0.1: the body's preparation, the headers, one
// connection for several messages with a reset between them and one goodbye, the internal-domain
// confirmation, and the support mail whose typed texts arrive HTML-escaped.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <thread>

#include "controls/VclDialogue.h"
#include "platform/core/MagasinReglages.h"
#include "publication/CourrierHTML.h"
#include "publication/ParametresInternet.h"
#include "shell/EnvoiBaseAssistance.h"
#include "tests/peer/PairSmtp.h"

namespace velcor::publication {
namespace {

TEST(CorpsCourrier, LinesAreCutAtTheirBreakOrAtAThousandCharacters) {
  // 2,500 characters then one: 1,000, 1,000 and 501 ending with that character.
  const std::vector<std::string> longues = PreparerCorpsCourrier({std::string(2500, 'a'), "b"});
  ASSERT_EQ(longues.size(), 3u);
  EXPECT_EQ(longues[0], std::string(1000, 'a'));
  EXPECT_EQ(longues[1], std::string(1000, 'a'));
  EXPECT_EQ(longues[2], std::string(500, 'a') + "b");
  // A break after 10 characters: the rest goes to the front of the next line, or a new line.
  EXPECT_EQ(PreparerCorpsCourrier({"0123456789\r\nsuite", "fin"}), (std::vector<std::string>{"0123456789", "suitefin"}));
  EXPECT_EQ(PreparerCorpsCourrier({"un\r\ndeux"}), (std::vector<std::string>{"un", "deux"}));
  // A lone dot between breaks is doubled before the cutting.
  EXPECT_EQ(PreparerCorpsCourrier({"a\r\n.\r\nb"}), (std::vector<std::string>{"a", "..", "b"}));
  EXPECT_EQ(EnTeteAdresse("a@b.example", ""), "<a@b.example>");
  EXPECT_EQ(EnTeteAdresse("a@b.example", "A B"), "\"A B\" <a@b.example>");
  EXPECT_EQ(DomaineAdresse(" x@ Velcor.example "), "Velcor.example");
  EXPECT_EQ(DomaineAdresse("sans-arobase"), "sans-arobase");
}

class CourrierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = std::filesystem::temp_directory_path() /
               ("velcor-courrier-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dossier_);
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, dossier_ / "registre.ini");
    TypeInfosInternet compte;
    compte.ServeurSmtp = "127.0.0.1";
    compte.PortSmtp = std::to_string(pair.Port());
    compte.Email = "vie.scolaire@lycee.example";
    compte.Nom = "Vie scolaire";
    EcrireRegistreVelcor(compte);
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*, int32_t,
                                         int32_t, int32_t, bool) {
      questions.push_back(texte + "|" + titre);
      return reponse;
    };
  }
  void TearDown() override {
    TCourrierHTML::Fermer();
    controls::OrzMessageDlgProc = nullptr;
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, {});
    std::filesystem::remove_all(dossier_);
  }
  // Waits for the server to have seen a command (it runs in its own thread).
  bool Attendre(const std::string& commande) { return pair.AttendreCommande(commande); }
  static std::vector<std::string> Verbes(const std::vector<std::string>& commandes) {
    std::vector<std::string> v;
    for (const std::string& c : commandes) v.push_back(c.substr(0, c.find_first_of(" :")));
    return v;
  }
  test::PairSmtp pair;
  std::filesystem::path dossier_;
  std::vector<std::string> questions;
  int reponse = controls::mrOk;
};

TEST_F(CourrierTest, TwoMessagesOnOneConnectionWithAResetBetweenAndOneGoodbye) {
  TCourrierHTML courrier;
  ASSERT_TRUE(courrier.Preparer()) << courrier.TexteErreur;
  EXPECT_TRUE(TCourrierHTML::ClientConnecte());
  EXPECT_EQ(courrier.AdresseExpediteur, "vie.scolaire@lycee.example");
  EXPECT_EQ(courrier.NomExpediteur, "Vie scolaire");
  courrier.AdresseDestinataire = "parent@maison.example";
  courrier.NomDestinataire = "Parent";
  courrier.AdresseCopie = "copie@lycee.example";
  courrier.AdresseCopieCachee = "cache@lycee.example";
  courrier.Sujet = std::string(150, 's');
  courrier.Corps = {"<p>Bonjour</p>"};
  ASSERT_TRUE(courrier.Envoyer()) << courrier.TexteErreur;
  EXPECT_EQ(courrier.TexteErreur, "");
  // The next one: only the recipient changes, the copy dropped, and the subject tries to add a
  // header of its own.
  courrier.AdresseDestinataire = "autre@maison.example";
  courrier.AdresseCopie.clear();
  courrier.AdresseCopieCachee.clear();
  courrier.Sujet = "Absence\r\nBcc: espion@ailleurs.example";
  ASSERT_TRUE(courrier.Envoyer()) << courrier.TexteErreur;
  TCourrierHTML::Fermer();
  EXPECT_FALSE(TCourrierHTML::ClientExiste());
  ASSERT_TRUE(Attendre("QUIT"));

  EXPECT_EQ(pair.Connexions(), 1);
  const std::vector<std::string> commandes = pair.Commandes();
  EXPECT_EQ(Verbes(commandes), (std::vector<std::string>{"EHLO", "NOOP", "MAIL", "RCPT", "RCPT", "RCPT", "DATA", "RSET",
                                                         "MAIL", "RCPT", "DATA", "RSET", "QUIT"}));
  EXPECT_EQ(commandes[2].rfind("MAIL FROM:<vie.scolaire@lycee.example>", 0), 0u);
  EXPECT_EQ(commandes[3], "RCPT TO:<parent@maison.example>");
  EXPECT_EQ(commandes[5], "RCPT TO:<cache@lycee.example>");
  const std::vector<std::string> messages = pair.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("\r\nSubject: " + std::string(100, 's') + "\r\n"), std::string::npos);
  EXPECT_EQ(messages[0].find(std::string(101, 's')), std::string::npos);
  EXPECT_NE(messages[0].find("From: \"Vie scolaire\" <vie.scolaire@lycee.example>"), std::string::npos);
  EXPECT_NE(messages[0].find("To: \"Parent\" <parent@maison.example>"), std::string::npos);
  EXPECT_NE(messages[0].find("Cc: <copie@lycee.example>"), std::string::npos);
  EXPECT_EQ(messages[0].find("cache@lycee.example"), std::string::npos);  // a blind copy is in no header
  EXPECT_NE(messages[0].find("text/html; charset=iso-8859-1"), std::string::npos);
  EXPECT_NE(messages[0].find("<p>Bonjour</p>"), std::string::npos);
  EXPECT_EQ(messages[1].find("Cc:"), std::string::npos);
  EXPECT_EQ(messages[1].find("\nBcc:"), std::string::npos);
  EXPECT_NE(messages[1].find("Subject: Absence  Bcc: espion@ailleurs.example\r\n"), std::string::npos);
  EXPECT_TRUE(questions.empty());
}

TEST_F(CourrierTest, IncompleteAccountAndInternalSenderSendNothing) {
  // No sender name: not usable, the error text left as it was, no connection.
  TypeInfosInternet incomplet = LireRegistreVelcor();
  incomplet.Nom.clear();
  EcrireRegistreVelcor(incomplet);
  TCourrierHTML courrier;
  courrier.TexteErreur = "avant";
  EXPECT_FALSE(courrier.Preparer());
  EXPECT_EQ(courrier.TexteErreur, "avant");
  EXPECT_FALSE(TCourrierHTML::ClientExiste());
  EXPECT_EQ(pair.Connexions(), 0);

  // From the organisation's own domain to an outside address: confirmed first; refused, nothing
  // goes out.
  courrier.AdresseExpediteur = std::string("support@") + kDomaineInterne;
  courrier.AdresseDestinataire = "client@lycee.example";
  courrier.NomDestinataire = "Client";
  reponse = controls::mrCancel;
  EXPECT_FALSE(courrier.Envoyer());
  EXPECT_EQ(courrier.TexteErreur, "Envoi annul\xE9");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions[0].find("Client \"client@lycee.example\"."), std::string::npos);
  EXPECT_EQ(pair.Connexions(), 0);
  // Inside the domain: no question.
  courrier.AdresseDestinataire = std::string("collegue@") + kDomaineInterne;
  courrier.Envoyer();
  EXPECT_EQ(questions.size(), 1u);
}

TEST_F(CourrierTest, TheSupportMailCarriesTypedTextsEscapedAndItsArchive) {
  const std::filesystem::path archive = dossier_ / "base.zip";
  std::filesystem::create_directories(dossier_);
  { std::ofstream(archive) << "PK-archive"; }
  shell::TypeInfosEnvoiBase infos;
  infos.Destinataire = "assistance@support.example";
  infos.NomEtablissement = "Lyc\xE9" "e <Nord>";
  infos.NomExpediteur = "M. Dupont";
  infos.Telephone = "0102030405";
  infos.Description = {"<script>alert(1)</script>", "a & b"};
  infos.PieceJointe = archive.string();
  const auto cle = [](const char* c) { return std::string(c); };
  ASSERT_TRUE(shell::EnvoyerMailAssistance(infos, "5.0.6.1", cle, EnvoyerCourrierHtml));
  EXPECT_FALSE(TCourrierHTML::ClientExiste());
  ASSERT_TRUE(Attendre("QUIT"));
  const std::vector<std::string> messages = pair.Messages();
  ASSERT_EQ(messages.size(), 1u);
  const std::string& m = messages[0];
  EXPECT_NE(m.find("&lt;script&gt;alert(1)&lt;/script&gt;<br>"), std::string::npos);
  EXPECT_EQ(m.find("<script>"), std::string::npos);
  EXPECT_NE(m.find("a &amp; b<br>"), std::string::npos);
  EXPECT_NE(m.find("&lt;Nord&gt;"), std::string::npos);
  EXPECT_NE(m.find("Subject: SupEnvoiBaseAssistanceEnvoiAutomatique"), std::string::npos);
  EXPECT_NE(m.find("filename=\"base.zip\""), std::string::npos);
  EXPECT_NE(m.find("UEstYXJjaGl2ZQ=="), std::string::npos);  // "PK-archive" in base64
}

}  // namespace
}  // namespace velcor::publication
