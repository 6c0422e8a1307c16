#pragma once
// The mail server of the e-mail tests: tests/peer/ServeurSmtp.py (aiosmtpd) run by /usr/bin/python3
// on 127.0.0.1, a port of the system's choosing, for the life of this object. It logs each command
// and each message, which Python's email package reads (headers decoded, parts, attachments),
// independently of our client. Without python3-aiosmtpd or openssl the constructor throws an
// error that names the missing tool, so the test fails.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velcor::test {

struct OptionsServeurSmtp {
  enum class Tls { Aucun, StartTls, Implicite };
  Tls Chiffrement = Tls::Aucun;
  // AUTH offered when the account is given; over a clear link only with AuthEnClair.
  std::string Compte, MotDePasse;
  bool AuthEnClair = false;
  // A verb answered by this reply ("RCPT=550 5.1.1 Inconnu"), never answered ("DATA"), or
  // answered by closing the connection ("RCPT").
  std::vector<std::string> Reponses, Silences, Coupures;
  // "RSET@2": at the second RSET the server closes the connection and stops listening (gone).
  std::vector<std::string> Arrets;
};

// One message as Python's email package read it; texts in UTF-8.
struct MailLu {
  struct Partie {
    std::string Type, Charset, Texte;  // a text part
    std::string Nom, Fichier;          // an attachment: its file name, its decoded bytes saved there
  };
  std::string Expediteur;
  std::vector<std::string> Destinataires;
  std::map<std::string, std::vector<std::string>> Entetes;  // decoded values, by header name
  std::vector<std::string> Defauts;                          // what the parser found wrong
  std::vector<Partie> Parties;
  // The first value of that header (name without case), empty when absent.
  std::string Entete(const std::string& nom) const;
  bool A(const std::string& nom) const;
};

class ServeurSmtpTest {
 public:
  explicit ServeurSmtpTest(OptionsServeurSmtp options = {});
  ~ServeurSmtpTest();
  ServeurSmtpTest(const ServeurSmtpTest&) = delete;
  ServeurSmtpTest& operator=(const ServeurSmtpTest&) = delete;

  uint16_t Port() const { return port_; }
  // The command lines in order ("CONNECT" for each connection; AUTH as its mechanism and "tls"
  // or "clair").
  std::vector<std::string> Commandes() const;
  int Connexions() const;
  // Each login that succeeded: the account name, a blank, the length of the password.
  std::vector<std::string> Comptes() const;
  // Each message as received, and as read.
  std::vector<std::string> Messages() const;
  std::vector<MailLu> Lus() const;
  // Waits (five seconds at most) for a command line beginning with that text; false when none.
  bool AttendreCommande(const std::string& commande) const;

  // The server's certificate (for 127.0.0.1), the one authority a client of the tests trusts.
  static std::string Certificat();

 private:
  void Arreter();
  std::filesystem::path journal_;
  pid_t pid_ = -1;
  int entree_ = -1;
  uint16_t port_ = 0;
};

}  // namespace velcor::test
