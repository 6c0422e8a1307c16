// A full check of a sound synthetic base (N courses placed on six weeks, three links each to 200
// teachers, classes and rooms, so 20,000 courses carry 60,000 links) for N = 5,000, 10,000 and
// 20,000, against a plain walk of the same tables in the same run: every course by record number and
// every link of it by the course index, reading the fields the check reads. The ratio of the two is
// the work the verification adds; the growth with N tells whether it stays linear.
//
// The split variants make every other course a whole course of two fractions (three weeks each),
// so that the check asks for fractions and whole courses all the time: once through the fraction
// unit, once through the course table's own lookups (the unit's hooks cleared).

#include <benchmark/benchmark.h>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/ModulesCours.h"
#include "courses/VerificationBase.h"
#include "foundation/Xi.h"

namespace {

constexpr int kClasses = bench::kRessources / 3 + 1;  // resources 1, 4, 7, ... are classes
constexpr uint32_t kAucunePlace = bench::kAucunePlace;

struct Base {
  Base(int cours, bool fractionnes) {
    bench::Demarrer(DemarrageCours);
    bench::PreparerBaseCours(true);
    int32_t lien = 0, fraction = 0;
    auto inserer = [&](const TypeCours& c, const uint32_t (&ressources)[3]) {
      return bench::InsererCours(c, ressources, {0, 1, 2}, lien);
    };
    for (int i = 1; i <= cours; ++i) {
      // Each class takes its courses one after the other: 50 two-slot places a week, then the next
      // six weeks, so no two courses of a class meet. Teachers and rooms are spread freely.
      const int classe = i % kClasses, rang = i / kClasses;
      const uint32_t ressources[3] = {static_cast<uint32_t>(3 * classe + 1),
                                      static_cast<uint32_t>(3 * ((i * 7 + 13) % (bench::kRessources / 3)) + 2),
                                      static_cast<uint32_t>(3 * ((i * 7 + 26) % (bench::kRessources / 3)) + 3)};
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * i;
      c.Genre = kGenreCoursSimple;
      c.Etat = kEtatPlace;
      c.Duree = 2;
      c.Place = static_cast<uint32_t>(rang % 50 * 2);
      const int premiere = 1 + 6 * (rang / 50);
      c.SemainesPlacees.Inclure(premiere, premiere + 5);
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = 6;
      if (!fractionnes || i % 2 != 0) {
        inserer(c, ressources);
        continue;
      }
      TypeCours entier = c;
      entier.Genre = kGenreCoursEntier;
      entier.Place = kAucunePlace;
      const uint32_t e = inserer(entier, ressources);
      for (int moitie = 0; moitie < 2; ++moitie) {
        TypeCours f = c;
        f.Identifiant = 102 * (cours + 2 * i + moitie);
        ++fraction;
        f.Genre = kGenreFraction;
        f.Duree = static_cast<uint32_t>(2 - moitie);
        f.SemainesPlacees = TypeDomaineHebdomadaire{};
        f.SemainesPlacees.Inclure(premiere + 3 * moitie, premiere + 3 * moitie + 2);
        f.DomaineSemaines = f.SemainesPlacees;
        f.NombreSemaines = 3;
        const uint32_t n = inserer(f, ressources);
        *TableFractionsCours = {8 * fraction, e, n};
        XiInserer(TableFractionsCours);
      }
    }
    // Whatever the synthetic records left unsaid (differences of fractions, states) is set once.
    if (fractionnes) VerifierBase(kModeReparer, 0, nullptr);
  }
  ~Base() { bench::LibererBaseCours(); }
};

void Verifier(benchmark::State& state, bool fractionnes, bool parLeCours) {
  const int n = static_cast<int>(state.range(0));
  Base base(n, fractionnes);
  const FractionsCoursHooks crochets = FractionsCours;
  if (parLeCours) FractionsCours = {};
  for (auto _ : state) {
    const uint8_t r = VerifierBase(kModeVerifierTout, 0, nullptr);
    benchmark::DoNotOptimize(r);
    if (r != 0) {
      state.SkipWithError("the synthetic base should be sound");
      break;
    }
  }
  FractionsCours = crochets;
  state.counters["cours"] = XiNombre(TableCours);
  state.counters["liens"] = XiNombre(TableRelationsCours);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_VerifierBase(benchmark::State& state) { Verifier(state, false, false); }
BENCHMARK(BM_VerifierBase)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VerifierFractionnes(benchmark::State& state) { Verifier(state, true, false); }
BENCHMARK(BM_VerifierFractionnes)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VerifierFractionnesParLeCours(benchmark::State& state) { Verifier(state, true, true); }
BENCHMARK(BM_VerifierFractionnesParLeCours)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Baseline: every course and each of its links by the course index, the fields summed.
void BM_ParcoursSimple(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Base base(n, false);
  for (auto _ : state) {
    const uint64_t somme = bench::ParcourirCoursEtLiens(
        true, [](const TypeCours& c) { return uint64_t{c.Duree} + c.NombreSemaines + c.Place; },
        [](const TypeRelationCours& l) { return uint64_t{l.Ressource} + l.Semaines.Octets[0]; });
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = n;
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ParcoursSimple)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
