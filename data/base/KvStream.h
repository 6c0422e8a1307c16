#pragma once
// Selection payloads. In memory a selection is a list of record numbers of one table; on the wire it
// is a list of ids, since record numbers differ from one client to another.
//
// Id list, little-endian:
//   offset 0   4 bytes      n, the number of ids (int32)
//   offset 4   4 x n bytes  the ids (int32), in the order of the selection
// Selection payload: the command's argument block (its own fixed layout), then the id list; a
// command without arguments sends the id list alone. Records of the selection that no longer exist
// are left out, and n counts only the ids written.
// Example: the records of ids 6 and 18 behind a 2-byte argument block 01 00 give
//   01 00 | 02 00 00 00 | 06 00 00 00 | 12 00 00 00
//
// Size-prefixed block (base globals, user configuration): int32 size, then the bytes.

#include <cstdint>
#include <vector>

#include "foundation/EnsembleCardinaux.h"

namespace velcor::platform {
class TStream;
}

// Class operations only.
class TKvStream {
 public:
  TKvStream() = delete;

  // The ids of the selected records still in use, in selection order (appended, unsorted).
  static void CollecterIdentifiantsSelection(const EnsembleCardinaux& selection, const void* table,
                                             EnsembleCardinaux& identifiants);
  // The id list of the selection.
  static void EcrireSelectionDansBuffer(const EnsembleCardinaux& selection, const void* table,
                                        std::vector<uint8_t>& buffer);
  // The argument block followed by the id list.
  static void EmpaqueterArgumentsEtSelection(const void* table, const void* arguments, int32_t tailleArguments,
                                             std::vector<uint8_t>& buffer, const EnsembleCardinaux& selection);
  // The record numbers of the ids that the table of the slot holds, in id order.
  static void RetrouverSelectionParIdentifiants(const EnsembleCardinaux& identifiants, const void* table,
                                                int32_t emplacement, EnsembleCardinaux& selection);
  // Reads an id list at the start of `taille` bytes; answers the address just after it, or nil when
  // the bytes hold no whole list (the selection is then empty).
  static const uint8_t* LireSelectionDepuisBuffer(const uint8_t* buffer, int32_t taille, const void* table,
                                                  int32_t emplacement, EnsembleCardinaux& selection);

  // Writes the bytes as one size-prefixed block; true when all was written.
  static bool EcrireBloc(velcor::platform::TStream& flux, const void* buffer, int32_t taille);
  // Reads one block into the buffer: true only when its stored size equals `taille`. A larger block
  // fills the buffer and its surplus is skipped; a smaller one fills its own length.
  static bool LireBloc(velcor::platform::TStream& flux, void* buffer, int32_t taille);
};
