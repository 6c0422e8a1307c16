// Unplacing 5,000 placed courses of a synthetic base (three links a course) through the course
// action frame (the refusal test of each course, the list command applied locally, the selection
// remembered, the counts, and the 5,000 courses selected again with their description rebuilt),
// against the bare list setter over the same courses in the same run. The goal: the frame costs at
// most twice the setter. Between iterations the courses are put back at their places, untimed.

#include <benchmark/benchmark.h>

#include <vector>

#include "BaseBench.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/ModulesGrille.h"
#include "placement/CommandesPlacement.h"
#include "screens/courses/SupAffCours.h"

namespace {

constexpr int kNombreCours = 5000;

struct BaseActions {
  BaseActions() {
    bench::Demarrer(DemarrageGrille);
    bench::PreparerBaseCours(false);
    Geometrie.JoursParSemaine = 5;
    Geometrie.PlacesParSemaine = 100;
    Geometrie.MotsParPlaces = 4;
    DefinirSemainesPeriode(kDomaineComplet);
    // The question above 500 courses answered Yes: the courses are selected again.
    velcor::controls::OrzMessageDlgProc = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*,
                                             int32_t, int32_t, int32_t, bool) { return 6; };
    // The base has no subject, so its courses are not visible once changed: the grid-wide selection
    // mode selects them all the same.
    velcor::ecrans::ServicesActionsCours.VueHorsExtraction = [] { return true; };
    int32_t lien = 0;
    for (int i = 1; i <= kNombreCours; ++i) {
      const int premiere = 1 + i % 40;
      TypeCours c = bench::CoursPlace(102 * i, 1 + i % 3, static_cast<uint32_t>(i % 90), premiere, premiere + 5);
      c.DansPeriode = c.DansExtraction = c.Visible = 1;
      uint32_t ressources[3];
      for (int k = 0; k < 3; ++k)
        ressources[k] = static_cast<uint32_t>(3 * ((i * 7 + k * 13) % (bench::kRessources / 3)) + 1 + k);
      cours.push_back(bench::InsererCours(c, ressources, {kGenreClasse, kGenreSalle, kGenreEnseignant}, lien));
      places.push_back(c.Place);
    }
  }
  ~BaseActions() {
    velcor::controls::OrzMessageDlgProc = nullptr;
    velcor::ecrans::ServicesActionsCours.VueHorsExtraction = nullptr;
    LibererDescriptionCours(DescriptionSelection);
    bench::LibererBaseCours();
  }
  // Every course placed again where it was.
  void Replacer() {
    for (size_t i = 0; i < cours.size(); ++i) {
      if (!XiAllerA(TableCours, cours[i])) continue;
      TableCours->Etat = kEtatPlace;
      TableCours->Place = places[i];
      TableCours->SemainesPlacees = TableCours->DomaineSemaines;
      XiModifier(TableCours);
    }
  }
  velcor::ecrans::TListeCours Liste() const {
    velcor::ecrans::TListeCours l;
    for (uint32_t c : cours) l.Ajouter(c);
    return l;
  }
  std::vector<uint32_t> cours;
  std::vector<uint32_t> places;
};

void BM_SetterDepositionner(benchmark::State& state) {
  BaseActions base;
  for (auto _ : state) {
    state.PauseTiming();
    base.Replacer();
    velcor::ecrans::TListeCours liste = base.Liste();
    state.ResumeTiming();
    DepositionnerSelectionCours(liste.Ensemble(), 1, 0x22);
    benchmark::DoNotOptimize(liste.Nombre());
  }
}
BENCHMARK(BM_SetterDepositionner)->Unit(benchmark::kMillisecond);

void BM_CadreDepositionnerEtReselectionner(benchmark::State& state) {
  BaseActions base;
  for (auto _ : state) {
    state.PauseTiming();
    base.Replacer();
    const velcor::ecrans::TListeCours liste = base.Liste();
    velcor::ecrans::SelectionnerListeCours(liste, true);
    state.ResumeTiming();
    benchmark::DoNotOptimize(velcor::ecrans::AppliquerDepositionnement(true, 1, liste));
  }
  state.counters["selection"] = DescriptionSelection->Cours.Nombre;
}
BENCHMARK(BM_CadreDepositionnerEtReselectionner)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
