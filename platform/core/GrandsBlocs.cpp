#include "platform/core/GrandsBlocs.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>

namespace velcor::platform {

namespace {

constexpr std::size_t kPageEnorme = kTailleGrandBloc;
constexpr std::size_t kPage = 4096;

std::size_t Arrondir(std::size_t taille, std::size_t pas) { return (taille + pas - 1) / pas * pas; }

// The mapping's size: whole huge pages from 2 MB up, whole pages below.
std::size_t TailleMappee(std::size_t taille) {
  return taille >= kPageEnorme ? Arrondir(taille, kPageEnorme) : Arrondir(taille, kPage);
}

// A fresh range of `utile` bytes (whole huge pages) on a 2 MB boundary, marked for huge pages;
// nothing of it is resident until touched.
std::uintptr_t MapperGrand(std::size_t utile) {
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
  return aligne;
}

// Runs of whole huge pages given back and kept resident, each one range of addresses (a block
// given back whole, or what is left of it). Few: a base's large tables, its stream and its sorts.
struct PagesGardees {
  std::uintptr_t Debut;
  std::size_t Taille;
};
constexpr int kGardesMax = 64;
constinit std::mutex verrouGardes;
constinit PagesGardees gardes[kGardesMax] = {};
constinit int nombreGardes = 0;

void Oublier(int i) {
  gardes[i] = gardes[nombreGardes - 1];
  --nombreGardes;
}

// Moves the pages of [source, source + taille) to [cible, cible + taille), over the fresh range
// there; the page tables move, not the bytes. A run may lie across ranges the system keeps apart
// (a block made of several runs), which one move cannot cross: each huge page then moves alone
// (every range here starts and ends on a 2 MB boundary). A page that does not move is given back,
// and a fresh one laid in its place.
void Deplacer(std::uintptr_t source, std::uintptr_t cible, std::size_t taille) {
  auto bouger = [](std::uintptr_t de, std::uintptr_t vers, std::size_t n) {
    return mremap(reinterpret_cast<void*>(de), n, n, MREMAP_MAYMOVE | MREMAP_FIXED, reinterpret_cast<void*>(vers)) !=
           MAP_FAILED;
  };
  if (bouger(source, cible, taille)) return;
  for (std::size_t fait = 0; fait < taille; fait += kPageEnorme) {
    if (bouger(source + fait, cible + fait, kPageEnorme)) continue;
    munmap(reinterpret_cast<void*>(source + fait), kPageEnorme);
    void* p = mmap(reinterpret_cast<void*>(cible + fait), kPageEnorme, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(p, kPageEnorme, MADV_HUGEPAGE);
#endif
  }
}

// A block of whole huge pages, from the kept pages first: the run that fits best, cut to size, or
// else a fresh range whose start takes every kept run it can hold, the pages the runs do not cover
// left fresh. Memory is thus taken from the system only when nothing kept is left, and the process
// never holds more of these pages than its blocks in use ever needed at once.
std::uintptr_t PrendreGrand(std::size_t utile) {
  std::lock_guard<std::mutex> verrou(verrouGardes);
  int meilleure = -1;
  for (int i = 0; i < nombreGardes; ++i)
    if (gardes[i].Taille >= utile && (meilleure < 0 || gardes[i].Taille < gardes[meilleure].Taille)) meilleure = i;
  if (meilleure >= 0) {
    PagesGardees& g = gardes[meilleure];
    const std::uintptr_t p = g.Debut;
    g.Debut += utile;
    g.Taille -= utile;
    if (g.Taille == 0) Oublier(meilleure);
    return p;
  }
  const std::uintptr_t p = MapperGrand(utile);
  std::size_t fait = 0;
  while (nombreGardes > 0) {
    PagesGardees& g = gardes[nombreGardes - 1];
    const std::size_t n = std::min(g.Taille, utile - fait);
    Deplacer(g.Debut, p + fait, n);
    fait += n;
    g.Debut += n;
    g.Taille -= n;
    if (g.Taille != 0) break;
    --nombreGardes;
  }
  return p;
}

// Keeps a block's pages, as they are, for the next blocks asked. (Marking them free to the system
// meanwhile, MADV_FREE, cost more at their next use than a fault saved: a base read again took
// longer than with fresh pages.)
void GarderGrand(std::uintptr_t debut, std::size_t utile) {
  std::lock_guard<std::mutex> verrou(verrouGardes);
  if (nombreGardes == kGardesMax) {
    // The smallest run goes back to the system, to make room.
    int plusPetite = 0;
    for (int i = 1; i < nombreGardes; ++i)
      if (gardes[i].Taille < gardes[plusPetite].Taille) plusPetite = i;
    if (gardes[plusPetite].Taille < utile) {
      munmap(reinterpret_cast<void*>(gardes[plusPetite].Debut), gardes[plusPetite].Taille);
      Oublier(plusPetite);
    } else {
      munmap(reinterpret_cast<void*>(debut), utile);
      return;
    }
  }
  gardes[nombreGardes++] = {debut, utile};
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
  return reinterpret_cast<void*>(PrendreGrand(utile));
}

void LibererGrandBloc(void* bloc, std::size_t taille) {
  if (bloc == nullptr || taille == 0) return;
  const std::size_t utile = TailleMappee(taille);
  if (utile < kPageEnorme) {
    munmap(bloc, utile);
    return;
  }
  GarderGrand(reinterpret_cast<std::uintptr_t>(bloc), utile);
}

void RendrePagesGrandBloc(void* bloc, std::size_t taille, std::size_t debut, std::size_t fin) {
  if (bloc == nullptr || TailleMappee(taille) < kPageEnorme) return;
  // A block of this size starts on a 2 MB boundary: its whole huge pages are those of its offsets.
  fin = std::min(fin, TailleMappee(taille)) / kPageEnorme * kPageEnorme;
  debut = Arrondir(debut, kPageEnorme);
  if (debut >= fin) return;
  // MADV_DONTNEED drops the pages at once (MADV_FREE would leave them counted until the system
  // wants them); the range stays mapped, zeros when next touched.
  madvise(static_cast<uint8_t*>(bloc) + debut, fin - debut, MADV_DONTNEED);
}

}  // namespace velcor::platform
