#pragma once
// One HTTP(S) download held in memory, for the layers that must fetch a file without reaching
// the network library themselves. Only http and https are followed (redirections included, at
// most five); the transfer stops at the size cap or the time limits. What makes an answer good
// enough to keep (status, announced length, content) is the caller's judgement.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace velcor::platform {

struct LimitesTelechargement {
  long connexionMs = 10'000;
  long totalMs = 60'000;
  std::size_t tailleMax = 16 * 1024 * 1024;
};

struct ReponseTelechargement {
  long statut = 0;                 // the HTTP status of the last answer
  std::int64_t longueurAnnoncee = -1;  // its Content-Length, -1 when it gave none
  std::string octets;              // the body as received
};

// Empty when the transfer failed: no connection, a time limit or the size cap reached, a
// scheme other than http or https, a broken answer. `agent` is the User-Agent sent.
std::optional<ReponseTelechargement> Telecharger(const std::string& adresse, const LimitesTelechargement& limites,
                                                 const std::string& agent);

}  // namespace velcor::platform
