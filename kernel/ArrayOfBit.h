#pragma once
// TArrayOfBit: a growable array of Taille bits in 32-bit words (bit p is bit p mod 32 of
// word p div 32), all clear when made; no bit at or beyond Taille is ever set. Its searches
// (first clear bit, k-th set bit, k-th clear bit after a position) skip whole words, which
// is what lets the typed arrays turn ranks into slots without touching their elements.

#include <cstddef>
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
    arbreValide_ = false;
    cumulValide_ = false;
    consultations_ = 0;
  }
  // A change of one bit, once the tree followed it: the plain counts are stale.
  void Changement() {
    cumulValide_ = false;
    lectures_ = 0;
  }
  void ConstruireCumul() const;
  void ConstruireArbre() const;
  // Whether the counting tree is there, building it at the second look-up since it was dropped.
  bool ArbrePret() const { return (arbreValide_ && cumulValide_) || ArbrePretApresChangement(); }
  bool ArbrePretApresChangement() const;
  void Compter(size_t mot, int32_t delta) const;
  int32_t UnsAvant(int32_t p) const;  // set bits in 0..p-1, through the tree

  std::vector<uint32_t> mots_;
  int32_t taille_ = 0;
  // A prefix-count (Fenwick) tree of the words' set bits, over a power-of-two number of words
  // (the words past the end count nothing): built by the second rank look-up after it was
  // dropped, then kept up to date by each change of one bit in O(log n), and dropped only by
  // the changes that move every bit anyway (shifts, resizing). Rank to position and position to
  // rank then cost a descent of the tree, also right after a change; a dense prefix costs
  // nothing.
  mutable std::vector<int32_t> arbre_;  // arbre_[j] (j from 1): words j - (j & -j) .. j - 1
  mutable size_t puissance_ = 0;        // the tree's number of words
  mutable int32_t total_ = 0;           // set bits, while the tree is valid
  mutable int32_t prefixePlein_ = 0;    // bits 0..prefixePlein_-1 are all set (a lower bound)
  mutable int32_t consultations_ = 0;
  mutable bool arbreValide_ = false;
  // Every bit below this position is set (a lower bound of the first clear bit, kept by every
  // change): an array filled from the front finds its first free slot without a scan.
  mutable int32_t zeroApres_ = 0;
  // The set bits before each word as plain counts, faster to search than the tree: rebuilt
  // once there have been as many look-ups as words since the last change, so that their cost
  // spreads over those look-ups; stale after any change (the tree then answers).
  mutable std::vector<int32_t> cumul_;
  mutable int32_t lectures_ = 0;
  mutable bool cumulValide_ = false;
};

