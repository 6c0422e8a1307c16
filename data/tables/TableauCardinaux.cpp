/*
 * Keeps the values in one heap block whose first nombre_ places are in use out of capacite_
 * allotted, with 0 <= nombre_ <= capacite_ <= kMaximum. Reallocation goes through DefinirCapacite,
 * which Grow and DefinirNombre call, and Vider drops the block. Indexes are checked from 1 and
 * shifted by one for the block.
 */
#include "data/tables/TableauCardinaux.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kIndiceHorsLimites = "Indice de liste hors limites (%d)";
constexpr const char* kCapaciteHorsLimites = "Capacit\xE9 de liste hors limites (%d)";
constexpr const char* kCompteHorsLimites = "Compte de liste hors limites (%d)";

}  // namespace

void TTableauCardinaux::Error(const char* format, int32_t nombre) const {
  std::string texte(format);
  const size_t position = texte.find("%d");
  if (position != std::string::npos) texte.replace(position, 2, std::to_string(nombre));
  throw ETableauCardinauxError(texte);
}

uint32_t TTableauCardinaux::Element(int32_t indice) const {
  if (indice < 1 || indice > nombre_) Error(kIndiceHorsLimites, indice);
  return valeurs_[indice - 1];
}

void TTableauCardinaux::DefinirElement(int32_t indice, uint32_t valeur) {
  if (indice < 1 || indice > nombre_) Error(kIndiceHorsLimites, indice);
  valeurs_[indice - 1] = valeur;
}

int32_t TTableauCardinaux::IndiceDe(uint32_t valeur) const {
  for (int32_t i = 0; i < nombre_; ++i)
    if (valeurs_[i] == valeur) return i + 1;
  return -1;
}

void TTableauCardinaux::DefinirCapacite(int32_t capacite) {
  // A capacity below the count is refused rather than cutting values; the count must be lowered
  // first.
  if (capacite < nombre_ || capacite > kMaximum) Error(kCapaciteHorsLimites, capacite);
  if (capacite == capacite_) return;
  uint32_t* nouvelles = capacite > 0 ? new uint32_t[static_cast<size_t>(capacite)] : nullptr;
  // The copy comes before the old block is deleted, and the new pointer is stored last, so a
  // failed allocation leaves the array unchanged.
  if (nombre_ > 0) std::memcpy(nouvelles, valeurs_, static_cast<size_t>(nombre_) * sizeof(uint32_t));
  delete[] valeurs_;
  valeurs_ = nouvelles;
  capacite_ = capacite;
}

void TTableauCardinaux::DefinirNombre(int32_t nombre) {
  if (nombre < 0 || nombre > kMaximum) Error(kCompteHorsLimites, nombre);
  if (nombre > capacite_) DefinirCapacite(nombre);
  // Lowering the count keeps the old values in the block, so places taken again are cleared here.
  if (nombre > nombre_) std::fill(valeurs_ + nombre_, valeurs_ + nombre, 0u);
  nombre_ = nombre;
}

int32_t TTableauCardinaux::Ajouter(uint32_t valeur) {
  if (nombre_ == capacite_) Grow();
  // At the largest capacity growing gains nothing: the count would pass its bound.
  if (nombre_ == capacite_) Error(kCompteHorsLimites, nombre_ + 1);
  valeurs_[nombre_++] = valeur;
  return nombre_;
}

void TTableauCardinaux::Grow() {
  int32_t pas = 4;
  if (capacite_ > 64)
    pas = capacite_ / 4;
  else if (capacite_ > 8)
    pas = 16;
  // From 100 places the step is 25, giving 125; near the limit the step is cut to kMaximum.
  DefinirCapacite(std::min(capacite_ + pas, kMaximum));
}

void TTableauCardinaux::Vider() {
  delete[] valeurs_;
  valeurs_ = nullptr;
  nombre_ = 0;
  capacite_ = 0;
}
