#pragma once
// The persistent-table registry. Each table of the timetable database registers once per loaded
// base and gets a table number (1 for the first registered). The registry knows, for every table,
// the stored form of its records (the form of the database stream, of the modification orders and
// of the table files), the converters between that form and the in-memory record, and how to find
// a record by its id. With that it applies the modification orders that the data server
// broadcasts, tells a table's subscribers that a record changed, writes a table to its file giving
// every record the id its position implies, and keeps and restores a deep copy of every table.
//
// Record ids: a stored record's id is its position in its block or file times the stored record
// size; position 0 is never a record (it holds the all-0xFF header record).
//
// Modification order (the payload of a received order; little-endian):
//   offset 0  1 byte   operation: 0 insert, 1 modify, 2 delete
//   offset 1  4 bytes  table number (int32, the registry's number)
//   offset 5  4 bytes  record id (int32)
//   offset 9  n-9      the record in its stored form (none for a deletion), at most 2048 bytes
// Example: deleting the record of id 12 of table 1 is 02 | 01 00 00 00 | 0C 00 00 00.
//
// The network layer hands each received order to RecevoirOrdreModification; the program wires
// that at start-up (the network's order handler and this unit sit side by side above the kernel).

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/netfichi.h"

// Operations of orders and notifications.
inline constexpr uint8_t kOperationInsertion = 0;
inline constexpr uint8_t kOperationModification = 1;
inline constexpr uint8_t kOperationSuppression = 2;

inline constexpr int32_t kMaximumTablesPersistantes = 200;
inline constexpr int32_t kTailleMaximumEnregistrementStocke = 2048;
inline constexpr int32_t kTailleEnteteOrdre = 9;

// Stored to memory: fills the table's record buffer from the stored record and gives it the id;
// false refuses the record. Converters answer true at once for a deletion.
using ConvertisseurStockeVersMemoire = bool (*)(const void* stocke, void* table, int32_t ident, uint8_t operation);
// A converter's clearing of the record it is about to fill, N bytes: stores of 16 bytes laid out for
// the size (the last one ending at the record's end) rather than the string instruction that a
// clearing of a few hundred bytes of known size becomes, slow to start on some processors and paid
// for every record a base's reading converts. Nothing is written past the N bytes.
template <std::size_t N>
[[gnu::always_inline]] inline void EffacerEnregistrement(void* enregistrement) {
  auto* o = static_cast<uint8_t*>(enregistrement);
  if constexpr (N < 16) {
    std::memset(o, 0, N);
  } else {
    const __m128i zero = _mm_setzero_si128();
#pragma GCC unroll 64
    for (std::size_t i = 0; i + 16 <= N; i += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), zero);
    if constexpr (N % 16 != 0) _mm_storeu_si128(reinterpret_cast<__m128i*>(o + N - 16), zero);
  }
}
// Memory to stored: fills the stored buffer from the table's current record and writes the given id
// into the current record's buffer.
using ConvertisseurMemoireVersStocke = bool (*)(void* table, void* stocke, int32_t ident, uint8_t mode);
using RoutineDefautsTable = int32_t (*)();
using CrochetAvantApplication = void (*)(void* stocke, void** variableTable, int32_t ident, uint8_t operation);
using CrochetApresApplication = void (*)(void* stocke, void* table, int32_t ident, uint8_t operation);
using NotificationModificationTable = void (*)(uint8_t operation, int32_t numeroTable, int32_t ident);
using RoutinePositionnementTable = bool (*)(int32_t ident);
using RoutineSupplementaireTable = void (*)();

// One registered table. The part the table files use comes first.
struct DescripteurTablePersistante : EntreeTableFichier {
  void** VariableTable = nullptr;        // the variable that holds the table's record buffer
  void* TableInstantanee = nullptr;      // deep copy kept by InstantaneTables
  ConvertisseurStockeVersMemoire StockeVersMemoire = nullptr;
  ConvertisseurMemoireVersStocke MemoireVersStocke = nullptr;
  RoutineDefautsTable Defauts = nullptr;  // kept, never called
  int32_t Valeur1 = 0;                   // kept, not used
  CrochetAvantApplication AvantApplication = nullptr;
  CrochetApresApplication ApresApplication = nullptr;
  NotificationModificationTable Notification1 = nullptr;
  NotificationModificationTable Notification2 = nullptr;
  RoutinePositionnementTable Positionner = nullptr;
  int32_t Valeur2 = 0;                   // kept, not used
  RoutineSupplementaireTable Supplementaire = nullptr;  // kept, never called
  EnsembleCardinaux PositionsLibereesInstantanee;
};

