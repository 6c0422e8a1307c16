/*
 * Builds a resource container as one string and turns such a string back into a list, with no file
 * access of its own. The encoder works out each data offset while it writes the table, then
 * appends the data in the same order. The decoder checks the bounds before it reads and copies
 * names and data out, so its result does not depend on the input view. Either one gives an empty
 * optional at the first broken rule.
 */
#include "platform/core/ConteneurRessources.h"

#include <cstring>
#include <limits>

namespace velcor::platform {
namespace {

void Ecrire16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

void Ecrire32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The caller must have checked that pos and pos + 1 lie inside the text. The unsigned casts keep
// bytes from 0x80 up from becoming negative and filling the high bits.
std::uint16_t Lire16(std::string_view s, size_t pos) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[pos]) |
                                    (static_cast<unsigned char>(s[pos + 1]) << 8));
}

std::uint32_t Lire32(std::string_view s, size_t pos) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[pos + i]);
  return v;
}

}  // namespace

std::optional<std::string> EncoderConteneur(const std::vector<RessourceConteneur>& ressources) {
  if (ressources.size() > kMaxEntreesConteneur) return std::nullopt;
  // Data begins right after the table: two resources of 5 and 3 bytes get offsets 16 + 2 * 32 = 80
  // and 85.
  std::uint64_t position = kTailleEnteteConteneur + kTailleEntreeConteneur * ressources.size();
  std::string sortie;
  sortie.append(kMagieConteneur, 4);
  Ecrire16(sortie, kVersionConteneur);
  Ecrire16(sortie, 0);
  Ecrire32(sortie, static_cast<std::uint32_t>(ressources.size()));
  Ecrire32(sortie, static_cast<std::uint32_t>(kTailleEnteteConteneur));
  for (const RessourceConteneur& r : ressources) {
    if (r.nom.empty() || r.nom.size() > kTailleNomRessource || r.nom.find('\0') != std::string::npos)
      return std::nullopt;
    if (position + r.octets.size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    Ecrire32(sortie, r.type);
    std::string nom = r.nom;
    nom.resize(kTailleNomRessource, '\0');
    sortie += nom;
    Ecrire32(sortie, static_cast<std::uint32_t>(position));
    Ecrire32(sortie, static_cast<std::uint32_t>(r.octets.size()));
    position += r.octets.size();
  }
  // Same order as the table loop, since the offsets already written depend on it.
  for (const RessourceConteneur& r : ressources) sortie += r.octets;
  return sortie;
}

std::optional<std::vector<RessourceConteneur>> DecoderConteneur(std::string_view octets) {
  // The size test must come first: it keeps memcmp and the fixed header reads within bounds.
  if (octets.size() < kTailleEnteteConteneur || std::memcmp(octets.data(), kMagieConteneur, 4) != 0 ||
      Lire16(octets, 4) != kVersionConteneur)
    return std::nullopt;
  const std::uint32_t nombre = Lire32(octets, 8);
  const std::uint64_t table = Lire32(octets, 12);
  // 64-bit arithmetic, so a huge table offset cannot wrap round and pass.
  if (nombre > kMaxEntreesConteneur || table < kTailleEnteteConteneur ||
      table + std::uint64_t{nombre} * kTailleEntreeConteneur > octets.size())
    return std::nullopt;
  std::vector<RessourceConteneur> ressources;
  ressources.reserve(nombre);
  for (std::uint32_t i = 0; i < nombre; ++i) {
    const size_t e = static_cast<size_t>(table) + i * kTailleEntreeConteneur;
    RessourceConteneur r;
    r.type = Lire32(octets, e);
    std::string_view nom = octets.substr(e + 4, kTailleNomRessource);
    // A name filling all 20 bytes has no zero; npos then keeps the whole field.
    size_t zero = nom.find('\0');
    r.nom = std::string(nom.substr(0, zero));
    if (r.nom.empty() || (zero != std::string_view::npos && nom.find_first_not_of('\0', zero) != std::string_view::npos))
      return std::nullopt;
    const std::uint64_t debut = Lire32(octets, e + 24);
    const std::uint64_t taille = Lire32(octets, e + 28);
    if (debut + taille > octets.size()) return std::nullopt;
    r.octets = std::string(octets.substr(static_cast<size_t>(debut), static_cast<size_t>(taille)));
    ressources.push_back(std::move(r));
  }
  return ressources;
}

}  // namespace velcor::platform
