// The hour totals of every resource over a synthetic base of 1,000 teachers, 100 classes and 100
// rooms and 20,000 placed courses (three links each: a teacher, a class, a room; the teacher's subject
// in the "T1" sub-family of "CFA", so the accumulation works too), against a plain walk of the same
// courses and their links in the same run. The allocations made by one computation are counted.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BaseBench.h"
#include "courses/Matieres.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/SousFamilles.h"
#include "accounting/ModulesCalcul.h"
#include "accounting/TotauxRessources.h"

namespace {

std::atomic<int64_t> allocationsTotaux{0};

constexpr int kEnseignants = 1000;
constexpr int kAutres = 100;
constexpr int kCours = 20000;

struct BaseTotaux {
  BaseTotaux() {
    bench::Demarrer(DemarrageCalcul);
    CreerToutesLesTables();
    InscrireToutesLesTables();
    Geometrie.CreneauxParJour = 20;
    Geometrie.PlacesParSemaine = 100;
    EnvironnementCours.DroitCreerMatieres = [] { return true; };
    CreerFamille(kFamilleMatieres, "CFA");
    const uint32_t cfa = XiNumeroCourant(TableFamilles);
    CreerSousFamille("T1", cfa);
    const uint32_t t1 = XiNumeroCourant(TableSousFamilles);
    CreerMatiere("MAT", "Math");
    matiere = XiNumeroCourant(TableMatieres);
    CreerRelationFamille(t1, matiere);
    for (int r = 1; r <= kEnseignants; ++r) enseignants[r - 1] = bench::Ressource(kGenreEnseignant, r);
    for (int r = 1; r <= kAutres; ++r) {
      classes[r - 1] = bench::Ressource(kGenreClasse, kEnseignants + r);
      salles[r - 1] = bench::Ressource(kGenreSalle, kEnseignants + kAutres + r);
    }
    int32_t lien = 0;
    for (int i = 1; i <= kCours; ++i) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * i;
      c.Etat = kEtatPlace;
      c.Matiere = matiere;
      c.Duree = 1 + i % 3;
      c.Place = static_cast<uint32_t>(i % 98);
      const int premiere = 1 + i % 40;
      c.SemainesPlacees.Inclure(premiere, premiere + 10);
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = 11;
      const uint32_t ressources[3] = {enseignants[i % kEnseignants], classes[i % kAutres], salles[(i * 7) % kAutres]};
      bench::InsererCours(c, ressources, {kGenreEnseignant, kGenreClasse, kGenreSalle}, lien);
    }
  }
  ~BaseTotaux() { bench::LibererBaseCours(); }
  uint32_t matiere = 0;
  uint32_t enseignants[kEnseignants] = {};
  uint32_t classes[kAutres] = {}, salles[kAutres] = {};
};

void BM_CalculerTotauxRessources(benchmark::State& state) {
  BaseTotaux base;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t avant = allocationsTotaux.load();
    CalculerTotauxRessources();
    allocations = allocationsTotaux.load() - avant;
  }
  state.counters["ressources"] = kEnseignants + 2 * kAutres;
  state.counters["cours"] = kCours;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.SetItemsProcessed(state.iterations() * kCours);
}
BENCHMARK(BM_CalculerTotauxRessources)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: every course by record number and each of its links by the course index, fields summed.
void BM_ParcoursCoursEtLiens(benchmark::State& state) {
  BaseTotaux base;
  for (auto _ : state) {
    const uint64_t somme = bench::ParcourirCoursEtLiens(
        true, [](const TypeCours& c) { return uint64_t{c.Duree} + c.Etat + c.SemainesPlacees.Octets[1]; },
        [](const TypeRelationCours& l) { return uint64_t{l.Genre}; });
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = kCours;
  state.SetItemsProcessed(state.iterations() * kCours);
}
BENCHMARK(BM_ParcoursCoursEtLiens)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Every allocation of the program counted (the benchmark reads the difference over one computation).
void* operator new(std::size_t taille) {
  allocationsTotaux.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(taille == 0 ? 1 : taille)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
