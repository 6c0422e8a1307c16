#include "platform/core/Collation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace velcor::platform {
namespace {

// Each byte weighs one or two units (two for ligatures). The primary weight orders
// base characters; the secondary weight orders accents of one base letter.
struct Poids {
  uint16_t primaire[2];
  uint8_t secondaire[2];
  uint8_t nombre;  // 0: ignored, 1 or 2 units
};

enum Accent : uint8_t { kSans = 0, kAigu, kGrave, kCirconflexe, kTrema, kTilde, kRond,
                        kCedille, kBarre, kCaron, kLigature, kAutre };

constexpr uint16_t kBaseLettre = 0x400;  // letters come after every symbol and digit
constexpr uint16_t kBaseChiffre = 0x300;

constexpr uint16_t Lettre(char c) { return kBaseLettre + static_cast<uint16_t>((c | 0x20) - 'a') * 2; }

struct Table {
  std::array<Poids, 256> poids{};

  constexpr void Simple(unsigned o, uint16_t p, uint8_t s = kSans) {
    poids[o] = Poids{{p, 0}, {s, 0}, 1};
  }
  constexpr void Double(unsigned o, char l1, char l2) {
    poids[o] = Poids{{Lettre(l1), Lettre(l2)}, {kLigature, kSans}, 2};
  }
  constexpr void Accentues(const char* octets, char base, uint8_t accent) {
    for (const char* p = octets; *p; ++p) Simple(static_cast<unsigned char>(*p), Lettre(base), accent);
  }

  constexpr Table() {
    // Controls and the five undefined bytes weigh least; symbols follow in code order.
    for (unsigned o = 0; o < 256; ++o) Simple(o, static_cast<uint16_t>(o < 0x20 || o == 0x7F ? 1 + o : 0x100 + o));
    for (unsigned o : {0x81u, 0x8Du, 0x8Fu, 0x90u, 0x9Du}) Simple(o, static_cast<uint16_t>(1 + o));
    for (char c = '0'; c <= '9'; ++c) Simple(static_cast<unsigned char>(c), kBaseChiffre + (c - '0') * 2);
    Simple(0xB9, kBaseChiffre + 2, kAutre);  // superscript one
    Simple(0xB2, kBaseChiffre + 4, kAutre);  // superscript two
    Simple(0xB3, kBaseChiffre + 6, kAutre);  // superscript three
    for (char c = 'a'; c <= 'z'; ++c) {
      Simple(static_cast<unsigned char>(c), Lettre(c));
      Simple(static_cast<unsigned char>(c - 32), Lettre(c));
    }
    Accentues("\xC1\xE1", 'a', kAigu);
    Accentues("\xC0\xE0", 'a', kGrave);
    Accentues("\xC2\xE2", 'a', kCirconflexe);
    Accentues("\xC4\xE4", 'a', kTrema);
    Accentues("\xC3\xE3", 'a', kTilde);
    Accentues("\xC5\xE5", 'a', kRond);
    Accentues("\xAA", 'a', kAutre);
    Accentues("\xC7\xE7", 'c', kCedille);
    Accentues("\xD0\xF0", 'd', kBarre);
    Accentues("\xC9\xE9", 'e', kAigu);
    Accentues("\xC8\xE8", 'e', kGrave);
    Accentues("\xCA\xEA", 'e', kCirconflexe);
    Accentues("\xCB\xEB", 'e', kTrema);
    Accentues("\x83", 'f', kAutre);
    Accentues("\xCD\xED", 'i', kAigu);
    Accentues("\xCC\xEC", 'i', kGrave);
    Accentues("\xCE\xEE", 'i', kCirconflexe);
    Accentues("\xCF\xEF", 'i', kTrema);
    Accentues("\xD1\xF1", 'n', kTilde);
    Accentues("\xD3\xF3", 'o', kAigu);
    Accentues("\xD2\xF2", 'o', kGrave);
    Accentues("\xD4\xF4", 'o', kCirconflexe);
    Accentues("\xD6\xF6", 'o', kTrema);
    Accentues("\xD5\xF5", 'o', kTilde);
    Accentues("\xD8\xF8", 'o', kBarre);
    Accentues("\xBA", 'o', kAutre);
    Accentues("\x8A\x9A", 's', kCaron);
    Accentues("\xDA\xFA", 'u', kAigu);
    Accentues("\xD9\xF9", 'u', kGrave);
    Accentues("\xDB\xFB", 'u', kCirconflexe);
    Accentues("\xDC\xFC", 'u', kTrema);
    Accentues("\xDD\xFD", 'y', kAigu);
    Accentues("\x9F\xFF", 'y', kTrema);
    Accentues("\x8E\x9E", 'z', kCaron);
    Simple(0xDE, Lettre('z') + 1);  // thorn, after z
    Simple(0xFE, Lettre('z') + 1);
    Double(0xC6, 'a', 'e');
    Double(0xE6, 'a', 'e');
    Double(0x8C, 'o', 'e');
    Double(0x9C, 'o', 'e');
    Double(0xDF, 's', 's');
  }
};

constexpr Table kTable{};

// Each byte's units as the ranks of their primary weights among every weight of the table, from 1
// (one byte each: the table has fewer than 256 distinct primaries), for the prefixes of texts; a
// byte of one unit has 0 for its second.
struct Rangs {
  std::array<std::array<uint8_t, 2>, 256> rang{};
  std::array<uint8_t, 256> nombre{};

