#pragma once
// The database stream and the user-information stream: the whole base as the data server sends it
// at log-in and as the client sends it back, and the user's own settings beside it.
//
// Database stream as read (little-endian; a block is int32 size N, then N bytes):
//   256 bytes  name block: length byte L (0..255), then L characters of the base's file name; the
//              rest is not read
//   block      the base's general section (data/base/GlobalesBase.h)
//   42 blocks  one per table in slot order, each the table's stored records of size S end to end:
//              record 0 all 0xFF (never a record), record k (k >= 1) of id k x S, an all-0xFF record
//              being an empty place; bytes after the last whole record are ignored
// The stream the client writes has no name block: the general section's block, then the 42 blocks.
// Example: a table of 6-byte records holding one record at id 6 is the block
//   0C 00 00 00 | FF FF FF FF FF FF | <6 bytes of the record>
//
// User-information stream: one block holding the user configuration; an empty block means the user
// has no settings yet (defaults).
//
// A database stream is read whole or not at all: every block size is checked against what the
// stream holds before any table is touched, and a stream that is truncated, inconsistent or whose
// grid is unusable leaves no base loaded (tables freed, settings at their defaults), is reported
// with a message and cannot be written back.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"

namespace velcor::platform {
class TStream;
}

inline constexpr int32_t kTailleBlocNomBase = 256;

// Progress of the reading of the tables (total 41, position = slot), for the data channel's event.
extern TCrochet<void(int32_t total, int32_t position)> ProgressionFluxBase;

// Reads a database stream into fresh tables; false (with the reason in `message` when given, also
// shown through the data units' message box) when nothing was loaded. A memory stream is read in
// place and releases each table's bytes once they are read (TMemoryStream::LibererAvant): it is
// read once, and what it held before the last table read is no longer reachable after.
bool LireBaseDepuisFlux(velcor::platform::TStream& flux, std::string* message = nullptr);
// Writes the open base (no name block); false and nothing written when no base is loaded.
bool EcrireBaseDansFlux(velcor::platform::TStream& flux);
// The user-information stream through the registry's routines (LireInfosUtilisateur,
// InfosUtilisateurParDefaut, EcrireInfosUtilisateur). Reading answers false when the block is
// truncated; the user then gets the defaults.
bool LireInfosUtilisateurDepuisFlux(velcor::platform::TStream& flux);
bool EcrireInfosUtilisateurDansFlux(velcor::platform::TStream& flux);
