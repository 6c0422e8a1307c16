// Feeds arbitrary bytes to an endpoint's receive loop. The first byte chooses:
//   bit 0: the receiving direction is encrypted (mode 2, under a fixed session key);
//   bit 1: the rest is first wrapped as a whole encrypted frame under that key, so that the
//          decrypted path is reached without guessing a digest;
//   bits 2-7: the size of the pieces the bytes arrive in (1 to 64, then 1 460 for 0).
// Broken frames must empty the buffer, never read past it nor allocate what the bytes announce;
// any fault the sanitizers see is a finding.

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/TableModules.h"
#include "network/transport/BufferDynamique.h"
#include "network/transport/CommunicationIp.h"

namespace {

using namespace velcor::reseau;

class PointFuzz : public TCommunicationIp {
 public:
  PointFuzz() {
    for (uint32_t code : {0x70001u, 0x70002u, 0x90001u})
      EnregistrerMessage(code, "CM_FUZZ", 0, 0xFFFFFFFF,
                         [](const AdresseSocket&, const AdresseConnexion&, uint32_t, const uint8_t* d, int32_t n) {
                           volatile uint8_t somme = 0;
                           for (int32_t i = 0; i < n; ++i) somme = static_cast<uint8_t>(somme + d[i]);
                           return (n & 1) == 0;
                         });
  }
  std::string LirePortDistant() override { return "0"; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = (InitialiserModules({ModulesFondation()}), true);
  (void)demarre;
  if (taille == 0) return 0;
  const ModeLiaison chiffre{kModeLiaisonChiffre, "0123456789ABCDEF"};
  const ModeLiaison reception = (donnees[0] & 1) ? chiffre : ModeLiaison{};
  const int64_t morceau = (donnees[0] >> 2) == 0 ? 1460 : (donnees[0] >> 2);
  std::string octets(reinterpret_cast<const char*>(donnees + 1), taille - 1);
  PointFuzz point;
  if (donnees[0] & 2) octets = ChiffrerTrame(octets, chiffre, point.Codec);
  TBufferDynamique buffer;
  for (size_t i = 0; i < octets.size(); i += static_cast<size_t>(morceau)) {
    buffer.Ajouter(octets.data() + i, std::min<int64_t>(morceau, static_cast<int64_t>(octets.size() - i)));
    if (!point.TraiterDonneesRecues(buffer, {0x7F000001, 49300}, reception)) break;
  }
  return 0;
}
