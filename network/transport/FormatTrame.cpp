#include "network/transport/FormatTrame.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "foundation/FormatBinaire.h"

namespace velcor::reseau {

using format_binaire::DecoderLE;
using format_binaire::EncoderLE;

void EncoderAdresse(const AdresseConnexion& adresse, uint8_t* octets) {
  EncoderLE<int32_t>(adresse.Ident, octets);
  octets[4] = adresse.Genre;
}

AdresseConnexion DecoderAdresse(const uint8_t* octets) {
  return {DecoderLE<int32_t>(octets), octets[4]};
}

std::string ConstruireMessage(uint32_t code, const AdresseConnexion& adresse, const void* donnees, int32_t taille) {
  if (taille < 0 || donnees == nullptr) taille = 0;
  std::string m(kTailleEnteteMessage + static_cast<size_t>(taille), '\0');
  auto* o = reinterpret_cast<uint8_t*>(m.data());
  o[0] = kMarqueur;
  o[1] = 0;
  EncoderLE<uint32_t>(code, o + kDecalageCode);
  EncoderAdresse(adresse, o + kDecalageAdresse);
  EncoderLE<int32_t>(taille, o + kDecalageLongueurMessage);
  if (taille > 0) std::memcpy(o + kTailleEnteteMessage, donnees, static_cast<size_t>(taille));
  return m;
}

bool DecoderMessage(std::string_view octets, MessageLu& message) {
  if (octets.size() < static_cast<size_t>(kTailleEnteteMessage)) return false;
  const auto* o = reinterpret_cast<const uint8_t*>(octets.data());
  const int32_t n = DecoderLE<int32_t>(o + kDecalageLongueurMessage);
  if (n < 0 || octets.size() - kTailleEnteteMessage != static_cast<size_t>(n)) return false;
  message.Code = DecoderLE<uint32_t>(o + kDecalageCode);
  message.Adresse = DecoderAdresse(o + kDecalageAdresse);
  message.Donnees.assign(octets.substr(kTailleEnteteMessage));
  return true;
}

void EncoderEnteteTrame(uint8_t mode, int32_t longueur, uint8_t* octets) {
  octets[0] = kMarqueur;
  octets[kDecalageModeTrame] = mode;
  EncoderLE<int32_t>(longueur, octets + kDecalageLongueurTrame);
}

bool CompresserTrame(std::string_view message, std::string& trame) {
  const uLong borne = compressBound(static_cast<uLong>(message.size()));
  trame.assign(kTailleEnteteTrame + borne, '\0');
  uLongf taille = borne;
  auto* o = reinterpret_cast<Bytef*>(trame.data());
  if (compress2(o + kTailleEnteteTrame, &taille, reinterpret_cast<const Bytef*>(message.data()),
                static_cast<uLong>(message.size()), 9) != Z_OK ||
      taille > static_cast<uLongf>(kTailleMaxDonnees)) {
    trame.clear();
    return false;
  }
  trame.resize(kTailleEnteteTrame + taille);
  EncoderEnteteTrame(kModeCompresse, static_cast<int32_t>(taille), o);
  return true;
}

bool DecompresserDonnees(std::string_view donnees, std::string& message) {
  message.clear();
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data()));
  z.avail_in = static_cast<uInt>(donnees.size());
  // Grows with what actually inflates, never with a size the peer announces.
  // One byte past the limit, so that a stream that would pass it is seen to.
  const size_t plafond = static_cast<size_t>(kTailleMaxMessage) + 1;
  size_t capacite = std::min<size_t>(std::max<size_t>(donnees.size() * 4, 256), plafond);
  message.resize(capacite);
  size_t produit = 0;
  int r = Z_OK;
  while (true) {
    z.next_out = reinterpret_cast<Bytef*>(message.data() + produit);
    z.avail_out = static_cast<uInt>(capacite - produit);
    r = inflate(&z, Z_NO_FLUSH);
    produit = capacite - z.avail_out;
    if (r == Z_STREAM_END) break;
    if (r != Z_OK && r != Z_BUF_ERROR) break;
    if (z.avail_out == 0) {
      if (capacite >= plafond) { r = Z_MEM_ERROR; break; }
      capacite = std::min<size_t>(capacite * 2, plafond);
      message.resize(capacite);
      continue;
    }
    if (z.avail_in == 0 || r == Z_BUF_ERROR) break;  // stream cut short
  }
  inflateEnd(&z);
  if (r != Z_STREAM_END || produit > static_cast<size_t>(kTailleMaxMessage)) {
    message.clear();
    return false;
  }
  message.resize(produit);
  return true;
}

}  // namespace velcor::reseau
