#pragma once
// The stand-in unit of a table whose own unit is not built yet: it keeps the table's stored records
// as they came (stream, table file or order) and gives them back unchanged, so a base read and
// written again loses nothing. A record in memory is its id followed by its stored bytes; the id
// index finds a record by id. It has no setters.
//
// It cannot convert a layout: a table read in an older layout holds its records in that layout
// (`TablePassanteAncienne`), and such records cannot be written in the current one.

#include <cstdint>

// Memory record: int32 id, then the stored bytes of the slot's largest layout.
struct EnteteEnregistrementPassant {
  int32_t Ident;
};
inline constexpr int32_t kIndexIdentPassant = 1;

// The table of a slot (its record buffer), or nil.
void* TablePassante(int32_t emplacement);
void CreerTablePassante(int32_t emplacement);
void LibererTablePassante(int32_t emplacement);
void InscrireTablePassante(int32_t emplacement);
// True when the slot's table registered an older layout and holds records.
bool TablePassanteAncienne(int32_t emplacement);
// The stored bytes of the current record (nil without one) and their registered size.
const uint8_t* OctetsPassants(int32_t emplacement);
int32_t TailleStockeePassante(int32_t emplacement);
