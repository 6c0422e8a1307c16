// HTML mails sent to aiosmtpd on 127.0.0.1 and read back by Python's email package: the body's
// preparation, the headers (encoded names and subject, a typed line break adding nothing), one
// connection for several messages with a reset between them and one goodbye, the link (STARTTLS
// before AUTH, the certificate checked, a clear AUTH only when allowed), the server's refusals and
// silence, the internal-domain confirmation, and the support mail whose typed texts arrive
// HTML-escaped.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>
#include <fstream>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "platform/core/Cp1252.h"
#include "platform/core/MagasinReglages.h"
#include "publication/CourrierHTML.h"
#include "publication/ParametresInternet.h"
#include "shell/EnvoiBaseAssistance.h"
#include "tests/peer/ServeurSmtp.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::publication {
namespace {

using test::MailLu;
using test::OptionsServeurSmtp;
using test::ServeurSmtpTest;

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
  EXPECT_EQ(EnTeteAdresse("a@b.example", "A \"B\" \\"), "\"A \\\"B\\\" \\\\\" <a@b.example>");
  EXPECT_EQ(EnTeteAdresse("a@b.example", "\xC9l\xE8ve"), "=?iso-8859-1?Q?=C9l=E8ve?= <a@b.example>");
  EXPECT_EQ(EncoderEnTete("Absence"), "Absence");
  EXPECT_EQ(EncoderEnTete("\xC9l\xE8ve absent"), "=?iso-8859-1?Q?=C9l=E8ve_absent?=");
  // Long texts make several words of 75 characters at most.
  const std::string long_ = EncoderEnTete(std::string(100, '\xE9'));
  for (size_t debut = 0, fin; debut < long_.size(); debut = fin + 1) {
    fin = long_.find(' ', debut);
    if (fin == std::string::npos) fin = long_.size();
    EXPECT_LE(fin - debut, 75u);
    EXPECT_EQ(long_.compare(debut, 15, "=?iso-8859-1?Q?"), 0);
  }
  EXPECT_EQ(DomaineAdresse(" x@ Velcor.example "), "Velcor.example");
  EXPECT_EQ(DomaineAdresse("sans-arobase"), "sans-arobase");
}

// Each test on a settings file of its own, an account on the test server.
class CourrierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = std::filesystem::temp_directory_path() /
               ("velcor-courrier-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dossier_);
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, dossier_ / "registre.ini");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*, int32_t,
                                         int32_t, int32_t, bool) {
      questions.push_back(texte + "|" + titre);
      return reponse;
    };
  }
  void TearDown() override {
    TCourrierHTML::Fermer();
    ReglagesClientSmtp() = ReglagesSmtp{};
    controls::OrzMessageDlgProc = nullptr;
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, {});
    std::filesystem::remove_all(dossier_);
  }
  // The account on that server; with a password, the server asks for it.
  TypeInfosInternet Compte(const ServeurSmtpTest& serveur, const std::string& motDePasse = std::string()) {
    TypeInfosInternet compte;
    compte.ServeurSmtp = "127.0.0.1";
    compte.PortSmtp = std::to_string(serveur.Port());
    compte.Email = "vie.scolaire@lycee.example";
    compte.Nom = "Vie scolaire";
    if (!motDePasse.empty()) {
      compte.UtiliserAuthentificationSmtp = true;
      compte.CompteSmtp = "vie.scolaire";
      compte.MotDePasseSmtp = motDePasse;
    }
    EcrireRegistreVelcor(compte);
    return compte;
  }
  static std::vector<std::string> Verbes(const std::vector<std::string>& commandes) {
    std::vector<std::string> v;
    for (const std::string& c : commandes) v.push_back(c.substr(0, c.find_first_of(" :")));
    return v;
  }
  std::filesystem::path dossier_;
  std::vector<std::string> questions;
  int reponse = controls::mrOk;
};

