#pragma once
// A mail server for the tests, on 127.0.0.1 (a port of the system's choosing), in a thread of its
// own so that a client may wait for it on the main thread. It answers every command with success
// (no authentication offered), keeps each command line and each message's data as received, and
// serves one connection after another.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velcor::test {

class PairSmtp {
 public:
  PairSmtp();
  ~PairSmtp();
  PairSmtp(const PairSmtp&) = delete;
  PairSmtp& operator=(const PairSmtp&) = delete;

  uint16_t Port() const { return port_; }
  // The command lines in order, CR LF removed (the data of messages excluded).
  std::vector<std::string> Commandes() const;
  // Each message's data, the final "." line excluded, lines joined with CR LF.
  std::vector<std::string> Messages() const;
  int Connexions() const { return connexions_; }
  // Waits (two seconds at most) for a command line to have arrived; false when it did not.
  bool AttendreCommande(const std::string& commande) const;

 private:
  void Servir();
  void Dialogue(int s);
  int ecoute_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> fin_{false};
  std::atomic<int> connexions_{0};
  mutable std::mutex verrou_;
  std::vector<std::string> commandes_, messages_;
  std::thread fil_;
};

}  // namespace velcor::test
