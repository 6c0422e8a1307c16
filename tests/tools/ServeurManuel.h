#pragma once
// The local server driven by hand with the test peer's codec: one client connection spoken byte by
// byte, the server started as a process of its own on a copy of the sample school, and the request
// of a command as the client sends it.

#include <QCoreApplication>
#include <QProcess>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/peer/PairServeur.h"

namespace essai_serveur {

namespace fs = std::filesystem;
using namespace pair_essai;

inline std::string Inflater(const std::string& z) {
  std::string sortie(1 << 22, '\0');
  uLongf n = sortie.size();
  if (uncompress(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(z.data()),
                 static_cast<uLong>(z.size())) != Z_OK)
    return {};
  sortie.resize(n);
  return sortie;
}

// How long an answer or a closing may take. The server writes the base back before it answers, which
// a sanitizer build on a loaded machine can stretch past several seconds; a wait ends as soon as
// what it waits for comes.
inline constexpr int kAttenteServeur = 60000;

// One client connection spoken by hand: frames read whole, clear or under the session key.
class ConnexionManuelle {
 public:
  explicit ConnexionManuelle(const std::string& port) {
    socket_.connectToHost("127.0.0.1", static_cast<quint16>(std::stoi(port)));
    // A connection the server's queue has no room for yet is retried by the system, later and later.
    socket_.waitForConnected(kAttenteServeur);
  }
  void Envoyer(uint32_t code, const std::string& donnees) {
    const std::string m = Message(code, ident_, donnees);
    Brut(session_.empty() ? TrameClaire(m) : TrameChiffree(session_, m));
  }
  void Brut(const std::string& octets) {
    socket_.write(octets.data(), static_cast<qint64>(octets.size()));
    socket_.flush();
  }
  // The next message of that code (others passed over, the modification orders among them kept in
  // `ordres` when given); false at a closed connection or after `kAttenteServeur`.
  bool Attendre(uint32_t code, std::string& donnees, std::vector<std::string>* ordres = nullptr) {
    bool trouve = false;
    PairServeur::Attendre(
        [&] {
          recu_ += socket_.readAll().toStdString();
          while (!trouve && recu_.size() >= 6) {
            const size_t l = static_cast<size_t>(LireInt32(recu_, 2));
            if (recu_.size() < 6 + l) break;
            std::string corps = recu_.substr(6, l);
            const char mode = recu_[1];
            recu_.erase(0, 6 + l);
            if (mode == 2) {
              std::string clair;
              if (!DechiffrerBloc(session_, corps, clair)) continue;
              corps = clair.substr(6);
            }
            const std::string message = Inflater(corps);
            if (message.size() < 15) continue;
            const auto c = static_cast<uint32_t>(LireInt32(message, 2));
            if (c == 0x110002) ident_ = LireInt32(message, 19);
            if (ordres != nullptr && c == 0x90001 && c != code) ordres->push_back(message.substr(15));
            if (c == code) {
              donnees = message.substr(15);
              trouve = true;
            }
          }
          return trouve || socket_.state() != QAbstractSocket::ConnectedState;
        },
        kAttenteServeur);
    return trouve;
  }
  // The base's stream as the server serves it (kind 0): its deflated bytes, asked 4,096 at a time.
  std::string Telecharger() {
    Envoyer(0x50001, std::string(1, '\0'));
    std::string r, flux;
    if (!Attendre(0x50002, r) || r.size() < 8) return {};
    const int32_t total = LireInt32(r, 4);
    while (static_cast<int32_t>(flux.size()) < total) {
      std::string suite(4, '\0');
      Int32(suite, static_cast<int32_t>(flux.size()));
      Int32(suite, 4096);
      Envoyer(0x50004, suite);
      if (!Attendre(0x50005, r) || r.size() < 8) return {};
      flux += r.substr(8, static_cast<size_t>(LireInt32(r, 4)));
    }
    return flux;
  }
  // A save (0x80001): the server asks the base; its deflated bytes go back 4,100 at a time. True
  // when the server marks it received.
  bool Sauvegarder(const std::string& z) {
    Envoyer(0x80001, std::string(1, '\0'));
    std::string r;
    if (!Attendre(0x50001, r)) return false;
    std::string pret(4, '\0');
    Int32(pret, static_cast<int32_t>(z.size()));
    Envoyer(0x50002, pret);
    while (Attendre(0x50004, r) && r.size() >= 12) {
      const auto position = static_cast<size_t>(LireInt32(r, 4));
      const std::string morceau = z.substr(std::min(position, z.size()), 4100);
      std::string p(4, '\0');
      Int32(p, static_cast<int32_t>(morceau.size()));
      p += morceau;
      p.resize(4108, '\0');
      Envoyer(0x50005, p);
      if (position + morceau.size() >= z.size()) return Attendre(0x50006, r);
    }
    return false;
  }
  // Still open after `ms` of the server's time.
  bool Ouverte(int ms) {
    PairServeur::Attendre([] { return false; }, ms);
    return socket_.state() == QAbstractSocket::ConnectedState;
  }
  void Fermer() { socket_.disconnectFromHost(); }
  bool Fermee() {
    PairServeur::Attendre([&] { return socket_.state() != QAbstractSocket::ConnectedState; }, kAttenteServeur);
    return socket_.state() != QAbstractSocket::ConnectedState;
  }
  // Identification, authentication and log-in of the account, as the byte tables give them (an
  // administrator or a consultation account).
  bool Connecter(const std::string& code, const std::string& motDePasse) {
    const Compte compte{motDePasse, "", "#kabomut\xE9" "42@"};
    std::string positions;
    for (int i = 0; i < 16; ++i) positions.push_back(static_cast<char>(i));
    Envoyer(0x40101, ChiffrerBloc(CleIdentification(code, ""), positions));
    std::string r, valeur;
    if (!Attendre(0x40102, r) || r.size() < 39 || !DechiffrerBloc(CleAuthentification(code, compte), r.substr(37, r.size() - 39), valeur))
      return false;
    std::string clair(48, 'x');
    for (int i = 0; i < 16; ++i) clair[static_cast<size_t>(i)] = valeur[static_cast<size_t>(i)];
    Envoyer(0x40103, ChiffrerBloc(CleAuthentification(code, compte), clair));
    if (!Attendre(0x40104, r) || r.size() < 56 || r[0] != 0) return false;
    std::string session;
    if (!DechiffrerBloc(CleAuthentification(code, compte), r.substr(56, static_cast<size_t>(LireInt32(r, 52))), session))
      return false;
    session_ = session;
    Envoyer(0x40001, std::string(2, '\0'));
    return Attendre(0x40003, r) && (r[0] == 0 || r[0] == 2);  // allowed to change, or to read
  }

