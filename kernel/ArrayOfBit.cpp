#include "kernel/ArrayOfBit.h"

#include <algorithm>
#include <bit>

namespace {
// Position (0..31) of the k-th set bit (k from 1) of a word holding at least k set bits.
int32_t NiemeUnDuMot(uint32_t mot, int32_t k) {
  while (--k > 0) mot &= mot - 1;
  return std::countr_zero(mot);
}
}  // namespace

TArrayOfBit::TArrayOfBit(int32_t n) { SetTaille(n); }

void TArrayOfBit::SetTaille(int32_t n) {
  if (n < 0) n = 0;
  const size_t mots = static_cast<size_t>(n / 32 + (n % 32 > 0 ? 1 : 0));
  if (mots != mots_.size()) mots_.resize(mots, 0u);
  // Clear whatever lies from n to the end of the last word.
  if (n % 32 != 0) mots_.back() &= (1u << (n % 32)) - 1u;
  taille_ = n;
  zeroApres_ = std::min(zeroApres_, n);
  Invalider();
}

void TArrayOfBit::MettreUn(int32_t p) {
  uint32_t& mot = mots_[p >> 5];
  const uint32_t masque = 1u << (p & 31);
  if (!(mot & masque)) {
    mot |= masque;
    if (arbreValide_) {
      Compter(static_cast<size_t>(p >> 5), 1);
      Changement();
    }
  }
}

void TArrayOfBit::MettreZero(int32_t p) {
  uint32_t& mot = mots_[p >> 5];
  const uint32_t masque = 1u << (p & 31);
  if (mot & masque) {
    mot &= ~masque;
    zeroApres_ = std::min(zeroApres_, p);
    if (arbreValide_) {
      Compter(static_cast<size_t>(p >> 5), -1);
      prefixePlein_ = std::min(prefixePlein_, p);
      Changement();
    }
  }
}

void TArrayOfBit::Compter(size_t mot, int32_t delta) const {
  for (size_t j = mot + 1; j <= puissance_; j += j & (~j + 1)) arbre_[j] += delta;
  total_ += delta;
}

int32_t TArrayOfBit::PremierZero() const {
  // Usually the word of the lower bound holds the answer (an array filled from the front).
  const size_t depart = static_cast<size_t>(zeroApres_ >> 5);
  if (depart < mots_.size()) {
    const uint32_t mot = mots_[depart] | ((1u << (zeroApres_ & 31)) - 1u);
    if (mot != 0xFFFFFFFFu) {
      zeroApres_ = std::min<int32_t>(taille_, static_cast<int32_t>(depart * 32) + std::countr_one(mot));
      return zeroApres_;
    }
  }
  int32_t premier = taille_;
  if (arbreValide_) {
    // The leading full words: the longest prefix of the tree's words with no clear bit.
    size_t position = 0;
    for (size_t pas = puissance_; pas > 0; pas >>= 1) {
      const size_t j = position + pas;
      if (j <= puissance_ && int64_t{arbre_[j]} == int64_t(pas) * 32) position = j;
    }
    if (position < mots_.size())
      premier = std::min<int32_t>(taille_, static_cast<int32_t>(position * 32) + std::countr_one(mots_[position]));
  } else {
    for (size_t w = depart + 1; w < mots_.size(); ++w) {
      if (mots_[w] != 0xFFFFFFFFu) {
        premier = std::min<int32_t>(taille_, static_cast<int32_t>(w * 32) + std::countr_one(mots_[w]));
        break;
      }
    }
  }
  zeroApres_ = premier;
  return premier;
}

int32_t TArrayOfBit::DernierUn() const {
  for (size_t w = mots_.size(); w-- > 0;)
    if (mots_[w] != 0) return static_cast<int32_t>(w * 32) + 31 - std::countl_zero(mots_[w]);
  return -1;
}

