#pragma once
// The week sets of the evaluation's hot loops as 64-bit words: bit w for week w (weeks 1 to 52 only),
// the layout of the set's seven bytes read little-endian, and the weeks of a word visited in order.

#include <bit>
#include <cstdint>
#include <cstring>

#include "foundation/Domaine.h"

namespace bits_semaines {

inline constexpr uint64_t kSemaines = kMasqueSemainesDomaine;

inline uint64_t Mot(const TypeDomaineHebdomadaire& d) {
  uint64_t v = 0;
  std::memcpy(&v, d.Octets, kTailleDomaine);
  return v & kSemaines;
}

// The set with the word's weeks added (its bits outside weeks 1..52 kept).
inline void Inclure(TypeDomaineHebdomadaire& d, uint64_t mot) {
  uint64_t v = 0;
  std::memcpy(&v, d.Octets, kTailleDomaine);
  v |= mot;
  std::memcpy(d.Octets, &v, kTailleDomaine);
}

inline TypeDomaineHebdomadaire Domaine(uint64_t mot) {
  TypeDomaineHebdomadaire d;
  std::memcpy(d.Octets, &mot, kTailleDomaine);
  return d;
}

// Calls f(w) for each week w of the word, in increasing order.
template <typename F>
inline void PourChaque(uint64_t mot, F f) {
  while (mot != 0) {
    f(std::countr_zero(mot));
    mot &= mot - 1;
  }
}

}  // namespace bits_semaines
