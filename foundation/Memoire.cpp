#include "foundation/Memoire.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

void InitialiserModuleMemoire() {}

void FinaliserModuleMemoire() {}

void* AllouerBloc(std::size_t taille) {
  if (taille == 0) return nullptr;
  void* bloc = std::calloc(1, taille);
  if (!bloc) throw std::bad_alloc();
  return bloc;
}

void RedimensionnerBloc(void*& bloc, std::size_t ancienneTaille, std::size_t nouvelleTaille) {
  if (ancienneTaille == nouvelleTaille) return;
  void* nouveau = AllouerBloc(nouvelleTaille);
  if (bloc && nouveau) std::memcpy(nouveau, bloc, std::min(ancienneTaille, nouvelleTaille));
  std::free(bloc);
  bloc = nouveau;
}

void LibererBloc(void*& bloc, std::size_t) {
  std::free(bloc);
  bloc = nullptr;
}
