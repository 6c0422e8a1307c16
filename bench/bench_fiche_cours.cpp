// Showing the course sheet for a select-all of 2,000 courses of a synthetic base (three links a
// course to 200 teachers, classes and rooms): the description built as the selection builds it, then
// the sheet filled, sized and painted once; against the description's own build alone in the same
// run. The sheet should add less than the description costs (under 2× in all) and stay under 50 ms.
// Offscreen (QT_QPA_PLATFORM is set to offscreen when not given).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "BaseBench.h"
#include "controls/MultiListes.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/ModulesGrille.h"
#include "screens/courses/EcrFicheCours.h"

namespace {

constexpr int kCoursFiche = 2000;

struct BaseFiche {
  BaseFiche() {
    bench::Demarrer(DemarrageGrille);
    bench::PreparerBaseCours(false);
    Liaison.MarquerBaseModifiee = [] {};
    bench::InsererCoursSynthetiques(kCoursFiche, [](int i) { return static_cast<uint32_t>(1 + i % 3); });
  }
  ~BaseFiche() {
    velcor::ecrans::LibererFicheCours();
    LibererDescriptionCours(DescriptionSelection);
    Liaison = {};
    bench::LibererBaseCours();
  }
};

[[gnu::noinline]] void ToutSelectionnerFiche() {
  InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    AjouterCoursCourantADescription(false, kDomaineComplet, false, false, DescriptionSelection);
  CalculerDomainesDescription(DescriptionSelection);
  ChargerContraintesDescription(DescriptionSelection);
}

// The baseline: the description of the select-all alone.
void BM_DescriptionSeule(benchmark::State& state) {
  BaseFiche base;
  for (auto _ : state) {
    ToutSelectionnerFiche();
    benchmark::DoNotOptimize(DescriptionSelection->NombreNoeuds);
  }
  state.counters["noeuds"] = DescriptionSelection->NombreNoeuds;
}
BENCHMARK(BM_DescriptionSeule)->Unit(benchmark::kMillisecond)->UseRealTime();

// The description, then the sheet shown and painted into an image as the screen would.
void BM_FicheCoursToutSelectionner(benchmark::State& state) {
  BaseFiche base;
  QImage image(800, 1000, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    ToutSelectionnerFiche();
    velcor::ecrans::AfficherFicheCours(DescriptionSelection, true);
    velcor::ecrans::FicheCours()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["noeuds"] = DescriptionSelection->NombreNoeuds;
}
BENCHMARK(BM_FicheCoursToutSelectionner)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
