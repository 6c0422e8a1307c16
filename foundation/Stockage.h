#pragma once
// A store of untyped entries (pointers or 32-bit values) used as a stack (last in, first out) or a
// queue (first in, first out); the record tables keep their saved positions in one. The store never
// frees what its entries point to. Storage comes in blocks of 10 entries; past 10 blocks it grows by
// half and shrinks once a quarter full, so that large stores stay linear.

#include <cstdint>

class TStockage {
 public:
  static constexpr uint8_t kFile = 0;   // queue: first in, first out
  static constexpr uint8_t kPile = 1;   // stack: last in, first out
  static constexpr int32_t kEntreesParBloc = 10;

  explicit TStockage(uint8_t mode);
  virtual ~TStockage();
  TStockage(const TStockage&) = delete;
  TStockage& operator=(const TStockage&) = delete;

  void Empiler(void* entree);
  // The last entry in stack mode, the first in queue mode; nil when empty.
  void* Depiler();
  // Appends every entry of the other store, first to last; nothing for nil.
  void AjouterTout(const TStockage* autre);
  bool NonVide() const { return Nombre > 0; }

  int32_t NombreEntrees() const { return Nombre; }
  int32_t NombreBlocs() const { return Blocs; }
  uint8_t ModeStockage() const { return Mode; }
  // Entry at 0-based position i, from the first pushed.
  void* Entree(int32_t i) const { return Entrees[i]; }

 private:
  void Reallouer(int32_t blocs);

  int32_t Nombre = 0;
  int32_t Blocs = 0;
  void** Entrees = nullptr;
  uint8_t Mode;
};

// A store in stack mode.
class TPile : public TStockage {
 public:
  TPile() : TStockage(kPile) {}
};
