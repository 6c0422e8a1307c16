#pragma once
// Symmetric scrambling of short texts. A 16-bit generator seeded from a text (four words, two
// counters, a pool of 146 words) gives a keystream; TZoneEncryption XORs a zone with it, reseeding
// from its key text on every call, so that scrambling twice with one key gives the zone back;
// TEncryption keeps a short clear prefix in front of a text and scrambles the rest with that
// prefix as key.
//
// The generator's step S(x, y, k), on 16 bits: t = x + y + k; x = y; y = t with its two bytes
// swapped; k = k + 1; the result is the new y. The initial words and the default seeds of the
// scrambled-text classes are this program's own; a peer that reads its texts uses the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velcor::reseau {

// The generator's initial words A, B, C, D.
inline constexpr uint16_t kGraineInitiale[4] = {0x5A3C, 0x9E17, 0x2B8D, 0xC461};
inline constexpr int kTaillePool = 146;

class TGraineFibonacci {
 public:
  static void Initialiser(std::string_view texte);
  static uint16_t Suivant();
  static bool Initialisee();
};

class TNombreAleatoire {
 public:
  static void Initialiser(std::string_view texte) { TGraineFibonacci::Initialiser(texte); }
  static uint16_t Suivant() { return TGraineFibonacci::Suivant(); }
};

class TZoneEncryption {
 public:
  explicit TZoneEncryption(std::string cle) : cle_(std::move(cle)) {}
  // Scrambles the n bytes in place: byte 2j with the low byte, byte 2j + 1 with the high byte
  // of the j-th value drawn after seeding with the key.
  void Crypter(uint8_t* octets, size_t n) const;
  void Crypter(std::string& octets) const { Crypter(reinterpret_cast<uint8_t*>(octets.data()), octets.size()); }

 private:
  std::string cle_;
};

class TEncryption {
 public:
  // The first `prefixe` characters unchanged, then the rest scrambled with them as key; a text
  // no longer than the prefix is answered unchanged.
  static std::string CrypterTexte(std::string_view texte, size_t prefixe);
};

void InitialiserModuleEncryption();

}  // namespace velcor::reseau
