// The automatic placement run on a synthetic base: classes, teachers and rooms loaded at about 70 %
// of a 5 x 10 grid over 36 weeks, one class, one teacher and one room per course (1 or 2 slots).
// 2,000 courses come with 300 resources; the resources scale with the courses (500 ... 8,000).
// Counters: courses placed and failed, re-scorings, seconds of the improvement pass, peak memory.
// The resolver's search steps per second are measured on an overloaded base at depths 2 and 3.
// Baseline in the same run: one scoring pass over every course of the same base (what the run does
// at its start), so the run's time reads as a number of such passes.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "BaseBench.h"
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
#include "placement/ModulesPlacement.h"
#include "placement/PlacementAuto.h"
#include "placement/PoidsPlacement.h"
#include "placement/Resoluteur.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

namespace {

using Horloge = std::chrono::steady_clock;

void Demarrer() { bench::Demarrer(DemarragePlacement); }

using bench::Ressource;

// The base of n courses; `charge` the load of the classes in percent of the grid.
void Preparer(int n, int charge) {
  CreerToutesLesTables();
  InscrireToutesLesTables();
  OptionDonneesVisibles = 0;
  Geometrie.JoursParSemaine = 5;
  Geometrie.CreneauxParJour = 10;
  Geometrie.PlacesParSemaine = 50;
  Reglages.PlaceDemiJournee = 5;
  OptionsPlacementCalcul = {};
  *TableMatieres = TypeMatiere{};
  TableMatieres->Identifiant = 40;
  TableMatieres->Code[0] = TableMatieres->Libelle[0] = TableMatieres->NomComplet[0] = 1;
  TableMatieres->Code[1] = TableMatieres->Libelle[1] = TableMatieres->NomComplet[1] = 'M';
  XiInserer(TableMatieres);
  const uint32_t matiere = XiNumeroCourant(TableMatieres);
  // 1.5 slots per course on average: a class of k courses fills 1.5 k of the 50 places.
  const int parClasse = std::max(1, 50 * charge / 150);
  const int classes = std::max(1, n / parClasse), profs = std::max(1, n / 16), salles = std::max(1, n / 21);
  int r = 0;
  std::vector<uint32_t> c, p, s;
  for (int i = 0; i < classes; ++i) c.push_back(Ressource(kGenreClasse, ++r));
  for (int i = 0; i < profs; ++i) p.push_back(Ressource(kGenreEnseignant, ++r));
  for (int i = 0; i < salles; ++i) s.push_back(Ressource(kGenreSalle, ++r));
  std::mt19937 alea(11);
  const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisTexte("[1..36]");
  for (int i = 0; i < n; ++i) {
    TypeCours k{};
    k.Identifiant = 102 * (i + 1);
    k.Genre = kGenreCoursSimple;
    k.Etat = kEtatAPlacer;
    k.Place = 50;
    k.Duree = 1 + (alea() % 2);
    k.Matiere = matiere;
    k.StatutPlace = 1;
    k.DomaineSemaines = semaines;
    k.NombreSemaines = 36;
    k.DansPeriode = k.DansExtraction = k.Visible = 1;
    *TableCours = k;
    XiInserer(TableCours);
    const uint32_t numero = XiNumeroCourant(TableCours);
    // A class keeps a few teachers: its teachers are drawn from a window of the list.
    const int classe = i % classes;
    const uint32_t ressources[3] = {c[static_cast<size_t>(classe)],
                                    p[static_cast<size_t>((classe * 3 + static_cast<int>(alea() % 4)) % profs)],
                                    s[alea() % static_cast<uint32_t>(salles)]};
    for (uint32_t res : ressources) {
      TypeRelationCours l{};
      l.Identifiant = IdentProvisoireRelation();
      l.Cours = numero;
      l.Ressource = res;
      l.Genre = static_cast<uint8_t>(GenreDeLaRessource(res));
      l.Semaines = semaines;
      *TableRelationsCours = l;
      XiInserer(TableRelationsCours);
    }
  }
  SemainesCalculDefinies = false;
  SemainesConsiderees = semaines;
}

double PicMemoireMo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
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
  for (auto _ : state) {
    state.PauseTiming();
    Preparer(n, 70);
    state.ResumeTiming();
    LancerPlacementAutomatique(false, 0);
    state.PauseTiming();
    LibererToutesLesTables();
    state.ResumeTiming();
  }
  state.counters["places"] = BilanDernierCalcul.Places;
  state.counters["echecs"] = BilanDernierCalcul.Echecs;
  state.counters["recalculs"] = BilanDernierCalcul.Recalculs;
  state.counters["amelioration_s"] = secondesAmelioration;
  state.counters["pic_memoire_Mo"] = PicMemoireMo();
}
BENCHMARK(BM_Calcul)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(1)->Unit(benchmark::kSecond);

// Baseline: one scoring pass over every course of the same base.
void BM_ScoreTousLesCours(benchmark::State& state) {
  Demarrer();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Preparer(n, 70);
    state.ResumeTiming();
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
      const uint32_t numero = XiNumeroCourant(TableCours);
      CalculerScoreCoursEtFils(false);
      XiAllerA(TableCours, numero);
    }
    state.PauseTiming();
    LibererToutesLesTables();
    state.ResumeTiming();
  }
  state.counters["pic_memoire_Mo"] = PicMemoireMo();
}
BENCHMARK(BM_ScoreTousLesCours)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(1)->Unit(benchmark::kSecond);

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
