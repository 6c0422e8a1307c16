// Sending a base to support, end to end: the form's logic fills, checks and sends the
// description; the base is zipped into the support folder and mailed to aiosmtpd on 127.0.0.1,
// where Python's email package finds the attachment byte for byte, a sound archive for unzip. Typed texts arrive HTML-escaped and a typed recipient adds no header. The
// form itself is drawn in build/screens/.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <set>
#include <sstream>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "exchange/EcrAffEnvoiBaseAssistance.h"
#include "network/users/NetUser.h"
#include "platform/core/MagasinReglages.h"
#include "platform/core/TexteQt.h"
#include "publication/CourrierHTML.h"
#include "publication/ParametresInternet.h"
#include "screens/admin/BrancherClient.h"
#include "tests/controls/Capture.h"
#include "tests/peer/ServeurSmtp.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::publication {
namespace {

namespace fs = std::filesystem;
using echange::TEnvoiBaseAssistance;
using Champ = echange::TEnvoiBaseAssistance::Champ;
using test::EcrireFichierEntier;
using test::LireFichierEntier;
using test::OutilPresent;
using test::SortieCommande;

// Surrounds the sending logic with a false program: the functions in env stand for translation,
// the open base and the dialogues, while the mail goes out for real to the test server. Texts come
// back as their keys, so the tests compare keys rather than French wording.
class EnvoiBaseAssistanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("velcor-assistance-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, dossier_ / "registre.ini");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The server is a member, already started when SetUp runs, so its port is known here.
    Compte(serveur.Port());
    // One base made of three files with the same stem. Each holds its own name, which lets the
    // archive's contents be recognised later.
    for (const char* f : {"Lycee.SMP", "Lycee.1", "Lycee.SPR"}) EcrireFichierEntier(dossier_ / "bases" / f, std::string("octets de ") + f);
    // The support folder is itself obtained through a translation key. That key alone gets a path,
    // ended by a slash; the others return unchanged.
    env.Zip.Traduire = [this](const char* cle) {
      return std::string(cle) == "EcrAffEnvoiBaseAssitanceRepertoire" ? (dossier_ / "assistance").string() + "/"
                                                                      : std::string(cle);
    };
    env.Zip.BaseChargee = [] { return true; };
    // Reads the member at each call, so a test can name its open base after SetUp.
    env.Zip.BaseCourante = [this] { return courante; };
    env.Zip.EnregistrerBase = [this] { ++enregistrements; };
    // Text and title are joined by a bar, so one comparison covers both, and comparing the whole
    // list also proves that nothing else was shown.
    env.Zip.Message = [this](const std::string& texte, const std::string& titre) { messages.push_back(texte + "|" + titre); };
    env.BaseRecue = [this] { return recue; };
    // The literal is cut in two because a hexadecimal escape takes all the hexadecimal digits that
    // follow: joined, the "e" would become part of the number.
    env.NomEtablissement = [] { return std::string("Lyc\xE9" "e du Nord"); };
    env.TexteVersion = [] { return std::string("TESSALY 2007 - 0.6.1"); };
    // The real sending function, so these tests cover the path from the typed fields to the mail
    // server.
    env.EnvoyerMail = EnvoyerCourrierHtml;
  }
  // The dialogue hook may still point to this fixture, and the settings file lies in the folder
  // about to be removed; both are let go first.
  void TearDown() override {
    TCourrierHTML::Fermer();
    controls::OrzMessageDlgProc = nullptr;
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, {});
    fs::remove_all(dossier_);
  }
  // Can be called again during a test to send the mails to another port.
  void Compte(uint16_t port) {
    TypeInfosInternet compte;
    compte.ServeurSmtp = "127.0.0.1";
    compte.PortSmtp = std::to_string(port);
    compte.Email = "vie.scolaire@lycee.example";
    compte.Nom = "Vie scolaire";
    EcrireRegistreVelcor(compte);
  }
  // A description complete but for what each case leaves out.
  void Remplir(TEnvoiBaseAssistance& e) {
    // SaisirBase accepts a name only if its file exists, which is why SetUp writes the base first.
    // A failed assertion leaves this helper alone, not the calling test.
    ASSERT_TRUE(e.SaisirBase((dossier_ / "bases/Lycee.SMP").string()));
    // The angle brackets and the ampersand must reach the mail escaped; the first test looks for
    // them there.
    e.SaisirDescription({"Le placement <b>refuse</b> un cours", "a & b", ""});
    e.SaisirEtablissement("Lyc\xE9" "e du Nord");
    e.SaisirExpediteur("M. Dupont");
    e.SaisirTelephone("01 02 03 04 05");
    e.SaisirLigneDirecte(false);
    e.SaisirContact("Mme <Martin>");
    e.SaisirDestinataire("assistance@support.example");
  }

  test::ServeurSmtpTest serveur;
  fs::path dossier_;
  echange::EnvironnementEnvoi env;
  // Compared with the file being sent: when the two are the same, the open base is saved before
  // being zipped.
  std::string courante;
  bool recue = false;
  int enregistrements = 0;
  std::vector<std::string> messages;
};

