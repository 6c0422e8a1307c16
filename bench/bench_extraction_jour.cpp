// The extraction of a day's courses over a synthetic base of 10,000 courses (three in four placed
// on six weeks, 5 days of 20 slots), against the plain walk of the same course table in the same
// run. The base starts with every course extracted; each iteration asks another day and week, so
// that the courses of the previous day leave and those of the new one enter (about 150 flags a
// time), as a user stepping from day to day does. The goal: the extraction within three times the
// walk.

#include <benchmark/benchmark.h>

#include "BaseBench.h"
#include "commands/ExtractionJour.h"
#include "courses/Cours.h"
#include "courses/ModulesCours.h"

namespace {

constexpr int kCoursJour = 10000;

struct BaseJour {
  BaseJour() {
    bench::Demarrer(DemarrageCours);
    bench::PreparerBaseCours(false);
    bench::InsererCoursSynthetiques(kCoursJour, [](int i) { return static_cast<uint32_t>(1 + i % 3); });
  }
  ~BaseJour() { bench::LibererBaseCours(); }
};

void BM_ExtraireCoursDuJour(benchmark::State& state) {
  BaseJour base;
  int32_t n = 0, extraits = velcor::commandes::ExtraireCoursDuJour({0, 10}, 20);
  for (auto _ : state) {
    const velcor::commandes::JourScolaire jour{n % 5, 10 + n % 20};
    extraits = velcor::commandes::ExtraireCoursDuJour(jour, 20);
    ++n;
  }
  state.counters["cours"] = kCoursJour;
  state.counters["extraits"] = extraits;
  state.SetItemsProcessed(state.iterations() * kCoursJour);
}
BENCHMARK(BM_ExtraireCoursDuJour)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Baseline: every course by record number, a few fields read.
void BM_ParcoursCoursJour(benchmark::State& state) {
  BaseJour base;
  for (auto _ : state) {
    const uint64_t somme = bench::ParcourirCoursEtLiens(
        false, [](const TypeCours& c) { return uint64_t{c.Place} + c.Etat + c.SemainesPlacees.Octets[1]; },
        [](const TypeRelationCours&) { return uint64_t{0}; });
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = kCoursJour;
  state.SetItemsProcessed(state.iterations() * kCoursJour);
}
BENCHMARK(BM_ParcoursCoursJour)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