void TArrayOfBit::ConstruireArbre() const {
  puissance_ = std::bit_ceil(std::max<size_t>(mots_.size(), 1));
  arbre_.assign(puissance_ + 1, 0);
  total_ = 0;
  prefixePlein_ = -1;
  for (size_t w = 0; w < mots_.size(); ++w) {
    if (prefixePlein_ < 0 && mots_[w] != 0xFFFFFFFFu)
      prefixePlein_ = static_cast<int32_t>(w * 32) + std::countr_one(mots_[w]);
    arbre_[w + 1] = std::popcount(mots_[w]);
    total_ += arbre_[w + 1];
  }
  if (prefixePlein_ < 0) prefixePlein_ = static_cast<int32_t>(mots_.size() * 32);
  for (size_t j = 1; j <= puissance_; ++j) {
    const size_t parent = j + (j & (~j + 1));
    if (parent <= puissance_) arbre_[parent] += arbre_[j];
  }
  arbreValide_ = true;
}

void TArrayOfBit::ConstruireCumul() const {
  cumul_.resize(mots_.size() + 1);
  int32_t total = 0;
  for (size_t w = 0; w < mots_.size(); ++w) {
    cumul_[w] = total;
    total += std::popcount(mots_[w]);
  }
  cumul_[mots_.size()] = total;
  cumulValide_ = true;
}

bool TArrayOfBit::ArbrePretApresChangement() const {
  if (arbreValide_) {
    if (!cumulValide_ && ++lectures_ > static_cast<int32_t>(mots_.size())) ConstruireCumul();
    return true;
  }
  // The first look-up since the tree was dropped walks the words instead: a single look-up
  // between two shifts costs no build. Changes of single bits do not count: the tree follows
  // them once built.
  if (++consultations_ < 2) return false;
  ConstruireArbre();
  ConstruireCumul();
  return true;
}

int32_t TArrayOfBit::UnsAvant(int32_t p) const {
  const size_t w = static_cast<size_t>(p >> 5);
  int32_t total = 0;
  if (cumulValide_)
    total = cumul_[w];
  else
    for (size_t j = w; j > 0; j &= j - 1) total += arbre_[j];
  if ((p & 31) != 0) total += std::popcount(mots_[w] & ((1u << (p & 31)) - 1u));
  return total;
}

int32_t TArrayOfBit::PositionDuNieme(int32_t k) const {
  if (k <= 0) return -1;
  if (!ArbrePret()) {
    int32_t position = 0;
    for (uint32_t mot : mots_) {
      const int32_t n = std::popcount(mot);
      if (n >= k) return std::min(position + NiemeUnDuMot(mot, k), taille_);
      k -= n;
      position += 32;
    }
    return taille_;
  }
  if (k <= prefixePlein_) return k - 1;
  if (k > total_) return taille_;
  if (cumulValide_) {
    // The last word w with cumul_[w] < k, by a binary search without branches (its halvings
    // do not depend on the data, so they are never mispredicted).
    const int32_t* base = cumul_.data();
    size_t longueur = mots_.size();
    while (longueur > 1) {
      const size_t moitie = longueur / 2;
      base += (base[moitie] < k) ? moitie : 0;
      longueur -= moitie;
    }
    const size_t w = static_cast<size_t>(base - cumul_.data());
    const int32_t position = static_cast<int32_t>(w * 32) + NiemeUnDuMot(mots_[w], k - cumul_[w]);
    return std::min(position, taille_);
  }
  // The last word w with fewer than k set bits before it: a descent of the tree whose halvings
  // do not depend on the data (selects rather than branches).
  size_t w = 0;
  int32_t reste = k;
  const int32_t* arbre = arbre_.data();
  for (size_t pas = puissance_ >> 1; pas > 0; pas >>= 1) {
    const int32_t n = arbre[w + pas];
    const uint32_t avant = 0u - static_cast<uint32_t>(n < reste);  // all ones or zero
    w += pas & avant;
    reste -= static_cast<int32_t>(static_cast<uint32_t>(n) & avant);
  }
  const int32_t position = static_cast<int32_t>(w * 32) + NiemeUnDuMot(mots_[w], reste);
  return std::min(position, taille_);
}

