// One idle update of the menus form (the state read once, every item computed and shown) on a
// synthetic base of 10,000 courses, 2,000 resources and 5,000 students, with the courses page
// current and 1 or 1,000 selected courses; against, in the same run, the plain walk of the same
// selected courses (each course read by record number, its state summed), which the update's
// "all placed" walk cannot beat. Goal: one turn at most 1 ms. Offscreen (QT_QPA_PLATFORM is set to
// offscreen when not given).

#include <benchmark/benchmark.h>

#include <QApplication>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Eleves.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "shell/FicheMenus.h"
#include "shell/ModesAffichage.h"
#include "shell/ModulesShell.h"

using namespace velcor::shell;

namespace {

constexpr int kCours = 10000;
constexpr int kRessourcesBase = 2000;
constexpr int kEleves = 5000;

struct BaseMenus {
  BaseMenus() {
    bench::Demarrer(DemarrageClient);
    bench::PreparerBaseCours(false);
    // Resources 201 to 2,000 beside the 200 the course base makes.
    for (int i = bench::kRessources + 1; i <= kRessourcesBase; ++i) {
      std::memset(TableRessources, 0, sizeof *TableRessources);
      TableRessources->Numero = 560 * i;
      TableRessources->Genre = kGenreEnseignant;
      TableRessources->Ordre = static_cast<uint32_t>(i);
      XiInserer(TableRessources);
    }
    for (int i = 1; i <= kEleves; ++i) {
      std::memset(static_cast<void*>(TableEleves), 0, sizeof *TableEleves);
      TableEleves->Ident = 560 * i;
      TableEleves->Ordre = static_cast<uint32_t>(i);
      XiInserer(TableEleves);
    }
    numeros = bench::InsererCoursSynthetiques(kCours, [](int) { return 1u; });
    ZoneDonnees.GenreCourant = kGenreCours;
    fiche = std::make_unique<TFicheMenus>();
  }
  ~BaseMenus() {
    fiche.reset();
    ZoneDonnees.GenreCourant = kGenreAucun;
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    bench::LibererBaseCours();
  }
  // The first `nombre` courses described as the selection (placed ones first, so that the walk
  // goes through all of them).
  void Selectionner(int nombre) {
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    int pris = 0;
    for (uint32_t n : numeros) {
      if (pris == nombre) break;
      XiAllerA(TableCours, n);
      if (TableCours->Etat != kEtatPlace) continue;
      AjouterCoursCourantADescription(false, kDomaineComplet, false, false, DescriptionSelection);
      ++pris;
    }
  }
  std::vector<uint32_t> numeros;
  std::unique_ptr<TFicheMenus> fiche;
};

// Made once and kept to the end of the process: the units it needs end after the benchmarks.
BaseMenus& Base() {
  static BaseMenus* base = new BaseMenus();
  return *base;
}

// Kept out of line so that an instruction count can be taken on it alone (callgrind --toggle-collect).
[[gnu::noinline]] void TourInactif(TFicheMenus& fiche) { fiche.MettreAJourEtatMenus(); }

void BM_MenusTourInactif(benchmark::State& state) {
  BaseMenus& b = Base();
  b.Selectionner(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TourInactif(*b.fiche);
    benchmark::DoNotOptimize(b.fiche->DerniersEtats().Elements.data());
  }
  state.counters["selection"] = static_cast<double>(DescriptionSelection->Cours.Nombre);
  state.counters["tout_place"] = b.fiche->DernieresEntrees().ToutPlace ? 1 : 0;
}
BENCHMARK(BM_MenusTourInactif)->ArgName("selection")->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Baseline: the selected courses read by record number, their states summed.
[[gnu::noinline]] uint64_t ParcoursSelection() {
  uint64_t somme = 0;
  const EnsembleCardinaux& cours = DescriptionSelection->Cours;
  for (int32_t i = 0; i < cours.Nombre; ++i)
    if (XiAllerA(TableCours, cours.Valeurs[i])) somme += TableCours->Etat;
  return somme;
}

void BM_ReferenceParcoursSelection(benchmark::State& state) {
  BaseMenus& b = Base();
  b.Selectionner(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ParcoursSelection());
  state.counters["selection"] = static_cast<double>(DescriptionSelection->Cours.Nombre);
}
BENCHMARK(BM_ReferenceParcoursSelection)->ArgName("selection")->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
