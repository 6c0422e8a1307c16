// The students panel of a class sorted again, 10,000 students in one class (surnames in a scrambled
// order, birth dates for four students in five): a click on the surname or birth-date column while
// the list stands sorted on the other, keeping two selected students, against the baseline
// measured in the same run, std::sort of the same key texts computed beforehand in the same
// starting order; and, apart, the first click on a column since the rows were filled, which reads
// its keys.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseEleves.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/students/ElevesAffiches.h"

namespace {

constexpr int kElevesAffiches = 10000;

uint32_t PreparerElevesAffiches() {
  static const uint32_t classe = [] {
    bench::PreparerBaseEleves();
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

// The other column the list was sorted on before the click.
const char* AutreColonne(const char* colonne) {
  return std::string(colonne) == "ColEleveNom" ? "ColEleveNaissance" : "ColEleveNom";
}

// A click on the column while the list stands sorted on the other one: what the user waits for.
// Both columns have been sorted on since the rows were filled, so their keys are kept.
void CliquerColonne(benchmark::State& etat, const char* colonne) {
  velcor::ecrans::TElevesAffiches lignes;
  lignes.RemplirElevesDesRessources({PreparerElevesAffiches()});
  if (lignes.Nombre() != kElevesAffiches) etat.SkipWithError("students missing");
  const std::vector<uint32_t> choisis = {lignes.EleveDeLigne(10), lignes.EleveDeLigne(5000)};
  lignes.Retrier(colonne, choisis);
  for (auto _ : etat) {
    etat.PauseTiming();
    lignes.Retrier(AutreColonne(colonne), choisis);
    etat.ResumeTiming();
    benchmark::DoNotOptimize(lignes.Retrier(colonne, choisis));
  }
  etat.counters["eleves"] = kElevesAffiches;
}

// The first click on the column since the rows were filled: its keys read from the records, then
// the sort.
void PremierClicColonne(benchmark::State& etat, const char* colonne) {
  velcor::ecrans::TElevesAffiches lignes;
  const std::vector<uint32_t> ressources = {PreparerElevesAffiches()};
  for (auto _ : etat) {
    etat.PauseTiming();
    lignes.RemplirElevesDesRessources(ressources);
    lignes.Retrier(AutreColonne(colonne), {});
    etat.ResumeTiming();
    benchmark::DoNotOptimize(lignes.Retrier(colonne, {}));
  }
  if (lignes.Nombre() != kElevesAffiches) etat.SkipWithError("students missing");
  etat.counters["eleves"] = kElevesAffiches;
}

// std::sort of the column's key texts, computed beforehand and copied in the order the rows stand
// before the click.
void BaseTrierCles(benchmark::State& etat, const char* colonne) {
  velcor::ecrans::TElevesAffiches lignes;
  lignes.RemplirElevesDesRessources({PreparerElevesAffiches()});
  lignes.Retrier(AutreColonne(colonne), {});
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

void BM_CliquerColonneNom(benchmark::State& etat) { CliquerColonne(etat, "ColEleveNom"); }
void BM_PremierClicColonneNom(benchmark::State& etat) { PremierClicColonne(etat, "ColEleveNom"); }
void BM_Base_TrierClesNoms(benchmark::State& etat) { BaseTrierCles(etat, "ColEleveNom"); }
void BM_CliquerColonneNaissance(benchmark::State& etat) { CliquerColonne(etat, "ColEleveNaissance"); }
void BM_PremierClicColonneNaissance(benchmark::State& etat) { PremierClicColonne(etat, "ColEleveNaissance"); }
void BM_Base_TrierClesNaissances(benchmark::State& etat) { BaseTrierCles(etat, "ColEleveNaissance"); }

BENCHMARK(BM_CliquerColonneNom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PremierClicColonneNom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_TrierClesNoms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliquerColonneNaissance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PremierClicColonneNaissance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_TrierClesNaissances)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
