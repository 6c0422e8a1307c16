#pragma once
// Zero-filled heap blocks referred to by a pointer variable, nil standing for an empty block.
// Every block comes back zero-filled, so growing storage never shows stale bytes; running out of
// memory throws std::bad_alloc to the caller. The record tables keep all their storage in such blocks.

#include <cstddef>

void InitialiserModuleMemoire();
void FinaliserModuleMemoire();

// A new zero-filled block of that many bytes; nil for size 0.
void* AllouerBloc(std::size_t taille);

// Nothing when the sizes are equal; otherwise a new zero-filled block of the new size receives the
// first min(old, new) bytes, the old block is freed and the variable points at the new one (nil for 0).
void RedimensionnerBloc(void*& bloc, std::size_t ancienneTaille, std::size_t nouvelleTaille);

// Frees the block and sets the variable to nil; the size is not used.
void LibererBloc(void*& bloc, std::size_t taille = 0);

// Typed forms of the two routines above, for pointer variables of any type.
template <class T>
void RedimensionnerBloc(T*& bloc, std::size_t ancienneTaille, std::size_t nouvelleTaille) {
  void* p = bloc;
  RedimensionnerBloc(p, ancienneTaille, nouvelleTaille);
  bloc = static_cast<T*>(p);
}

template <class T>
void LibererBloc(T*& bloc, std::size_t taille = 0) {
  void* p = bloc;
  LibererBloc(p, taille);
  bloc = nullptr;
}