// The full path with a chosen base: Initialiser, the fields, VerifierFermeture, then Envoyer,
// which zips before mailing.
TEST_F(EnvoiBaseAssistanceTest, TheZippedBaseArrivesIntactWithTheEscapedDescription) {
  TEnvoiBaseAssistance envoi(env);
  envoi.Initialiser();
  // Initialiser creates the support folder, which SetUp had only named.
  EXPECT_TRUE(fs::is_directory(dossier_ / "assistance"));
  EXPECT_TRUE(envoi.ChoixBaseVisible());
  EXPECT_STREQ(envoi.CleCommentaire1(), "EcrAffEnvoiBaseAssistanceORZVaEnvoyer");
  // The default recipient comes from the translations, so it shows here as its key until Remplir
  // replaces it.
  EXPECT_EQ(envoi.Infos.Destinataire, "SupEnvoiBaseAssitanceEmailSAV");
  Remplir(envoi);
  // The telephone is kept without blanks and shown padded to 12 characters.
  EXPECT_EQ(envoi.Infos.Telephone, "0102030405");
  // Ten digits are followed by two blanks to reach the 12 characters.
  EXPECT_EQ(envoi.TelephoneAffiche(), "0102030405  ");
  ASSERT_EQ(envoi.VerifierFermeture(), Champ::Aucun);
  ASSERT_TRUE(envoi.Envoyer());
  EXPECT_EQ(messages, std::vector<std::string>{"EcrAffEnvoiBaseAssistanceVotreBaseDeDonnees|EcrAffEnvoiBaseAssistanceEnvoireussi"});
  EXPECT_EQ(enregistrements, 0);  // not the open base

  const fs::path archive = dossier_ / "assistance/Lycee.zip";
  // The archive takes the stem of the base, Lycee, but goes to the support folder and not beside
  // the base.
  EXPECT_EQ(envoi.Infos.PieceJointe, archive.string());
  ASSERT_TRUE(fs::exists(archive));
  const std::vector<test::MailLu> mails = serveur.Lus();
  ASSERT_EQ(mails.size(), 1u);
  const test::MailLu& m = mails[0];
  EXPECT_EQ(m.Destinataires, std::vector<std::string>{"assistance@support.example"});
  EXPECT_EQ(m.Entete("Subject"), "SupEnvoiBaseAssistanceEnvoiAutomatique");
  ASSERT_EQ(m.Parties.size(), 2u);
  const std::string& html = m.Parties[0].Texte;
  // A line of the description is escaped first and then receives its <br>; in the other order the
  // break itself would appear as text.
  EXPECT_NE(html.find("Le placement &lt;b&gt;refuse&lt;/b&gt; un cours<br>"), std::string::npos);
  EXPECT_NE(html.find("a &amp; b<br>"), std::string::npos);
  EXPECT_NE(html.find("Mme &lt;Martin&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<b>refuse"), std::string::npos);
  // The blank after the digits shows that the mail takes the padded number, not the stored one.
  EXPECT_NE(html.find("0102030405 "), std::string::npos);
  // Remplir said that the line is not direct, so the mention must be absent.
  EXPECT_EQ(html.find("SupEnvoiBaseAssistanceDirect"), std::string::npos);

  // The attachment is the archive, byte for byte, and an independent reader finds the base in it.
  EXPECT_EQ(m.Parties[1].Nom, "Lycee.zip");
  const std::string recu = LireFichierEntier(m.Parties[1].Fichier);
  // Two unreadable files could compare as equal; this rules it out before the comparison.
  ASSERT_FALSE(recu.empty());
  EXPECT_EQ(recu, LireFichierEntier(archive));
  // The bytes received are written to a new file, so unzip examines what travelled and not the
  // archive left on disk.
  const fs::path copie = dossier_ / "recu.zip";
  EcrireFichierEntier(copie, recu);
  ASSERT_TRUE(OutilPresent("unzip")) << "unzip, the independent reader of the archives, is not installed";
  // Starts at a value other than success, so a command that never ran cannot pass for a sound
  // archive.
  int statut = -1;
  SortieCommande("unzip -tqq '" + copie.string() + "'", &statut);
  EXPECT_EQ(statut, 0);
  std::istringstream noms(SortieCommande("unzip -Z1 '" + copie.string() + "'"));
  // A set, because the order of the files in the archive does not matter.
  std::set<std::string> membres;
  for (std::string l; std::getline(noms, l);) membres.insert(l);
  // Lycee.SMP alone was entered, yet its two companions are there as well, and the names carry no
  // folder.
  EXPECT_EQ(membres, (std::set<std::string>{"Lycee.SMP", "Lycee.1", "Lycee.SPR"}));
  EXPECT_EQ(SortieCommande("unzip -p '" + copie.string() + "' Lycee.SPR"), "octets de Lycee.SPR");
}

