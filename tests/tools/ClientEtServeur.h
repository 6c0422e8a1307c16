#pragma once
// The local server's binary on a copy of the sample school, and the client program velcor-client
// itself in processes of its own, offscreen, with the test's input plugin (tests/tools/pilote)
// loaded: the identification and the actions go to the plugin on the program's standard input.

#include <QProcess>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/peer/PairServeur.h"

namespace essai_client {

namespace fs = std::filesystem;
using pair_essai::PairServeur;

// Waits for a process's output to hold `morceau` (the output read so far kept in `lu`).
inline bool AttendreSortie(QProcess& p, std::string& lu, const std::string& morceau, int ms = 40000) {
  return PairServeur::Attendre(
      [&] {
        lu += p.readAllStandardOutput().toStdString();
        return lu.find(morceau) != std::string::npos || (p.state() == QProcess::NotRunning && !p.bytesAvailable());
      },
      ms) &&
         lu.find(morceau) != std::string::npos;
}

class ServeurLocal : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::temp_directory_path() / ("serveur-local-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    // The base's files as scripts/run copies them, without the backups the build left.
    for (const auto& f : fs::directory_iterator(fs::path(VELCOR_EXEMPLE).parent_path()))
      if (f.path().stem() == "Exemple") fs::copy_file(f.path(), dossier / f.path().filename());
    base = (dossier / "Exemple.SMP").string();
  }
  void TearDown() override {
    if (serveur.state() != QProcess::NotRunning) {
      serveur.kill();
      serveur.waitForFinished(5000);
    }
    fs::remove_all(dossier);
  }

  // Starts the server on a free port; the first start reads the administrator's password.
  void Demarrer(QProcess::ProcessChannelMode canaux = QProcess::ForwardedErrorChannel) {
    sortieServeur.clear();
    serveur.setProcessChannelMode(canaux);
    QStringList arguments = {QString::fromStdString(base), "--port", "0", "--sans-controleur"};
    if (journal) arguments << "--journal";
    serveur.start(QString::fromStdString(VELCOR_SERVEUR_LOCAL), arguments);
    ASSERT_TRUE(AttendreSortie(serveur, sortieServeur, "pret serveur=")) << sortieServeur;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(sortieServeur, m, std::regex("pret serveur=([0-9]+)")));
    port = m[1];
    if (std::regex_search(sortieServeur, m, std::regex("mot de passe ([A-Z0-9]+)"))) motDePasse = m[1];
    ASSERT_FALSE(motDePasse.empty()) << sortieServeur;
  }

  void Arreter() {
    serveur.terminate();
    ASSERT_TRUE(serveur.waitForFinished(10000));
    EXPECT_EQ(serveur.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(serveur.exitCode(), 0);
  }

  // The client program itself, reaching the server through the connection scripts/run gives in
  // the machine's settings, with the test's input plugin loaded: the identification and the actions
  // go to the plugin on the program's standard input; the account ADM unless `code` names another.
  void Lancer(QProcess& client, const QStringList& actions, const std::string& mot = "", const std::string& code = "adm") {
    const fs::path reglages = dossier / "machine.ini";
    {
      std::ofstream f(reglages);
      f << "[Software\\Velcor\\Tessaly\\Client\\Connexion]\n\"Derniere Sauvegarde\"=\"31/12/2099 00:00:00\"\n"
        << "\"Mode Connexion Serveur\"=dword:00000002\n\"Adresse IP du Serveur\"=\"127.0.0.1\"\n"
        << "\"Port TCP du Serveur\"=\"" << port << "\"\n";
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELCOR_REGISTRE_MACHINE", QString::fromStdString(reglages.string()));
    env.insert("QT_PLUGIN_PATH", VELCOR_PILOTES);
    env.insert("QT_QPA_GENERIC_PLUGINS", "velcorpilote");
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QString::fromStdString(VELCOR_CLIENT));
    std::string script = code + "\n" + (mot.empty() ? motDePasse : mot) + "\n";
    for (const QString& action : actions) script += action.toStdString() + "\n";
    client.write(script.data(), static_cast<qint64>(script.size()));
    client.closeWriteChannel();
  }

  // Runs a client to its end; answers its output, its exit status in `statut`.
  std::string Client(const QStringList& actions, int& statut, const std::string& mot = "",
                     const std::string& code = "adm") {
    QProcess client;
    Lancer(client, actions, mot, code);
    std::string lu;
    PairServeur::Attendre([&] { return client.state() == QProcess::NotRunning; }, attenteClient);
    lu += client.readAllStandardOutput().toStdString();
    std::smatch m;
    statut = -1;
    if (client.state() == QProcess::NotRunning && client.exitStatus() == QProcess::NormalExit &&
        client.exitCode() == 0 && std::regex_search(lu, m, std::regex("fin=([0-9]+)")))
      statut = std::stoi(m[1]);
    if (client.state() != QProcess::NotRunning) {
      client.kill();
      client.waitForFinished(5000);
    }
    return lu;
  }

  fs::path dossier;
  // What the server has written on its output so far: with `journal`, a line for each command.
  std::string JournalServeur() {
    sortieServeur += serveur.readAllStandardOutput().toStdString();
    return sortieServeur;
  }

  std::string base, port, motDePasse, sortieServeur;
  bool journal = false;   // the server started with --journal
  int attenteClient = 60000;  // how long a client's whole script may take
  QProcess serveur;
};

}  // namespace essai_client
