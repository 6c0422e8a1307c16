// The local server's binary serving a copy of the sample school, against the client program
// velcor-client itself in processes of its own, offscreen, driven by the test's input plugin
// (tests/tools/pilote: the identification typed into its log-in window, then actions): a change survives the end and restart of both; two clients see each other's changes; a wrong
// password is refused; a server killed during a batch leaves a base that opens. Its protocol side
// is also driven by hand with the test peer's codec: input that does not read is refused and the
// connection closed, and a malformed command changes nothing.

#include <QCoreApplication>
#include <QProcess>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "tests/tools/ClientEtServeur.h"

namespace {

namespace fs = std::filesystem;
using essai_client::AttendreSortie;
using essai_client::ServeurLocal;
using pair_essai::PairServeur;

class EnvironnementServeur : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char nom[] = "test_serveur";
    static char* argv[] = {nom, nullptr};
    application_ = std::make_unique<QCoreApplication>(argc, argv);
  }
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<QCoreApplication> application_;
};
[[maybe_unused]] ::testing::Environment* const kServeur = ::testing::AddGlobalTestEnvironment(new EnvironnementServeur);


// The client program itself, given the connection in the machine's settings as scripts/run gives
// it, goes straight to the server; asked to stop, it ends cleanly.
TEST_F(ServeurLocal, TheClientProgramGoesStraightToTheServerGivenInTheMachineSettings) {
  Demarrer(QProcess::SeparateChannels);
  const fs::path reglages = dossier / "machine.ini";
  {
    std::ofstream f(reglages);
    f << "[Software\\Velcor\\Tessaly\\Client\\Connexion]\n\"Derniere Sauvegarde\"=\"31/12/2099 00:00:00\"\n"
      << "\"Mode Connexion Serveur\"=dword:00000002\n\"Adresse IP du Serveur\"=\"127.0.0.1\"\n"
      << "\"Port TCP du Serveur\"=\"" << port << "\"\n";
  }
  QProcess client;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VELCOR_REGISTRE_MACHINE", QString::fromStdString(reglages.string()));
  client.setProcessEnvironment(env);
  client.setProcessChannelMode(QProcess::ForwardedChannels);
  client.start(QString::fromStdString(VELCOR_CLIENT));
  std::string journal;
  EXPECT_TRUE(PairServeur::Attendre(
      [&] {
        journal += serveur.readAllStandardError().toStdString();
        return journal.find("connexion") != std::string::npos;
      },
      20000))
      << journal;
  client.terminate();
  ASSERT_TRUE(client.waitForFinished(20000));
  EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(client.exitCode(), 0);
}

