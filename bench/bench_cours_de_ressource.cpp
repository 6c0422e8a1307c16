// The rows of the courses of 50 teachers over 1,000 placed courses (each linked to a teacher, a
// class and a room, on 6 weeks), in the by-course and in the chronological order, as the display
// needs them: built, counted and the first screen of 40 rows read; against one walk of those
// teachers' links in the same run (each link's course and resource read). The goal is rows within
// three such walks. Reading every one of the 6,000 session rows is measured apart.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseCoursDeRessource.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "screens/courses/CoursDeRessource.h"
#include "accounting/ModulesCalcul.h"

namespace {

using namespace velcor;

constexpr int kEnseignantsCDR = 50;
constexpr int kAutresCDR = 20;
constexpr int kCoursCDR = 1000;

struct BaseCoursDeRessource : bench::BaseCoursDeRessource {
  BaseCoursDeRessource() : bench::BaseCoursDeRessource(kEnseignantsCDR, kAutresCDR, kCoursCDR, 6, [](int i) { return 1 + i % 40; }) {}
};

void Lignes(benchmark::State& state, uint8_t ordre, int32_t lues) {
  BaseCoursDeRessource base;
  ecrans::DemandeCoursDeRessource d;
  d.Ressources = base.enseignants;
  d.Ordre = ordre;
  d.NiveauDeploiement = 3;
  d.Semaines = kDomaineComplet;
  ecrans::TTableCoursDeRessource table;
  for (auto _ : state) {
    table.Construire(d);
    const int32_t n = table.Nombre(ordre);
    int64_t somme = 0;
    for (int32_t i = 1; i <= std::min(n, lues); ++i) somme += table.Ligne(ordre, i)->Duree;
    benchmark::DoNotOptimize(somme);
  }
  state.counters["lignes"] = table.Nombre(ordre);
  state.SetItemsProcessed(state.iterations() * kCoursCDR);
}

constexpr int32_t kEcranCDR = 40;

void BM_CoursDeRessourceParCours(benchmark::State& state) { Lignes(state, ecrans::kOrdreParCours, kEcranCDR); }
BENCHMARK(BM_CoursDeRessourceParCours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CoursDeRessourceChronologique(benchmark::State& state) {
  Lignes(state, ecrans::kOrdreChronologique, kEcranCDR);
}
BENCHMARK(BM_CoursDeRessourceChronologique)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every row read, each session row made with its resources of the week.
void BM_CoursDeRessourceToutesLignes(benchmark::State& state) {
  Lignes(state, ecrans::kOrdreParCours, 1 << 30);
}
BENCHMARK(BM_CoursDeRessourceToutesLignes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: each teacher's links in their resource order, each one's course and resource read.
void BM_ParcoursLiensEnseignants(benchmark::State& state) {
  BaseCoursDeRessource base;
  for (auto _ : state) {
    uint64_t somme = 0;
    for (uint32_t e : base.enseignants) {
      std::memset(static_cast<void*>(TableRelationsCours), 0, sizeof(TypeRelationCours));
      TableRelationsCours->Ressource = e;
      XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
      for (bool ok = XiNumeroCourant(TableRelationsCours) != 0 && TableRelationsCours->Ressource == e; ok;
           ok = XiSuivant(TableRelationsCours, kIndexRelationRessourceCours) && TableRelationsCours->Ressource == e) {
        const TypeRelationCours l = *TableRelationsCours;
        if (XiAllerA(TableCours, l.Cours)) somme += TableCours->Duree;
        if (XiAllerA(TableRessources, l.Ressource)) somme += TableRessources->Genre;
        somme += l.Semaines.Octets[1];
      }
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * kCoursCDR);
}
BENCHMARK(BM_ParcoursLiensEnseignants)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
