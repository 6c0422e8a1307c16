/*
 * Plays the server side of SMTP on one background thread, for a client under test. The constructor
 * binds and listens before it starts Servir, so a client may connect as soon as the object exists.
 * Servir takes one client at a time and gives its socket to Dialogue, which cuts the bytes into
 * lines, records them and replies. The recorded lists are shared with the test's thread under
 * verrou_, and the atomic fin_ ends both loops.
 */
#include "tests/peer/PairSmtp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace velcor::test {

PairSmtp::PairSmtp() {
  ecoute_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname reads back below.
  a.sin_port = 0;
  if (ecoute_ < 0 || ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(ecoute_, 4) != 0)
    throw std::runtime_error("PairSmtp: no listening socket");
  socklen_t n = sizeof a;
  ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &n);
  port_ = ntohs(a.sin_port);
  fil_ = std::thread([this] { Servir(); });
}

PairSmtp::~PairSmtp() {
  // The flag comes before the join, or the thread would not end; the socket is closed after it,
  // since Servir still polls it until then.
  fin_ = true;
  fil_.join();
  ::close(ecoute_);
}

std::vector<std::string> PairSmtp::Commandes() const {
  std::lock_guard<std::mutex> g(verrou_);
  return commandes_;
}

bool PairSmtp::AttendreCommande(const std::string& commande) const {
  // 200 turns of 10 ms make the two seconds. The whole line must match: "DATA" finds DATA, but
  // "MAIL" does not find "MAIL FROM:<a>". Commandes() gives a copy, so the lock is free during the
  // sleep and the server can record.
  for (int i = 0; i < 200; ++i) {
    for (const std::string& c : Commandes())
      if (c == commande) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::vector<std::string> PairSmtp::Messages() const {
  std::lock_guard<std::mutex> g(verrou_);
  return messages_;
}

void PairSmtp::Servir() {
  while (!fin_) {
    pollfd p{ecoute_, POLLIN, 0};
    // The 50 ms timeout brings the loop back to test fin_ when no client comes.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int s = ::accept(ecoute_, nullptr, nullptr);
    if (s < 0) continue;
    ++connexions_;
    Dialogue(s);
    ::close(s);
  }
}

void PairSmtp::Dialogue(int s) {
  // MSG_NOSIGNAL turns a client that has hung up into a failed send; otherwise SIGPIPE could end
  // the whole test program.
  auto envoyer = [s](const std::string& t) { return ::send(s, t.data(), t.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(t.size()); };
  if (!envoyer("220 pair ESMTP\r\n")) return;
  std::string tampon;
  bool donnees = false;
  std::string message;
  while (!fin_) {
    // One recv may bring half a line or several lines. The socket is read again when tampon holds
    // no complete line.
    const size_t fin = tampon.find("\r\n");
    if (fin == std::string::npos) {
      pollfd p{s, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char bloc[4096];
      const ssize_t n = ::recv(s, bloc, sizeof bloc, 0);
      if (n <= 0) return;
      tampon.append(bloc, static_cast<size_t>(n));
      continue;
    }
    const std::string ligne = tampon.substr(0, fin);
    tampon.erase(0, fin + 2);
    if (donnees) {
      if (ligne == ".") {
        donnees = false;
        {
          std::lock_guard<std::mutex> g(verrou_);
          // Drops the CR LF after the last line: "a" and "b" gather as "a\r\nb\r\n" and are kept
          // as "a\r\nb". A message without lines stays empty.
          messages_.push_back(message.substr(0, message.size() >= 2 ? message.size() - 2 : 0));
        }
        message.clear();
        if (!envoyer("250 OK queued\r\n")) return;
      } else {
        message += ligne + "\r\n";
      }
      continue;
    }
    {
      // Recorded before the reply is sent, so a client that has its answer finds the command in
      // the list.
      std::lock_guard<std::mutex> g(verrou_);
      commandes_.push_back(ligne);
    }
    // The verb is compared in capitals; a shorter line is simply taken whole and gets the 502.
    const std::string verbe = ligne.substr(0, 4);
    if (verbe == "EHLO" || verbe == "HELO") {
      if (!envoyer("250 pair\r\n")) return;
    } else if (verbe == "DATA") {
      donnees = true;
      if (!envoyer("354 go on\r\n")) return;
    } else if (verbe == "QUIT") {
      envoyer("221 bye\r\n");
      return;
    } else if (verbe == "MAIL" || verbe == "RCPT" || verbe == "RSET" || verbe == "NOOP") {
      if (!envoyer("250 OK\r\n")) return;
    } else {
      if (!envoyer("502 not here\r\n")) return;
    }
  }
}

}  // namespace velcor::test
