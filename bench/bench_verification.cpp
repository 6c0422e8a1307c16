// A full check of a sound synthetic base (N simple courses placed on a few weeks, three links each to
// 200 teachers, classes and rooms, so 20,000 courses carry 60,000 links) for N = 5,000, 10,000 and
// 20,000, against a plain walk of the same tables in the same run: every course by record number and
// every link of it by the course index, reading the fields the check reads. The ratio of the two is
// the work the verification adds; the growth with N tells whether it stays linear.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/ModulesCours.h"
#include "courses/RelationsCours.h"
#include "courses/VerificationBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"

namespace {

constexpr int kRessources = 200;
constexpr uint32_t kAucunePlace = 100;

struct Base {
  explicit Base(int cours) {
    static const bool demarre = (InitialiserModules(DemarrageCours()), true);
    (void)demarre;
    CreerToutesLesTables();
    InscrireToutesLesTables();
    EnvironnementCours.NombrePlacesSemaine = [] { return kAucunePlace; };
    Geometrie.CreneauxParJour = 20;
    for (int i = 1; i <= kRessources; ++i) {
      std::memset(TableRessources, 0, sizeof *TableRessources);
      TableRessources->Numero = 560 * i;
      const uint8_t genre = i % 3 == 0 ? kGenreEnseignant : i % 3 == 1 ? kGenreClasse : kGenreSalle;
      TableRessources->Genre = genre;
      TableRessources->Ordre = static_cast<uint32_t>(i);
      EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "R" + std::to_string(i));
      if (genre == kGenreSalle) TableRessources->Salle.NombreSalles = 1;
      XiInserer(TableRessources);
    }
    int32_t lien = 0;
    for (int i = 1; i <= cours; ++i) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * i;
      c.Genre = kGenreCoursSimple;
      c.Etat = kEtatPlace;
      c.Duree = 2;
      c.Place = static_cast<uint32_t>(i % 18);
      const int premiere = 1 + i % 40;
      c.SemainesPlacees.Inclure(premiere, premiere + 5);
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = 6;
      *TableCours = c;
      XiInserer(TableCours);
      const uint32_t numero = XiNumeroCourant(TableCours);
      for (int k = 0; k < 3; ++k) {
        // One teacher, one class, one room per course.
        const uint32_t ressource = static_cast<uint32_t>(3 * ((i * 7 + k * 13) % (kRessources / 3)) + 1 + k);
        std::memset(TableRelationsCours, 0, sizeof *TableRelationsCours);
        TableRelationsCours->Identifiant = 16 * ++lien;
        TableRelationsCours->Cours = numero;
        TableRelationsCours->Ressource = ressource;
        TableRelationsCours->Genre = static_cast<uint8_t>(k);
        TableRelationsCours->Semaines = c.SemainesPlacees;
        XiInserer(TableRelationsCours);
      }
    }
  }
  ~Base() {
    EnvironnementCours = {};
    LibererToutesLesTables();
  }
};

void BM_VerifierBase(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Base base(n);
  for (auto _ : state) {
    const uint8_t r = VerifierBase(kModeVerifierTout, 0, nullptr);
    benchmark::DoNotOptimize(r);
    if (r != 0) state.SkipWithError("the synthetic base should be sound");
  }
  state.counters["cours"] = n;
  state.counters["liens"] = XiNombre(TableRelationsCours);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_VerifierBase)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: every course and each of its links by the course index, the fields summed.
void BM_ParcoursSimple(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Base base(n);
  for (auto _ : state) {
    uint64_t somme = 0;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
      const uint32_t cours = XiNumeroCourant(TableCours);
      somme += TableCours->Duree + TableCours->NombreSemaines + TableCours->Place;
      XiSauverPosition(TableRelationsCours);
      TableRelationsCours->Cours = cours;
      TableRelationsCours->Genre = 0;
      TableRelationsCours->Ressource = 0;
      const int32_t rang = XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
      for (bool l = rang <= XiNombre(TableRelationsCours) &&
                    XiPositionner(TableRelationsCours, kIndexRelationCoursGenre, rang);
           l && TableRelationsCours->Cours == cours; l = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
        somme += TableRelationsCours->Ressource + TableRelationsCours->Semaines.Octets[0];
      XiRestaurerPosition(TableRelationsCours);
    }
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = n;
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ParcoursSimple)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