TEST_F(CourrierTest, MessagesOnOneConnectionAsTheEmailPackageReadsThem) {
  ServeurSmtpTest serveur;
  Compte(serveur);
  TCourrierHTML courrier;
  ASSERT_TRUE(courrier.Preparer()) << courrier.TexteErreur;
  EXPECT_TRUE(TCourrierHTML::ClientConnecte());
  EXPECT_EQ(courrier.AdresseExpediteur, "vie.scolaire@lycee.example");
  EXPECT_EQ(courrier.NomExpediteur, "Vie scolaire");
  // Each case: the message as changed from the one before, then what arrives.
  const struct Cas {
    const char* nom;
    std::function<void(TCourrierHTML&)> changer;
    std::function<void(const MailLu&, const std::string& brut)> verifier;
  } cas[] = {
      {"copie, copie cachee et sujet de 150 caracteres",
       [](TCourrierHTML& c) {
         c.AdresseDestinataire = "parent@maison.example";
         c.NomDestinataire = "Parent";
         c.AdresseCopie = "copie@lycee.example";
         c.AdresseCopieCachee = "cache@lycee.example";
         c.Sujet = std::string(150, 's');
         c.Corps = {"<p>Bonjour</p>"};
       },
       [](const MailLu& m, const std::string& brut) {
         EXPECT_EQ(m.Entete("Subject"), std::string(100, 's'));
         EXPECT_EQ(m.Entete("From"), "Vie scolaire <vie.scolaire@lycee.example>");
         EXPECT_EQ(m.Entete("Sender"), "Vie scolaire <vie.scolaire@lycee.example>");
         EXPECT_EQ(m.Entete("To"), "Parent <parent@maison.example>");
         EXPECT_EQ(m.Entete("Cc"), "copie@lycee.example");
         EXPECT_EQ(m.Destinataires,
                   (std::vector<std::string>{"parent@maison.example", "copie@lycee.example", "cache@lycee.example"}));
         EXPECT_EQ(brut.find("cache@lycee.example"), std::string::npos);  // a blind copy is in no header
         ASSERT_EQ(m.Parties.size(), 1u);
         EXPECT_EQ(m.Parties[0].Type, "text/html");
         EXPECT_EQ(m.Parties[0].Charset, "iso-8859-1");
         EXPECT_NE(m.Parties[0].Texte.find("<p>Bonjour</p>"), std::string::npos);
       }},
      {"sans copie, un saut de ligne tape dans le sujet",
       [](TCourrierHTML& c) {
         c.AdresseDestinataire = "autre@maison.example";
         c.AdresseCopie.clear();
         c.AdresseCopieCachee.clear();
         c.Sujet = "Absence\r\nBcc: espion@ailleurs.example";
       },
       [](const MailLu& m, const std::string&) {
         EXPECT_FALSE(m.A("Cc"));
         EXPECT_FALSE(m.A("Bcc"));
         EXPECT_EQ(m.Entete("Subject"), "Absence  Bcc: espion@ailleurs.example");
         EXPECT_EQ(m.Destinataires, std::vector<std::string>{"autre@maison.example"});
       }},
      {"noms et sujet accentues, coupes a 100 caracteres avant l'encodage",
       [](TCourrierHTML& c) {
         c.NomExpediteur = "Vie scolaire \xE0 l'\xE9tage";
         c.NomDestinataire = "\xC9l\xE8ve Dupont";
         c.Sujet = "\xC9l\xE8ve absent " + std::string(150, '\xE9');
         c.Corps = {"<p>L'\xE9l\xE8ve est absent.</p>"};
       },
       [](const MailLu& m, const std::string& brut) {
         EXPECT_EQ(m.Entete("Subject"), platform::Cp1252VersUtf8("\xC9l\xE8ve absent " + std::string(87, '\xE9')));
         EXPECT_EQ(m.Entete("To"), "\xC3\x89l\xC3\xA8ve Dupont <autre@maison.example>");
         EXPECT_EQ(m.Entete("From"), "Vie scolaire \xC3\xA0 l'\xC3\xA9tage <vie.scolaire@lycee.example>");
         EXPECT_TRUE(m.Defauts.empty());
         for (unsigned char c : brut.substr(0, brut.find("\r\n\r\n"))) ASSERT_LT(c, 0x80u);  // headers in ASCII
         ASSERT_EQ(m.Parties.size(), 1u);
         EXPECT_NE(m.Parties[0].Texte.find("L'\xC3\xA9l\xC3\xA8ve est absent."), std::string::npos);
       }},
      {"nom de l'expediteur vide",
       [](TCourrierHTML& c) {
         c.NomExpediteur.clear();
         c.Sujet = "Sans nom";
       },
       [](const MailLu& m, const std::string& brut) {
         EXPECT_EQ(m.Entete("From"), "vie.scolaire@lycee.example");
         EXPECT_NE(brut.find("\r\nFrom: <vie.scolaire@lycee.example>\r\n"), std::string::npos);
       }},
  };
  size_t n = 0;
  for (const Cas& c : cas) {
    c.changer(courrier);
    ASSERT_TRUE(courrier.Envoyer()) << c.nom << ": " << courrier.TexteErreur;
    EXPECT_EQ(courrier.TexteErreur, "");
    const std::vector<MailLu> lus = serveur.Lus();
    ASSERT_EQ(lus.size(), ++n) << c.nom;
    c.verifier(lus.back(), serveur.Messages().back());
  }
  TCourrierHTML::Fermer();
  EXPECT_FALSE(TCourrierHTML::ClientExiste());
  ASSERT_TRUE(serveur.AttendreCommande("QUIT"));
  // One connection, a reset after each message, one goodbye.
  EXPECT_EQ(serveur.Connexions(), 1);
  EXPECT_EQ(Verbes(serveur.Commandes()),
            (std::vector<std::string>{"CONNECT", "EHLO", "NOOP", "MAIL", "RCPT", "RCPT", "RCPT", "DATA", "RSET", "MAIL",
                                      "RCPT", "DATA", "RSET", "MAIL", "RCPT", "DATA", "RSET", "MAIL", "RCPT", "DATA",
                                      "RSET", "QUIT"}));
  EXPECT_TRUE(questions.empty());
}