int32_t TArrayOfBit::NiemeZeroApres(int32_t k, int32_t apres) const {
  if (k <= 0) return -1;
  const int64_t debut = int64_t{apres} + 1;
  if (debut < 0 || debut >= taille_) return -1;
  size_t w = static_cast<size_t>(debut / 32);
  uint32_t masqueDebut = ~((1u << (debut % 32)) - 1u);  // bits at or after the start
  const size_t dernier = static_cast<size_t>((taille_ - 1) / 32);
  for (; w <= dernier; ++w, masqueDebut = 0xFFFFFFFFu) {
    uint32_t zeros = ~mots_[w] & masqueDebut;
    if (w == dernier && taille_ % 32 != 0) zeros &= (1u << (taille_ % 32)) - 1u;
    const int32_t n = std::popcount(zeros);
    if (n < k) {
      k -= n;
      continue;
    }
    return static_cast<int32_t>(w * 32) + NiemeUnDuMot(zeros, k);
  }
  return -1;
}

void TArrayOfBit::RetirerBit(int32_t p) {
  if (mots_.empty() || p < 0 || p >= taille_) return;
  const size_t wp = static_cast<size_t>(p / 32);
  const size_t n = mots_.size();
  // Bit 0 of the next word falls into bit 31 of word wp; read it before that word shifts.
  const uint32_t suivant = (wp + 1 < n) ? (mots_[wp + 1] & 1u) : 0u;
  for (size_t w = wp + 1; w < n; ++w) {
    const uint32_t haut = (w + 1 < n) ? (mots_[w + 1] & 1u) : 0u;
    mots_[w] = (mots_[w] >> 1) | (haut << 31);
  }
  const int b = p % 32;
  uint32_t& mot = mots_[wp];
  const uint32_t bas = b == 0 ? 0u : (mot & ((1u << b) - 1u));
  const uint32_t haut = b == 31 ? 0u : ((mot >> (b + 1)) << b);
  mot = bas | haut | (suivant << 31);
  zeroApres_ = std::min(zeroApres_, p);
  Invalider();
}

void TArrayOfBit::InsererBit(int32_t p) {
  if (mots_.empty() || p < 0 || p >= taille_) return;
  const size_t wp = static_cast<size_t>(p / 32);
  const size_t n = mots_.size();
  for (size_t w = n - 1; w > wp; --w) mots_[w] = (mots_[w] << 1) | (mots_[w - 1] >> 31);
  const int b = p % 32;
  uint32_t& mot = mots_[wp];
  const uint32_t bas = b == 0 ? 0u : (mot & ((1u << b) - 1u));
  // Bits b..30 move up one place; bit 31 has already been carried into the next word.
  const uint32_t haut = b == 31 ? 0u : ((mot >> b) << (b + 1));
  mot = bas | haut;
  if (taille_ % 32 != 0) mots_.back() &= (1u << (taille_ % 32)) - 1u;
  zeroApres_ = std::min(zeroApres_, p);
  Invalider();
}

int32_t TArrayOfBit::CompterUns(int32_t de, int32_t a) const {
  if (mots_.empty()) return 0;
  if (de == MinInt) de = 0;
  if (a == MinInt) a = taille_ - 1;
  if (de < 0) de = 0;
  if (a >= taille_) a = taille_ - 1;
  if (a < de || a / 32 < de / 32) return 0;
  if (ArbrePret()) return UnsAvant(a + 1) - UnsAvant(de);
  int32_t total = 0;
  for (int32_t w = de / 32; w <= a / 32; ++w) {
    uint32_t mot = mots_[static_cast<size_t>(w)];
    if (w == de / 32) mot &= ~((1u << (de % 32)) - 1u);
    if (w == a / 32 && a % 32 != 31) mot &= (1u << (a % 32 + 1)) - 1u;
    total += std::popcount(mot);
  }
  return total;
}