// Each case takes one field away from a complete form. The check must name that field, so that the
// form can put the cursor there, and show a single message.
TEST_F(EnvoiBaseAssistanceTest, TheCloseCheckStopsAtTheFirstMissingField) {
  struct Cas {
    const char* nom;
    // Applied after Remplir. The case of the base changes Infos directly, because SaisirBase would
    // refuse a file that does not exist and keep the fault from reaching the check. Fields holding
    // blanks alone count as empty.
    void (*Retirer)(TEnvoiBaseAssistance&);
    Champ attendu;
    // Null when the check must succeed without a message, as for the contact, which may be left
    // out.
    const char* message;
  } cas[] = {
      {"base", [](TEnvoiBaseAssistance& e) { e.Infos.FichierBase += ".absente"; }, Champ::Base,
       "EcrAffEnvoiBaseAssistanceLaBaseDeDonnees"},
      {"description", [](TEnvoiBaseAssistance& e) { e.SaisirDescription({"  ", ""}); }, Champ::Description,
       "EcrAffEnvoiBaseAssistanceUnDesChamps"},
      {"etablissement", [](TEnvoiBaseAssistance& e) { e.SaisirEtablissement("   "); }, Champ::Etablissement,
       "EcrAffEnvoiBaseAssistanceUnDesChamps"},
      {"expediteur", [](TEnvoiBaseAssistance& e) { e.SaisirExpediteur(""); }, Champ::Expediteur,
       "EcrAffEnvoiBaseAssistanceUnDesChamps"},
      {"telephone", [](TEnvoiBaseAssistance& e) { e.SaisirTelephone("   "); }, Champ::Telephone,
       "EcrAffEnvoiBaseAssistanceUnDesChamps"},
      {"destinataire", [](TEnvoiBaseAssistance& e) { e.SaisirDestinataire(""); }, Champ::Destinataire,
       "EcrAffEnvoiBaseAssistanceUnDesChamps"},
      {"contact facultatif", [](TEnvoiBaseAssistance& e) { e.SaisirContact(""); }, Champ::Aucun, nullptr},
  };
  for (const Cas& c : cas) {
    messages.clear();
    // A new object for each case, so a field removed earlier is not missing again in the next one.
    TEnvoiBaseAssistance envoi(env);
    envoi.Initialiser();
    Remplir(envoi);
    c.Retirer(envoi);
    EXPECT_EQ(envoi.VerifierFermeture(), c.attendu) << c.nom;
    if (c.message) {
      EXPECT_EQ(messages, std::vector<std::string>{std::string(c.message) + "|EcrAffEnvoiBaseAssistanceEnvoiImpossible"})
          << c.nom;
    } else {
      EXPECT_TRUE(messages.empty()) << c.nom;
    }
  }
  // A typed name of no existing file is refused with its message.
  messages.clear();
  TEnvoiBaseAssistance envoi(env);
  // The refusal comes at the moment of typing, before any closing check.
  EXPECT_FALSE(envoi.SaisirBase((dossier_ / "bases/Absente.SMP").string()));
  EXPECT_EQ(messages, std::vector<std::string>{"EcrAffEnvoiBaseAssistanceVerifiezNom|EcrAffEnvoiBaseAssistanceBaseInexistante"});
}