 private:
  QTcpSocket socket_;
  std::string recu_, session_;
  int32_t ident_ = 0;
};

class ProtocoleServeur : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char nom[] = "test_serveur";
    static char* argv[] = {nom, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
  }
  void SetUp() override {
    dossier = fs::temp_directory_path() / ("protocole-serveur-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    // The base's files as scripts/run copies them, without the backups the build left.
    for (const auto& f : fs::directory_iterator(fs::path(VELCOR_EXEMPLE).parent_path()))
      if (f.path().stem() == "Exemple") fs::copy_file(f.path(), dossier / f.path().filename());
    Demarrer();
  }
  // Starts the server; the first start gives the administrator's password.
  void Demarrer() {
    serveur.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList arguments =
        QStringList{QString::fromStdString((dossier / "Exemple.SMP").string()), "--port", "0"} + options;
    if (descripteurs > 0)  // the server under a lower limit of open files, the shell replaced by it
      serveur.start("/bin/sh", QStringList{"-c", QString("ulimit -n %1 && exec \"$0\" \"$@\"").arg(descripteurs),
                                           QString::fromStdString(VELCOR_SERVEUR_LOCAL)} +
                                   arguments);
    else
      serveur.start(QString::fromStdString(VELCOR_SERVEUR_LOCAL), arguments);
    std::string lu;
    ASSERT_TRUE(PairServeur::Attendre(
        [&] {
          lu += serveur.readAllStandardOutput().toStdString();
          return lu.find("pret serveur=") != std::string::npos;
        },
        20000))
        << lu;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(lu, m, std::regex("pret serveur=([0-9]+) controleur=([0-9]+) decouverte=([0-9]+)")));
    port = m[1];
    portControleur = m[2];
    portDecouverte = m[3];
    if (motDePasse.empty()) {
      ASSERT_TRUE(std::regex_search(lu, m, std::regex("mot de passe ([A-Z0-9]+)")));
      motDePasse = m[1];
    }
  }
  void TearDown() override {
    serveur.terminate();
    serveur.waitForFinished(10000);
    fs::remove_all(dossier);
  }
  // A server message whose text holds `morceau`.
  static bool MessageServeur(ConnexionManuelle& c, const std::string& morceau) {
    std::string m;
    return c.Attendre(0x12, m) && m.size() == 288 && m.substr(25, static_cast<uint8_t>(m[24])).find(morceau) != std::string::npos;
  }
  fs::path dossier;
  std::string port, portControleur, portDecouverte, motDePasse;
  QStringList options = {"--sans-controleur"};
  int descripteurs = 0;  // the server's limit of open files (0: the test's own)
  QProcess serveur;
};

// A request: command, the sender's address (unread), the record's id, the payload.
inline std::string Requete(uint32_t commande, int32_t ident, const std::string& donnees) {
  std::string r("\0\0", 2);
  Int32(r, static_cast<int32_t>(commande));
  r += std::string(5, '\0');
  Int32(r, ident);
  Int32(r, static_cast<int32_t>(donnees.size()));
  return r + donnees;
}

}  // namespace essai_serveur
