// The students panel of a class sorted again, 10,000 students in one class (surnames in a scrambled
// order, birth dates for four students in five): the keys read for every row and the sort keeping
// two selected students, by surname and by birth date, against the baseline measured in the same
// run, std::sort of the same key texts computed beforehand.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/base/ModulesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/students/students/ElevesAffiches.h"
#include "tests/data/DroitsTousAccordes.h"

namespace {

constexpr int kElevesAffiches = 10000;

uint32_t PreparerElevesAffiches() {
  static const uint32_t classe = [] {
    InitialiserModules(DemarrageDonnees());
    velcor::test::AccorderDroitsDonnees();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    CreerCalendriersParDefaut();
    CreerRessourcesParDefaut();
    CreerRessource(kGenreClasse, "", "Licence 1", "", 0, true);
    const uint32_t c = XiNumeroCourant(TableRessources);
    for (int i = 0; i < kElevesAffiches; ++i) {
      const int n = (i * 7919) % kElevesAffiches;
      const double naissance = i % 5 == 0 ? 0 : velcor::platform::EncoderDate(2000 + n % 9, 1 + n % 12, 1 + n % 28);
      CreerEleve("NOM" + std::to_string(n), "P" + std::to_string(i % 13), naissance);
      AjouterEleveARessource(c, XiNumeroCourant(TableEleves));
    }
    return c;
  }();
  return classe;
}

void RetrierElevesAffiches(benchmark::State& etat, const char* colonne) {
  velcor::ecrans::TElevesAffiches lignes;
  lignes.RemplirElevesDesRessources({PreparerElevesAffiches()});
  if (lignes.Nombre() != kElevesAffiches) etat.SkipWithError("students missing");
  const std::vector<uint32_t> choisis = {lignes.EleveDeLigne(10), lignes.EleveDeLigne(5000)};
  for (auto _ : etat) benchmark::DoNotOptimize(lignes.Retrier(colonne, choisis));
  etat.counters["eleves"] = kElevesAffiches;
}

void BaseTrierCles(benchmark::State& etat, const char* colonne) {
  velcor::ecrans::TElevesAffiches lignes;
  lignes.RemplirElevesDesRessources({PreparerElevesAffiches()});
  std::vector<std::string> cles;
  for (uint32_t e : lignes.Eleves()) {
    XiAllerA(TableEleves, e);
    cles.push_back(velcor::ecrans::CleTriEleveAffiche(colonne));
  }
  for (auto _ : etat) {
    std::vector<std::string> copie = cles;
    std::sort(copie.begin(), copie.end());
    benchmark::DoNotOptimize(copie.data());
  }
  etat.counters["eleves"] = kElevesAffiches;
}

void BM_RetrierElevesAffichesParNom(benchmark::State& etat) { RetrierElevesAffiches(etat, "ColEleveNom"); }
void BM_Base_TrierClesNoms(benchmark::State& etat) { BaseTrierCles(etat, "ColEleveNom"); }
void BM_RetrierElevesAffichesParNaissance(benchmark::State& etat) { RetrierElevesAffiches(etat, "ColEleveNaissance"); }
void BM_Base_TrierClesNaissances(benchmark::State& etat) { BaseTrierCles(etat, "ColEleveNaissance"); }

BENCHMARK(BM_RetrierElevesAffichesParNom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_TrierClesNoms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetrierElevesAffichesParNaissance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_TrierClesNaissances)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
