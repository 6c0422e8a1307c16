// The occupancy of 500 rooms over the 52 weeks from 20,000 placed courses (each linked to a room, a
// class and a teacher, on 11 weeks), in the total and in the partial counting mode, against one walk
// of the same courses' links in their course order in the same run (each link's course and resource
// read). The goal is a computation within three such walks.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "screens/resources/TauxOccupation.h"
#include "accounting/ModulesCalcul.h"
#include "accounting/TotauxRessources.h"

namespace {

using namespace velcor;

constexpr int kSallesOccupation = 500;
constexpr int kAutresOccupation = 100;
constexpr int kCoursOccupation = 20000;

struct BaseOccupation {
  BaseOccupation() {
    bench::Demarrer(DemarrageCalcul);
    bench::PreparerBaseVide(5, 20);
    for (int r = 1; r <= kSallesOccupation; ++r) {
      salles[r - 1] = bench::Ressource(kGenreSalle, r);
      CreerRelationRessources(salles[r - 1], salles[r - 1]);
      ChercherRelationPropre(salles[r - 1]);
      TableRelationsRessources->Extraite = 1;
      TableRelationsRessources->Visible = 1;
      XiModifier(TableRelationsRessources);
    }
    for (int r = 1; r <= kAutresOccupation; ++r) {
      classes[r - 1] = bench::Ressource(kGenreClasse, kSallesOccupation + r);
      enseignants[r - 1] = bench::Ressource(kGenreEnseignant, kSallesOccupation + kAutresOccupation + r);
    }
    int32_t lien = 0;
    for (int i = 1; i <= kCoursOccupation; ++i) {
      const int premiere = 1 + i % 42;
      const TypeCours c =
          bench::CoursPlace(102 * i, static_cast<uint32_t>(1 + i % 3), static_cast<uint32_t>(i % 98), premiere, premiere + 10);
      const uint32_t ressources[3] = {salles[i % kSallesOccupation], classes[i % kAutresOccupation],
                                      enseignants[(i * 7) % kAutresOccupation]};
      bench::InsererCours(c, ressources, {kGenreSalle, kGenreClasse, kGenreEnseignant}, lien);
    }
    ReglagesOccupation = {};
  }
  ~BaseOccupation() {
    ReglagesOccupation = {};
    bench::LibererBaseCours();
  }
  uint32_t salles[kSallesOccupation] = {};
  uint32_t classes[kAutresOccupation] = {}, enseignants[kAutresOccupation] = {};
};

void Occupation(benchmark::State& state, bool totale) {
  BaseOccupation base;
  ReglagesOccupation.OccupationTotale = totale;
  ecrans::ParametresOccupation p;
  p.Genre = ecrans::GenreOccupation::Salles;
  p.Periode = kDomaineComplet;
  ecrans::TTableAffichageOccupation table;
  for (auto _ : state) {
    ecrans::CalculerOccupationSalles(table, p);
    benchmark::DoNotOptimize(table.Nombre());
  }
  state.counters["salles"] = table.Nombre();
  state.counters["cours"] = kCoursOccupation;
  state.SetItemsProcessed(state.iterations() * kCoursOccupation);
}

void BM_OccupationSallesTotale(benchmark::State& state) { Occupation(state, true); }
BENCHMARK(BM_OccupationSallesTotale)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OccupationSallesPartielle(benchmark::State& state) { Occupation(state, false); }
BENCHMARK(BM_OccupationSallesPartielle)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the links in their course order, each one's course and resource read.
void BM_ParcoursLiensCoursRessources(benchmark::State& state) {
  BaseOccupation base;
  for (auto _ : state) {
    uint64_t somme = 0;
    for (bool ok = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); ok;
         ok = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
      const TypeRelationCours l = *TableRelationsCours;
      if (XiAllerA(TableCours, l.Cours)) somme += TableCours->Duree;
      if (XiAllerA(TableRessources, l.Ressource)) somme += TableRessources->Genre;
      somme += l.Semaines.Octets[1];
    }
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = kCoursOccupation;
  state.SetItemsProcessed(state.iterations() * kCoursOccupation);
}
BENCHMARK(BM_ParcoursLiensCoursRessources)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
