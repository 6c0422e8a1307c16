// Loading 3,000 resources and 200,000 resource relations from their stored blocks (the path of the
// database stream and of the table files), and walking every resource's relations, against a
// baseline in the same run: the same bytes parsed into a vector of pairs sorted both ways (the
// least an index on each side costs), walked with two binary searches per resource. Each figure
// is given per record (relation or resource) as well as in total.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/base/ModulesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"

namespace {

// Both sides work from one set of synthetic blocks, built on first use and then kept for the
// process. The table benchmarks read those bytes through the library's reader into newly created
// tables, and the baselines decode the same bytes into sorted pairs, so time per record compares
// like with like. Modules are started once, before any table is created.
constexpr int kRessources = 3000;
constexpr int kRelations = 200000;

// Stored blocks: record 0 all 0xFF, then the records; ids are position x size.
struct Blocs {
  std::string ressources;
  std::string relations;

  Blocs() {
    // This filler takes position 0, so resource i lands at record i + 1 and its position times the
    // record size is the id the relations store.
    ressources.assign(kTailleRessourceStockee, '\xFF');
    for (int i = 0; i < kRessources; ++i) {
      std::string r(kTailleRessourceStockee, '\0');
      const std::string nom = "R" + std::to_string(i);
      // The name is stored as a length byte followed by its characters. Replacing exactly as many
      // bytes as the name has keeps the record at its fixed size, which the ids depend on.
      r[81] = static_cast<char>(nom.size());
      r.replace(82, nom.size(), nom);
      const uint32_t ordre = static_cast<uint32_t>(i + 1);
      std::memcpy(r.data() + 176, &ordre, 4);
      r[180] = static_cast<char>(i % 6);
      ressources += r;
    }
    relations.assign(kTailleRelationStockee, '\xFF');
    int n = 0;
    // 66 full rounds over the resources give 198,000 relations and the 67th stops after 2,000,
    // hence the count test in both loops.
    for (int k = 0; k < 67 && n < kRelations; ++k)
      for (int i = 0; i < kRessources && n < kRelations; ++i, ++n) {
        const int32_t a = (i + 1) * kTailleRessourceStockee;
        // Each round shifts the second resource by 37 more, wrapping at 3,000. Since 66 * 37 =
        // 2,442 stays below 3,000, no pair occurs twice. Round 0 has no shift, so it links each
        // resource to itself.
        const int32_t b = ((i + k * 37) % kRessources + 1) * kTailleRessourceStockee;
        std::string r(kTailleRelationStockee, '\0');
        std::memcpy(r.data(), &a, 4);
        std::memcpy(r.data() + 4, &b, 4);
        relations += r;
      }
  }
};

const Blocs& LesBlocs() {
  static const Blocs blocs;
  return blocs;
}

void Demarrer() {
  // The library calls a benchmark function several times while it settles the iteration count; the
  // static's initializer keeps the modules from being started again.
  static const bool demarre = (InitialiserModules(DemarrageDonnees()), true);
  (void)demarre;
}

// Tables must exist and be registered before the reader is given their numbers. Every call creates
// them anew, so repeated iterations don't pile records onto an earlier load.
void Charger(bool avecRelations) {
  CreerToutesLesTables();
  InscrireToutesLesTables();
  const Blocs& b = LesBlocs();
  LireEnregistrementsTable(NumeroTableRessources(), reinterpret_cast<const uint8_t*>(b.ressources.data()),
                           b.ressources.size());
  if (avecRelations)
    LireEnregistrementsTable(NumeroTableRelationsRessources(),
                             reinterpret_cast<const uint8_t*>(b.relations.data()), b.relations.size());
}

void BM_ChargerRessources(benchmark::State& etat) {
  Demarrer();
  for (auto _ : etat) {
    Charger(false);
    benchmark::DoNotOptimize(XiNombre(TableRessources));
  }
  // The flags turn the count into seconds per record: an iteration of 3 ms over 3,000 resources
  // shows as 1 µs.
  etat.counters["par_ressource"] =
      benchmark::Counter(static_cast<double>(kRessources), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

void BM_ChargerRelations(benchmark::State& etat) {
  Demarrer();
  for (auto _ : etat) {
    // Recreating the tables and loading the resources is left out of the time, so the figure
    // covers the relations alone.
    etat.PauseTiming();
    Charger(false);
    etat.ResumeTiming();
    const Blocs& b = LesBlocs();
    LireEnregistrementsTable(NumeroTableRelationsRessources(),
                             reinterpret_cast<const uint8_t*>(b.relations.data()), b.relations.size());
    benchmark::DoNotOptimize(XiNombre(TableRelationsRessources));
  }
  etat.counters["par_relation"] = benchmark::Counter(
      static_cast<double>(kRelations), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ParcourirRelations(benchmark::State& etat) {
  Demarrer();
  Charger(true);
  int64_t visites = 0;
  for (auto _ : etat) {
    int32_t n = 0;
    // The walk is given no resource: it relies on the loop having made one current in the table.
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
      ParcourirRelationsDeLaRessource([](void* d) { ++*static_cast<int32_t*>(d); return false; }, &n, false);
    // Holds one pass's count, not a running total, because the rate counter multiplies it by the
    // iterations itself.
    visites = n;
    benchmark::DoNotOptimize(n);
  }
  etat.counters["visites"] = static_cast<double>(visites);
  etat.counters["par_visite"] = benchmark::Counter(
      static_cast<double>(visites), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Baseline: the pairs of record numbers, sorted by (first, second) and by (second, first).
struct Paires {
  std::vector<std::pair<uint32_t, uint32_t>> descendantes, montantes;
};

Paires ChargerPaires() {
  const Blocs& b = LesBlocs();
  Paires p;
  p.descendantes.reserve(kRelations);
  // Starts one record in to skip the 0xFF filler, whose bytes would decode as a bogus pair.
  for (size_t o = kTailleRelationStockee; o + kTailleRelationStockee <= b.relations.size(); o += kTailleRelationStockee) {
    int32_t a = 0, c = 0;
    std::memcpy(&a, b.relations.data() + o, 4);
    std::memcpy(&c, b.relations.data() + o + 4, 4);
    // Dividing an id by the resource record size gives back the record number, from 1 to 3,000.
    p.descendantes.emplace_back(static_cast<uint32_t>(a / kTailleRessourceStockee),
                                static_cast<uint32_t>(c / kTailleRessourceStockee));
  }
  p.montantes.reserve(p.descendantes.size());
  for (const auto& [a, c] : p.descendantes) p.montantes.emplace_back(c, a);
  std::sort(p.descendantes.begin(), p.descendantes.end());
  std::sort(p.montantes.begin(), p.montantes.end());
  return p;
}

void BM_Base_ChargerRelations(benchmark::State& etat) {
  for (auto _ : etat) {
    Paires p = ChargerPaires();
    benchmark::DoNotOptimize(p.descendantes.data());
  }
  etat.counters["par_relation"] = benchmark::Counter(
      static_cast<double>(kRelations), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Base_ParcourirRelations(benchmark::State& etat) {
  const Paires p = ChargerPaires();
  int64_t visites = 0;
  for (auto _ : etat) {
    int64_t n = 0;
    for (uint32_t r = 1; r <= kRessources; ++r) {
      // Record numbers start at 1, so (r, 0) sorts before every pair of r and (r + 1, 0) after
      // them all. For the last resource the upper bound is simply the end of the vector.
      const auto bas = std::make_pair(r, 0u), haut = std::make_pair(r + 1, 0u);
      n += std::lower_bound(p.descendantes.begin(), p.descendantes.end(), haut) -
           std::lower_bound(p.descendantes.begin(), p.descendantes.end(), bas);
      auto debut = std::lower_bound(p.montantes.begin(), p.montantes.end(), bas);
      auto fin = std::lower_bound(p.montantes.begin(), p.montantes.end(), haut);
      // A relation of the resource with itself is visited once.
      for (auto i = debut; i != fin; ++i) n += i->second != r;
    }
    visites = n;
    benchmark::DoNotOptimize(n);
  }
  etat.counters["visites"] = static_cast<double>(visites);
  etat.counters["par_visite"] = benchmark::Counter(
      static_cast<double>(visites), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ChargerRessources)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargerRelations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_ChargerRelations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParcourirRelations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_ParcourirRelations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