TEST_F(CourrierTest, ThePasswordTravelsOnlyOverTlsUnlessAllowed) {
  const std::string motDePasse(40, 'p');  // longer than the old scrambling kept
  {
    // STARTTLS offered: taken before AUTH, the certificate checked against the one authority.
    OptionsServeurSmtp o;
    o.Chiffrement = OptionsServeurSmtp::Tls::StartTls;
    o.Compte = "vie.scolaire";
    o.MotDePasse = motDePasse;
    ServeurSmtpTest serveur(o);
    ReglagesClientSmtp().FichierAutorites = ServeurSmtpTest::Certificat();
    Compte(serveur, motDePasse);
    TCourrierHTML courrier;
    ASSERT_TRUE(courrier.Preparer()) << courrier.TexteErreur;
    courrier.AdresseDestinataire = "parent@maison.example";
    courrier.Sujet = "Chiffr\xE9";
    ASSERT_TRUE(courrier.Envoyer()) << courrier.TexteErreur;
    TCourrierHTML::Fermer();
    const std::vector<std::string> commandes = serveur.Commandes();
    ASSERT_GE(commandes.size(), 5u);
    EXPECT_EQ(Verbes({commandes.begin(), commandes.begin() + 5}),
              (std::vector<std::string>{"CONNECT", "EHLO", "STARTTLS", "EHLO", "AUTH"}));
    EXPECT_EQ(commandes[4].substr(commandes[4].size() - 4), " tls");
    EXPECT_EQ(serveur.Comptes(), std::vector<std::string>{"vie.scolaire 40"});
    ASSERT_EQ(serveur.Lus().size(), 1u);

    // The server's certificate not trusted: nothing goes out, AUTH never sent.
    ReglagesClientSmtp().FichierAutorites.clear();
    TCourrierHTML refuse;
    EXPECT_FALSE(refuse.Preparer());
    EXPECT_FALSE(refuse.TexteErreur.empty());
    EXPECT_EQ(serveur.Comptes().size(), 1u);
  }
  {
    // The port of implicit TLS (465, here the server's): TLS from the first byte, no STARTTLS.
    OptionsServeurSmtp o;
    o.Chiffrement = OptionsServeurSmtp::Tls::Implicite;
    o.Compte = "vie.scolaire";
    o.MotDePasse = motDePasse;
    ServeurSmtpTest serveur(o);
    EXPECT_EQ(ReglagesClientSmtp().PortTlsImplicite, "465");
    ReglagesClientSmtp().PortTlsImplicite = std::to_string(serveur.Port());
    ReglagesClientSmtp().FichierAutorites = ServeurSmtpTest::Certificat();
    Compte(serveur, motDePasse);
    TCourrierHTML courrier;
    ASSERT_TRUE(courrier.Preparer()) << courrier.TexteErreur;
    TCourrierHTML::Fermer();
    const std::vector<std::string> commandes = serveur.Commandes();
    ASSERT_GE(commandes.size(), 3u);
    EXPECT_EQ(Verbes({commandes.begin(), commandes.begin() + 3}), (std::vector<std::string>{"CONNECT", "EHLO", "AUTH"}));
    EXPECT_EQ(commandes[2].substr(commandes[2].size() - 4), " tls");
    EXPECT_EQ(serveur.Comptes(), std::vector<std::string>{"vie.scolaire 40"});
    ReglagesClientSmtp() = ReglagesSmtp{};
  }
  {
    // No STARTTLS: the password is not sent over the clear link, the user is told why.
    OptionsServeurSmtp o;
    o.Compte = "vie.scolaire";
    o.MotDePasse = motDePasse;
    o.AuthEnClair = true;
    ServeurSmtpTest serveur(o);
    TypeInfosInternet compte = Compte(serveur, motDePasse);
    TCourrierHTML courrier;
    EXPECT_FALSE(courrier.Preparer());
    EXPECT_EQ(courrier.TexteErreur, controls::TexteCle("CourrierHTMLConnexionNonChiffree")) << serveur.Commandes().size();
    EXPECT_NE(courrier.TexteErreur, "CourrierHTMLConnexionNonChiffree");
    for (const std::string& c : serveur.Commandes()) EXPECT_NE(c.rfind("AUTH", 0), 0u) << c;
    EXPECT_TRUE(serveur.Comptes().empty());
    // Allowed by the user: it goes in clear.
    compte.AutoriserNonChiffre = true;
    EcrireRegistreVelcor(compte);
    ASSERT_TRUE(courrier.Preparer()) << courrier.TexteErreur;
    TCourrierHTML::Fermer();
    EXPECT_TRUE(serveur.AttendreCommande("AUTH PLAIN clair") || serveur.AttendreCommande("AUTH LOGIN clair"));
    EXPECT_EQ(serveur.Comptes(), std::vector<std::string>{"vie.scolaire 40"});
  }
}