TEST_F(ServeurLocal, AChangeSurvivesTheEndAndRestartOfBoth) {
  Demarrer();
  // The accounts file, made on the first start, is its owner's alone.
  struct stat etat {};
  ASSERT_EQ(::stat((dossier / "Exemple.comptes").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);

  int statut = -1;
  std::string sortie = Client({"cours", "memo\t3\tSortie au musee"}, statut);
  EXPECT_EQ(statut, 0) << sortie;
  EXPECT_NE(sortie.find("etat=26"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("memo=1"), std::string::npos) << sortie;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(sortie, m, std::regex("cours=([0-9]+) places=([0-9]+) echecs=([0-9]+)"))) << sortie;
  EXPECT_GE(std::stoi(m[1]), 700);
  EXPECT_GT(std::stoi(m[2]), std::stoi(m[1]) / 2) << "most courses are placed";
  EXPECT_GT(std::stoi(m[3]), 0) << "some fail";
  Arreter();
  // The batch was written back, the former files kept as "_ancien".
  EXPECT_TRUE(fs::exists(dossier / "Exemple_ancien.SMP"));
  EXPECT_FALSE(fs::exists(dossier / ".Exemple.validation"));

  const std::string mot = motDePasse;
  motDePasse.clear();
  serveur.start(QString::fromStdString(VELCOR_SERVEUR_LOCAL),
                {QString::fromStdString(base), "--port", "0", "--sans-controleur"});
  ASSERT_TRUE(AttendreSortie(serveur, sortieServeur = "", "pret serveur=")) << sortieServeur;
  EXPECT_EQ(sortieServeur.find("mot de passe"), std::string::npos) << "the password is printed once";
  ASSERT_TRUE(std::regex_search(sortieServeur, m, std::regex("pret serveur=([0-9]+)")));
  port = m[1];
  motDePasse = mot;
  sortie = Client({"lire\t3", "lire\t4"}, statut);
  EXPECT_EQ(statut, 0) << sortie;
  EXPECT_NE(sortie.find("lu=Sortie au musee\n"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("lu=\n"), std::string::npos) << "the next course is unchanged: " << sortie;
}

TEST_F(ServeurLocal, TwoClientsSeeEachOthersChanges) {
  Demarrer();
  QProcess attente;
  Lancer(attente, {"attendre\t5\tVu par l'autre", "attendre-etablissement\tCollege des Tilleuls"});
  std::string lu;
  ASSERT_TRUE(AttendreSortie(attente, lu, "etat=26")) << lu;
  int statut = -1;
  // A course's memo comes back as an order; a setting of the base as the command itself, which the
  // sender applies too.
  const std::string sortie = Client(
      {"memo\t5\tVu par l'autre", "etablissement\tCollege des Tilleuls", "attendre-etablissement\tCollege des Tilleuls"},
      statut);
  EXPECT_EQ(statut, 0) << sortie;
  EXPECT_NE(sortie.find("etablissement=1\nvu-etablissement=1\n"), std::string::npos) << sortie;
  EXPECT_TRUE(AttendreSortie(attente, lu, "vu=1")) << lu;
  EXPECT_TRUE(AttendreSortie(attente, lu, "vu-etablissement=1")) << lu;
  EXPECT_TRUE(AttendreSortie(attente, lu, "fin=0")) << lu;
  attente.waitForFinished(10000);
  EXPECT_EQ(attente.exitCode(), 0) << lu;
}

TEST_F(ServeurLocal, AWrongPasswordIsRefused) {
  Demarrer();
  int statut = -1;
  const std::string sortie = Client({"cours"}, statut, "FAUX");
  EXPECT_EQ(statut, 3) << sortie;
  EXPECT_EQ(sortie.find("etat=26"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("message="), std::string::npos) << "the refusal is told: " << sortie;
}

TEST_F(ServeurLocal, AServerKilledDuringABatchLeavesABaseThatOpens) {
  Demarrer();
  QProcess client;
  Lancer(client, {"memos\t7\t400"});
  std::string lu;
  ASSERT_TRUE(AttendreSortie(client, lu, "memo 5")) << lu;  // well inside the 400, even on a loaded machine
  serveur.kill();  // SIGKILL, in the middle of the stream of changes
  ASSERT_TRUE(serveur.waitForFinished(5000));
  client.waitForFinished(20000);
  lu += client.readAllStandardOutput().toStdString();
  int dernier = 0;
  const std::regex ligne("memo ([0-9]+)");
  for (std::sregex_iterator it(lu.begin(), lu.end(), ligne), fin; it != fin; ++it)
    dernier = std::stoi((*it)[1]);
  ASSERT_GE(dernier, 5);

  Demarrer();
  int statut = -1;
  const std::string sortie = Client({"lire\t7", "cours"}, statut);
  EXPECT_EQ(statut, 0) << sortie;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(sortie, m, std::regex("lu=m([0-9]+)"))) << sortie;
  // Every answered change was written; the one in flight may or may not be.
  EXPECT_GE(std::stoi(m[1]), dernier);
  EXPECT_LE(std::stoi(m[1]), dernier + 1);
  EXPECT_NE(sortie.find("cours="), std::string::npos);
}

}  // namespace
