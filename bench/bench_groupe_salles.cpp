// The group-room screen's refresh on a busy group: a group of 20 rooms (10 members) booked by 2,000
// placed courses, and 300 candidate rooms each holding 20 placed courses of their own, on a week of
// 5 days of 20 slots over the whole year. Measured: the evaluation of the 300 candidates (the lists'
// fill) and the whole refresh (opening the group, its occupation and extraction, then the lists);
// the goal is 100 ms a refresh. The baseline, in the same run, computes the 300 candidates' slot
// words alone over the same weeks.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DomainesDescription.h"
#include "grid/MotsCreneaux.h"
#include "screens/resources/SupGener.h"
#include "accounting/ModulesCalcul.h"

namespace {

using namespace velcor;

constexpr int kCandidates = 300;
constexpr int kMembres = 10;
constexpr int kCoursGroupe = 2000;
constexpr int kCoursParCandidate = 20;

struct BaseGroupe {
  BaseGroupe() {
    bench::Demarrer(DemarrageCalcul);
    bench::PreparerBaseVide(5, 20);
    DefinirSemainesPeriode(kDomaineComplet);
    groupe = bench::Ressource(kGenreSalle, 1);
    XiAllerA(TableRessources, groupe);
    TableRessources->Salle.NombreSalles = 20;
    XiModifier(TableRessources);
    CreerRelationRessources(groupe, groupe);
    for (int r = 0; r < kMembres + kCandidates; ++r) {
      const uint32_t salle = bench::Ressource(kGenreSalle, 2 + r);
      CreerRelationRessources(salle, salle);
      if (r < kMembres) CreerRelationRessources(groupe, salle);
      else candidates.push_back(salle);
    }
    int i = 0;
    auto inserer = [&](uint32_t ressource, uint32_t place, int premiere) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * ++i;
      c.Etat = kEtatPlace;
      c.Duree = 1 + i % 3;
      c.Place = place;
      c.SemainesPlacees.Inclure(premiere, premiere + 10);
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = 11;
      c.DansPeriode = 1;
      *TableCours = c;
      XiInserer(TableCours);
      *TableRelationsCours = TypeRelationCours{};
      TableRelationsCours->Identifiant = 16 * i;
      TableRelationsCours->Cours = XiNumeroCourant(TableCours);
      TableRelationsCours->Ressource = ressource;
      TableRelationsCours->Genre = kGenreSalle;
      TableRelationsCours->Semaines = c.SemainesPlacees;
      XiInserer(TableRelationsCours);
    };
    for (int k = 0; k < kCoursGroupe; ++k) inserer(groupe, static_cast<uint32_t>((k * 7) % 97), 1 + k % 41);
    for (uint32_t salle : candidates)
      for (int k = 0; k < kCoursParCandidate; ++k)
        inserer(salle, static_cast<uint32_t>((k * 13 + salle) % 97), 1 + (k * 3 + static_cast<int>(salle)) % 41);
  }
  ~BaseGroupe() { bench::LibererBaseCours(); }
  uint32_t groupe = 0;
  std::vector<uint32_t> candidates;
};

void BM_EvaluerCandidatesGroupe(benchmark::State& state) {
  BaseGroupe base;
  ecrans::TGroupeSalles g;
  XiAllerA(TableRessources, base.groupe);
  g.OuvrirGroupeSalles();
  size_t offertes = 0;
  for (auto _ : state) {
    g.CollecterSallesDisponibles(false);
    offertes = g.SallesTotales().size() + g.SallesPartielles().size();
    benchmark::DoNotOptimize(offertes);
  }
  g.FermerGroupeSalles();
  state.counters["candidates"] = kCandidates;
  state.counters["offertes"] = static_cast<double>(offertes);
}
BENCHMARK(BM_EvaluerCandidatesGroupe)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RafraichirGroupe(benchmark::State& state) {
  BaseGroupe base;
  ecrans::TGroupeSalles g;
  for (auto _ : state) {
    g.FermerGroupeSalles();
    XiAllerA(TableRessources, base.groupe);
    g.OuvrirGroupeSalles();
    g.CollecterSallesDisponibles(false);
    benchmark::DoNotOptimize(g.SallesManquantes);
  }
  g.FermerGroupeSalles();
  state.counters["candidates"] = kCandidates;
}
BENCHMARK(BM_RafraichirGroupe)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: every candidate's slot words over the year, one room after another.
void BM_MotsCreneauxCandidatesGroupe(benchmark::State& state) {
  BaseGroupe base;
  TypeMotsCreneaux mots = AllouerMotsCreneaux();
  for (auto _ : state) {
    uint64_t somme = 0;
    for (uint32_t salle : base.candidates) {
      XiAllerA(TableRessources, salle);
      CalculerIndisponibilitesRessource(nullptr, kDomaineComplet, mots, true);
      somme += mots[0];
    }
    benchmark::DoNotOptimize(somme);
  }
  LibererMotsCreneaux(mots);
  state.counters["candidates"] = kCandidates;
}
BENCHMARK(BM_MotsCreneauxCandidatesGroupe)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
