/*
 * Turns a selection of record numbers into a list of ids for the wire and back, and reads and
 * writes size-prefixed blocks on a stream. Packing walks the selected records to collect their
 * ids, then puts the list behind the argument bytes; unpacking checks the count, gathers the ids
 * and looks each one up to regain a local record number. Both directions move the table's current
 * record, so each saves the position first and restores it at the end.
 */
#include "data/base/KvStream.h"

#include <cstring>

#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

namespace {

void AjouterEntierKvStream(std::vector<uint8_t>& octets, int32_t valeur) {
  uint8_t v[4];
  std::memcpy(v, &valeur, 4);
  octets.insert(octets.end(), v, v + 4);
}

}  // namespace

void TKvStream::CollecterIdentifiantsSelection(const EnsembleCardinaux& selection, const void* table,
                                               EnsembleCardinaux& identifiants) {
  if (table == nullptr) return;
  XiSauverPosition(table);
  for (int32_t i = 0; i < selection.Nombre; ++i) {
    // The move must come before the copy: the id is taken from the first four bytes at `table`,
    // which belong to the record just reached. A failed move skips that record.
    if (!XiAllerA(table, selection.Valeurs[i])) continue;
    int32_t ident = 0;
    std::memcpy(&ident, table, 4);
    EnsembleAjouterEnFin(static_cast<uint32_t>(ident), identifiants);
  }
  XiRestaurerPosition(table);
}

void TKvStream::EcrireSelectionDansBuffer(const EnsembleCardinaux& selection, const void* table,
                                          std::vector<uint8_t>& buffer) {
  EnsembleCardinaux identifiants;
  EnsembleInitialiser(identifiants);
  CollecterIdentifiantsSelection(selection, table, identifiants);
  buffer.clear();
  buffer.reserve(EnsembleTailleBloc(identifiants.Nombre));
  AjouterEntierKvStream(buffer, identifiants.Nombre);
  for (int32_t i = 0; i < identifiants.Nombre; ++i) AjouterEntierKvStream(buffer, static_cast<int32_t>(identifiants.Valeurs[i]));
  EnsembleLiberer(identifiants);
}

void TKvStream::EmpaqueterArgumentsEtSelection(const void* table, const void* arguments, int32_t tailleArguments,
                                               std::vector<uint8_t>& buffer, const EnsembleCardinaux& selection) {
  std::vector<uint8_t> liste;
  // Built in a buffer of its own because EcrireSelectionDansBuffer clears the one it is given.
  EcrireSelectionDansBuffer(selection, table, liste);
  const auto* octets = static_cast<const uint8_t*>(arguments);
  // A nil block or a size of zero or less counts as no arguments.
  buffer.assign(octets, octets + (tailleArguments > 0 && arguments != nullptr ? tailleArguments : 0));
  buffer.insert(buffer.end(), liste.begin(), liste.end());
}

// `table` and `emplacement` must name the same table: the search goes by the slot's table number,
// the record number is read through `table`. Ids not found are skipped, so the result can be
// shorter than the list.
void TKvStream::RetrouverSelectionParIdentifiants(const EnsembleCardinaux& identifiants, const void* table,
                                                  int32_t emplacement, EnsembleCardinaux& selection) {
  if (table == nullptr || emplacement < 0 || emplacement >= kNombreEmplacements) return;
  const int32_t numero = NumerosTables[emplacement];
  XiSauverPosition(table);
  for (int32_t i = 0; i < identifiants.Nombre; ++i)
    if (PositionnerTablePersistante(numero, static_cast<int32_t>(identifiants.Valeurs[i])))
      EnsembleAjouterEnFin(XiNumeroCourant(table), selection);
  XiRestaurerPosition(table);
}

const uint8_t* TKvStream::LireSelectionDepuisBuffer(const uint8_t* buffer, int32_t taille, const void* table,
                                                    int32_t emplacement, EnsembleCardinaux& selection) {
  if (buffer == nullptr || taille < 4) return nullptr;
  int32_t n = 0;
  std::memcpy(&n, buffer, 4);
  // Dividing the room left, in 64 bits, avoids overflow of 4 * n: with taille = 12 at most (12 -
  // 4) / 4 = 2 ids are accepted.
  if (n < 0 || static_cast<int64_t>(n) > (static_cast<int64_t>(taille) - 4) / 4) return nullptr;
  EnsembleCardinaux identifiants;
  EnsembleInitialiser(identifiants);
  for (int32_t i = 0; i < n; ++i) {
    int32_t ident = 0;
    std::memcpy(&ident, buffer + 4 + 4 * i, 4);
    EnsembleAjouterEnFin(static_cast<uint32_t>(ident), identifiants);
  }
  RetrouverSelectionParIdentifiants(identifiants, table, emplacement, selection);
  EnsembleLiberer(identifiants);
  // Counts every id read, even those not found in the table.
  return buffer + 4 + 4 * static_cast<int64_t>(n);
}

bool TKvStream::EcrireBloc(velcor::platform::TStream& flux, const void* buffer, int32_t taille) {
  if (taille < 0) return false;
  if (flux.Write(&taille, 4) != 4) return false;
  return flux.Write(buffer, taille) == taille;
}

bool TKvStream::LireBloc(velcor::platform::TStream& flux, void* buffer, int32_t taille) {
  int32_t stockee = 0;
  if (flux.Read(&stockee, 4) != 4 || stockee < 0) return false;
  const int32_t lus = stockee < taille ? stockee : taille;
  if (flux.Read(buffer, lus) != lus) return false;
  // Leaves the stream at the next block: with 10 bytes stored and taille = 8, 8 are read, 2
  // skipped and the answer is false.
  if (stockee > taille) flux.Seek(stockee - taille, velcor::platform::OrigineFlux::Courante);
  return stockee == taille;
}