TEST_F(CourrierTest, RefusalsAndSilenceGiveTheErrorText) {
  {
    OptionsServeurSmtp o;
    o.Reponses = {"RCPT=550 5.1.1 Destinataire inconnu"};
    ServeurSmtpTest serveur(o);
    Compte(serveur);
    TCourrierHTML courrier;
    ASSERT_TRUE(courrier.Preparer()) << courrier.TexteErreur;
    courrier.AdresseDestinataire = "inconnu@maison.example";
    EXPECT_FALSE(courrier.Envoyer());
    EXPECT_NE(courrier.TexteErreur.find("550"), std::string::npos) << courrier.TexteErreur;
    // The dialogue was reset: the connection serves on.
    ASSERT_TRUE(serveur.AttendreCommande("RSET"));
    // An address that is not ASCII is refused before anything is sent.
    courrier.AdresseDestinataire = "\xE9l\xE8ve@lyc\xE9" "e.example";
    EXPECT_FALSE(courrier.Envoyer());
    std::string attendu = controls::TexteCle("CourrierHTMLAdresseNonAscii");
    attendu.replace(attendu.find("%s"), 2, courrier.AdresseDestinataire);
    EXPECT_EQ(courrier.TexteErreur, attendu);
    int mails = 0;
    for (const std::string& c : serveur.Commandes()) mails += c.rfind("MAIL", 0) == 0;
    EXPECT_EQ(mails, 1);
    EXPECT_TRUE(serveur.Lus().empty());
  }
  // A server that does not answer the data: the wait ends with the timeout's text. A server that
  // drops the connection at the recipient: the send fails with an error text.
  struct Panne {
    const char* cas;
    std::vector<std::string> silences, coupures;
    const char* texte;  // nullptr: any text
  };
  const Panne pannes[] = {{"silence on DATA", {"DATA"}, {}, "426 Timeout"}, {"dropped at RCPT", {}, {"RCPT"}, nullptr}};
  for (const Panne& p : pannes) {
    SCOPED_TRACE(p.cas);
    OptionsServeurSmtp o;
    o.Silences = p.silences;
    o.Coupures = p.coupures;
    ServeurSmtpTest serveur(o);
    Compte(serveur);
    ReglagesClientSmtp().AttenteSecondes = 1;
    TCourrierHTML courrier;
    ASSERT_TRUE(courrier.Preparer()) << courrier.TexteErreur;
    courrier.AdresseDestinataire = "parent@maison.example";
    EXPECT_FALSE(courrier.Envoyer());
    if (p.texte != nullptr) EXPECT_EQ(courrier.TexteErreur, p.texte);
    else EXPECT_FALSE(courrier.TexteErreur.empty());
    EXPECT_TRUE(serveur.Lus().empty());
    TCourrierHTML::Fermer();
  }
}

