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

namespace {

// Takes a message's code and address when the bytes hold a header and exactly the payload it
// announces.
bool LireEntete(std::string_view octets, MessageLu& message) {
  if (octets.size() < static_cast<size_t>(kTailleEnteteMessage)) return false;
  const auto* o = reinterpret_cast<const uint8_t*>(octets.data());
  const int32_t n = DecoderLE<int32_t>(o + kDecalageLongueurMessage);
  if (n < 0 || octets.size() - kTailleEnteteMessage != static_cast<size_t>(n)) return false;
  message.Code = DecoderLE<uint32_t>(o + kDecalageCode);
  message.Adresse = DecoderAdresse(o + kDecalageAdresse);
  return true;
}

}  // namespace

bool DecoderMessage(std::string_view octets, MessageLu& message) {
  if (!LireEntete(octets, message)) return false;
  message.Donnees.assign(octets.substr(kTailleEnteteMessage));
  return true;
}

bool DecoderMessage(std::string&& octets, MessageLu& message) {
  if (!LireEntete(octets, message)) return false;
  octets.erase(0, kTailleEnteteMessage);
  message.Donnees = std::move(octets);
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

namespace {

// One pass of inflate over the whole stream. With `sortie` null the output goes to a small scratch
// area and is only counted; otherwise it fills `sortie`, which holds exactly `capacite` bytes.
// Answers the number of bytes the stream inflates to, or -1 when it does not inflate whole or
// would pass `capacite`.
int64_t Inflater(std::string_view donnees, char* sortie, size_t capacite) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return -1;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data()));
  z.avail_in = static_cast<uInt>(donnees.size());
  char brouillon[16384];
  size_t produit = 0;
  int r = Z_OK;
  while (true) {
    size_t place;
    if (sortie != nullptr) {
      place = capacite - produit;
      z.next_out = reinterpret_cast<Bytef*>(sortie + produit);
    } else {
      place = std::min(sizeof brouillon, capacite - produit);
      z.next_out = reinterpret_cast<Bytef*>(brouillon);
    }
    z.avail_out = static_cast<uInt>(place);
    r = inflate(&z, Z_NO_FLUSH);
    produit += place - z.avail_out;
    if (r == Z_STREAM_END) break;
    if (r != Z_OK && r != Z_BUF_ERROR) break;
    if (z.avail_out == 0) {
      if (produit >= capacite) {
        r = Z_MEM_ERROR;
        break;
      }
      continue;
    }
    if (z.avail_in == 0 || r == Z_BUF_ERROR) break;  // stream cut short
  }
  inflateEnd(&z);
  return r == Z_STREAM_END ? static_cast<int64_t>(produit) : -1;
}

}  // namespace

bool DecompresserDonnees(std::string_view donnees, std::string& message) {
  message.clear();
  // The size comes from what actually inflates, never from a size the peer announces: a first
  // pass counts it (one byte past the limit, so that a stream that would pass it is seen to),
  // and the message is then inflated into a buffer of exactly that size, allocated once.
  const int64_t taille = Inflater(donnees, nullptr, static_cast<size_t>(kTailleMaxMessage) + 1);
  if (taille < 0 || taille > kTailleMaxMessage) return false;
  message.resize(static_cast<size_t>(taille));
  if (Inflater(donnees, message.data(), message.size()) != taille) {
    message.clear();
    return false;
  }
  return true;
}

}  // namespace velcor::reseau
