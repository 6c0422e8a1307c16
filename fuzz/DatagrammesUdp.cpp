// Feeds the discovery endpoint datagrams from many senders, as they arrive on its socket: each
// datagram must be one whole frame (presence, host request, host record in its 361- and 360-byte
// forms, disconnection, anything else), read on its own. The peers stay within their bound, each
// found by its address and by its number, and none holds bytes between datagrams. Nothing leaves:
// the endpoint has no socket.
//
// Input: records of [sender][int16 length][datagram]; the sender byte picks one of 512 ports on
// 127.0.0.1, so the table fills past its bound; every 64th record, the clock moves 21 seconds and
// the silent peers expire. Any fault the sanitizers see, or a bound not held, is a finding.

#include <cstdint>
#include <cstdlib>

#include "foundation/TableModules.h"
#include "network/transport/CommunicationUdp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = (InitialiserModules({ModulesFondation()}), true);
  (void)demarre;
  using namespace velcor::reseau;
  AfficherInformationReseau = nullptr;
  TCommunicationUdpClient udp;
  int64_t maintenant = 0;
  udp.Horloge = [&] { return maintenant; };
  udp.SurReceptionHostServeur = [](TCommunicationIp*, int32_t, const uint8_t* host) {
    HostServeur h;
    return DecoderHostServeur(host, kTailleHostServeur, h);
  };
  size_t i = 0, enregistrements = 0;
  while (i + 3 <= taille) {
    const uint16_t port = static_cast<uint16_t>(40000 + donnees[i] * 2 + (enregistrements & 1));
    const size_t n = std::min<size_t>(donnees[i + 1] | (donnees[i + 2] << 8), taille - i - 3);
    udp.RecevoirDatagramme({0x7F000001, port}, donnees + i + 3, static_cast<int64_t>(n));
    i += 3 + n;
    ++maintenant;
    if (++enregistrements % 64 == 0) {
      maintenant += 21000;
      udp.ExpirerPairs();
    }
    if (udp.NombrePairs() > kNombreMaxPairs) std::abort();
  }
  for (const PairUdp* p : udp.PairsParHote())
    if (udp.ChercherPair(p->Adresse) != p || udp.ChercherPairParNumero(p->Numero) != p || !p->Reception.EstVide())
      std::abort();
  return 0;
}
