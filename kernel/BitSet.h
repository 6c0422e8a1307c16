#pragma once
// TMethodesBitSet: class operations on caller-owned bit sets of any length stored as
// 32-bit words (bit b is bit b mod 32 of word b div 32), and the text of a 32-bit set.
// Whole-set operations take the number of bits n (n >= 1) and touch ceil(n / 32) words.

#include <cstdint>
#include <string>

#include "kernel/ClasseNonInstanciable.h"

class TMethodesBitSet : public TClasseNonInstanciable {
public:
  static bool EstVide(const uint32_t* ensemble, int32_t n);
  static void Inclure(uint16_t b, uint32_t* ensemble);
  static void Exclure(uint16_t b, uint32_t* ensemble);
  static bool Contient(uint16_t b, const uint32_t* ensemble);
  // c may be the same words as a or b.
  static void Union(const uint32_t* a, const uint32_t* b, uint32_t* c, int32_t n);
  static void Intersection(const uint32_t* a, const uint32_t* b, uint32_t* c, int32_t n);
  // "[0..3,5]": members ascending, runs of two or more as first..last.
  static std::string EnTexte(uint32_t valeur);
};

