// Loading 50,000 courses and 10,000 memos from their stream blocks through the course units (each
// course resolving its subject, weightings, typology and memo by id or key), against the bare
// insertion of the same records into a record table with an id index (the pass-through load), in
// the same run; then the time of one course seek by id, against a binary search in a sorted array
// of the same ids.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "courses/ModulesCours.h"
#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"

namespace {

// Every fifth course refers to memo i / 5, so kMemos must be at least kCours / 5: here 50,000 / 5
// = 10,000, exactly the last memo built.
constexpr int kCours = 50000;
constexpr int kMemos = 10000;
constexpr int kMatieres = 200;

// A record's id is its byte offset in its block, so the slot filled with 0xFF at the start keeps
// id 0 from naming a record: subject 1 sits at 228, course 1 at 102. The blocks are built once and
// can then be loaded repeatedly, while the modules stay initialised until the destructor runs.
struct Blocs {
  std::vector<uint8_t> matieres, memos, cours;

  Blocs() {
    InitialiserModules(DemarrageCours());
    CreerToutesLesTables();
    InscrireToutesLesTables();
    matieres.assign(228, 0xFF);
    for (int i = 1; i <= kMatieres; ++i) {
      std::vector<uint8_t> r(228, 0);
      const std::string code = "M" + std::to_string(i);
      // Text is stored as a length byte followed by its characters: M12 gives 3, then the three
      // characters.
      r[0] = static_cast<uint8_t>(code.size());
      std::memcpy(&r[1], code.data(), code.size());
      std::memcpy(&r[224], &i, 4);
      matieres.insert(matieres.end(), r.begin(), r.end());
    }
    memos.assign(264, 0xFF);
    for (int i = 1; i <= kMemos; ++i) {
      std::vector<uint8_t> r(264, 0);
      // This number, 1 to 10,000, is the value a course holds at offset 74 to refer to the memo;
      // subjects are referred to by offset instead.
      std::memcpy(&r[4], &i, 4);
      r[8] = 10;
      std::memcpy(&r[9], "Salle 1234", 10);
      memos.insert(memos.end(), r.begin(), r.end());
    }
    cours.assign(102, 0xFF);
    for (int i = 1; i <= kCours; ++i) {
      std::vector<uint8_t> r(102, 0);
      r[0] = 2;
      r[1] = 3;
      r[9] = 0xFE;
      r[21] = 2;
      // The modulo keeps the offset on a subject that was built: course 1 gives 228 * 2 = 456,
      // course 199 gives 45,600, the last one, and course 200 comes back to 228.
      const int32_t matiere = 228 * (1 + i % kMatieres);
      std::memcpy(&r[27], &matiere, 4);
      // Zero stands for no memo: course 25 takes memo 5, course 26 has none.
      const uint32_t memo = i % 5 == 0 ? static_cast<uint32_t>(i / 5) : 0;
      std::memcpy(&r[74], &memo, 4);
      cours.insert(cours.end(), r.begin(), r.end());
    }
  }
  ~Blocs() {
    LibererToutesLesTables();
    FinaliserModules();
  }
  // Subjects and memos are read before the courses because each course resolves them while it
  // loads. The tables are created again and the last memo key reset first, so that every load
  // starts from the same state.
  void Charger() {
    CreerToutesLesTables();
    InscrireToutesLesTables();
    DerniereCleMemo = 0;
    LireEnregistrementsTable(NumeroTableMatieres(), matieres.data(), matieres.size());
    LireEnregistrementsTable(NumeroTableMemos(), memos.data(), memos.size());
    LireEnregistrementsTable(NumeroTableCours(), cours.data(), cours.size());
  }
};

// Built on the first call, so the modules are initialised before any benchmark that asks for the
// blocks touches a table.
Blocs& LesBlocs() {
  static Blocs blocs;
  return blocs;
}

void BM_ChargerCoursEtMemos(benchmark::State& state) {
  Blocs& b = LesBlocs();
  for (auto _ : state) {
    b.Charger();
    benchmark::DoNotOptimize(XiNombre(TableCours));
  }
  state.SetItemsProcessed(state.iterations() * (kCours + kMemos));
}
BENCHMARK(BM_ChargerCoursEtMemos)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the same stored bytes inserted as they are, behind their id, in tables with one id index.
void BM_ChargerBrut(benchmark::State& state) {
  Blocs& b = LesBlocs();
  for (auto _ : state) {
    for (const auto* bloc : {&b.memos, &b.cours}) {
      const size_t taille = bloc == &b.memos ? 264 : 102;
      uint8_t* table = nullptr;
      XiCreerTable(table, 0, static_cast<int32_t>(4 + taille), 1);
      XiDefinirIndex(table, 1, 1, false);
      XiDefinirSegment(table, 1, 1, table, 4, ComparerEntierLong);
      // Starting at 1 skips the 0xFF slot, and the bound accepts whole records only: the courses'
      // 102 * 50,001 bytes give k from 1 to 50,000.
      for (size_t k = 1; (k + 1) * taille <= bloc->size(); ++k) {
        const auto ident = static_cast<int32_t>(k * taille);
        // The table pointer is also the buffer of the current record: the id fills its first four
        // bytes, where the index segment reads it, and the stored bytes follow.
        std::memcpy(table, &ident, 4);
        std::memcpy(table + 4, bloc->data() + k * taille, taille);
        XiInserer(table);
      }
      benchmark::DoNotOptimize(XiNombre(table));
      XiDetruireTable(table);
    }
  }
  state.SetItemsProcessed(state.iterations() * (kCours + kMemos));
}
BENCHMARK(BM_ChargerBrut)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fixed seed gives both seek benchmarks the same ids in the same order. Each is a multiple of
// 102 from 102 to 5,100,000, so every seek finds a course.
std::vector<int32_t> IdsAuHasard() {
  std::vector<int32_t> ids(4096);
  std::mt19937 alea(7);
  for (int32_t& id : ids) id = 102 * static_cast<int32_t>(1 + alea() % kCours);
  return ids;
}

void BM_PositionnerCours(benchmark::State& state) {
  Blocs& b = LesBlocs();
  b.Charger();
  const std::vector<int32_t> ids = IdsAuHasard();
  size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the counter without a division; it works because the list holds 4096 ids, a
    // power of two.
    benchmark::DoNotOptimize(PositionnerCours(ids[i++ & 4095]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PositionnerCours)->Unit(benchmark::kNanosecond);

void BM_RechercheTableauTrie(benchmark::State& state) {
  std::vector<int32_t> tries(kCours);
  // Filled in ascending order, as the binary search requires, with the ids the course block gives
  // its records.
  for (int i = 0; i < kCours; ++i) tries[static_cast<size_t>(i)] = 102 * (i + 1);
  const std::vector<int32_t> ids = IdsAuHasard();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::lower_bound(tries.begin(), tries.end(), ids[i++ & 4095]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RechercheTableauTrie)->Unit(benchmark::kNanosecond);

// Compaction of a whole course split into n fractions that all merge (same place, one week each),
// each fraction with 20 links; the naive pairing compares fractions in n^2 / 2 pairs.
void BM_CompacterFractions(benchmark::State& state) {
  // Called only for the module initialisation its constructor does; the blocks themselves are not
  // loaded here.
  LesBlocs();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // Compaction changes the tables, so each iteration rebuilds them while the timer is paused.
    CreerToutesLesTables();
    InscrireToutesLesTables();
    DescripteurTablePersistante* ressources = DescripteurTable(NumerosTables[kEmplacementRessources]);
    for (int r = 1; r <= 20; ++r) {
      // Teachers with distinct names and orders, as the resource table's unique indexes want.
      uint8_t* stocke = static_cast<uint8_t*>(ressources->TamponStocke);
      std::memset(stocke, 0, 560);
      const std::string nom = "R" + std::to_string(r);
      stocke[81] = static_cast<uint8_t>(nom.size());
      std::memcpy(stocke + 82, nom.data(), nom.size());
      const uint32_t ordre = static_cast<uint32_t>(r);
      std::memcpy(stocke + 176, &ordre, 4);
      ressources->StockeVersMemoire(ressources->TamponStocke, *ressources->VariableTable, 560 * r, 0);
      XiInserer(*ressources->VariableTable);
    }
    DescripteurTablePersistante* cours = DescripteurTable(NumeroTableCours());
    DescripteurTablePersistante* fractions = DescripteurTable(NumerosTables[kEmplacementFractions]);
    // Course 0 is the whole, with id 102; fraction c gets id 102 * (c + 1).
    for (int c = 0; c <= n; ++c) {
      std::memset(cours->TamponStocke, 0, 102);
      cours->StockeVersMemoire(cours->TamponStocke, TableCours, 102 * (c + 1), 0);
      // These fields are set after the conversion from the zeroed stored buffer, which would
      // otherwise overwrite them.
      TableCours->Genre = c == 0 ? kGenreCoursEntier : kGenreFraction;
      TableCours->Etat = kEtatPlace;
      TableCours->Place = 12;
      TableCours->SemainesPlacees = kDomaineVide;
      TableCours->SemainesPlacees.Inclure(c == 0 ? 1 : c);
      TableCours->DomaineSemaines = TableCours->SemainesPlacees;
      XiInserer(TableCours);
      if (c == 0) continue;
      const uint32_t numero = XiNumeroCourant(TableCours);
      for (uint32_t r = 1; r <= 20; ++r) AjouterRessourceAuCours(numero, r, TableCours->SemainesPlacees);
      // The link row pairs the whole's id with the fraction's: fraction 3 gives 102 and 408.
      const int32_t ids[2] = {102, 102 * (c + 1)};
      std::memcpy(fractions->TamponStocke, ids, 8);
      fractions->StockeVersMemoire(fractions->TamponStocke, *fractions->VariableTable, 8 * c, 0);
      XiInserer(*fractions->VariableTable);
    }
    // Compaction works on the current course, and the insertions left the last fraction current;
    // record 1 is the whole, inserted first.
    XiAllerA(TableCours, 1);
    state.ResumeTiming();
    benchmark::DoNotOptimize(CompacterCoursCourant(false, false));
  }
  state.SetComplexityN(n);
}
// From 10 to 50 fractions the links grow 5 times (200 to 1,000) but the naive pairs 25 times (50
// to 1,250), which tells the two growths apart.
BENCHMARK(BM_CompacterFractions)->Arg(2)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
