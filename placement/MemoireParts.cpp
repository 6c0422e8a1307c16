#include "placement/MemoireParts.h"

#include <bit>

#include "platform/core/GrandsBlocs.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(a, n) ((void)(a), (void)(n))
#define ASAN_UNPOISON_MEMORY_REGION(a, n) ((void)(a), (void)(n))
#endif

namespace {

namespace gb = velcor::platform;

// The classes: 16 bytes, then 3/4 of each power of two from 32 and that power (24, 32, 48, 64, 96,
// ...), up to kPlusGrand; a block asked larger comes from the heap.
constexpr std::size_t kPlusPetit = 16;
constexpr std::size_t kPlusGrand = std::size_t{128} << 10;
constexpr int kClasses = 2 * (std::bit_width(kPlusGrand - 1) - 4) + 1;
// The large blocks the classes are cut from: a few huge pages each.
constexpr std::size_t kTailleReserve = std::size_t{4} << 20;

struct Libre {
  Libre* Suivant;
};

struct Reserve {
  Libre* Libres[kClasses] = {};
  char* Bump = nullptr;  // the room not yet cut of the last large block
  char* Fin = nullptr;
  std::vector<void*> Blocs;  // the large blocks
  std::size_t Vivants = 0;  // blocks handed out and not given back
};
// Never destroyed: containers of static storage may give their blocks back at the program's end.
Reserve& LaReserve() {
  static Reserve* r = new Reserve;
  return *r;
}

// The class of a block of `octets` bytes (at most kPlusGrand) and its size.
int Classe(std::size_t octets, std::size_t& taille) {
  if (octets <= kPlusPetit) {
    taille = kPlusPetit;
    return 0;
  }
  const int k = std::bit_width(octets - 1);  // 2^k >= octets > 2^(k-1)
  const std::size_t trois = std::size_t{3} << (k - 2);
  if (octets <= trois) {
    taille = trois;
    return 2 * (k - 5) + 1;
  }
  taille = std::size_t{1} << k;
  return 2 * (k - 4);
}

}  // namespace

void* AllouerMemoireParts(std::size_t octets) {
  if (octets > kPlusGrand) return ::operator new(octets);
  Reserve& r = LaReserve();
  std::size_t taille = 0;
  const int c = Classe(octets, taille);
  ++r.Vivants;
  if (Libre* l = r.Libres[c]) {
    ASAN_UNPOISON_MEMORY_REGION(l, taille);
    r.Libres[c] = l->Suivant;
    return l;
  }
  if (static_cast<std::size_t>(r.Fin - r.Bump) < taille) {
    // The end of the last block, too short, is left unused.
    void* bloc = gb::AllouerGrandBloc(kTailleReserve);
    r.Blocs.push_back(bloc);
    r.Bump = static_cast<char*>(bloc);
    r.Fin = r.Bump + kTailleReserve;
    ASAN_POISON_MEMORY_REGION(r.Bump, kTailleReserve);
  }
  void* p = r.Bump;
  r.Bump += taille;
  ASAN_UNPOISON_MEMORY_REGION(p, taille);
  return p;
}

void LibererMemoireParts(void* bloc, std::size_t octets) noexcept {
  if (bloc == nullptr) return;
  if (octets > kPlusGrand) {
    ::operator delete(bloc);
    return;
  }
  Reserve& r = LaReserve();
  std::size_t taille = 0;
  const int c = Classe(octets, taille);
  auto* l = static_cast<Libre*>(bloc);
  l->Suivant = r.Libres[c];
  r.Libres[c] = l;
  ASAN_POISON_MEMORY_REGION(bloc, taille);
  if (--r.Vivants > 0) return;
  // Every block given back: so are the large ones.
  for (void* b : r.Blocs) {
    ASAN_UNPOISON_MEMORY_REGION(b, kTailleReserve);
    gb::LibererGrandBloc(b, kTailleReserve);
  }
  r.Blocs.clear();
  for (Libre*& premier : r.Libres) premier = nullptr;
  r.Bump = r.Fin = nullptr;
}

std::size_t OctetsReservesParts() { return LaReserve().Blocs.size() * kTailleReserve; }
