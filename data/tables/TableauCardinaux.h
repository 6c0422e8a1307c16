#pragma once
// A growable array of 32-bit values addressed from 1 (the group rows of screens, the rooms offered
// for a distribution). The capacity grows by a quarter above 64, by 16 from 9 to 64 and by 4 below;
// an index, capacity or count out of range raises `ETableauCardinauxError` with the offending number.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "foundation/ObjetInterfacable.h"

class ETableauCardinauxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TTableauCardinaux : public TObject {
 public:
  static constexpr int32_t kMaximum = 134217727;

  TTableauCardinaux() = default;
  ~TTableauCardinaux() override { Vider(); }

  uint32_t Element(int32_t indice) const;
  void DefinirElement(int32_t indice, uint32_t valeur);
  // The first index holding the value; -1 when absent.
  int32_t IndiceDe(uint32_t valeur) const;
  void DefinirCapacite(int32_t capacite);
  // New places hold 0.
  void DefinirNombre(int32_t nombre);
  // Appends at the end (growing as needed) and answers the new value's index.
  int32_t Ajouter(uint32_t valeur);
  void Vider();
  int32_t Nombre() const { return nombre_; }
  int32_t Capacite() const { return capacite_; }

 protected:
  virtual void Grow();
  // Raises ETableauCardinauxError with the text, its "%d" replaced by the number.
  [[noreturn]] virtual void Error(const char* format, int32_t nombre) const;

 private:
  uint32_t* valeurs_ = nullptr;
  int32_t nombre_ = 0;
  int32_t capacite_ = 0;
};
