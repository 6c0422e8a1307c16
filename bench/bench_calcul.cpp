// The automatic placement run on a synthetic base: classes, teachers and rooms loaded at about 70 %
// of a 5 x 10 grid over 36 weeks, one class, one teacher and one room per course (1 or 2 slots).
// 2,000 courses come with 300 resources; the resources scale with the courses (500 ... 40,000). The
// richer base (bench/BaseCalcul.h) adds parts, part links, room groups, limits and split courses.
// The school with classes in parts (5 x 8 grid, classes of 2 to 4 parts, part links) runs at 1,000,
// 4,000 and 16,000 courses beside the partless base at the same sizes: its share of courses placed
// and its time in scoring passes of its own base.
// Counters: courses placed and failed, re-scorings, scorings evaluated and given back unchanged,
// resources' parts of evaluations computed and taken again, evaluations made again near saturation,
// days of evaluations that stood as the course's evaluation before left them,
// seconds of the improvement pass, peak memory (of the process: run one size per process to read it
// for that size), and the outcome's digest with `identique`: 1 when every course ends in the state,
// at the place and on the weeks the run gave it before its re-scorings kept unchanged scorings, 0
// when one differs, -1 for a size not recorded.
// The resolver's search steps per second are measured on an overloaded base at depths 2 and 3.
// Baseline in the same run: one scoring pass over every course of the same base (what the run does
// at its start), so the run's time reads as a number of such passes.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "BaseBench.h"
#include "BaseCalcul.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "placement/ContributionsRessources.h"
#include "placement/ModulesPlacement.h"
#include "placement/PlacementAuto.h"
#include "placement/PoidsPlacement.h"
#include "placement/Resoluteur.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

namespace {

using Horloge = std::chrono::steady_clock;

void Demarrer() { bench::Demarrer(DemarragePlacement); }

// The base of n courses; `charge` the load of the classes in percent of the grid.
void Preparer(int n, int charge) { bench::PreparerBaseCalcul(n, charge); }

double PicMemoireMo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// Each course's outcome written to $VELCOR_RESULTAT_CALCUL-<base>-<n>.txt when that variable is set,
// so that two versions of the run can be compared course by course.
void EcrireResultat(const char* base, int n) {
  const char* prefixe = std::getenv("VELCOR_RESULTAT_CALCUL");
  if (prefixe == nullptr || *prefixe == 0) return;
  const std::string chemin = std::string(prefixe) + "-" + base + "-" + std::to_string(n) + ".txt";
  if (FILE* f = std::fopen(chemin.c_str(), "w")) {
    for (const std::string& ligne : bench::ResultatCalcul()) std::fprintf(f, "%s\n", ligne.c_str());
    std::fclose(f);
  }
}

// The outcome's digest (the richer base under -n) as the run gave it before its re-scoring kept what had not changed: 1 when
// this run placed every course at the same place on the same weeks, 0 when not, -1 when unknown. The richer base's
// digests are those of a run that keeps the links of the courses it splits within their weeks without the right to
// change courses (this benchmark holds none), as a user holding it always did, and whose improvement pass leaves a
// failed fixed course whole when its best place misses some of its weeks.
double Identique(int n, double empreinte) {
  struct Attendu {
    int N;
    uint64_t Empreinte;
  };
  static constexpr Attendu kAttendus[] = {{500, 97054252200649ull},    {2000, 212919304719421ull},
                                          {10000, 210803313681972ull}, {40000, 68094899986939ull},
                                          {-300, 116975161792082ull},
                                          {-2000, 99457233532037ull}};
  for (const Attendu& a : kAttendus)
    if (a.N == n) return static_cast<double>(a.Empreinte) == empreinte ? 1 : 0;
  return -1;
}

// One scoring pass over every course of the base (what the run does at its start).
void ScorerTousLesCours() {
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    const uint32_t numero = XiNumeroCourant(TableCours);
    CalculerScoreCoursEtFils(false);
    XiAllerA(TableCours, numero);
  }
}