// With a received base the user chooses no file: the open base is the one sent. The second half
// points the account to a dead port to see what remains after a failed sending.
TEST_F(EnvoiBaseAssistanceTest, AReceivedBaseIsSentFromItsCopyAndAnUnsentMailIsTold) {
  // The copy of the base received from the server waits in the support folder.
  recue = true;
  // Must be set, like the flag above, before Initialiser, which takes the file and the kind of
  // base from them.
  courante = (dossier_ / "assistance/Lycee.SMP").string();
  EcrireFichierEntier(courante, "copie du serveur");
  TEnvoiBaseAssistance envoi(env);
  envoi.Initialiser();
  EXPECT_FALSE(envoi.ChoixBaseVisible());
  EXPECT_STREQ(envoi.CleCommentaire1(), "EcrAffEnvoiBaseAssistanceTSVaEnvoyer");
  EXPECT_EQ(envoi.Infos.FichierBase, courante);
  // Filled from the environment without being typed, so the check below passes though
  // SaisirEtablissement is never called.
  EXPECT_EQ(envoi.Infos.NomEtablissement, "Lyc\xE9" "e du Nord");
  envoi.SaisirDescription({"Rien ne va"});
  envoi.SaisirExpediteur("M. Dupont");
  envoi.SaisirTelephone("0102030405");
  envoi.SaisirDestinataire("assistance@support.example");
  ASSERT_EQ(envoi.VerifierFermeture(), Champ::Aucun);
  // No mail server: the archive stays, and the user is told where it did not go.
  int ferme = 0;
  {
    // This server lives just long enough to obtain a port. Once the block ends, nothing listens
    // there and the connection fails.
    test::ServeurSmtpTest autre;
    ferme = autre.Port();
  }
  Compte(static_cast<uint16_t>(ferme));
  // An older file under the archive's name, to prove that a new archive takes its place even when
  // the mail then fails.
  EcrireFichierEntier(dossier_ / "assistance/Lycee.zip", "ancienne archive");
  EXPECT_FALSE(envoi.Envoyer());
  // The file sent is the open base, so changes not yet written must be saved before the zip reads
  // it.
  EXPECT_EQ(enregistrements, 1);  // the open base saved first
  ASSERT_EQ(messages.size(), 1u);
  // The recipient's address is part of the text, so the user knows which sending failed.
  EXPECT_EQ(messages[0],
            "EcrAffEnvoiBaseAssistanceEmailPasEnvoyeA assistance@support.example\r\n"
            "EcrAffEnvoiBaseAssistanceEmailPasEnvoyeLigne1\r\nEcrAffEnvoiBaseAssistanceEmailPasEnvoyeLigne2\r\n"
            "EcrAffEnvoiBaseAssistanceEmailPasEnvoyeLigne3\r\nEcrAffEnvoiBaseAssistanceEmailPasEnvoyeLigne4|"
            "EcrAffEnvoiBaseAssistanceEnvoiImpossible");
  const std::string archive = LireFichierEntier(dossier_ / "assistance/Lycee.zip");
  // These four bytes open a zip file; the older text would have given "anci".
  EXPECT_EQ(archive.substr(0, 4), std::string("PK\x03\x04", 4));  // replaced by the new archive
}

