// The local server's protocol side driven by hand with the test peer's codec (the client's
// network code is not used): what does not read, and what comes before the authentication, is
// refused with a server message and the connection closed; a malformed command changes nothing.

#include <QCoreApplication>
#include <QProcess>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/peer/PairServeur.h"

namespace {

namespace fs = std::filesystem;
using namespace pair_essai;

std::string Inflater(const std::string& z) {
  std::string sortie(1 << 22, '\0');
  uLongf n = sortie.size();
  if (uncompress(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(z.data()),
                 static_cast<uLong>(z.size())) != Z_OK)
    return {};
  sortie.resize(n);
  return sortie;
}

// One client connection spoken by hand: frames read whole, clear or under the session key.
class ConnexionManuelle {
 public:
  explicit ConnexionManuelle(const std::string& port) {
    socket_.connectToHost("127.0.0.1", static_cast<quint16>(std::stoi(port)));
    socket_.waitForConnected(5000);
  }
  void Envoyer(uint32_t code, const std::string& donnees) {
    const std::string m = Message(code, ident_, donnees);
    Brut(session_.empty() ? TrameClaire(m) : TrameChiffree(session_, m));
  }
  void Brut(const std::string& octets) {
    socket_.write(octets.data(), static_cast<qint64>(octets.size()));
    socket_.flush();
  }
  // The next message of that code (others passed over); false at a closed connection or after 5 s.
  bool Attendre(uint32_t code, std::string& donnees) {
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
            if (c == code) {
              donnees = message.substr(15);
              trouve = true;
            }
          }
          return trouve || socket_.state() != QAbstractSocket::ConnectedState;
        },
        5000);
    return trouve;
  }
  // Still open after `ms` of the server's time.
  bool Ouverte(int ms) {
    PairServeur::Attendre([] { return false; }, ms);
    return socket_.state() == QAbstractSocket::ConnectedState;
  }
  bool Fermee() {
    PairServeur::Attendre([&] { return socket_.state() != QAbstractSocket::ConnectedState; }, 5000);
    return socket_.state() != QAbstractSocket::ConnectedState;
  }
  // Identification, authentication and log-in of the account, as the byte tables give them.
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
    return Attendre(0x40003, r) && r[0] == 0;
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
    serveur.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    serveur.start(QString::fromStdString(VELCOR_SERVEUR_LOCAL),
                  {QString::fromStdString((dossier / "Exemple.SMP").string()), "--port", "0", "--sans-controleur"});
    std::string lu;
    ASSERT_TRUE(PairServeur::Attendre(
        [&] {
          lu += serveur.readAllStandardOutput().toStdString();
          return lu.find("pret serveur=") != std::string::npos;
        },
        20000))
        << lu;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(lu, m, std::regex("pret serveur=([0-9]+)")));
    port = m[1];
    ASSERT_TRUE(std::regex_search(lu, m, std::regex("mot de passe ([A-Z0-9]+)")));
    motDePasse = m[1];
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
  std::string port, motDePasse;
  QProcess serveur;
};

TEST_F(ProtocoleServeur, AnUnreadableFrameIsRefusedAndTheConnectionClosed) {
  ConnexionManuelle c(port);
  c.Brut(std::string("\x07\x01\x05\x00\x00\x00garbage", 13));
  EXPECT_TRUE(MessageServeur(c, "illisible"));
  EXPECT_TRUE(c.Fermee());
  // A frame whose compressed body does not inflate.
  ConnexionManuelle d(port);
  d.Brut(std::string("\x01\x01\x04\x00\x00\x00zzzz", 10));
  EXPECT_TRUE(MessageServeur(d, "illisible"));
  EXPECT_TRUE(d.Fermee());
}

TEST_F(ProtocoleServeur, NothingBeyondTheIdentificationIsServedBeforeTheAuthentication) {
  for (uint32_t code : {0x50001u, 0x70001u, 0x40001u, 0x10002u, 0x60001u}) {
    SCOPED_TRACE(code);
    ConnexionManuelle c(port);
    c.Envoyer(code, std::string(1, '\0'));
    EXPECT_TRUE(MessageServeur(c, "identifi"));
    EXPECT_TRUE(c.Fermee());
  }
  // A wrong password gets no session.
  ConnexionManuelle c(port);
  EXPECT_FALSE(c.Connecter("ADM", "FAUX"));
}

TEST_F(ProtocoleServeur, AMalformedCommandChangesNothingAndClosesTheConnection) {
  const auto avant = fs::last_write_time(dossier / "Exemple.SMP");
  ConnexionManuelle c(port);
  ASSERT_TRUE(c.Connecter("ADM", motDePasse));
  // A course memo with a payload of 10 bytes instead of 263, then a well-formed one naming no course.
  std::string requete("\0\0", 2);
  Int32(requete, static_cast<int32_t>(0x8019020B));
  requete += std::string(5, '\0');
  Int32(requete, 102);
  Int32(requete, 10);
  requete += std::string(10, 'a');
  c.Envoyer(0x70001, requete);
  std::string r;
  ASSERT_TRUE(c.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(MessageServeur(c, "mal form"));
  EXPECT_TRUE(c.Fermee());

  ConnexionManuelle d(port);
  ASSERT_TRUE(d.Connecter("ADM", motDePasse));
  std::string autre("\0\0", 2);
  Int32(autre, static_cast<int32_t>(0x8019020B));
  autre += std::string(5, '\0');
  Int32(autre, 7);  // not a course's id
  Int32(autre, 263);
  autre += std::string(263, '\0');
  d.Envoyer(0x70001, autre);
  ASSERT_TRUE(d.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(d.Fermee());
  // A command the server does not apply is refused, the connection kept.
  ConnexionManuelle e(port);
  ASSERT_TRUE(e.Connecter("ADM", motDePasse));
  std::string inconnue("\0\0", 2);
  Int32(inconnue, static_cast<int32_t>(0x80FF0201));
  inconnue += std::string(5, '\0');
  Int32(inconnue, 0);
  Int32(inconnue, 0);
  e.Envoyer(0x70001, inconnue);
  ASSERT_TRUE(e.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(e.Ouverte(300));

  EXPECT_EQ(fs::last_write_time(dossier / "Exemple.SMP"), avant) << "nothing was written";
  EXPECT_FALSE(fs::exists(dossier / "Exemple_ancien.SMP"));
}

}  // namespace
