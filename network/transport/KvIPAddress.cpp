/*
 * Turns IPv4 addresses and endpoints into text, socket bytes and serialised fields, and back.
 * Addresses stay in network byte order inside the objects; text work goes through host order, so
 * Parse ends with htonl and ToString starts from AdresseHote. Endpoint ports are held in host
 * order and swapped as they are written or read.
 */
#include "network/transport/KvIPAddress.h"

#include <arpa/inet.h>

#include <cstring>

#include "foundation/Arbre.h"
#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "platform/core/Flux.h"
#include "platform/core/Format.h"

namespace velcor::reseau {

namespace {
// The resource string of a text that is not an address.
constexpr char kTexteAdresseInvalide[] = "la cha\xEEne %s n'est pas une adresse valide";
}  // namespace

TIPAddress TIPAddress::Loopback() { return TIPAddress(htonl(0x7F000001u)); }

std::optional<TIPAddress> TIPAddress::Parse(std::string_view texte) {
  std::string t;
  for (char c : texte)
    if (c != ' ') t += c;
  if (t == "255.255.255.255") return Broadcast();
  uint32_t valeur = 0;
  int groupes = 0;
  size_t i = 0;
  while (i <= t.size()) {
    size_t j = i;
    uint32_t g = 0;
    while (j < t.size() && t[j] >= '0' && t[j] <= '9' && j - i < 3) g = g * 10 + static_cast<uint32_t>(t[j++] - '0');
    // No digit was read: an empty text, two dots in a row or a final dot, since the loop also runs
    // with i at the end of the text.
    if (j == i || g > 255) return std::nullopt;
    valeur = (valeur << 8) | g;
    ++groupes;
    if (j == t.size()) break;
    // A fourth digit stops here too, because the digit loop takes at most three: "1234.0.0.1" is
    // refused at the '4'.
    if (t[j] != '.' || groupes == 4) return std::nullopt;
    i = j + 1;
  }
  if (groupes != 4) return std::nullopt;
  return TIPAddress(htonl(valeur));
}

TErreur* TIPAddress::TryParse(std::string_view texte) {
  if (Parse(texte)) return nullptr;
  return new TErreur(velcor::platform::Format(kTexteAdresseInvalide, {std::string(texte)}));
}

uint16_t TIPAddress::HostToNetwork(uint16_t port) { return htons(port); }
uint16_t TIPAddress::NetworkToHost(uint16_t port) { return ntohs(port); }
uint32_t TIPAddress::AdresseHote() const { return ntohl(adresse_); }

std::string TIPAddress::ToString() const {
  const uint32_t h = AdresseHote();
  return std::to_string(h >> 24) + "." + std::to_string((h >> 16) & 0xFF) + "." + std::to_string((h >> 8) & 0xFF) +
         "." + std::to_string(h & 0xFF);
}

std::array<uint8_t, 16> TIPEndPoint::ToSockAddr() const {
  std::array<uint8_t, 16> s{};
  s[0] = kFamilleIPv4;  // little-endian family word
  const uint16_t p = htons(port_);
  std::memcpy(&s[2], &p, 2);
  const uint32_t a = adresse_.Adresse();
  std::memcpy(&s[4], &a, 4);
  return s;
}

void TIPEndPoint::Serialize(IFormatter& f, const TClasse* serialiseur) {
  TCustomSerializable::Serialize(f, serialiseur);
  f.WriteCardinal(adresse_.Adresse());
  if (Family() == kFamilleIPv4) f.WriteWord(htons(port_));
}

void TIPEndPoint::Deserialize(IFormatter& f, const TClasse* serialiseur) {
  TCustomSerializable::Deserialize(f, serialiseur);
  uint32_t a = 0;
  uint16_t p = 0;
  // Both values are read before either field is assigned, so a short read leaves the address and
  // port as they were.
  if (f.ReadCardinal(a) != 4 || f.ReadWord(p) != 2) throw velcor::platform::EReadError();
  adresse_ = TIPAddress(a);
  port_ = ntohs(p);
}

void InitialiserModuleKvIPAddress() { TGestionnaireNomsDeClasse::Enregistrer(TIPEndPoint::ClasseStatique()); }

}  // namespace velcor::reseau