// Shows that the base's name is checked before it becomes a file name in the support folder.
TEST_F(EnvoiBaseAssistanceTest, TheSupportCopyIsNamedOnlyByAName) {
  // A received base whose name holds a control character: no archive is made of it.
  recue = true;
  // The line break is legal in a Linux file name, so the base exists and its name is the sole
  // reason for the refusal.
  courante = (dossier_ / "assistance/Ly\ncee.SMP").string();
  EcrireFichierEntier(courante, "copie du serveur");
  TEnvoiBaseAssistance envoi(env);
  envoi.Initialiser();
  // An empty name means that no archive can be made; Envoyer then stops with the message compared
  // below.
  EXPECT_EQ(envoi.NomArchiveAssistance(), "");
  envoi.SaisirDescription({"Rien ne va"});
  envoi.SaisirExpediteur("M. Dupont");
  envoi.SaisirTelephone("0102030405");
  envoi.SaisirDestinataire("assistance@support.example");
  EXPECT_FALSE(envoi.Envoyer());
  EXPECT_EQ(messages, std::vector<std::string>{"EcrAffEnvoiBaseAssistanceVerifiezNom|EcrAffEnvoiBaseAssistanceEnvoiImpossible"});
  EXPECT_FALSE(fs::exists(dossier_ / "assistance/Ly\ncee.zip"));
  // The refusal comes before the mail, so the server receives nothing.
  EXPECT_TRUE(serveur.Lus().empty());
}

// Uses the real form over the same logic: a first click on the button is refused, a second
// accepted once the field is filled.
TEST_F(EnvoiBaseAssistanceTest, TheFormKeepsItselfOpenOnAMissingFieldAndIsDrawn) {
  // Writes in the same "text|title" form as the environment's own message function, so both can be
  // compared in the same way.
  controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre, controls::TypeGenreMessage,
                                       controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
    messages.push_back(texte + "|" + titre);
    return static_cast<int>(controls::mrOk);
  };
  // The form in its French texts.
  const std::string assistance = (dossier_ / "assistance").string() + "/";
  // Replaced before the logic is built from env, so the form's labels are drawn in French. The
  // folder is captured by value, which frees this function from the fixture.
  env.Zip.Traduire = [assistance](const char* cle) {
    return std::string(cle) == "EcrAffEnvoiBaseAssitanceRepertoire" ? assistance : controls::TexteCle(cle);
  };
  TEnvoiBaseAssistance envoi(env);
  envoi.Initialiser();
  Remplir(envoi);
  // One field is emptied so that the first click has exactly one thing to refuse.
  envoi.SaisirExpediteur("");
  echange::TFicheEnvoieBaseAsssitance fiche(envoi);
  EXPECT_EQ(fiche.LabelNomExpediteur->text(), QStringLiteral("Votre nom *"));
  fiche.show();
  EXPECT_EQ(fiche.EditTelephone->text(), QStringLiteral("0102030405  "));
  EXPECT_TRUE(fiche.EditNomFichier->isVisible());
  // Typed in the widgets and not in the logic: these texts prove, after the second click, that the
  // form hands its contents over.
  fiche.MemoDescription->setPlainText(QStringLiteral("Le placement refuse un cours\nde physique"));
  fiche.EditContact->setText(QStringLiteral("Mme Martin"));
  Capturer(fiche, "envoi-base-assistance");
  // The sender is still empty, so the form stays open, shows the message and moves the focus to
  // that field.
  fiche.BtnValider->click();
  EXPECT_TRUE(fiche.isVisible());
  EXPECT_EQ(messages.back(), controls::TexteCle("EcrAffEnvoiBaseAssistanceUnDesChamps") + "|" +
                                 controls::TexteCle("EcrAffEnvoiBaseAssistanceEnvoiImpossible"));
  EXPECT_EQ(fiche.focusWidget(), fiche.EditNomExpediteur);
  fiche.EditNomExpediteur->setText(QStringLiteral("M. Dupont"));
  fiche.BtnValider->click();
  EXPECT_FALSE(fiche.isVisible());
  // The result tells the caller that the form was accepted and the sending may follow.
  EXPECT_EQ(fiche.result(), controls::mrOk);
  // The typed text is cut at its line break into two lines, which replace the three set by
  // Remplir.
  EXPECT_EQ(envoi.Infos.Description, (std::vector<std::string>{"Le placement refuse un cours", "de physique"}));
  EXPECT_EQ(envoi.Infos.NomContact, "Mme Martin");
  EXPECT_EQ(envoi.Infos.GenreTelephone, 0);
}

