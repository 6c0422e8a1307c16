// Selecting every course of a synthetic base (three links a course to 200 teachers, classes and
// rooms) into a course description, then one recomputation of its domains and constraints, for
// 100, 1,000 and 10,000 courses; against the plain walk of the same courses and their links in the
// same run. Per course, the description should cost about the same at 1,000 and 10,000 courses,
// and stay within a small multiple of reading the course and its links.

#include <benchmark/benchmark.h>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/ModulesGrille.h"

namespace {

struct BaseDescription {
  explicit BaseDescription(int nombre) {
    bench::Demarrer(DemarrageGrille);
    bench::PreparerBaseCours(false);
    bench::InsererCoursSynthetiques(nombre, [](int i) { return static_cast<uint32_t>(1 + i % 3); });
  }
  ~BaseDescription() {
    LibererDescriptionCours(DescriptionSelection);
    bench::LibererBaseCours();
  }
};

// Kept out of line so that an instruction count can be taken on it alone (callgrind --toggle-collect).
[[gnu::noinline]] void ToutSelectionner() {
  InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    AjouterCoursCourantADescription(false, kDomaineComplet, false, false, DescriptionSelection);
  CalculerDomainesDescription(DescriptionSelection);
  ChargerContraintesDescription(DescriptionSelection);
}

void BM_DescriptionToutSelectionner(benchmark::State& state) {
  const auto nombre = static_cast<int>(state.range(0));
  BaseDescription base(nombre);
  for (auto _ : state) {
    ToutSelectionner();
    benchmark::DoNotOptimize(DescriptionSelection->NombreNoeuds);
  }
  state.counters["cours"] = nombre;
  state.counters["noeuds"] = DescriptionSelection->NombreNoeuds;
  state.counters["decrits"] = DescriptionSelection->Cours.Nombre;
  state.counters["ns_par_cours"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * nombre,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DescriptionToutSelectionner)->ArgName("cours")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Baseline: every course by record number and each of its links by the course index, fields summed.
[[gnu::noinline]] uint64_t ParcoursReference() {
  return bench::ParcourirCoursEtLiens(
      true, [](const TypeCours& c) { return uint64_t{c.Duree} + c.Etat + c.SemainesPlacees.Octets[1]; },
      [](const TypeRelationCours& l) { return uint64_t{l.Genre} + l.Ressource; });
}

void BM_ParcoursCoursEtLiens(benchmark::State& state) {
  const auto nombre = static_cast<int>(state.range(0));
  BaseDescription base(nombre);
  for (auto _ : state) {
    const uint64_t somme = ParcoursReference();
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = nombre;
  state.counters["ns_par_cours"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * nombre,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParcoursCoursEtLiens)->ArgName("cours")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
