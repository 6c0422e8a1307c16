// The local server's binary against clients of the test that do not play by the rules: streams it
// did not ask, messages too short, floods of connections, requests and datagrams, password guesses,
// a crafted journal of an interrupted write-back, and its files' forms and modes.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ServeurManuel.h"

namespace {

using namespace essai_serveur;

std::string Deflater(const std::string& octets) {
  uLongf n = compressBound(static_cast<uLong>(octets.size()));
  std::string z(n, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(octets.data()),
            static_cast<uLong>(octets.size()), 6);
  z.resize(n);
  return z;
}

std::string Lire(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Ecrire(const fs::path& f, const std::string& texte) {
  std::ofstream(f, std::ios::binary | std::ios::trunc) << texte;
  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
}

// A field of /proc/<pid>/status, in kB.
long Statut(qint64 pid, const std::string& cle) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind(cle + ":", 0) == 0) return std::stol(ligne.substr(cle.size() + 1));
  return -1;
}

// How long the process's main thread has been runnable, in nanoseconds: running, or waiting for a
// processor. A thread that spins is runnable the whole time however loaded the machine, where its
// processor time shrinks with the share it gets; one that waits for events is not. -1 when the
// system keeps no such figures.
long long TempsExecutable(qint64 pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/schedstat");
  long long execution = -1, attente = -1;
  if (!(f >> execution >> attente)) return -1;
  return execution + attente;
}

// How many of the descriptors below `limite` the process holds.
int DescripteursPris(qint64 pid, int limite) {
  int n = 0;
  std::error_code e;
  for (fs::directory_iterator i("/proc/" + std::to_string(pid) + "/fd", e), fin; !e && i != fin; i.increment(e))
    n += std::stoi(i->path().filename().string()) < limite;
  return n;
}

// A stream announced (0x50002) and one chunk of it (0x50005), as a client sends them.
std::string Annonce(int32_t total) {
  std::string p(4, '\0');
  Int32(p, total);
  return p;
}
std::string Morceau(const std::string& octets) {
  std::string p(4, '\0');
  Int32(p, static_cast<int32_t>(octets.size()));
  p += octets;
  p.resize(4108, '\0');
  return p;
}

class ServeurHostile : public ProtocoleServeur {
 protected:
  void SetUp() override {
    options = {"--port-controleur", "0", "--port-udp", "0"};
    ProtocoleServeur::SetUp();
  }
  void Arreter() {
    serveur.terminate();
    ASSERT_TRUE(serveur.waitForFinished(20000));
  }
  // The administrator and a consultation account, the server started again on them.
  void AvecConsultation() {
    Arreter();
    Ecrire(dossier / "Exemple.comptes", "[ADM]\nMotDePasse=" + motDePasse + "\nDroits=administrateur\n[LEC]\nMotDePasse=" +
                                            kLecture + "\nDroits=consultation\n");
    Demarrer();
  }
  // Runs the server to its end where it should not start: its exit code, its error output in `erreur`.
  int Refus(std::string& erreur) {
    QProcess p;
    p.start(QString::fromStdString(VELCOR_SERVEUR_LOCAL),
            {QString::fromStdString((dossier / "Exemple.SMP").string()), "--port", "0", "--sans-controleur"});
    if (!p.waitForFinished(30000)) {
      p.kill();
      p.waitForFinished();
      return -1;
    }
    erreur = p.readAllStandardError().toStdString();
    return p.exitCode();
  }
  bool ExclusifPris(ConnexionManuelle& c) {
    c.Envoyer(0x60001, std::string(202, '\0'));
    std::string r;
    return c.Attendre(0x60002, r) && r == std::string(1, '\1');
  }
  static constexpr const char* kLecture = "LECTURE2345";
};