// Goes through the function installed for the start window, where a cancelled identification must
// stop everything.
TEST_F(EnvoiBaseAssistanceTest, TheStartWindowAsksForAPasswordFirst) {
  int dialogues = 0;
  // The dialogue is a function shared by the whole program, so the former one is kept and put back
  // at the end.
  const auto ancien = reseau::AfficherDialogueIdentification;
  reseau::AfficherDialogueIdentification = [&dialogues](const reseau::EtatDialogueIdentification&) {
    ++dialogues;
    // An empty answer stands for a user who closed the dialogue.
    return reseau::SaisieIdentification{};  // cancelled
  };
  echange::InstallerEnvoiBaseAssistance(EnvoyerCourrierHtml);
  // Checked before the call, since installing is what fills it.
  ASSERT_TRUE(ecrans::OuvrirEnvoiBaseAssistance);
  // Cancelled: no form, no folder, nothing sent.
  ecrans::OuvrirEnvoiBaseAssistance();
  EXPECT_EQ(dialogues, 1);
  // No connection at all, which is stronger than no mail received.
  EXPECT_EQ(serveur.Connexions(), 0);
  // Removed so that a later test in the same program does not find it installed.
  ecrans::OuvrirEnvoiBaseAssistance = nullptr;
  reseau::AfficherDialogueIdentification = ancien;
}

// A failed zip must end the sending there, without a second message about the mail.
TEST_F(EnvoiBaseAssistanceTest, NoArchiveNoMailAndOneMessage) {
  TEnvoiBaseAssistance envoi(env);
  envoi.Initialiser();
  Remplir(envoi);
  // The check passes because the files still exist at this point; they disappear between the check
  // and the sending.
  ASSERT_EQ(envoi.VerifierFermeture(), Champ::Aucun);
  // The base's files are gone by the time of the sending: no archive is written.
  for (const char* f : {"Lycee.SMP", "Lycee.1", "Lycee.SPR"}) fs::remove(dossier_ / "bases" / f);
  EXPECT_FALSE(envoi.Envoyer());
  // The message is the one of the archive, and comparing the whole list shows that no mail failure
  // was added to it.
  EXPECT_EQ(messages, std::vector<std::string>{"EcrZipArchiveNonEcrite|EcrZipArchivageImpossible"});
  EXPECT_FALSE(fs::exists(dossier_ / "assistance/Lycee.zip"));
  EXPECT_EQ(serveur.Connexions(), 0);
}

