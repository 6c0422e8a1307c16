#pragma once
// TArrayOfBit: a growable array of Taille bits in 32-bit words (bit p is bit p mod 32 of
// word p div 32), all clear when made; no bit at or beyond Taille is ever set. Its searches
// (first clear bit, k-th set bit, k-th clear bit after a position) skip whole words, which
// is what lets the typed arrays turn ranks into slots without touching their elements.

#include <cstdint>
#include <vector>

class TArrayOfBit {
public:
  static constexpr int32_t MinInt = INT32_MIN;

  explicit TArrayOfBit(int32_t n = 0);

  int32_t Taille() const { return taille_; }
  void SetTaille(int32_t n);
  int32_t NombreMots() const { return static_cast<int32_t>(mots_.size()); }

  // Single bits, read and written directly by the typed arrays; 0 <= p < Taille.
  bool EstUn(int32_t p) const { return (mots_[p >> 5] >> (p & 31)) & 1u; }
  void MettreUn(int32_t p);
  void MettreZero(int32_t p);

  int32_t PremierZero() const;                   // Taille when none
  int32_t DernierUn() const;                     // -1 when none
  int32_t PositionDuNieme(int32_t k) const;      // k-th set bit from 1; Taille when fewer; -1 when k <= 0
  int32_t NiemeZeroApres(int32_t k, int32_t apres) const;
  void RetirerBit(int32_t p);
  void InsererBit(int32_t p);
  // Set bits in de..a inclusive; MinInt stands for 0 (de) and Taille - 1 (a).
  int32_t CompterUns(int32_t de, int32_t a) const;

private:
  void Invalider() {
    cumulValide_ = false;
    consultations_ = 0;
  }
  void ConstruireCumul() const;

  std::vector<uint32_t> mots_;
  int32_t taille_ = 0;
  // Set bits before each word, built by the second PositionDuNieme after a change and dropped
  // by any change of a bit: repeated rank look-ups on an unchanged array (sorting, searching)
  // cost a binary search instead of a walk over the words, and a dense prefix costs nothing.
  mutable std::vector<int32_t> cumul_;
  mutable int32_t prefixePlein_ = 0;  // bits 0..prefixePlein_-1 are all set
  mutable int32_t consultations_ = 0;
  mutable bool cumulValide_ = false;
};

