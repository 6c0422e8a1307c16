/*
 * Encrypts a byte string into a self-checking block, or checks and decrypts one, with OpenSSL's
 * AES and MD5. The input is set first and read only when Traiter runs, which lays the plaintext
 * out in a reusable work area or recovers it there. One keystream routine serves both directions,
 * and one digest function both derives the key and seals the plaintext. The static shortcuts run
 * the same path on a temporary codec, so they share no state between calls.
 */
#include "network/transport/CryptageClientServeur.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "foundation/FormatBinaire.h"

namespace velcor::reseau {

using format_binaire::DecoderLE;
using format_binaire::EncoderLE;

namespace {

// Deleter for the unique_ptr below, so that the cipher context is freed however the function is
// left.
struct LibererContexte {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// AES-128-CTR over n bytes, the key being the MD5 of the key text and the first counter block
// AES(key, 0^16). The same operation encrypts and decrypts.
void AppliquerFlux(std::string_view cleTexte, const uint8_t* entree, uint8_t* sortie, size_t n) {
  const std::string cle = Md5(cleTexte);
  const auto* k = reinterpret_cast<const unsigned char*>(cle.data());
  std::unique_ptr<EVP_CIPHER_CTX, LibererContexte> ctx(EVP_CIPHER_CTX_new());
  // ECB on one zero block yields the 16-byte starting counter; the second initialisation then
  // reuses the context for CTR with that counter as IV.
  unsigned char zero[16] = {}, compteur[32] = {};
  int lu = 0;
  EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr);
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  EVP_EncryptUpdate(ctx.get(), compteur, &lu, zero, 16);
  EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ctr(), nullptr, k, compteur);
  size_t fait = 0;
  while (fait < n) {
    // OpenSSL takes the length as an int, hence slices of at most 2^30 bytes. The context keeps
    // its keystream position between calls, so slicing does not change the result.
    const int morceau = static_cast<int>(std::min<size_t>(n - fait, 1 << 30));
    EVP_EncryptUpdate(ctx.get(), sortie + fait, &lu, entree + fait, morceau);
    fait += static_cast<size_t>(morceau);
  }
  OPENSSL_cleanse(compteur, sizeof compteur);
}

// Draws a padding byte from 0 to 254; 255 never occurs. Each thread has its own generator, so no
// lock is needed. The distribution works on int because the standard does not allow it on uint8_t.
uint8_t OctetRemplissage() {
  thread_local std::mt19937 generateur{std::random_device{}()};
  return static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 254)(generateur));
}

}  // namespace

std::string Md5(std::string_view octets) {
  unsigned char e[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(octets.data(), octets.size(), e, &n, EVP_md5(), nullptr);
  return std::string(reinterpret_cast<const char*>(e), n);
}

// Keeps the pointer, not the bytes: they must outlive the call to Traiter. A negative length
// counts as empty.
void TClassCryptageClientServeur::FixerEntree(const void* octets, int32_t longueur) {
  entree_ = static_cast<const uint8_t*>(octets);
  longueurEntree_ = longueur < 0 ? 0 : longueur;
}

int32_t TClassCryptageClientServeur::TailleSortie() const {
  if (!Dechiffrer) return static_cast<int32_t>(LongueurBloc(longueurEntree_));
  if (longueurEntree_ < kTailleEnteteBloc) return -1;
  return DecoderLE<int32_t>(entree_ + kDecalageTailleClair);
}

// Answers at least `besoin` bytes, valid until the next call. A request of the current size or
// larger resets the count; the 51st smaller one in a row reallocates to that request's size. Old
// contents may remain, so callers write the area before reading it.
uint8_t* TClassCryptageClientServeur::Travail(size_t besoin) {
  if (besoin > travail_.size()) {
    travail_.assign(besoin, 0);
    compteurPlusPetit_ = 0;
  } else if (besoin == travail_.size()) {
    compteurPlusPetit_ = 0;
  } else if (++compteurPlusPetit_ > kSeuilReduction) {
    travail_.assign(besoin, 0);
    travail_.shrink_to_fit();
    compteurPlusPetit_ = 0;
  }
  return travail_.data();
}

// `sortie` is emptied first, so the input must not lie inside it.
bool TClassCryptageClientServeur::Traiter(std::string& sortie) {
  sortie.clear();
  if (!Dechiffrer) {
    const int64_t p = longueurEntree_;
    const int64_t l = LongueurBloc(p);
    const size_t c = static_cast<size_t>(l - kTailleEnteteBloc);
    uint8_t remplissage[16];
    for (auto& o : remplissage) o = OctetRemplissage();
    uint8_t* zone = Travail(c);
    // Padding goes in before the plaintext, which overwrites what it needs. For P = 100, c = 112:
    // padding fills 96 to 111, then the text takes 0 to 99 and leaves 12 random bytes.
    std::memcpy(zone + c - 16, remplissage, 16);
    if (p > 0) std::memcpy(zone, entree_, static_cast<size_t>(p));
    sortie.assign(static_cast<size_t>(l), '\0');
    auto* o = reinterpret_cast<uint8_t*>(sortie.data());
    const std::string empreinte = Md5(std::string_view(reinterpret_cast<const char*>(entree_), static_cast<size_t>(p)));
    std::memcpy(o, empreinte.data(), kTailleEmpreinte);
    EncoderLE<int32_t>(static_cast<int32_t>(l), o + kDecalageLongueurBloc);
    EncoderLE<int32_t>(static_cast<int32_t>(p), o + kDecalageTailleClair);
    AppliquerFlux(CleTexte, zone, o + kTailleEnteteBloc, c);
    return true;
  }
  if (longueurEntree_ < kTailleEnteteBloc) return false;
  const int32_t l = DecoderLE<int32_t>(entree_ + kDecalageLongueurBloc);
  const int32_t p = DecoderLE<int32_t>(entree_ + kDecalageTailleClair);
  // Both lengths come from the block, so they are checked before they size the work area or the
  // copy.
  if (l != longueurEntree_ || p < 0 || p > l - kTailleEnteteBloc) return false;
  const size_t c = static_cast<size_t>(l - kTailleEnteteBloc);
  uint8_t* zone = Travail(c);
  AppliquerFlux(CleTexte, entree_ + kTailleEnteteBloc, zone, c);
  std::string clair(reinterpret_cast<const char*>(zone), static_cast<size_t>(p));
  // The digest covers the P plaintext bytes without the padding, so it can only be compared after
  // decryption; a wrong key normally shows up here.
  if (Md5(clair) != std::string_view(reinterpret_cast<const char*>(entree_), kTailleEmpreinte)) return false;
  sortie = std::move(clair);
  return true;
}

std::string TClassCryptageClientServeur::ChiffrerBloc(std::string_view cle, std::string_view clair) {
  TClassCryptageClientServeur codec;
  codec.CleTexte = std::string(cle);
  codec.FixerEntree(clair.data(), static_cast<int32_t>(clair.size()));
  std::string bloc;
  codec.Traiter(bloc);
  return bloc;
}

bool TClassCryptageClientServeur::DechiffrerBloc(std::string_view cle, std::string_view bloc, std::string& clair) {
  TClassCryptageClientServeur codec;
  codec.CleTexte = std::string(cle);
  codec.Dechiffrer = true;
  codec.FixerEntree(bloc.data(), static_cast<int32_t>(bloc.size()));
  return codec.Traiter(clair);
}

}  // namespace velcor::reseau
