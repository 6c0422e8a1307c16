// One idle update of the main window's week bar with nothing changed, on a synthetic base of 10,000
// courses with 1 or 1,000 selected courses on the courses page; against, in the same run, the one
// comparison of the selection's week summary with a remembered copy, which a turn cannot avoid.
// Goal: one turn at most 0.2 ms, with no repaint (the counter `remplissages` stays at its value
// after the first turn). Offscreen (QT_QPA_PLATFORM is set to offscreen when not given).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/RecapitulatifSemaines.h"
#include "shell/BarreSemaines.h"
#include "shell/EcranPrincipal.h"
#include "shell/ModulesShell.h"

using namespace velcor::shell;

namespace {

constexpr int kCours = 10000;

struct BaseBarre {
  BaseBarre() {
    bench::Demarrer(DemarrageClient);
    bench::PreparerBaseCours(false);
    numeros = bench::InsererCoursSynthetiques(kCours, [](int) { return 1u; });
    fenetre = std::make_unique<TEcranPrincipalClient>();
    fenetre->resize(1200, 800);
    cibles.Barre = fenetre->ObjetDomaine;
    cibles.PanelFocus = fenetre->PanelFocus;
    cibles.Reconstruire = [this](bool p, bool e, int v) { fenetre->InitialiserObjetDomaine(p, e, v); };
    cibles.TimerException = &timer;
    entrees.BaseChargee = true;
    entrees.Genre = 8;
    drapeaux = CalculerDrapeaux(entrees);
  }
  ~BaseBarre() {
    fenetre.reset();
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    bench::LibererBaseCours();
  }
  void Selectionner(int nombre) {
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    int pris = 0;
    for (uint32_t n : numeros) {
      if (pris == nombre) break;
      XiAllerA(TableCours, n);
      AjouterCoursCourantADescription(false, kDomaineComplet, false, false, DescriptionSelection);
      ++pris;
    }
    // The first turn fills the bar; the measured ones find nothing changed.
    BarreSemaines.MettreAJour(cibles, entrees, drapeaux);
  }
  std::vector<uint32_t> numeros;
  std::unique_ptr<TEcranPrincipalClient> fenetre;
  TBarreSemaines::Cibles cibles;
  QTimer timer;
  EntreesMenus entrees;
  DrapeauxMenus drapeaux;
};

BaseBarre& Base() {
  static BaseBarre* base = new BaseBarre();
  return *base;
}

[[gnu::noinline]] void TourBarre(BaseBarre& b) { BarreSemaines.MettreAJour(b.cibles, b.entrees, b.drapeaux); }

void BM_BarreSemainesTourInactif(benchmark::State& state) {
  BaseBarre& b = Base();
  b.Selectionner(static_cast<int>(state.range(0)));
  const int avant = BarreSemaines.Remplissages();
  for (auto _ : state) TourBarre(b);
  state.counters["selection"] = static_cast<double>(DescriptionSelection->Cours.Nombre);
  state.counters["remplissages"] = static_cast<double>(BarreSemaines.Remplissages() - avant);
}
BENCHMARK(BM_BarreSemainesTourInactif)->ArgName("selection")->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Baseline: the summary compared with a copy of itself.
[[gnu::noinline]] bool ComparerRecapitulatif(const TRecapitulatifSemaines& copie) {
  return RecapitulatifsDifferents(copie, DescriptionSelection->Recapitulatif);
}

void BM_ReferenceComparaisonRecapitulatif(benchmark::State& state) {
  BaseBarre& b = Base();
  b.Selectionner(static_cast<int>(state.range(0)));
  const TRecapitulatifSemaines copie = DescriptionSelection->Recapitulatif;
  for (auto _ : state) benchmark::DoNotOptimize(ComparerRecapitulatif(copie));
  state.counters["selection"] = static_cast<double>(DescriptionSelection->Cours.Nombre);
}
BENCHMARK(BM_ReferenceComparaisonRecapitulatif)->ArgName("selection")->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
