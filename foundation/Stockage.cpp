#include "foundation/Stockage.h"

#include "foundation/Memoire.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kSeuilBlocs = 10;
}

TStockage::TStockage(uint8_t mode) : Mode(mode) {}

TStockage::~TStockage() { LibererBloc(Entrees); }

void TStockage::Reallouer(int32_t blocs) {
  RedimensionnerBloc(Entrees, static_cast<std::size_t>(Blocs) * kEntreesParBloc * sizeof(void*),
                     static_cast<std::size_t>(blocs) * kEntreesParBloc * sizeof(void*));
  Blocs = blocs;
}

void TStockage::Empiler(void* entree) {
  if (Nombre >= Blocs * kEntreesParBloc)
    Reallouer(Blocs < kSeuilBlocs ? Blocs + 1 : Blocs + Blocs / 2);
  Entrees[Nombre++] = entree;
}

void* TStockage::Depiler() {
  if (Nombre <= 0) return nullptr;
  void* entree;
  if (Mode == kPile) {
    entree = Entrees[Nombre - 1];
  } else {
    entree = Entrees[0];
    std::memmove(Entrees, Entrees + 1, static_cast<std::size_t>(Nombre - 1) * sizeof(void*));
  }
  Entrees[--Nombre] = nullptr;
  // The first block stays until the store goes: a position saved and restored around every record
  // read would otherwise allocate and free it each time.
  if (Blocs <= kSeuilBlocs) {
    if (Blocs > 1 && Nombre <= (Blocs - 1) * kEntreesParBloc) Reallouer(Blocs - 1);
  } else if (Nombre <= Blocs * kEntreesParBloc / 4) {
    Reallouer(std::max(kSeuilBlocs, Blocs / 2));
  }
  return entree;
}

void TStockage::AjouterTout(const TStockage* autre) {
  if (!autre) return;
  const int32_t n = autre->Nombre;  // the other store may be this one
  for (int32_t i = 0; i < n; ++i) Empiler(autre->Entrees[i]);
}