// A received order, unpacked; the record bytes past the stored size are zero.
struct NoticeModification {
  uint8_t Operation = 0;
  int32_t NumeroTable = 0;
  int32_t Ident = 0;
  uint8_t Enregistrement[kTailleMaximumEnregistrementStocke] = {};
};

// Registers a table and answers its number; 0 when the registry already holds 200 tables or the
// stored size is outside 1..2048. The extension is cut to 4 characters.
int32_t EnregistrerTablePersistante(uint8_t* tamponStocke, void** variableTable, int32_t tailleStockee,
                                    const std::string& extension, ConvertisseurStockeVersMemoire stockeVersMemoire,
                                    ConvertisseurMemoireVersStocke memoireVersStocke, RoutineDefautsTable defauts,
                                    int32_t valeur1, CrochetAvantApplication avant, CrochetApresApplication apres,
                                    NotificationModificationTable notification1,
                                    NotificationModificationTable notification2,
                                    RoutineSupplementaireTable supplementaire, RoutinePositionnementTable positionner,
                                    int32_t valeur2);
// Forgets every registration (files closed, sets freed, snapshots freed); the count becomes 0.
void ViderRegistre();
// The registered tables' descriptors, table number 1 first (EnregistrerTablePersistante appends,
// ViderRegistre empties): read inline below, since every reference a base's reading resolves looks
// its table up here.
namespace registre_tables {
extern std::vector<std::unique_ptr<DescripteurTablePersistante>> Descripteurs;
}  // namespace registre_tables
inline int32_t NombreTablesPersistantes() { return static_cast<int32_t>(registre_tables::Descripteurs.size()); }
// The descriptor of a table number, or nil outside 1..count.
inline DescripteurTablePersistante* DescripteurTable(int32_t numero) {
  if (numero <= 0 || numero > NombreTablesPersistantes()) return nullptr;
  return registre_tables::Descripteurs[static_cast<size_t>(numero - 1)].get();
}

// Calls the table's change notifications (1, then 2) unless notifications are suspended.
void NotifierModificationTable(uint8_t operation, int32_t numero, int32_t ident);

// Orders received from the server are ignored until the first database stream has been read.
void MarquerBaseRecue();
bool BaseRecue();
// Unpacks a received order and hands it on. False (nothing applied) for an order shorter than
// its header or carrying more than 2048 bytes of record.
bool RecevoirOrdreModification(const void* ordre, int32_t taille);
// Copies the record into the table's stored buffer (unless a deletion) and applies the notice,
// once a base has been received.
void RecevoirModificationTable(const NoticeModification& notice);
// Applies a notice, whatever the received mark. False when the notice names no registered table
// or a table that no longer exists; true otherwise, the refusals of the converters included.
bool AppliquerModificationTable(const NoticeModification& notice);

// Writes the table's records to its open file (positioned at record 1), numbering them 1, 2, ...
// in record-number order and giving each the id rank x stored size, in memory too. Nothing while
// EcritureTablesActive is false. False when a write failed.
bool EcrireTableFichier(int32_t numero);

// A deep copy of every registered table and of its freed positions, and the copies put back.
void InstantaneTables();
void RestaurerInstantaneTables();

int32_t PositionVersIdent(int32_t numero, uint32_t position);
uint32_t IdentVersPosition(int32_t numero, int32_t ident);
// Runs the table's positioning routine; false for an unknown table.
bool PositionnerTablePersistante(int32_t numero, int32_t ident);

// The refusal of a received order (malformed, or its record refused by the table's converter or by
// the table itself), shown for 15 s without waiting for the user (text, title, delay in ms), with
// the table's extension and the record's id when they are known; written to the standard error
// until the program installs its timed message. The table is left as it was.
extern TCrochet<void(const std::string&, const std::string&, uint32_t)> MessageTemporiseRegistre;
// How many received orders were refused since the program started.
int32_t NombreOrdresRefuses();
inline constexpr uint32_t kDelaiMessageRefus = 15000;

// The routines of the user-information stream, installed by the user parameters unit.
extern TCrochet<void(velcor::platform::TStream&)> LireInfosUtilisateur;
extern TCrochet<void(velcor::platform::TStream&)> EcrireInfosUtilisateur;
extern TCrochet<void()> InfosUtilisateurParDefaut;

void InitialiserModuleNetXi();
void FinaliserModuleNetXi();
