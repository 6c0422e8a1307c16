#pragma once
// References from one table's records to another's: in memory by record number, in stored
// records and commands by id. The table of a slot is reached through its registration, so a
// referring unit needs nothing of the referred table's unit; the referred table's current record
// is left where it was.

#include <cstdint>

// The record buffer of the table registered for the slot, or nullptr.
void* TableDeLEmplacement(int32_t emplacement);
// The record number of the id in the slot's table (its positioning routine); 0 when none. An id of
// 0 or below is no record's, whatever the table: answered inline, since most of the references a
// base's reading resolves are empty; the others by NumeroParIdentPositif.
uint32_t NumeroParIdentPositif(int32_t emplacement, int32_t ident);
inline uint32_t NumeroParIdent(int32_t emplacement, int32_t ident) {
  return ident > 0 ? NumeroParIdentPositif(emplacement, ident) : 0;
}
// The id of a record number, for tables whose records start with their int32 id (not the
// partitions); 0 when the record does not exist.
int32_t IdentParNumero(int32_t emplacement, uint32_t numero);
bool NumeroExiste(int32_t emplacement, uint32_t numero);
