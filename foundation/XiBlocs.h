#pragma once
// The blocks of destroyed record tables (their heads, index and page lists, pages and occupation
// words), kept for the next tables made: a base's reading destroys every table and makes it again,
// some thousand blocks of a few sizes each time, and the allocator's search and merging of freed
// blocks is a tenth of the reading. A block is kept by its exact size, up to a total, so what waits
// stays small; a thread keeps those its own destructions left, given back to the system at its end.
// The index trees of destroyed tables are kept so too, emptied.

#include <algorithm>
#include <cstddef>
#include <cstring>

struct ArbreXi;
struct TableXi;

namespace xi_blocs {

// A block of the given size, zeroed as a new one (`zero`) or left as the allocator gives it: one
// kept of that size when there is one.
void* PrendreBloc(std::size_t taille, bool zero = true);

// Gives back a block of PrendreBloc with the size it was asked with; nothing for nil.
void RendreBloc(void*& bloc, std::size_t taille);

template <typename T>
void RendreBloc(T*& bloc, std::size_t taille) {
  void* p = bloc;
  RendreBloc(p, taille);
  bloc = nullptr;
}

// A kept block's size changed: a new block with as much of the old one's bytes as fit, the old one
// given back.
template <typename T>
void RedimensionnerBlocGarde(T*& bloc, std::size_t ancienneTaille, std::size_t nouvelleTaille) {
  if (ancienneTaille == nouvelleTaille) return;
  auto* nouveau = static_cast<T*>(PrendreBloc(nouvelleTaille));
  if (bloc != nullptr && nouveau != nullptr) std::memcpy(nouveau, bloc, std::min(ancienneTaille, nouvelleTaille));
  RendreBloc(bloc, ancienneTaille);
  bloc = nouveau;
}

// An empty tree covering the table's numbers: one kept when there is one (emptied as a new one is).
ArbreXi* NouvelArbre(const TableXi* t);

// Gives back a tree of NouvelArbre (or any tree made by new); nothing for nil.
void RendreArbre(ArbreXi* a);

}  // namespace xi_blocs
