// The teaching-service table over a synthetic base of 1,000 teachers, 100 classes and 100 rooms and
// 20,000 placed courses (a teacher, a class and a room each), in the teachers view from every
// course, against a plain walk of the same courses and their links in the same run. Then the rows of
// 100 courses found among about 50,000 rows through the table's course index, against a scan of every
// row per course in the same run.

#include <benchmark/benchmark.h>

#include <vector>

#include "BaseBench.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "accounting/ModulesCalcul.h"
#include "accounting/TableServices.h"

namespace {

constexpr int kEnseignants = 1000;
constexpr int kAutres = 100;

struct BaseServices {
  explicit BaseServices(int nombreCours) : cours(nombreCours) {
    bench::Demarrer(DemarrageCalcul);
    CreerToutesLesTables();
    InscrireToutesLesTables();
    Geometrie.CreneauxParJour = 20;
    Geometrie.PlacesParSemaine = 100;
    Geometrie.CreneauxParHeure = 2;
    SemainesPeriode = kDomaineComplet;
    EnvironnementCours.DroitCreerMatieres = [] { return true; };
    CreerMatiere("MAT", "Math");
    const uint32_t matiere = XiNumeroCourant(TableMatieres);
    for (int r = 1; r <= kEnseignants; ++r) enseignants.push_back(bench::Ressource(kGenreEnseignant, r));
    for (int r = 1; r <= kAutres; ++r) {
      classes.push_back(bench::Ressource(kGenreClasse, kEnseignants + r));
      salles.push_back(bench::Ressource(kGenreSalle, kEnseignants + kAutres + r));
    }
    int32_t lien = 0;
    for (int i = 1; i <= nombreCours; ++i) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * i;
      c.Etat = kEtatPlace;
      c.Matiere = matiere;
      c.Duree = 1 + i % 3;
      c.Place = static_cast<uint32_t>(i % 98);
      c.DansPeriode = 1;
      const int premiere = 1 + i % 40;
      c.SemainesPlacees.Inclure(premiere, premiere + 10);
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = 11;
      const uint32_t ressources[3] = {enseignants[static_cast<size_t>(i % kEnseignants)], classes[static_cast<size_t>(i % kAutres)],
                                      salles[static_cast<size_t>((i * 7) % kAutres)]};
      bench::InsererCours(c, ressources, {kGenreEnseignant, kGenreClasse, kGenreSalle}, lien);
    }
    VueServices = kVueServicesEnseignants;
    DeploiementServices = {3, 3, 3, 3};
    EtapesServices().clear();
  }
  ~BaseServices() {
    ViderServices();
    bench::LibererBaseCours();
  }
  int cours;
  std::vector<uint32_t> enseignants, classes, salles;
};

void BM_CalculerServices(benchmark::State& state) {
  BaseServices base(20000);
  for (auto _ : state) benchmark::DoNotOptimize(CalculerServices());
  state.counters["lignes"] = NombreTotalLignesServices();
  state.counters["cours"] = base.cours;
  state.SetItemsProcessed(state.iterations() * base.cours);
}
BENCHMARK(BM_CalculerServices)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: every course by record number and each of its links by the course index, fields summed.
void BM_ParcoursCoursEtLiensServices(benchmark::State& state) {
  BaseServices base(20000);
  for (auto _ : state) {
    const uint64_t somme = bench::ParcourirCoursEtLiens(
        true, [](const TypeCours& c) { return uint64_t{c.Duree} + c.Etat + c.SemainesPlacees.Octets[1]; },
        [](const TypeRelationCours& l) { return uint64_t{l.Genre}; });
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = base.cours;
  state.SetItemsProcessed(state.iterations() * base.cours);
}
BENCHMARK(BM_ParcoursCoursEtLiensServices)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100 courses spread over the base, their shown rows found through the course index.
void BM_SelectionnerCentCoursServices(benchmark::State& state) {
  BaseServices base(48000);
  CalculerServices();
  for (auto _ : state) {
    size_t trouvees = 0;
    for (uint32_t k = 1; k <= 100; ++k)
      for (uint32_t n : LignesServiceDuCours(k * 479)) trouvees += RangDeLigneService(n) > 0 ? 1 : 0;
    benchmark::DoNotOptimize(trouvees);
  }
  state.counters["lignes"] = NombreTotalLignesServices();
}
BENCHMARK(BM_SelectionnerCentCoursServices)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the same 100 courses, each by a scan of every row.
void BM_SelectionnerCentCoursParBalayage(benchmark::State& state) {
  BaseServices base(48000);
  CalculerServices();
  for (auto _ : state) {
    size_t trouvees = 0;
    for (uint32_t k = 1; k <= 100; ++k)
      for (int32_t r = 1; r <= NombreLignesServices(); ++r)
        if (LigneService(LigneServiceDeRang(r))->Cours == k * 479) ++trouvees;
    benchmark::DoNotOptimize(trouvees);
  }
  state.counters["lignes"] = NombreTotalLignesServices();
}
BENCHMARK(BM_SelectionnerCentCoursParBalayage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