// A wrong password is refused by the server (535): no login, nothing sent, and the refusal is told
// at once, not as the end of a wait.
TEST_F(CourrierTest, ARefusedLoginSendsNothing) {
  OptionsServeurSmtp o;
  o.Compte = "vie.scolaire";
  o.MotDePasse = "le bon mot de passe";
  o.AuthEnClair = true;
  ServeurSmtpTest serveur(o);
  TypeInfosInternet compte = Compte(serveur, "un mauvais mot de passe");
  compte.AutoriserNonChiffre = true;
  EcrireRegistreVelcor(compte);
  TCourrierHTML courrier;
  EXPECT_FALSE(courrier.Preparer());
  EXPECT_FALSE(courrier.TexteErreur.empty());
  EXPECT_EQ(courrier.TexteErreur.find("Timeout"), std::string::npos) << courrier.TexteErreur;
  EXPECT_TRUE(serveur.AttendreCommande("AUTH "));
  EXPECT_TRUE(serveur.Comptes().empty());
  for (const std::string& c : serveur.Commandes()) EXPECT_NE(c.rfind("MAIL", 0), 0u) << c;
}

TEST_F(CourrierTest, IncompleteAccountAndInternalSenderSendNothing) {
  ServeurSmtpTest serveur;
  TypeInfosInternet incomplet = Compte(serveur);
  // No sender name: not usable, the error text left as it was, no connection.
  incomplet.Nom.clear();
  EcrireRegistreVelcor(incomplet);
  TCourrierHTML courrier;
  courrier.TexteErreur = "avant";
  EXPECT_FALSE(courrier.Preparer());
  EXPECT_EQ(courrier.TexteErreur, "avant");
  EXPECT_FALSE(TCourrierHTML::ClientExiste());
  EXPECT_EQ(serveur.Connexions(), 0);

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
  EXPECT_EQ(serveur.Connexions(), 0);
  // Inside the domain: no question.
  courrier.AdresseDestinataire = std::string("collegue@") + kDomaineInterne;
  courrier.Envoyer();
  EXPECT_EQ(questions.size(), 1u);
}

TEST_F(CourrierTest, TheSupportMailCarriesTypedTextsEscapedAndItsArchive) {
  ServeurSmtpTest serveur;
  Compte(serveur);
  const std::filesystem::path archive = dossier_ / "base.zip";
  test::EcrireFichierEntier(archive, "PK-archive");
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
  const std::vector<MailLu> lus = serveur.Lus();
  ASSERT_EQ(lus.size(), 1u);
  const MailLu& m = lus[0];
  EXPECT_EQ(m.Entete("Subject"), "SupEnvoiBaseAssistanceEnvoiAutomatique");
  ASSERT_EQ(m.Parties.size(), 2u);
  const std::string& html = m.Parties[0].Texte;
  EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;<br>"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("a &amp; b<br>"), std::string::npos);
  EXPECT_NE(html.find("Lyc\xC3\xA9" "e &lt;Nord&gt;"), std::string::npos);
  EXPECT_EQ(m.Parties[1].Nom, "base.zip");
  EXPECT_EQ(test::LireFichierEntier(m.Parties[1].Fichier), "PK-archive");
}

}  // namespace
}  // namespace velcor::publication
