/*
 * Runs a Python mail server as a child process and reads back what it logged. The constructor
 * turns the options into arguments, spawns the child with pipes on its standard input and output,
 * and waits for its port on the output. From then on the results come through the journal folder,
 * whose files the accessors read afresh at each call, so their answers grow as the server works.
 * Arreter ends the child and removes the folder, for the destructor and for the constructor's
 * failures after the spawn.
 */
#include "tests/peer/ServeurSmtp.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace velcor::test {

namespace fs = std::filesystem;

namespace {

constexpr char kPython[] = "/usr/bin/python3";

// A file that is missing or cannot be opened reads as an empty string, so a log not yet written
// gives an empty list in Lignes.
std::string Lire(const fs::path& fichier) {
  std::ifstream in(fichier, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lignes(const fs::path& fichier) {
  std::vector<std::string> v;
  std::istringstream in(Lire(fichier));
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// Changes ASCII letters alone, whatever the locale; the bytes of UTF-8 text pass through
// untouched.
std::string Minuscules(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// mkdtemp writes the unique name over the X's, hence a string of our own to modify. The caller has
// to remove the folder.
fs::path DossierTemporaire(const std::string& prefixe) {
  std::string modele = (fs::temp_directory_path() / (prefixe + "XXXXXX")).string();
  if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("no temporary folder for the mail server");
  return modele;
}

// A key that is absent or not a string gives an empty string, so Lus needs no test for each field.
std::string S(const QJsonValue& v) { return v.toString().toStdString(); }

}  // namespace

std::string MailLu::Entete(const std::string& nom) const {
  // The map keeps names with the case they were logged in, so a scan replaces the lookup. A header
  // with an empty list of values is passed over here, though A() reports it as present.
  for (const auto& [n, valeurs] : Entetes)
    if (Minuscules(n) == Minuscules(nom) && !valeurs.empty()) return valeurs.front();
  return std::string();
}

bool MailLu::A(const std::string& nom) const {
  for (const auto& e : Entetes)
    if (Minuscules(e.first) == Minuscules(nom)) return true;
  return false;
}

std::string ServeurSmtpTest::Certificat() {
  static std::once_flag fait;
  static std::string certificat;
  // Static because the exit handler, a plain function pointer, can capture nothing. It is
  // constructed before the handler is registered, so it is still alive when the handler runs.
  static fs::path dossier;
  std::call_once(fait, [] {
    dossier = DossierTemporaire("velcor-smtp-certificat-");
    // Gone when the test program ends.
    std::atexit([] {
      std::error_code e;
      fs::remove_all(dossier, e);
    });
    // The key has no passphrase (-nodes), so no one is asked for it. The address is also put in
    // subjectAltName, where TLS clients look for it. The constructor expects cle.pem beside the
    // certificate.
    const std::string commande = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                                 "-addext subjectAltName=IP:127.0.0.1 -keyout '" + (dossier / "cle.pem").string() +
                                 "' -out '" + (dossier / "certificat.pem").string() + "' >/dev/null 2>&1";
    // A failure leaves the path empty and still counts as the one run of call_once: later calls
    // throw too, without trying openssl again.
    if (std::system(commande.c_str()) == 0) certificat = (dossier / "certificat.pem").string();
  });
  if (certificat.empty()) throw std::runtime_error("openssl, which makes the test server's certificate, is not installed");
  return certificat;
}

ServeurSmtpTest::ServeurSmtpTest(OptionsServeurSmtp o) {
  // Checked before the folder and the child exist, so this throw leaves nothing to clean up.
  if (::access(kPython, X_OK) != 0 || std::system("/usr/bin/python3 -c 'import aiosmtpd' 2>/dev/null") != 0)
    throw std::runtime_error("python3-aiosmtpd, the tests' mail server, is not installed (/usr/bin/python3 -c 'import aiosmtpd')");
  journal_ = DossierTemporaire("velcor-smtp-");
  std::vector<std::string> args = {kPython, VELCOR_SOURCE_DIR "/tests/peer/ServeurSmtp.py", "--journal", journal_.string()};
  if (o.Chiffrement != OptionsServeurSmtp::Tls::Aucun) {
    const std::string certificat = Certificat();
    args.push_back(o.Chiffrement == OptionsServeurSmtp::Tls::StartTls ? "--starttls" : "--implicite");
    args.push_back(certificat);
    args.push_back((fs::path(certificat).parent_path() / "cle.pem").string());
  }
  if (!o.Compte.empty()) {
    args.push_back("--compte");
    args.push_back(o.Compte + ":" + o.MotDePasse);
  }
  if (o.AuthEnClair) args.push_back("--auth-en-clair");
  // Each value follows its flag as an argument of its own. No shell reads them, so "RCPT=550 5.1.1
  // Inconnu" keeps its blanks without quotes.
  for (const std::string& r : o.Reponses) args.insert(args.end(), {"--reponse", r});
  for (const std::string& s : o.Silences) args.insert(args.end(), {"--silence", s});
  for (const std::string& c : o.Coupures) args.insert(args.end(), {"--coupure", c});
  for (const std::string& a : o.Arrets) args.insert(args.end(), {"--arret", a});

  int entree[2], sortie[2];
  // With O_CLOEXEC the child keeps just the copies made by dup2 on 0 and 1. If it inherited the
  // write end of its own input, closing entree_ would not bring it an end of file.
  if (::pipe2(entree, O_CLOEXEC) != 0 || ::pipe2(sortie, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, entree[0], 0);
  posix_spawn_file_actions_adddup2(&actions, sortie[1], 1);
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int erreur = ::posix_spawn(&pid_, kPython, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(entree[0]);
  ::close(sortie[1]);
  entree_ = entree[1];
  if (erreur != 0) {
    ::close(sortie[0]);
    // The destructor does not run for a constructor that throws, so the cleaning is called here
    // and below.
    Arreter();
    throw std::runtime_error("the mail server did not start");
  }
  // "PORT <n>" once it listens.
  std::string ligne;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ligne.find('\n') == std::string::npos && std::chrono::steady_clock::now() < limite) {
    pollfd p{sortie[0], POLLIN, 0};
    // Short waits, so that the 20-second limit is tested even when the child says nothing.
    if (::poll(&p, 1, 200) <= 0) continue;
    char tampon[64];
    const ssize_t n = ::read(sortie[0], tampon, sizeof tampon);
    // The child's end of the pipe was closed here after the spawn, so a read of 0 means that the
    // child has closed its output, as when it dies at the start.
    if (n <= 0) break;
    ligne.append(tampon, static_cast<size_t>(n));
  }
  ::close(sortie[0]);
  if (ligne.rfind("PORT ", 0) != 0) {
    Arreter();
    throw std::runtime_error("the mail server (aiosmtpd) did not say its port");
  }
  // For "PORT 40213\n", substr(5) leaves "40213\n" and stoi stops at the line feed: 40213.
  port_ = static_cast<uint16_t>(std::stoi(ligne.substr(5)));
}

ServeurSmtpTest::~ServeurSmtpTest() { Arreter(); }

// Each step tests its member first, so a half-built object or a second call does no harm.
void ServeurSmtpTest::Arreter() {
  if (entree_ >= 0) ::close(entree_);  // its end
  entree_ = -1;
  if (pid_ > 0) {
    int statut = 0;
    // waitpid gives 0 while the child runs: up to 100 waits of 20 ms, two seconds, for it to leave
    // by itself.
    for (int i = 0; i < 100 && ::waitpid(pid_, &statut, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // If the loop has already reaped the child, this call gives -1, not 0, and the kill is
    // skipped.
    if (::waitpid(pid_, &statut, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &statut, 0);
    }
  }
  pid_ = -1;
  std::error_code e;
  // Removed after the child is gone, which could otherwise still write there. The error code keeps
  // a failed removal from throwing out of the destructor.
  if (!journal_.empty()) fs::remove_all(journal_, e);
}

std::vector<std::string> ServeurSmtpTest::Commandes() const { return Lignes(journal_ / "commandes.txt"); }

int ServeurSmtpTest::Connexions() const {
  int n = 0;
  for (const std::string& c : Commandes()) n += c == "CONNECT";
  return n;
}

std::vector<std::string> ServeurSmtpTest::Comptes() const { return Lignes(journal_ / "comptes.txt"); }

std::vector<std::string> ServeurSmtpTest::Messages() const {
  std::vector<std::string> v;
  // The files are numbered from 0 and the first gap ends the list: with msg-0, msg-1 and msg-3,
  // two messages are returned.
  for (int n = 0; fs::exists(journal_ / ("msg-" + std::to_string(n) + ".eml")); ++n)
    v.push_back(Lire(journal_ / ("msg-" + std::to_string(n) + ".eml")));
  return v;
}

std::vector<MailLu> ServeurSmtpTest::Lus() const {
  std::vector<MailLu> v;
  for (int n = 0; fs::exists(journal_ / ("msg-" + std::to_string(n) + ".json")); ++n) {
    // A file that does not parse gives an empty object, hence a MailLu with empty fields rather
    // than an error.
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(Lire(journal_ / ("msg-" + std::to_string(n) + ".json")))).object();
    MailLu m;
    m.Expediteur = S(o["expediteur"]);
    for (const QJsonValue& d : o["destinataires"].toArray()) m.Destinataires.push_back(S(d));
    const QJsonObject entetes = o["entetes"].toObject();
    // A header's value is an array, so one that occurs several times keeps its values in order.
    for (auto it = entetes.begin(); it != entetes.end(); ++it)
      for (const QJsonValue& valeur : it.value().toArray()) m.Entetes[it.key().toStdString()].push_back(S(valeur));
    for (const QJsonValue& d : o["defauts"].toArray()) m.Defauts.push_back(S(d));
    for (const QJsonValue& p : o["parties"].toArray()) {
      const QJsonObject j = p.toObject();
      // Filled by position: the order must follow the declaration of Partie.
      m.Parties.push_back({S(j["type"]), S(j["charset"]), S(j["texte"]), S(j["nom"]), S(j["fichier"])});
    }
    v.push_back(std::move(m));
  }
  return v;
}

bool ServeurSmtpTest::AttendreCommande(const std::string& commande) const {
  // 250 turns of 20 ms, with the log read again at each. A prefix is enough here: "MAIL" finds
  // "MAIL FROM:<a>".
  for (int i = 0; i < 250; ++i) {
    for (const std::string& c : Commandes())
      if (c.rfind(commande, 0) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace velcor::test
