// Extraction by criteria over a synthetic base of 50,000 simple courses (three links each to 200
// teachers, classes and rooms), against a plain walk of the same courses and links in the same run.
// Two sets of criteria: on the course's own fields only (weeks, duration, states), and the same
// with a minimum of one teacher, which reads each course's links. The ratio to the walk is the
// work the criteria add.

#include <benchmark/benchmark.h>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/CriteresCours.h"
#include "courses/ModulesCours.h"
#include "foundation/Xi.h"

namespace {

constexpr int kCours = 50000;

struct BaseExtraction {
  BaseExtraction() {
    bench::Demarrer(DemarrageCours);
    bench::PreparerBaseCours(false);
    int32_t lien = 0;
    for (int i = 1; i <= kCours; ++i) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * i;
      c.Etat = i % 4 == 0 ? kEtatAPlacer : kEtatPlace;
      c.Duree = 1 + i % 3;
      c.Place = static_cast<uint32_t>(i % 18);
      const int premiere = 1 + i % 40;
      c.SemainesPlacees.Inclure(premiere, premiere + 5);
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = 6;
      uint32_t ressources[3];
      for (int k = 0; k < 3; ++k)
        ressources[k] = static_cast<uint32_t>(3 * ((i * 7 + k * 13) % (bench::kRessources / 3)) + 1 + k);
      bench::InsererCours(c, ressources, {kGenreClasse, kGenreSalle, kGenreEnseignant}, lien);
    }
  }
  ~BaseExtraction() { bench::LibererBaseCours(); }
};

TCriteresCours CriteresChamps() {
  TCriteresCours k;
  k.Semaines.Inclure(10, 20);
  k.Duree = 2;
  k.Etats = kCriterePlaces | kCritereNonPlaces;
  return k;
}

int32_t NombreExtraits() {
  int32_t n = 0;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) n += TableCours->DansExtraction;
  return n;
}

void BM_ExtraireParCriteres(benchmark::State& state) {
  BaseExtraction base;
  TCriteresCours k = CriteresChamps();
  if (state.range(0) != 0) k.MinimumEnseignants = 1;
  for (auto _ : state) AppliquerCriteresCours(k, kModeExtraire, false);
  state.counters["cours"] = kCours;
  state.counters["extraits"] = NombreExtraits();
  state.SetItemsProcessed(state.iterations() * kCours);
}
BENCHMARK(BM_ExtraireParCriteres)->ArgName("liens")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: every course by record number and each of its links by the course index, fields summed.
void BM_ParcoursSimple(benchmark::State& state) {
  BaseExtraction base;
  for (auto _ : state) {
    const uint64_t somme = bench::ParcourirCoursEtLiens(
        state.range(0) != 0,
        [](const TypeCours& c) { return uint64_t{c.Duree} + c.Etat + c.SemainesPlacees.Octets[1]; },
        [](const TypeRelationCours& l) { return uint64_t{l.Genre}; });
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = kCours;
  state.SetItemsProcessed(state.iterations() * kCours);
}
BENCHMARK(BM_ParcoursSimple)->ArgName("liens")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
