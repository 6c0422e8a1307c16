// Feeds a data channel the messages a server sends it, each dispatched by the TCP endpoint's
// registry (its payload bounds, then its handler) as the receive loop does once a frame is read
// (the frames themselves are the target trames_reseau's): the stream messages (readiness, chunks, refusals, chunk requests of a stream the
// server asks of us), the user base (server profiles, users and groups in their scrambled forms,
// affectations, user-base orders), modification orders and their batches, exclusive-use notices,
// the log-in answer and network orders. Nothing leaves: the endpoint drops what it would send.
//
// Input: byte 0 sets the kinds of stream asked (bits 0-1); then records of [code index][int16 length][payload], each a message to the
// own connection. A stream never grows past what its kind may hold, a chunk request at any offset
// and length is answered within the stream, a form cut short or announcing more than it holds is
// refused; any fault the sanitizers see is a finding.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/TableModules.h"
#include "network/ModulesReseau.h"
#include "network/client/KvClient.h"
#include "network/transport/FormatTrame.h"

namespace {

using namespace velcor::reseau;

// The endpoint of the fuzz: what it would write to its socket goes nowhere.
class TcpMuet : public TCommunicationTcpClient {
 public:
  void EmettreTrame(const AdresseConnexion&, const std::string&) override {}
  using TCommunicationTcpClient::DistribuerMessage;
};

constexpr uint32_t kCodes[] = {
    CM_DEMANDER_STREAM, CM_STREAM_PRET, CM_STREAM_REFUSE, CM_DEMANDER_STREAM_SUIVANT, CM_ENVOYER_STREAM,
    CM_STREAM_BIEN_RECU,
    0xD0002,  // server profile
    0xD0003, 0xE0004, 0x10004, 0xF0002, 0x10005,
    0x40003,  // log-in answer
    0x90001, 0x90002, 0x90003,
    0x60002, 0x60004, 0x60005, 0x60011,
    0x70002,  // request answer
    0x70003, 0x70004,  // network order, its answer
    0x12,     // message of the server
    0xA0001,  // disconnection
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = (InitialiserModules(DemarrageReseau()), std::atexit([] { FinaliserModules(); }), true);
  (void)demarre;
  if (taille == 0) return 0;
  AfficherInformationReseau = nullptr;
  TKvClientDonnees canal;
  canal.FixerClientTcp(std::make_unique<TcpMuet>());
  TCommunicationTcpClient& tcp = *canal.ClientTcp();
  tcp.StreamsDemandes = donnees[0] & 3;
  size_t lus = 0;
  canal.SurLireStream = [&](TKvClientServeur*, std::string& flux, const std::string&, uint8_t genre) {
    if (static_cast<int64_t>(flux.size()) > TailleMaxFluxInflate(genre)) std::abort();
    lus += flux.size();
  };
  canal.SurPreparerStream = [](TKvClientServeur*, std::string& flux, const std::string&, uint8_t genre) {
    flux.assign(9000 + genre, 'p');
    return true;
  };
  TcpMuet& muet = static_cast<TcpMuet&>(tcp);
  size_t i = 1;
  while (i + 3 <= taille) {
    MessageLu message;
    message.Code = kCodes[donnees[i] % (sizeof kCodes / sizeof kCodes[0])];
    message.Adresse = {0, kGenreConnexion};
    const size_t n = std::min<size_t>(donnees[i + 1] | (donnees[i + 2] << 8), taille - i - 3);
    message.Donnees.assign(reinterpret_cast<const char*>(donnees + i + 3), n);
    i += 3 + n;
    if (!muet.DistribuerMessage({0x7F000001, 49300}, message)) continue;
    // A stream being received never holds more than its announced total, itself bounded.
    if (const StreamEchange* s = tcp.LireStreamRecu())
      if (s->Fait > s->Total || static_cast<int64_t>(s->Octets.size()) > TailleMaxFluxDeflate(StreamBase)) std::abort();
  }
  return 0;
}
