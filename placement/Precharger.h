#pragma once
// Asking for the lines of an object ahead of its reading, so that the reads of objects lying apart
// overlap instead of waiting one after another. Nothing is read or changed. The lines are counted
// from integer addresses, so that an empty object (no address) asks for nothing.

#include <cstddef>
#include <cstdint>

inline void PrechargerOctets(const void* debut, size_t octets) {
  const auto base = reinterpret_cast<uintptr_t>(debut);
  for (uintptr_t ligne = base & ~uintptr_t{63}; ligne < base + octets; ligne += 64) {
    const auto* p = reinterpret_cast<const void*>(ligne);
    __builtin_prefetch(p);
    // The compiler may remove a loop whose only work is asking for lines, as doing nothing: this
    // empty statement, which it must keep, keeps the loop.
    asm volatile("" : : "r"(p));
  }
}
