#pragma once
// The room of what a placement run keeps per resource and per course beside the course records (the
// parts of evaluations, their arrays, the kept walks and resources): many small blocks that each
// evaluation reads a few of, lying apart. They are cut from large blocks on the system's huge pages
// (platform GrandsBlocs) by sizes of a few classes, so that reading them costs few address
// translations; a block given back is kept for the next one of its class. Once every block is given
// back the large blocks are given back too. One thread: the run's.

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

// A block of at least `octets` bytes (aligned on 8 bytes), its bytes unspecified.
void* AllouerMemoireParts(std::size_t octets);
// Gives back a block of AllouerMemoireParts with the size it was asked with.
void LibererMemoireParts(void* bloc, std::size_t octets) noexcept;
// The large blocks the room holds now, in bytes (0 once every block was given back).
std::size_t OctetsReservesParts();

template <class T>
struct AllocateurParts {
  static_assert(alignof(T) <= 8);
  using value_type = T;
  AllocateurParts() noexcept = default;
  template <class U>
  AllocateurParts(const AllocateurParts<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllouerMemoireParts(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { LibererMemoireParts(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const AllocateurParts<U>&) const noexcept { return true; }
};

template <class T>
using VecteurParts = std::vector<T, AllocateurParts<T>>;
