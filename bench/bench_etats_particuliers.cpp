// The absent-teacher list of the special notices over 3,000 placed courses of 300 teachers (each
// course linked to a teacher, a class and a room on six weeks): the opening (the list filled from
// every course, then refreshed for the period) and a period change. The baseline, in the same run:
// one walk of the courses and their links. The goal: each within three walks.

#include <benchmark/benchmark.h>

#include <vector>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "reports/timetable/EcrImpEtatsParticuliers.h"
#include "accounting/ModulesCalcul.h"

namespace {

using namespace velcor;

constexpr int kEnseignantsEP = 300;
constexpr int kAutresEP = 20;
constexpr int kCoursEP = 3000;

// The base, made on the first call: the ranks of its courses.
const std::vector<int32_t>& Rangs() {
  static const std::vector<int32_t> rangs = [] {
    bench::Demarrer(DemarrageCalcul);
    bench::PreparerBaseVide(5, 20);
    std::vector<uint32_t> enseignants, classes, salles;
    for (int r = 1; r <= kEnseignantsEP; ++r) enseignants.push_back(bench::Ressource(kGenreEnseignant, r));
    for (int r = 1; r <= kAutresEP; ++r) {
      classes.push_back(bench::Ressource(kGenreClasse, kEnseignantsEP + r));
      salles.push_back(bench::Ressource(kGenreSalle, kEnseignantsEP + kAutresEP + r));
    }
    int32_t lien = 0;
    for (int i = 1; i <= kCoursEP; ++i) {
      const int premiere = 1 + i % 40;
      const TypeCours c = bench::CoursPlace(102 * i, 1 + i % 3, static_cast<uint32_t>(i % 90), premiere, premiere + 5);
      const uint32_t ressources[3] = {enseignants[static_cast<size_t>(i % kEnseignantsEP)],
                                      classes[static_cast<size_t>(i % kAutresEP)],
                                      salles[static_cast<size_t>((i * 7) % kAutresEP)]};
      bench::InsererCours(c, ressources, {kGenreEnseignant, kGenreClasse, kGenreSalle}, lien);
    }
    std::vector<int32_t> r;
    for (int32_t k = 1; k <= kCoursEP; ++k) r.push_back(k);
    return r;
  }();
  return rangs;
}

void BM_OuvertureAbsents(benchmark::State& state) {
  const std::vector<int32_t>& rangs = Rangs();
  for (auto _ : state) {
    rapports::TListeProfAbsent liste(rangs);
    liste.ActualiserPeriode(kDomaineComplet);
    benchmark::DoNotOptimize(liste.NombrePresents());
  }
}
BENCHMARK(BM_OuvertureAbsents)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChangementPeriodeAbsents(benchmark::State& state) {
  rapports::TListeProfAbsent liste(Rangs());
  TypeDomaineHebdomadaire periodes[2]{};
  periodes[0].Inclure(1, 20);
  periodes[1].Inclure(10, 45);
  int k = 0;
  for (auto _ : state) {
    liste.ActualiserPeriode(periodes[k++ % 2]);
    benchmark::DoNotOptimize(liste.NombrePresents());
  }
}
BENCHMARK(BM_ChangementPeriodeAbsents)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: one walk of the courses and their links.
void BM_ParcoursCoursEtLiensAbsents(benchmark::State& state) {
  Rangs();
  for (auto _ : state) {
    const uint64_t somme = bench::ParcourirCoursEtLiens(
        true, [](const TypeCours& c) { return c.Duree; }, [](const TypeRelationCours& l) { return l.Ressource; });
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_ParcoursCoursEtLiensAbsents)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
