#pragma once
// The block codec of the wire: turns a plaintext into an encrypted block that carries its own
// digest, and back. One codec serves sending and receiving in turn; its user sets the key text
// and the direction before each use. Layout of a block of a P-byte plaintext:
//
//   MD5 of the plaintext (16) | L (int32) = P - P mod 16 + 40 | P (int32) | L - 24 ciphertext bytes
//
// The ciphertext covers the plaintext followed by random padding up to the next multiple of 16,
// plus a whole block of 16 when P is already one: P = 16 gives L = 56, P = 100 gives L = 136.
// Cipher: AES-128 in CTR mode; the key is the MD5 of the key text; the first counter block is
// the encryption of sixteen zero bytes under that key, and the counter is that block taken as
// one 128-bit big-endian number, plus one per block. Every encryption starts from that same
// counter, as the servers expect: two blocks under one key share their keystream.
// (`openssl enc -aes-128-ctr -K <MD5 hex> -iv <AES(0) hex>` gives the same ciphertext.)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velcor::reseau {

inline constexpr int kTailleEmpreinte = 16;
inline constexpr int kDecalageLongueurBloc = 16;
inline constexpr int kDecalageTailleClair = 20;
inline constexpr int kTailleEnteteBloc = 24;

// L for a plaintext of P bytes.
constexpr int64_t LongueurBloc(int64_t p) { return p - p % 16 + 40; }

class TClassCryptageClientServeur {
 public:
  TClassCryptageClientServeur() = default;

  std::string CleTexte;  // opaque characters
  bool Dechiffrer = false;  // false: encrypt; true: decrypt

  void FixerEntree(const void* octets, int32_t longueur);
  // Encrypting: L for the input's length. Decrypting: P as the block states it (-1 when the
  // input is shorter than a block header).
  int32_t TailleSortie() const;
  // Encrypts into, or decrypts out of, `sortie` (sized here). Answers true after encrypting;
  // after decrypting, whether the block is consistent (L the bytes given, 0 <= P <= L - 24)
  // and its digest matches. A refused block leaves `sortie` empty.
  bool Traiter(std::string& sortie);

  // Shortcuts that set key, direction and input.
  static std::string ChiffrerBloc(std::string_view cle, std::string_view clair);
  static bool DechiffrerBloc(std::string_view cle, std::string_view bloc, std::string& clair);

 private:
  const uint8_t* entree_ = nullptr;
  int32_t longueurEntree_ = 0;
  // The work area, kept between calls; it shrinks after more than kSeuilReduction smaller uses.
  std::vector<uint8_t> travail_;
  int compteurPlusPetit_ = 0;
  static constexpr int kSeuilReduction = 50;

  uint8_t* Travail(size_t besoin);
};

// The MD5 of the bytes (16 bytes).
std::string Md5(std::string_view octets);

}  // namespace velcor::reseau
