/*
 * Holds one raw-record table per slot and gives the persistence layer what it needs to load, save
 * and search it. Creation sizes the memory record for the slot's largest layout, while
 * registration fixes the stored size for the base's version. The converters copy that many bytes,
 * so a slot must be registered before its records are converted. The converters receive no slot
 * number, hence one instance of them is compiled for each slot and picked from a constant table.
 * The slot number given to the functions indexes arrays directly and must be a valid one.
 */
#include "data/tables/TablePassante.h"

#include <array>
#include <cstring>
#include <utility>

#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "foundation/Xi.h"

namespace {

// Tampon is the buffer registered for the stored form and Table the memory form; both belong to
// the slot for the program's life, though the table behind the pointer comes and goes.
struct EtatPassant {
  uint8_t* Table = nullptr;
  uint8_t Tampon[kTailleMaximumEnregistrementStocke] = {};
  int32_t TailleStockee = 0;
  bool Ancienne = false;
};

std::array<EtatPassant, kNombreEmplacements> etats;

constexpr int32_t kTailleEnteteTablePassante = static_cast<int32_t>(sizeof(EnteteEnregistrementPassant));

template <int32_t E>
bool StockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion brings no stored bytes to copy, so the memory record is left as it is.
  if (operation == kOperationSuppression) return true;
  auto* r = static_cast<uint8_t*>(table);
  // Clearing up to the largest layout keeps a shorter one from showing the previous record's tail.
  // With a largest layout of 72 bytes and a registered one of 48, bytes 4..51 are filled and
  // 52..75 stay 0.
  std::memset(r, 0, static_cast<size_t>(kTailleEnteteTablePassante + TailleStockeeMaximum(E)));
  std::memcpy(r, &ident, sizeof ident);
  std::memcpy(r + kTailleEnteteTablePassante, stocke, static_cast<size_t>(etats[E].TailleStockee));
  return true;
}

template <int32_t E>
bool MemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<uint8_t*>(table);
  std::memcpy(stocke, r + kTailleEnteteTablePassante, static_cast<size_t>(etats[E].TailleStockee));
  // The id is not part of the stored bytes; it is put in the memory record so that the id index
  // sees the number the caller gave.
  std::memcpy(r, &ident, sizeof ident);
  return true;
}

template <int32_t E>
bool PositionnerTablePassante(int32_t ident) {
  uint8_t* t = etats[E].Table;
  if (t == nullptr || ident <= 0) return false;
  // The cursor is noted before the id is written, since the table's buffer doubles as the search
  // key and that write spoils the current record's image. A failed search goes back to the noted
  // record, which reloads it.
  const uint32_t courant = XiNumeroCourant(t);
  std::memcpy(t, &ident, sizeof ident);
  XiChercher(t, kIndexIdentPassant);
  const bool trouve = StatutXi == XiTrouve;
  if (!trouve) XiAllerA(t, courant);
  return trouve;
}

struct Routines {
  ConvertisseurStockeVersMemoire VersMemoire;
  ConvertisseurMemoireVersStocke VersStocke;
  RoutinePositionnementTable Positionnement;
};

template <int32_t... E>
constexpr std::array<Routines, kNombreEmplacements> FaireRoutines(std::integer_sequence<int32_t, E...>) {
  // The pack expands in slot order, so the entry at index n holds the routines compiled for slot
  // n.
  return {Routines{StockeVersMemoire<E>, MemoireVersStocke<E>, PositionnerTablePassante<E>}...};
}

constexpr auto kRoutines = FaireRoutines(std::make_integer_sequence<int32_t, kNombreEmplacements>{});

}  // namespace

void* TablePassante(int32_t emplacement) { return etats[emplacement].Table; }

void LibererTablePassante(int32_t emplacement) {
  EtatPassant& e = etats[emplacement];
  if (e.Table == nullptr) return;
  XiDetruireTable(e.Table);
  e.Table = nullptr;
}

void CreerTablePassante(int32_t emplacement) {
  // Freeing first makes a second creation replace the table instead of leaking it.
  LibererTablePassante(emplacement);
  EtatPassant& e = etats[emplacement];
  XiCreerTable(e.Table, 0, kTailleEnteteTablePassante + TailleStockeeMaximum(emplacement), 1);
  XiDefinirIndex(e.Table, kIndexIdentPassant, 1, false);
  XiDefinirSegment(e.Table, kIndexIdentPassant, 1, e.Table, 4, ComparerEntierLong);
}

void InscrireTablePassante(int32_t emplacement) {
  EtatPassant& e = etats[emplacement];
  e.TailleStockee = TailleStockeePourVersion(emplacement, VersionBase, e.Ancienne);
  const Routines& r = kRoutines[static_cast<size_t>(emplacement)];
  NumerosTables[emplacement] = EnregistrerTablePersistante(
      e.Tampon, reinterpret_cast<void**>(&e.Table), e.TailleStockee, Emplacement(emplacement).Extension,
      r.VersMemoire, r.VersStocke, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, r.Positionnement, 0);
}

bool TablePassanteAncienne(int32_t emplacement) {
  const EtatPassant& e = etats[emplacement];
  return e.Ancienne && XiNombre(e.Table) > 0;
}

const uint8_t* OctetsPassants(int32_t emplacement) {
  const EtatPassant& e = etats[emplacement];
  if (e.Table == nullptr || XiNumeroCourant(e.Table) == 0) return nullptr;
  // The answer points into the live record buffer: it must be used before the cursor moves or the
  // table is freed.
  return e.Table + kTailleEnteteTablePassante;
}

int32_t TailleStockeePassante(int32_t emplacement) { return etats[emplacement].TailleStockee; }
