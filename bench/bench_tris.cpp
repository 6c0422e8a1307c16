// The sorts of the lists over a synthetic base: 5,000 teachers (each with its own relation) and
// 20,000 simple courses (three links each), sorted by each criterion, against the same keys
// computed into a vector and std::sort-ed in the same run. The sort writes each key into its record,
// which moves it in the table's index; the baseline only orders the keys in memory. Their ratio is
// what keeping the order in the record table costs over a plain sort.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/ModulesCours.h"
#include "data/base/ToutesTables.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "screens/resources/TrisListes.h"
#include "accounting/ServiceCFA.h"

namespace {

using namespace velcor::ecrans;

constexpr int kEnseignants = 5000;
constexpr int kCours = 20000;

struct BaseTris {
  BaseTris() {
    bench::Demarrer(DemarrageCours);
    bench::PreparerBaseCours(true);
    InitialiserModuleTrisListes();
    // 5,000 teachers besides the base's 200 resources, in an order unlike their names'.
    for (int i = 1; i <= kEnseignants; ++i) {
      const int r = bench::kRessources + i;
      std::memset(TableRessources, 0, sizeof *TableRessources);
      TableRessources->Numero = 560 * r;
      TableRessources->Genre = kGenreEnseignant;
      TableRessources->Ordre = static_cast<uint32_t>(r);
      const int melange = (i * 7919) % kEnseignants;
      EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "E" + std::to_string(100000 + melange));
      EcrireChaineCourte(TableRessources->Code, kLongueurCode, i % 5 == 0 ? "" : "C" + std::to_string(melange % 977));
      TableRessources->MaxHeuresJour = i % 9;
      TableRessources->Volume = (i * 37) % 1000;
      XiInserer(TableRessources);
      const uint32_t n = XiNumeroCourant(TableRessources);
      CreerRelationRessources(n, n);
    }
    int32_t lien = 0;
    for (int i = 1; i <= kCours; ++i) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * i;
      c.Etat = i % 4 == 0 ? kEtatAPlacer : kEtatPlace;
      c.Duree = 1 + i % 3;
      c.Place = static_cast<uint32_t>(i % 18);
      const int premiere = 1 + i % 40;
      c.SemainesPlacees.Inclure(premiere, premiere + 5);
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = 6;
      c.DateModification = 34700.0 + (i * 13) % 4000;
      uint32_t ressources[3];
      for (int k = 0; k < 3; ++k)
        ressources[k] = static_cast<uint32_t>(3 * ((i * 7 + k * 13) % (bench::kRessources / 3)) + 1 + k);
      bench::InsererCours(c, ressources, {kGenreClasse, kGenreSalle, kGenreEnseignant}, lien);
    }
  }
  ~BaseTris() {
    FinaliserModuleTrisListes();
    bench::LibererBaseCours();
  }
};

// ---- Teachers ------------------------------------------------------------------------------------

// Every teacher criterion, 1 to 63.
void BM_TrierEnseignants(benchmark::State& state) {
  BaseTris base;
  const auto critere = static_cast<uint8_t>(state.range(0));
  for (auto _ : state) {
    FixerCritereTriEcran(GenreTri::Enseignants, critere);
    TrierEnseignants(0, false, false);
  }
  state.counters["lignes"] = kEnseignants;
  state.SetItemsProcessed(state.iterations() * kEnseignants);
}
BENCHMARK(BM_TrierEnseignants)->ArgName("critere")->DenseRange(1, 63)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the same keys (key 1 by the criterion, key 2 the name's rank) of every teacher's row
// into a vector, sorted.
void BM_ClesEnseignantsStdSort(benchmark::State& state) {
  BaseTris base;
  const auto critere = static_cast<uint8_t>(state.range(0));
  FixerCritereTriEcran(GenreTri::Enseignants, critere);
  TrierEnseignants(0, false, false);  // the current criterion, and the pass's context
  for (auto _ : state) {
    struct Ligne {
      int64_t cle1, cle2;
      uint32_t relation;
    };
    std::vector<Ligne> lignes;
    lignes.reserve(kEnseignants);
    for (bool ok = XiPremier(TableRelationsRessources, 0); ok; ok = XiSuivant(TableRelationsRessources, 0)) {
      if (TableRelationsRessources->GenrePremiere != kGenreEnseignant) continue;
      XiAllerA(TableRessources, TableRelationsRessources->Premiere);
      // The hour accounting's criteria read the teacher's service, computed for it first, as the
      // sort does.
      if ((critere >= 17 && critere <= 43) || (critere >= 56 && critere <= 59)) CalculerServiceEnseignantCFA(false);
      lignes.push_back({CleTriEnseignant(critere), XiRangDuNumero(TableRessources, TableRelationsRessources->Seconde, kIndexRessourceNomUnique),
                        XiNumeroCourant(TableRelationsRessources)});
    }
    std::sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) {
      return a.cle1 != b.cle1 ? a.cle1 < b.cle1 : a.cle2 != b.cle2 ? a.cle2 < b.cle2 : a.relation < b.relation;
    });
    benchmark::DoNotOptimize(lignes.data());
  }
  state.counters["lignes"] = kEnseignants;
  state.SetItemsProcessed(state.iterations() * kEnseignants);
}
BENCHMARK(BM_ClesEnseignantsStdSort)->ArgName("critere")->DenseRange(1, 63)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Courses -------------------------------------------------------------------------------------

// Every course criterion, 0 to 25 (the secondary criterion stays 13).
void BM_TrierCours(benchmark::State& state) {
  BaseTris base;
  const auto critere = static_cast<uint8_t>(state.range(0));
  for (auto _ : state) {
    FixerCritereTriEcran(GenreTri::Cours, critere);
    uint8_t attente = 6;
    TrierCours(attente, 0, false, false, false);
  }
  state.counters["cours"] = kCours;
  state.SetItemsProcessed(state.iterations() * kCours);
}
BENCHMARK(BM_TrierCours)->ArgName("critere")->DenseRange(0, 25)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClesCoursStdSort(benchmark::State& state) {
  BaseTris base;
  const auto critere = static_cast<uint8_t>(state.range(0));
  FixerCritereTriEcran(GenreTri::Cours, critere);
  uint8_t attente = 6;
  TrierCours(attente, 0, false, false, false);
  const uint8_t second = CritereTriCourant(GenreTri::Cours, 1);
  for (auto _ : state) {
    struct Ligne {
      int64_t cle1, cle2;
      uint32_t cours;
    };
    std::vector<Ligne> lignes;
    lignes.reserve(kCours);
    for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0))
      lignes.push_back({CleTriCours(critere, 1), CleTriCours(second, 2), XiNumeroCourant(TableCours)});
    std::sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) {
      return a.cle1 != b.cle1 ? a.cle1 < b.cle1 : a.cle2 != b.cle2 ? a.cle2 < b.cle2 : a.cours < b.cours;
    });
    benchmark::DoNotOptimize(lignes.data());
  }
  state.counters["cours"] = kCours;
  state.SetItemsProcessed(state.iterations() * kCours);
}
BENCHMARK(BM_ClesCoursStdSort)->ArgName("critere")->DenseRange(0, 25)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
