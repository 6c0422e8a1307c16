// Evaluation of one course's places as the grid, the resources of the course and the courses of each
// resource grow, with and without diagnosis (second argument 1); the time column is the microseconds
// of one evaluation; the gap-cost cache's hit rate is reported as a counter.
// Baseline in the same run: the evaluation of a course without resources (end of day and course
// constraints only) on the same grid.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/EvalRess.h"
#include "placement/ModulesPlacement.h"
#include "placement/ValPlaces.h"

namespace {

void Demarrer() { bench::Demarrer(DemarragePlacement); }

using bench::Ressource;

uint32_t Cours(int ident, uint32_t place, uint32_t duree, uint8_t etat, const std::vector<uint32_t>& ressources,
               const TypeDomaineHebdomadaire& semaines) {
  TypeCours c{};
  c.Identifiant = 102 * ident;
  c.Genre = kGenreCoursSimple;
  c.Etat = etat;
  c.Place = place;
  c.Duree = duree;
  c.SemainesPlacees = c.DomaineSemaines = semaines;
  c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(semaines));
  *TableCours = c;
  XiInserer(TableCours);
  const uint32_t numero = XiNumeroCourant(TableCours);
  for (uint32_t r : ressources) {
    TypeRelationCours l{};
    l.Identifiant = IdentProvisoireRelation();
    l.Cours = numero;
    l.Ressource = r;
    l.Genre = kGenreEnseignant;
    l.Semaines = semaines;
    *TableRelationsCours = l;
    XiInserer(TableRelationsCours);
  }
  return numero;
}

// Places per week (5 days of n/5 slots), resources of the evaluated course, courses per resource.
uint32_t Preparer(int places, int ressources, int coursParRessource) {
  CreerToutesLesTables();
  InscrireToutesLesTables();
  Geometrie.JoursParSemaine = 5;
  Geometrie.CreneauxParJour = places / 5;
  Geometrie.PlacesParSemaine = places;
  Reglages.PlaceDemiJournee = places / 10;
  std::mt19937 alea(7);
  const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisTexte("[1..36]");
  std::vector<uint32_t> liees;
  int ident = 0;
  for (int r = 1; r <= ressources; ++r) {
    const uint32_t numero = Ressource(kGenreEnseignant, r);
    liees.push_back(numero);
    for (int k = 0; k < coursParRessource; ++k) {
      TypeDomaineHebdomadaire s{};
      const int debut = 1 + static_cast<int>(alea() % 30);
      s.Inclure(debut, debut + static_cast<int>(alea() % 6));
      Cours(++ident, static_cast<uint32_t>(alea() % static_cast<uint32_t>(places - 1)), 1 + alea() % 2, kEtatPlace,
            {numero}, s);
    }
  }
  return Cours(++ident, static_cast<uint32_t>(places), 2, kEtatAPlacer, liees, semaines);
}

void Evaluer(benchmark::State& state, int places, int ressources, int coursParRessource, bool diagnostic) {
  Demarrer();
  const uint32_t cours = Preparer(places, ressources, coursParRessource);
  const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisTexte("[1..36]");
  ViderCacheTrous();
  for (auto _ : state) {
    XiAllerA(TableCours, cours);
    int32_t n = 0;
    EvaluerPlacesCoursCourant(semaines, diagnostic, true, false, false, n);
    benchmark::DoNotOptimize(n);
  }
  state.counters["succes_cache_trous"] =
      CacheTrous.Appels == 0 ? 0.0 : static_cast<double>(CacheTrous.Succes) / static_cast<double>(CacheTrous.Appels);
  LibererToutesLesTables();
}

// Baseline: a course without resources on the same grid.
void BM_EvaluerSansRessource(benchmark::State& state) { Evaluer(state, static_cast<int>(state.range(0)), 0, 0, false); }
BENCHMARK(BM_EvaluerSansRessource)->Arg(30)->Arg(60)->Arg(100)->Unit(benchmark::kMicrosecond);

// Places per week, with 3 resources of 50 courses.
void BM_EvaluerSelonPlaces(benchmark::State& state) {
  Evaluer(state, static_cast<int>(state.range(0)), 3, 50, state.range(1) != 0);
}
BENCHMARK(BM_EvaluerSelonPlaces)->ArgsProduct({{30, 60, 100}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Resources per course, 60 places, 50 courses each.
void BM_EvaluerSelonRessources(benchmark::State& state) {
  Evaluer(state, 60, static_cast<int>(state.range(0)), 50, state.range(1) != 0);
}
BENCHMARK(BM_EvaluerSelonRessources)->ArgsProduct({{1, 2, 4, 6}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Courses per resource, 60 places, 3 resources.
void BM_EvaluerSelonCoursParRessource(benchmark::State& state) {
  Evaluer(state, 60, 3, static_cast<int>(state.range(0)), state.range(1) != 0);
}
BENCHMARK(BM_EvaluerSelonCoursParRessource)->ArgsProduct({{10, 50, 200}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