// The loaded program first has the received base copied into the support folder, then opens the
// form on the copy. Both steps are passed in as functions, so the test can watch them.
TEST_F(EnvoiBaseAssistanceTest, TheLoadedProgramsCommandSendsTheReceivedBasesCopy) {
  // The open base came from the server; it lives in the client's own folder.
  recue = true;
  // Outside the support folder, unlike in the earlier tests, so the copy and the open base are two
  // different files.
  courante = (dossier_ / "bases/Lycee.SMP").string();
  std::vector<std::string> copies;
  // Notes the requested path and writes a text that differs from the open base, which later tells
  // which of the two was sent.
  const echange::CopieBaseRecue copier = [&copies](const std::string& copie) {
    copies.push_back(copie);
    EcrireFichierEntier(copie, "copie du serveur");
    return true;
  };
  bool envoye = false;
  const auto demander = [&](const echange::EnvironnementEnvoi& e) {
    // What the form does: the description filled, the check passed, the sending.
    TEnvoiBaseAssistance envoi(e);
    envoi.Initialiser();
    EXPECT_FALSE(envoi.ChoixBaseVisible());
    // The environment received here is not the fixture's as it stands: its current base is now the
    // copy.
    EXPECT_EQ(envoi.Infos.FichierBase, (dossier_ / "assistance/Lycee.SMP").string());
    envoi.SaisirDescription({"Rien ne va"});
    envoi.SaisirExpediteur("M. Dupont");
    envoi.SaisirTelephone("0102030405");
    envoi.SaisirDestinataire("assistance@support.example");
    EXPECT_EQ(envoi.VerifierFermeture(), Champ::Aucun);
    // Keeps the result for the test and also returns it, since the command passes it on to its
    // caller.
    return envoye = envoi.Envoyer();
  };
  // No password is asked on this path.
  const auto ancien = reseau::AfficherDialogueIdentification;
  int dialogues = 0;
  // The dialogue is replaced just to count its calls; if it appeared, it would answer as
  // cancelled.
  reseau::AfficherDialogueIdentification = [&dialogues](const reseau::EtatDialogueIdentification&) {
    ++dialogues;
    return reseau::SaisieIdentification{};
  };
  EXPECT_TRUE(echange::EnvoyerBaseCouranteAssistance(env, copier, demander));
  // Put back before the assertions below, which may leave the test early.
  reseau::AfficherDialogueIdentification = ancien;
  EXPECT_EQ(dialogues, 0);
  // Copied once, under the same file name as the open base but in the support folder.
  EXPECT_EQ(copies, std::vector<std::string>{(dossier_ / "assistance/Lycee.SMP").string()});
  EXPECT_TRUE(envoye);
  const std::vector<test::MailLu> mails = serveur.Lus();
  ASSERT_EQ(mails.size(), 1u);
  ASSERT_EQ(mails[0].Parties.size(), 2u);
  EXPECT_EQ(mails[0].Parties[1].Nom, "Lycee.zip");
  ASSERT_TRUE(OutilPresent("unzip")) << "unzip, the independent reader of the archives, is not installed";
  // The open base would have given "octets de Lycee.SMP"; this text can come only from the copy.
  EXPECT_EQ(SortieCommande("unzip -p '" + mails[0].Parties[1].Fichier + "' Lycee.SMP"), "copie du serveur");

  // A copy that could not be written (its own message told why): no form.
  bool forme = false;
  // When the copying function returns false, the second function is not called and the command
  // returns false. The form would have set the flag and returned true, so both checks would notice
  // it.
  EXPECT_FALSE(echange::EnvoyerBaseCouranteAssistance(
      env, [](const std::string&) { return false; }, [&forme](const echange::EnvironnementEnvoi&) { return forme = true; }));
  EXPECT_FALSE(forme);
}

}  // namespace
}  // namespace velcor::publication
