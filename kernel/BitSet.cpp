/*
 * Works on sets word by word, with b / 32 choosing the word and b % 32 the bit. The single-bit
 * operations check no bound, so the caller's array must reach that word.
 */
#include "kernel/BitSet.h"

namespace {
// Rounds up: 32 bits take 1 word, 33 take 2.
int32_t NombreMots(int32_t n) { return n / 32 + (n % 32 > 0 ? 1 : 0); }
}  // namespace

bool TMethodesBitSet::EstVide(const uint32_t* ensemble, int32_t n) {
  for (int32_t i = 0; i < NombreMots(n); ++i)
    if (ensemble[i] != 0) return false;
  return true;
}

void TMethodesBitSet::Inclure(uint16_t b, uint32_t* ensemble) { ensemble[b / 32] |= 1u << (b % 32); }

void TMethodesBitSet::Exclure(uint16_t b, uint32_t* ensemble) { ensemble[b / 32] &= ~(1u << (b % 32)); }

bool TMethodesBitSet::Contient(uint16_t b, const uint32_t* ensemble) {
  return (ensemble[b / 32] >> (b % 32)) & 1u;
}

void TMethodesBitSet::Union(const uint32_t* a, const uint32_t* b, uint32_t* c, int32_t n) {
  for (int32_t i = 0; i < NombreMots(n); ++i) c[i] = a[i] | b[i];
}

void TMethodesBitSet::Intersection(const uint32_t* a, const uint32_t* b, uint32_t* c, int32_t n) {
  for (int32_t i = 0; i < NombreMots(n); ++i) c[i] = a[i] & b[i];
}

std::string TMethodesBitSet::EnTexte(uint32_t valeur) {
  std::string texte = "[";
  int b = 0;
  bool premier = true;
  while (b < 32) {
    if (!((valeur >> b) & 1u)) {
      ++b;
      continue;
    }
    // For 0xC0000000, b is 30 and fin stops at 31, giving "30..31"; the bound is tested first
    // because a shift by 32 is undefined.
    int fin = b;
    while (fin + 1 < 32 && ((valeur >> (fin + 1)) & 1u)) ++fin;
    if (!premier) texte += ',';
    premier = false;
    texte += std::to_string(b);
    if (fin > b) texte += ".." + std::to_string(fin);
    b = fin + 1;
  }
  return texte + "]";
}

