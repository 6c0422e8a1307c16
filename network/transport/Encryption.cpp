/*
 * Runs a seeded 16-bit generator and XORs its output over bytes to scramble short texts. Every
 * function works on one process-wide state: seeding rebuilds it, and each draw advances it.
 * Scrambling therefore restarts the sequence for other users of the generator, and a draw slipped
 * in between its seeding and its last value would change the result.
 */
#include "network/transport/Encryption.h"

#include <vector>

namespace velcor::reseau {

namespace {

struct Generateur {
  uint16_t A = 0, B = 0, C = 0, D = 0;
  uint16_t K1 = 0, K2 = 1;
  uint16_t Pool[kTaillePool] = {};
  bool Initialise = false;
};

Generateur& Etat() {
  static Generateur g;
  return g;
}

// Example: x = 1, y = 2, k = 0 gives t = 3, so x = 2, y = 0x0300, k = 1.
uint16_t Pas(uint16_t& x, uint16_t& y, uint16_t& k) {
  const uint16_t t = static_cast<uint16_t>(x + y + k);
  x = y;
  y = static_cast<uint16_t>((t << 8) | (t >> 8));
  k = static_cast<uint16_t>(k + 1);
  return y;
}

}  // namespace

void TGraineFibonacci::Initialiser(std::string_view texte) {
  Generateur& g = Etat();
  g.A = kGraineInitiale[0];
  g.B = kGraineInitiale[1];
  g.C = kGraineInitiale[2];
  g.D = kGraineInitiale[3];
  g.K1 = 0;
  g.K2 = 1;
  for (const char c : texte) {
    const auto ch = static_cast<uint16_t>(static_cast<uint8_t>(c));
    // The order of these four steps matters: each one uses words the previous ones have just
    // changed.
    g.A = static_cast<uint16_t>(Pas(g.A, g.C, g.K1) + ch);
    g.B = static_cast<uint16_t>(Pas(g.A, g.D, g.K1) + ch);
    g.C = static_cast<uint16_t>(Pas(g.B, g.C, g.K1) + ch);
    g.D = static_cast<uint16_t>(Pas(g.B, g.D, g.K1) + ch);
  }
  for (auto& mot : g.Pool) mot = Pas(g.A, g.C, g.K1);
  g.Initialise = true;
}

uint16_t TGraineFibonacci::Suivant() {
  Generateur& g = Etat();
  if (g.K1 == 0xFFFE) g.K1 = 0;
  // One word pair picks the slot and the other refills it after it is read: a step value of 300
  // picks slot 300 mod 146 = 8.
  const int i = Pas(g.B, g.D, g.K2) % kTaillePool;
  const uint16_t resultat = g.Pool[i];
  g.Pool[i] = Pas(g.A, g.C, g.K1);
  return resultat;
}

bool TGraineFibonacci::Initialisee() { return Etat().Initialise; }

void TZoneEncryption::Crypter(uint8_t* octets, size_t n) const {
  TGraineFibonacci::Initialiser(cle_);
  for (size_t j = 0; j < n; ++j) {
    const uint16_t v = TGraineFibonacci::Suivant();
    // The tests keep odd lengths in bounds: for n = 3, draw 0 covers bytes 0 and 1, draw 1 covers
    // byte 2, and draw 2 only advances the generator.
    if (2 * j < n) octets[2 * j] ^= static_cast<uint8_t>(v & 0xFF);
    if (2 * j + 1 < n) octets[2 * j + 1] ^= static_cast<uint8_t>(v >> 8);
  }
}

std::string TEncryption::CrypterTexte(std::string_view texte, size_t prefixe) {
  std::string resultat(texte);
  if (texte.size() <= prefixe) return resultat;
  // The prefix stays readable in the result, so a second call with the same prefix length finds
  // the same key and restores the text.
  TZoneEncryption(std::string(texte.substr(0, prefixe))).Crypter(reinterpret_cast<uint8_t*>(resultat.data()) + prefixe,
                                                                  resultat.size() - prefixe);
  return resultat;
}

void InitialiserModuleEncryption() { TGraineFibonacci::Initialiser(""); }

}  // namespace velcor::reseau
