#include "platform/core/GrandsBlocs.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace velcor::platform {

namespace {

constexpr std::size_t kPageEnorme = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t Arrondir(std::size_t taille, std::size_t pas) { return (taille + pas - 1) / pas * pas; }

// The mapping's size: whole huge pages from 2 MB up, whole pages below.
std::size_t TailleMappee(std::size_t taille) {
  return taille >= kPageEnorme ? Arrondir(taille, kPageEnorme) : Arrondir(taille, kPage);
}

}  // namespace

void* AllouerGrandBloc(std::size_t taille) {
  if (taille == 0) return nullptr;
  const std::size_t utile = TailleMappee(taille);
  if (utile < kPageEnorme) {
    void* p = mmap(nullptr, utile, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
  }
  // Mapped one huge page wider, then cut to the first 2 MB boundary, so that every huge page of
  // the block can be one.
  const std::size_t large = utile + kPageEnorme;
  void* p = mmap(nullptr, large, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto debut = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t aligne = Arrondir(debut, kPageEnorme);
  if (aligne > debut) munmap(p, aligne - debut);
  const std::uintptr_t fin = debut + large, finUtile = aligne + utile;
  if (fin > finUtile) munmap(reinterpret_cast<void*>(finUtile), fin - finUtile);
#ifdef MADV_HUGEPAGE
  madvise(reinterpret_cast<void*>(aligne), utile, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<void*>(aligne);
}

void LibererGrandBloc(void* bloc, std::size_t taille) {
  if (bloc == nullptr || taille == 0) return;
  munmap(bloc, TailleMappee(taille));
}

}  // namespace velcor::platform
