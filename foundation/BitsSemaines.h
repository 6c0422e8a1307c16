#pragma once
// Week sets as 64-bit words for hot loops (a placement's evaluation, a base's reading): bit w for
// week w (weeks 1 to 52 only), the layout of the set's seven bytes read little-endian, and the weeks
// of a word visited in order.

#include <bit>
#include <cstdint>
#include <cstring>

#include "foundation/Domaine.h"

namespace bits_semaines {

inline constexpr uint64_t kSemaines = kMasqueSemainesDomaine;

// The set's seven bytes as a word, every bit kept (bits 56 to 63 clear), read as two words of four
// bytes at offsets 0 and 3 that share the fourth byte. A copy of the seven bytes into a word goes
// through memory: the word is read back over the two smaller writes that made it, which the
// processor cannot forward, and each read waits for the writes to land.
inline uint64_t Brut(const TypeDomaineHebdomadaire& d) {
  static_assert(kTailleDomaine == 7);
  uint32_t bas, haut;
  std::memcpy(&bas, d.Octets, 4);
  std::memcpy(&haut, d.Octets + 3, 4);
  return uint64_t{bas} | (uint64_t{haut} << 24);
}
// The word's bits 0 to 55 written as the set's seven bytes, in the same two words (a read of the
// set that follows meets writes of its own size and place).
inline void EcrireBrut(TypeDomaineHebdomadaire& d, uint64_t v) {
  const auto bas = static_cast<uint32_t>(v), haut = static_cast<uint32_t>(v >> 24);
  std::memcpy(d.Octets, &bas, 4);
  std::memcpy(d.Octets + 3, &haut, 4);
}

inline uint64_t Mot(const TypeDomaineHebdomadaire& d) { return Brut(d) & kSemaines; }

// The set with the word's weeks added (its bits outside weeks 1..52 kept).
inline void Inclure(TypeDomaineHebdomadaire& d, uint64_t mot) { EcrireBrut(d, Brut(d) | mot); }

inline TypeDomaineHebdomadaire Domaine(uint64_t mot) {
  TypeDomaineHebdomadaire d;
  EcrireBrut(d, mot);
  return d;
}

// The number of weeks of the word, counted inline: the build assumes no instruction that counts bits,
// and std::popcount is then a call into the compiler's library at every place of a loop.
inline int Nombre(uint64_t mot) {
  mot -= (mot >> 1) & 0x5555555555555555u;
  mot = (mot & 0x3333333333333333u) + ((mot >> 2) & 0x3333333333333333u);
  mot = (mot + (mot >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int>((mot * 0x0101010101010101u) >> 56);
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