Horloge::time_point debutAmelioration;
double secondesAmelioration = 0;

void BM_Calcul(benchmark::State& state) {
  Demarrer();
  const int n = static_cast<int>(state.range(0));
  EnvironnementCalcul = {};
  EnvironnementCalcul.DemanderUsageExclusif = UsageExclusifLocal;
  EnvironnementCalcul.DebutAttente = [](const char*) { debutAmelioration = Horloge::now(); };
  EnvironnementCalcul.FinAttente = [] {
    secondesAmelioration = std::chrono::duration<double>(Horloge::now() - debutAmelioration).count();
  };
  double empreinte = 0, placesCours = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Preparer(n, 70);
    state.ResumeTiming();
    LancerPlacementAutomatique(false, 0);
    state.PauseTiming();
    empreinte = static_cast<double>(bench::EmpreinteCalcul());
    placesCours = bench::CoursPlacesCalcul();
    EcrireResultat("bench", n);
    LibererToutesLesTables();
    state.ResumeTiming();
  }
  state.counters["empreinte"] = empreinte;
  state.counters["identique"] = Identique(n, empreinte);
  state.counters["cours_places"] = placesCours;
  state.counters["places"] = BilanDernierCalcul.Places;
  state.counters["echecs"] = BilanDernierCalcul.Echecs;
  state.counters["recalculs"] = BilanDernierCalcul.Recalculs;
  state.counters["evaluations"] = static_cast<double>(BilanDernierCalcul.Evaluations);
  state.counters["scores_repris"] = static_cast<double>(BilanDernierCalcul.ScoresRepris);
  state.counters["parts_calculees"] = static_cast<double>(StatsContributions.Calculees);
  state.counters["parts_reprises"] = static_cast<double>(StatsContributions.Reprises);
  state.counters["jours_calcules"] = static_cast<double>(StatsContributions.JoursCalcules);
  state.counters["depassements"] = static_cast<double>(StatsContributions.Depassements);
  state.counters["jours_gardes"] = static_cast<double>(StatsContributions.JoursGardes);
  state.counters["amelioration_s"] = secondesAmelioration;
  state.counters["pic_memoire_Mo"] = PicMemoireMo();
}
BENCHMARK(BM_Calcul)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(10000)->Arg(16000)->Arg(40000)->Iterations(1)->Unit(benchmark::kSecond);

// The run on the richer base (parts and part links, room groups, limits, lunch break, spacing,
// unavailabilities, placed and locked courses, mobile courses split by the run), overloaded.
void BM_CalculRiche(benchmark::State& state) {
  Demarrer();
  const int n = static_cast<int>(state.range(0));
  EnvironnementCalcul = {};
  EnvironnementCalcul.DemanderUsageExclusif = UsageExclusifLocal;
  double empreinte = 0, placesCours = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::PreparerBaseCalculRiche(n, 5);
    state.ResumeTiming();
    LancerPlacementAutomatique(false, 0);
    state.PauseTiming();
    empreinte = static_cast<double>(bench::EmpreinteCalcul());
    placesCours = bench::CoursPlacesCalcul();
    EcrireResultat("riche", n);
    LibererToutesLesTables();
    state.ResumeTiming();
  }
  state.counters["empreinte"] = empreinte;
  state.counters["identique"] = Identique(-n, empreinte);
  state.counters["cours_places"] = placesCours;
  state.counters["places"] = BilanDernierCalcul.Places;
  state.counters["echecs"] = BilanDernierCalcul.Echecs;
  state.counters["recalculs"] = BilanDernierCalcul.Recalculs;
  state.counters["evaluations"] = static_cast<double>(BilanDernierCalcul.Evaluations);
  state.counters["scores_repris"] = static_cast<double>(BilanDernierCalcul.ScoresRepris);
  state.counters["pic_memoire_Mo"] = PicMemoireMo();
}
BENCHMARK(BM_CalculRiche)->Arg(300)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

