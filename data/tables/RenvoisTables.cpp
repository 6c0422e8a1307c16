/*
 * Translates references between record numbers and ids for the table registered at a slot, going
 * through that table's descriptor. Each lookup notes the referred table's current record number,
 * seeks, and goes back to it, so callers find that table where they left it. A missing table or an
 * unknown reference gives 0, false or nullptr.
 */
#include "data/tables/RenvoisTables.h"

#include <cstring>

#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "foundation/Xi.h"

void* TableDeLEmplacement(int32_t emplacement) {
  if (emplacement < 0 || emplacement >= kNombreEmplacements) return nullptr;
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  return d != nullptr && d->VariableTable != nullptr ? *d->VariableTable : nullptr;
}

uint32_t NumeroParIdentPositif(int32_t emplacement, int32_t ident) {
  void* table = TableDeLEmplacement(emplacement);
  if (table == nullptr || ident <= 0) return 0;
  // While a base is read, the records already read are found by their stored position, without
  // a search (which would build the table's indexes before anything needs them).
  uint32_t lu = 0;
  if (NumeroLu(NumerosTables[emplacement], ident, lu)) return lu;
  const uint32_t courant = XiNumeroCourant(table);
  const uint32_t numero =
      PositionnerTablePersistante(NumerosTables[emplacement], ident) ? XiNumeroCourant(table) : 0;
  // The seek moved the cursor whether or not it matched, so the return is unconditional and the
  // result is taken beforehand.
  XiAllerA(table, courant);
  return numero;
}

int32_t IdentParNumero(int32_t emplacement, uint32_t numero) {
  void* table = TableDeLEmplacement(emplacement);
  if (table == nullptr || numero == 0) return 0;
  const uint32_t courant = XiNumeroCourant(table);
  int32_t ident = 0;
  // The copy happens while the sought record is in the buffer; when the move fails, ident keeps
  // its 0.
  if (XiAllerA(table, numero)) std::memcpy(&ident, table, sizeof ident);
  XiAllerA(table, courant);
  return ident;
}

bool NumeroExiste(int32_t emplacement, uint32_t numero) {
  void* table = TableDeLEmplacement(emplacement);
  if (table == nullptr || numero == 0) return false;
  const uint32_t courant = XiNumeroCourant(table);
  const bool existe = XiAllerA(table, numero);
  XiAllerA(table, courant);
  return existe;
}
