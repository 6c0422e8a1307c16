// The weekly realised-hours print of 500 apprenticeship-centre teachers: filling its rows (every
// teacher's follow-up prepared and service computed, 52 week rows, three totals rows and the
// padding to a page of 60 rows), against, in the same run, computing the same teachers' services
// alone. The goal is at most twice the baseline.

#include <benchmark/benchmark.h>

#include <vector>

#include "BaseCFA.h"
#include "screens/services/ImpressionsEnseignantsCFA.h"
#include "screens/services/SuiviHebdomadaireCFA.h"

namespace {

using namespace velcor;

constexpr int kEnseignantsImpression = 500;

std::vector<uint32_t> Enseignants() {
  std::vector<uint32_t> e;
  for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
    if (TableRessources->Genre == kGenreEnseignant) e.push_back(XiNumeroCourant(TableRessources));
  return e;
}

void BM_ServicesCFA500(benchmark::State& state) {
  bench::BaseCFA(kEnseignantsImpression);
  const std::vector<uint32_t> enseignants = Enseignants();
  for (auto _ : state) {
    for (uint32_t e : enseignants) {
      XiAllerA(TableRessources, e);
      CalculerServiceEnseignantCFA(true);
      benchmark::DoNotOptimize(::ServiceCFA.HSA);
    }
  }
  LibererToutesLesTables();
}

void BM_LignesRealiseParSemaine500(benchmark::State& state) {
  bench::BaseCFA(kEnseignantsImpression);
  const std::vector<uint32_t> enseignants = Enseignants();
  services::TOptionsRealiseParSemaine o;
  o.Options = services::OptionsSuiviHebdomadaireParDefaut;
  for (auto _ : state) {
    services::TTableLignesCFA t(services::kImpressionRealiseParSemaine);
    for (uint32_t e : enseignants) {
      XiAllerA(TableRessources, e);
      services::AjouterLignesRealiseParSemaine(t, o, 60);
    }
    benchmark::DoNotOptimize(t.NombreLignes());
  }
  LibererToutesLesTables();
}

}  // namespace

BENCHMARK(BM_ServicesCFA500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LignesRealiseParSemaine500)->Unit(benchmark::kMillisecond);