// The school with classes in parts (bench/BaseCalcul.h), under the run, beside one scoring pass of
// every course of the same base made just before it (`passes`: the run's time in such passes), and the
// share of its courses that the run placed.
void BM_CalculParties(benchmark::State& state) {
  Demarrer();
  const int n = static_cast<int>(state.range(0));
  EnvironnementCalcul = {};
  EnvironnementCalcul.DemanderUsageExclusif = UsageExclusifLocal;
  double empreinte = 0, placesCours = 0, cours = 0, secondesPasse = 0, secondesRun = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::PreparerBaseCalculParties(n, 7);
    const auto t0 = Horloge::now();
    ScorerTousLesCours();
    secondesPasse = std::chrono::duration<double>(Horloge::now() - t0).count();
    LibererToutesLesTables();
    bench::PreparerBaseCalculParties(n, 7);
    cours = XiNombre(TableCours);
    const auto t1 = Horloge::now();
    state.ResumeTiming();
    LancerPlacementAutomatique(false, 0);
    state.PauseTiming();
    secondesRun = std::chrono::duration<double>(Horloge::now() - t1).count();
    empreinte = static_cast<double>(bench::EmpreinteCalcul());
    placesCours = bench::CoursPlacesCalcul();
    EcrireResultat("parties", n);
    LibererToutesLesTables();
    state.ResumeTiming();
  }
  state.counters["cours"] = cours;
  state.counters["empreinte"] = empreinte;
  state.counters["cours_places"] = placesCours;
  state.counters["part_placee"] = cours > 0 ? placesCours / cours : 0;
  state.counters["passe_s"] = secondesPasse;
  state.counters["passes"] = secondesPasse > 0 ? secondesRun / secondesPasse : 0;
  state.counters["echecs"] = BilanDernierCalcul.Echecs;
  state.counters["recalculs"] = BilanDernierCalcul.Recalculs;
  state.counters["pic_memoire_Mo"] = PicMemoireMo();
}
BENCHMARK(BM_CalculParties)->Arg(1000)->Arg(4000)->Arg(16000)->Iterations(1)->Unit(benchmark::kSecond);

// Baseline: one scoring pass over every course of the same base.
void BM_ScoreTousLesCours(benchmark::State& state) {
  Demarrer();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Preparer(n, 70);
    state.ResumeTiming();
    ScorerTousLesCours();
    state.PauseTiming();
    LibererToutesLesTables();
    state.ResumeTiming();
  }
  state.counters["pic_memoire_Mo"] = PicMemoireMo();
}
BENCHMARK(BM_ScoreTousLesCours)->Arg(500)->Arg(2000)->Arg(10000)->Arg(40000)->Iterations(1)->Unit(benchmark::kSecond);

// The resolver after a run on an overloaded base of 500 courses: one pass (depth 2) or two (depth 3).
void BM_ResolveurPas(benchmark::State& state) {
  Demarrer();
  const auto passes = static_cast<uint32_t>(state.range(0));
  EnvironnementCalcul.DemanderUsageExclusif = UsageExclusifLocal;
  EnvironnementResolution.DemanderUsageExclusif = UsageExclusifLocal;
  double pas = 0, secondes = 0, echecs = 0, resolus = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Preparer(500, 105);
    LancerPlacementAutomatique(false, 0);
    const uint32_t avant = CompterCoursEnEchec();
    const uint64_t pas0 = PasRecherche;
    const auto t0 = Horloge::now();
    state.ResumeTiming();
    LancerResolutionEchecs(0, passes);
    state.PauseTiming();
    secondes = std::chrono::duration<double>(Horloge::now() - t0).count();
    pas = static_cast<double>(PasRecherche - pas0);
    echecs = avant;
    resolus = static_cast<double>(avant) - static_cast<double>(NombreEchecsResolution);
    LibererToutesLesTables();
    state.ResumeTiming();
  }
  state.counters["pas"] = pas;
  state.counters["pas_par_s"] = secondes > 0 ? pas / secondes : 0;
  state.counters["echecs"] = echecs;
  state.counters["resolus"] = resolus;
}
BENCHMARK(BM_ResolveurPas)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