  constexpr Rangs() {
    constexpr unsigned kPoidsMax = 0x800;
    std::array<uint8_t, kPoidsMax> pris{};
    for (const Poids& w : kTable.poids)
      for (uint8_t u = 0; u < w.nombre; ++u) pris[w.primaire[u]] = 1;
    std::array<uint8_t, kPoidsMax> rangDe{};
    unsigned r = 0;
    for (unsigned p = 0; p < kPoidsMax; ++p)
      if (pris[p] != 0) rangDe[p] = static_cast<uint8_t>(++r);
    if (r > 255) throw "more than 255 primary weights";
    for (unsigned o = 0; o < 256; ++o) {
      const Poids& w = kTable.poids[o];
      if (w.nombre < 1 || w.nombre > 2) throw "a byte of no unit";
      nombre[o] = w.nombre;
      for (uint8_t u = 0; u < w.nombre; ++u) rang[o][u] = rangDe[w.primaire[u]];
    }
  }
};

constexpr Rangs kRangs{};

// Walks the weight units of one text.
template <typename Fin>
struct Curseur {
  const unsigned char* p;
  Fin fin;
  uint8_t unite = 0;  // unit within the current byte's weights

  bool Suivant(uint16_t& primaire, uint8_t& secondaire) {
    if (fin(p)) return false;
    const Poids& w = kTable.poids[*p];
    primaire = w.primaire[unite];
    secondaire = w.secondaire[unite];
    if (++unite >= w.nombre) { unite = 0; ++p; }
    return true;
  }
};

template <typename Fin>
int Comparer(const unsigned char* a, Fin finA, const unsigned char* b, Fin finB) {
  int accents = 0;  // the first accent difference, decisive only when base letters agree
  Curseur<Fin> ca{a, finA}, cb{b, finB};
  for (;;) {
    // Identical bytes weigh the same: skip them without looking up weights.
    if (ca.unite == 0 && cb.unite == 0 && !finA(ca.p) && !finB(cb.p) && *ca.p == *cb.p) {
      ++ca.p;
      ++cb.p;
      continue;
    }
    uint16_t pa, pb;
    uint8_t sa, sb;
    bool ha = ca.Suivant(pa, sa);
    bool hb = cb.Suivant(pb, sb);
    if (!ha || !hb) {
      if (ha) return 1;
      if (hb) return -1;
      return accents;
    }
    if (pa != pb) return pa < pb ? -1 : 1;
    if (accents == 0 && sa != sb) accents = sa < sb ? -1 : 1;
  }
}

}  // namespace

int ComparerTexteSansCasse(std::string_view a, std::string_view b) {
  auto ua = reinterpret_cast<const unsigned char*>(a.data());
  auto ub = reinterpret_cast<const unsigned char*>(b.data());
  const unsigned char* finA = ua + a.size();
  const unsigned char* finB = ub + b.size();
  // One end-test type serves both texts: each instance checks against its own end.
  struct Fin {
    const unsigned char* fin;
    bool operator()(const unsigned char* p) const { return p >= fin; }
  };
  return Comparer(ua, Fin{finA}, ub, Fin{finB});
}

void AjouterCleTexteSansCasse(std::string_view texte, std::string& cle) {
  // Every primary weight is at least 1, so the two zero bytes end the primaries below any of them;
  // texts of equal primaries have as many units, so their secondaries line up.
  const std::size_t debut = cle.size();
  cle.resize(debut + texte.size() * 6 + 2);
  char* o = cle.data() + debut;
  for (const char c : texte) {
    const Poids& w = kTable.poids[static_cast<unsigned char>(c)];
    for (uint8_t u = 0; u < w.nombre; ++u) {
      *o++ = static_cast<char>(w.primaire[u] >> 8);
      *o++ = static_cast<char>(w.primaire[u] & 0xFF);
    }
  }
  *o++ = 0;
  *o++ = 0;
  for (const char c : texte) {
    const Poids& w = kTable.poids[static_cast<unsigned char>(c)];
    for (uint8_t u = 0; u < w.nombre; ++u) *o++ = static_cast<char>(w.secondaire[u]);
  }
  cle.resize(static_cast<std::size_t>(o - cle.data()));
}

void PrefixeTexteSansCasse(std::string_view texte, uint64_t& haut, uint64_t& bas) {
  // Every byte weighs one unit at least: the first 16 bytes hold the first 16 units. Each byte puts
  // down both its units and moves on by as many as it has, so a second unit of 0 is written over
  // by the next byte's, or stays as the zero past the end; one past the 16th is left out.
  const auto* p = reinterpret_cast<const unsigned char*>(texte.data());
  const unsigned char* const fin = p + std::min<std::size_t>(texte.size(), 16);
  uint8_t unites[18] = {};
  unsigned k = 0;
  for (; p < fin && k < 16; ++p) {
    unites[k] = kRangs.rang[*p][0];
    unites[k + 1] = kRangs.rang[*p][1];
    k += kRangs.nombre[*p];
  }
  // The first unit in the high byte: the bytes read as big-endian words.
  std::memcpy(&haut, unites, 8);
  std::memcpy(&bas, unites + 8, 8);
  if constexpr (std::endian::native == std::endian::little) {
    haut = __builtin_bswap64(haut);
    bas = __builtin_bswap64(bas);
  }
}

int ComparerTexteSansCasseZ(const char* a, const char* b) {
  struct FinZ {
    bool operator()(const unsigned char* p) const { return *p == 0; }
  };
  return Comparer(reinterpret_cast<const unsigned char*>(a), FinZ{},
                  reinterpret_cast<const unsigned char*>(b), FinZ{});
}

}  // namespace velcor::platform