// A consultation account's stream during an administrator's save is refused and its connection
// closed; a save of its own is taken and dropped; the administrator's base is what is served after,
// and a stream with bytes after its end is refused.
TEST_F(ServeurHostile, OnlyTheHolderOfTheExclusiveUseReplacesTheBase) {
  AvecConsultation();
  ConnexionManuelle a(port), lecteur(port), autre(port), suivant(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(lecteur.Connecter("LEC", kLecture));
  ASSERT_TRUE(autre.Connecter("LEC", kLecture));
  const std::string servie = Inflater(a.Telecharger());
  ASSERT_GT(servie.size(), 256u);
  EXPECT_FALSE(ExclusifPris(lecteur));
  ASSERT_TRUE(ExclusifPris(a));
  // The administrator's save begins; the base is asked.
  const std::string z = Deflater(servie.substr(256));
  a.Envoyer(0x80001, std::string(1, '\0'));
  std::string r;
  ASSERT_TRUE(a.Attendre(0x50001, r));
  a.Envoyer(0x50002, Annonce(static_cast<int32_t>(z.size())));
  ASSERT_TRUE(a.Attendre(0x50004, r));
  // A consultation account sends a base of its own, unasked.
  const std::string fausse = Deflater(std::string(5000, 'x'));
  lecteur.Envoyer(0x50002, Annonce(static_cast<int32_t>(fausse.size())));
  lecteur.Envoyer(0x50005, Morceau(fausse.substr(0, 4100)));
  EXPECT_TRUE(MessageServeur(lecteur, "pas demand"));
  EXPECT_TRUE(lecteur.Fermee());
  // Another asks a save of its own, then sends a base that does not read: taken, and dropped.
  autre.Envoyer(0x80001, std::string(1, '\0'));
  ASSERT_TRUE(autre.Attendre(0x50001, r));
  autre.Envoyer(0x50002, Annonce(static_cast<int32_t>(fausse.size())));
  for (size_t envoye = 0; envoye < fausse.size(); envoye += 4100) {
    ASSERT_TRUE(autre.Attendre(0x50004, r));
    autre.Envoyer(0x50005, Morceau(fausse.substr(envoye, 4100)));
  }
  EXPECT_TRUE(autre.Attendre(0x50006, r)) << "marked received";
  EXPECT_TRUE(autre.Ouverte(200));
  // The administrator's stream goes on from where it was.
  for (size_t envoye = 0;;) {
    a.Envoyer(0x50005, Morceau(z.substr(envoye, 4100)));
    envoye += 4100;
    if (envoye >= z.size()) break;
    ASSERT_TRUE(a.Attendre(0x50004, r));
  }
  ASSERT_TRUE(a.Attendre(0x50006, r));
  EXPECT_TRUE(MessageServeur(autre, "remplac")) << "the others reload the holder's base";
  EXPECT_TRUE(a.Ouverte(200));
  ASSERT_TRUE(suivant.Connecter("LEC", kLecture));
  EXPECT_EQ(Inflater(suivant.Telecharger()), Inflater(a.Telecharger()));
  EXPECT_EQ(Inflater(a.Telecharger()).size(), servie.size());
  // A stream followed by bytes after its end does not read.
  EXPECT_FALSE(a.Sauvegarder(z + Deflater("reste")));
  EXPECT_TRUE(a.Fermee());
  ConnexionManuelle apres(port);
  ASSERT_TRUE(apres.Connecter("ADM", motDePasse));
  EXPECT_EQ(Inflater(apres.Telecharger()).size(), servie.size());
}

// A message too short for what its code reads closes that connection with a server message; the
// server and its other connections go on.
TEST_F(ServeurHostile, AShortMessageClosesOnlyItsConnection) {
  ConnexionManuelle temoin(port);
  ASSERT_TRUE(temoin.Connecter("ADM", motDePasse));
  const std::string z = Deflater(Inflater(temoin.Telecharger()).substr(256));
  struct Cas {
    const char* nom;
    uint32_t code;
    std::string donnees;
  };
  const std::vector<Cas> cas = {{"chunk of 3 bytes", 0x50005, std::string(3, '\0')},
                                {"chunk longer than its payload", 0x50005, std::string("\0\0\0\0\x10\0\0\0abc", 11)},
                                {"announcement of 2 bytes", 0x50002, std::string(2, '\0')}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    ConnexionManuelle c(port);
    ASSERT_TRUE(c.Connecter("ADM", motDePasse));
    ASSERT_TRUE(ExclusifPris(c));
    c.Envoyer(0x80001, std::string(1, '\0'));
    std::string r;
    ASSERT_TRUE(c.Attendre(0x50001, r));
    if (k.code == 0x50005) {
      c.Envoyer(0x50002, Annonce(static_cast<int32_t>(z.size())));
      ASSERT_TRUE(c.Attendre(0x50004, r));
    }
    c.Envoyer(k.code, k.donnees);
    EXPECT_TRUE(MessageServeur(c, "mal form"));
    EXPECT_TRUE(c.Fermee());
    PairServeur::Attendre([] { return false; }, 500);  // the server sees it gone and frees the exclusive use
  }
  // A request for the next chunk of 4 bytes.
  ConnexionManuelle d(port);
  ASSERT_TRUE(d.Connecter("ADM", motDePasse));
  d.Envoyer(0x50004, std::string(4, '\0'));
  EXPECT_TRUE(MessageServeur(d, "mal form"));
  EXPECT_EQ(serveur.state(), QProcess::Running);
  EXPECT_FALSE(temoin.Telecharger().empty()) << "the other connection is still served";
}

// Requests before any log-in and datagrams keep no memory: 40 host requests of 10 KB that inflate
// to 10 MiB each, and 30,000 presence datagrams, leave the server's resident size within a bound.
TEST_F(ServeurHostile, FloodsOfRequestsAndDatagramsKeepNoMemory) {
  Arreter();
  // The sanitizer's quarantine of freed memory kept small, so that what is counted is what is held.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":quarantine_size_mb=8:max_redzone=16");
  serveur.setProcessEnvironment(env);
  Demarrer();
  const qint64 pid = serveur.processId();
  {
    ConnexionManuelle c(port);
    std::string r;
    ASSERT_TRUE(c.Attendre(6, r));  // the host record the server introduces itself with
  }
  const long avant = Statut(pid, "VmRSS");
  const std::string requete = TrameClaire(Message(3, 0, std::string(10485760 - 15, '\0')));
  ASSERT_LT(requete.size(), 20000u);
  // Ten requests per connection: on a loaded machine forty inflations under the sanitizer outlast
  // the time the server gives a connection to identify itself.
  for (int connexion = 0; connexion < 4; ++connexion) {
    ConnexionManuelle c(port);
    for (int i = 0; i < 10; ++i) {
      c.Brut(requete);
      std::string r;
      ASSERT_TRUE(c.Attendre(6, r)) << connexion << " " << i;
    }
  }
  QUdpSocket udp;
  const std::string presence = TrameClaire(Message(1, 0, std::string(20, 'p')));
  for (int i = 0; i < 30000; ++i) {
    udp.writeDatagram(presence.data(), static_cast<qint64>(presence.size()), QHostAddress::LocalHost,
                      static_cast<quint16>(std::stoi(portDecouverte)));
    if (i % 200 == 0) PairServeur::Attendre([] { return false; }, 2);
  }
  PairServeur::Attendre([] { return false; }, 1000);
  const long apres = Statut(pid, "VmRSS");
  EXPECT_LT(apres - avant, 64 * 1024) << "kB held: " << apres - avant;
}

// Connections beyond the limit are told and closed; one not identified within 10 s is closed, as is
// a frame not completed within 30 s; an administrator still logs in.
TEST_F(ServeurHostile, ConnectionsAreBoundedInNumberAndInTime) {
  Arreter();
  options << "--connexions-max" << "4";
  Demarrer();
  QElapsedTimer t;
  t.start();
  std::vector<std::unique_ptr<ConnexionManuelle>> muettes;
  for (int i = 0; i < 3; ++i) muettes.push_back(std::make_unique<ConnexionManuelle>(port));
  ConnexionManuelle inachevee(port);
  ASSERT_TRUE(inachevee.Connecter("ADM", motDePasse));
  inachevee.Brut(std::string("\x01\x02\xE8\x03\x00\x00partie", 12));  // 1,000 bytes announced, 6 sent
  ConnexionManuelle deTrop(port);
  EXPECT_TRUE(MessageServeur(deTrop, "nombre de connexions"));
  EXPECT_TRUE(deTrop.Fermee());
  // One that leaves makes room.
  muettes.back()->Fermer();
  muettes.pop_back();
  PairServeur::Attendre([] { return false; }, 300);
  ConnexionManuelle admin(port);
  ASSERT_TRUE(admin.Connecter("ADM", motDePasse));
  for (auto& c : muettes) {
    EXPECT_TRUE(MessageServeur(*c, "temps"));
    EXPECT_TRUE(c->Fermee());
  }
  EXPECT_GE(t.elapsed(), 9500);
  EXPECT_LT(t.elapsed(), 25000);
  EXPECT_TRUE(inachevee.Ouverte(0)) << "identified: not closed at 10 s";
  EXPECT_TRUE(MessageServeur(inachevee, "inachev"));
  EXPECT_GE(t.elapsed(), 29500);
  EXPECT_TRUE(admin.Ouverte(0));
}

// Accepts refused for want of descriptors do not spin the server, which serves again once the
// connections are gone.
TEST_F(ServeurHostile, ARefusedAcceptDoesNotSpin) {
  Arreter();
  descripteurs = 48;
  options << "--connexions-max" << "1000";
  Demarrer();
  const qint64 pid = serveur.processId();
  ASSERT_GE(TempsExecutable(pid), 0) << "no scheduling figures for the server";
  // A connection served first: the listener has found its queue empty once, as every server has
  // before a flood comes.
  ConnexionManuelle premiere(port);
  ASSERT_TRUE(premiere.Connecter("ADM", motDePasse));
  // A flood while the server is stopped: on its return it finds more connections queued than it
  // has descriptors left (40, of 48 with a dozen in use), and takes them until the system refuses
  // it one.
  ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
  std::vector<std::unique_ptr<QTcpSocket>> flot;
  for (int i = 0; i < 120; ++i) {
    flot.push_back(std::make_unique<QTcpSocket>());
    flot.back()->connectToHost("127.0.0.1", static_cast<quint16>(std::stoi(port)));
  }
  const auto enFile = [&] {
    return std::count_if(flot.begin(), flot.end(), [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; });
  };
  PairServeur::Attendre([&] { return enFile() >= 40; }, kAttenteServeur);
  const auto queues = enFile();
  ::kill(static_cast<pid_t>(pid), SIGCONT);
  ASSERT_GE(queues, 40);
  ASSERT_TRUE(PairServeur::Attendre([&] { return DescripteursPris(pid, descripteurs) == descripteurs; },
                                    kAttenteServeur))
      << DescripteursPris(pid, descripteurs) << " descriptors held";
  // From there on the server has nothing to do until the flood's connections time out: waiting, it
  // is seldom runnable; spinning on the refused accept, it is runnable throughout.
  const long long avant = TempsExecutable(pid);
  PairServeur::Attendre([] { return false; }, 2000);
  EXPECT_LT(TempsExecutable(pid) - avant, 500'000'000LL) << "runnable over a quarter of 2 s";
  flot.clear();
  ConnexionManuelle admin(port);
  EXPECT_TRUE(admin.Connecter("ADM", motDePasse));
}

// Each failed guess delays the next identifications, the right password's too; a code with no
// account is answered as a wrong password is; a password under 10 characters is refused at start.
TEST_F(ServeurHostile, PasswordGuessesAreDelayed) {
  std::string positions;
  for (int i = 0; i < 16; ++i) positions.push_back(static_cast<char>(i));
  const Compte faux{"MAUVAIS", "", "#kabomut\xE9" "42@"};
  ConnexionManuelle c(port);
  std::vector<qint64> attentes;
  std::string reponseConnue;
  for (int essai = 0; essai < 4; ++essai) {
    QElapsedTimer t;
    t.start();
    c.Envoyer(0x40101, ChiffrerBloc(CleIdentification("ADM", ""), positions));
    std::string r;
    ASSERT_TRUE(c.Attendre(0x40102, r));
    attentes.push_back(t.elapsed());
    reponseConnue = r;
    c.Envoyer(0x40103, ChiffrerBloc(CleAuthentification("ADM", faux), std::string(48, 'x')));
    ASSERT_TRUE(c.Attendre(0x40104, r));
    EXPECT_NE(r[0], 0) << "refused";
  }
  EXPECT_LT(attentes[0], 200);
  EXPECT_GE(attentes[1], 225);  // a timer may end 5 % early
  EXPECT_GE(attentes[2], 450);
  EXPECT_GE(attentes[3], 900);
  QElapsedTimer t;
  t.start();
  ConnexionManuelle bonne(port);
  EXPECT_TRUE(bonne.Connecter("ADM", motDePasse));
  EXPECT_GE(t.elapsed(), 1800) << "the right password waits too";
  // A code no account has: the same answer's form, status 0, then the same closing.
  ConnexionManuelle inconnu(port);
  inconnu.Envoyer(0x40101, ChiffrerBloc(CleIdentification("PERSONNE", ""), positions));
  std::string r;
  ASSERT_TRUE(inconnu.Attendre(0x40102, r));
  EXPECT_EQ(r.size(), reponseConnue.size());
  EXPECT_EQ(r.substr(0, 37), reponseConnue.substr(0, 37));
  EXPECT_TRUE(MessageServeur(inconnu, "code ou mot de passe incorrect"));
  // Short passwords.
  Arreter();
  Ecrire(dossier / "Exemple.comptes", "[ADM]\nMotDePasse=" + motDePasse + "\nDroits=administrateur\n[LEC]\nMotDePasse=COURT\n");
  std::string erreur;
  EXPECT_EQ(Refus(erreur), 1);
  EXPECT_NE(erreur.find("LEC"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("moins de 10"), std::string::npos) << erreur;
}

// An account whose code is longer than the identification window takes could never log in: the
// file is refused, the account named.
TEST_F(ServeurHostile, ACodeLongerThanTheClientTypesIsRefused) {
  Arreter();
  Ecrire(dossier / "Exemple.comptes", "[ADM]\nMotDePasse=" + motDePasse + "\nDroits=administrateur\n[LECT]\nMotDePasse=" +
                                          motDePasse + "\nDroits=consultation\n");
  std::string erreur;
  EXPECT_EQ(Refus(erreur), 1);
  EXPECT_NE(erreur.find("compte LECT"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("plus de 3"), std::string::npos) << erreur;
}

// A journal of an interrupted write-back that names what is not a file of the base, or a copy or a
// file that is a link, is refused with a message, every file left as it was.
TEST_F(ServeurHostile, ACraftedJournalIsRefusedAndTheFilesLeft) {
  Arreter();
  const fs::path autre = dossier.string() + "-autre", copie = dossier / ".Exemple.ecriture",
                 journal = dossier / ".Exemple.validation";
  const std::string base = Lire(dossier / "Exemple.SMP");
  struct Cas {
    const char* nom;
    std::string lignes;
    bool copieLien;    // the copy a link to the other folder
    bool fichierLien;  // the copy's file a link to the other folder's
  };
  const std::vector<Cas> cas = {{"line ..", "..\n", false, false},
                                {"a path out of the folder", "../" + autre.filename().string() + "/Exemple.SMP\n", false, false},
                                {"a name not of the base", "Secret.txt\n", false, false},
                                {"the copy a link", "Exemple.SMP\n", true, false},
                                {"the copy's file a link", "Exemple.SMP\n", false, true}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    fs::remove_all(autre);
    fs::create_directories(autre);
    Ecrire(autre / "Exemple.SMP", "ailleurs");
    Ecrire(autre / "Secret.txt", "ailleurs");
    Ecrire(dossier / "Secret.txt", "ici");
    fs::remove_all(copie);
    if (k.copieLien) {
      fs::create_directory_symlink(autre, copie);
    } else {
      fs::create_directory(copie);
      if (k.fichierLien) fs::create_symlink(autre / "Exemple.SMP", copie / "Exemple.SMP");
      else Ecrire(copie / "Secret.txt", "copie");
    }
    Ecrire(journal, k.lignes);
    std::string erreur;
    EXPECT_EQ(Refus(erreur), 1);
    EXPECT_NE(erreur.find("refusée"), std::string::npos) << erreur;
    EXPECT_EQ(Lire(autre / "Exemple.SMP"), "ailleurs");
    EXPECT_EQ(Lire(autre / "Secret.txt"), "ailleurs");
    EXPECT_EQ(Lire(dossier / "Secret.txt"), "ici");
    EXPECT_EQ(Lire(dossier / "Exemple.SMP"), base);
    EXPECT_TRUE(fs::exists(journal));
    EXPECT_FALSE(fs::exists(dossier / "Exemple_ancien.SMP"));
  }
  fs::remove_all(autre);
  fs::remove_all(copie);
  fs::remove(journal);
  fs::remove(dossier / "Secret.txt");
}

// An accounts file saved with a UTF-8 byte-order mark is read; the base's files are written for
// their owner only.
TEST_F(ServeurHostile, AByteOrderMarkIsReadAndTheBaseIsWrittenOwnerOnly) {
  Arreter();
  Ecrire(dossier / "Exemple.comptes", "\xEF\xBB\xBF[ADM]\r\nMotDePasse=" + motDePasse + "\r\nDroits=administrateur\r\n");
  Demarrer();
  ConnexionManuelle a(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  const std::string servie = Inflater(a.Telecharger());
  ASSERT_TRUE(ExclusifPris(a));
  ASSERT_TRUE(a.Sauvegarder(Deflater(servie.substr(256))));
  ASSERT_TRUE(fs::exists(dossier / "Exemple_ancien.SMP")) << "written back";
  int fichiers = 0;
  for (const auto& f : fs::directory_iterator(dossier)) {
    const std::string nom = f.path().filename().string();
    if (nom.rfind("Exemple.", 0) != 0) continue;
    struct stat etat {};
    ASSERT_EQ(::stat(f.path().c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u) << nom;
    ++fichiers;
  }
  EXPECT_GT(fichiers, 10);
}

}  // namespace
