// The defaults of the internet publication settings run locally (the whole tree checked, created or
// reset, then the sweep) on an empty table and on a table that already holds the tree, each against
// a baseline in the same run: the same records inserted into a bare record table of the same
// record size and the same five indexes. Counters: each side's time per run in milliseconds and
// their ratio (rapport, the defaults over the baseline).

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "data/base/ModulesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/PublicationSurInternet.h"
#include "data/tables/PublicationsParDefaut.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"

namespace {

using Horloge = std::chrono::steady_clock;

void Demarrer() {
  static const bool demarre = (InitialiserModules(DemarrageDonnees()), true);
  (void)demarre;
}

// The records of the default tree, as the defaults make them.
const std::vector<TypePublicationSurInternet>& Arbre() {
  static const std::vector<TypePublicationSurInternet> arbre = [] {
    CreerToutesLesTables();
    InscrireToutesLesTables();
    CreerPublicationsParDefaut();
    std::vector<TypePublicationSurInternet> a;
    ParcourirPublications([&a] {
      a.push_back(*TablePublication);
      return 0;
    });
    return a;
  }();
  return arbre;
}

// The baseline: the records inserted into a bare table with the same indexes; milliseconds.
double InsererBase(const std::vector<TypePublicationSurInternet>& arbre) {
  TypePublicationSurInternet* t = nullptr;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypePublicationSurInternet)), 5);
  DefinirIndexPublication(t);
  const auto debut = Horloge::now();
  for (const TypePublicationSurInternet& r : arbre) {
    *t = r;
    XiInserer(t);
  }
  const double ms = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
  benchmark::DoNotOptimize(XiNombre(t));
  XiDetruireTable(t);
  return ms;
}

void Mesurer(benchmark::State& etat, bool pleine) {
  Demarrer();
  const std::vector<TypePublicationSurInternet>& arbre = Arbre();
  double defauts = 0, base = 0;
  for (auto _ : etat) {
    etat.PauseTiming();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    if (pleine) CreerPublicationsParDefaut();
    etat.ResumeTiming();
    const auto debut = Horloge::now();
    CreerPublicationsParDefaut();
    defauts += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
    etat.PauseTiming();
    base += InsererBase(arbre);
    etat.ResumeTiming();
  }
  const auto n = static_cast<double>(etat.iterations());
  etat.counters["entrees"] = static_cast<double>(arbre.size());
  etat.counters["ms_defauts"] = defauts / n;
  etat.counters["ms_base"] = base / n;
  etat.counters["rapport"] = base > 0 ? defauts / base : 0;
}

void BM_DefautsTableVide(benchmark::State& etat) { Mesurer(etat, false); }
void BM_DefautsTablePleine(benchmark::State& etat) { Mesurer(etat, true); }

BENCHMARK(BM_DefautsTableVide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefautsTablePleine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
