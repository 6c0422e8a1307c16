#pragma once
// Large blocks taken straight from the system, for storage of megabytes filled at once (a base's
// records as it is read, a stream the base is written to). From 2 MB up they are laid on 2 MB
// boundaries and marked for the system's huge pages where it offers them: touching a fresh 4 KB
// page costs a fault each, and a base of tens of megabytes touches thousands. Such a block given
// back keeps its pages, resident, for the next ones asked (a base read again, or another read
// after it, fills the pages the last one held: the system neither faults nor clears them again);
// a block is made of kept pages first, fresh ones only for what they do not cover, so the process
// never holds more of them than its blocks in use ever needed at once. A block's bytes are
// unspecified (zeros from the system, or whatever a kept page last held). A block is freed with
// the size it was made with.

#include <cstddef>
#include <memory>
#include <new>

namespace velcor::platform {

// From this size up a block is laid on huge pages and its pages are kept when it is given back.
inline constexpr std::size_t kTailleGrandBloc = std::size_t{2} << 20;

// A block of at least `taille` bytes (nil for 0), its bytes unspecified; std::bad_alloc when the
// system refuses.
void* AllouerGrandBloc(std::size_t taille);
// Gives back a block of AllouerGrandBloc with the size it was asked with; nothing for nil.
void LibererGrandBloc(void* bloc, std::size_t taille);
// Gives the system back the memory of the bytes [debut, fin) of a block of AllouerGrandBloc of
// `taille` bytes, which its holder no longer needs while it keeps the rest (a stream read once,
// front to back): only the whole 2 MB pages within the range, and only for a block from
// kTailleGrandBloc up (nothing below). The block keeps the range: touched again, its bytes are
// zeros, each page faulted in afresh. The block is still freed whole, with its size.
void RendrePagesGrandBloc(void* bloc, std::size_t taille, std::size_t debut, std::size_t fin);

// The allocator of containers of working memory that may grow to megabytes (an index sort's
// values and buffers): their room from kTailleGrandBloc up is a large block, below it the heap's.
template <class T>
struct AllocateurGrandsBlocs {
  using value_type = T;
  AllocateurGrandsBlocs() noexcept = default;
  template <class U>
  AllocateurGrandsBlocs(const AllocateurGrandsBlocs<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    if (n * sizeof(T) >= kTailleGrandBloc) return static_cast<T*>(AllouerGrandBloc(n * sizeof(T)));
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) >= kTailleGrandBloc) LibererGrandBloc(p, n * sizeof(T));
    else std::allocator<T>().deallocate(p, n);
  }
  template <class U>
  bool operator==(const AllocateurGrandsBlocs<U>&) const noexcept { return true; }
};

}  // namespace velcor::platform
