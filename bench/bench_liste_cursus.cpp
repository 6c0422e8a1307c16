// The curriculum list refreshed: 200 curricula over 2,000 subject contributions (five of their own
// each, and one of 100 modules of ten contributions each), the list table rebuilt (totals, shown and
// extracted flags, sort texts) and every row's four cells read as the list paints them. The
// baseline, in the same run, is one plain pass over the 2,000 contributions summing their hours by
// element. The goal is a refresh in under 16 ms.
//
// The curriculum sheet built for 20 selected curricula of the same base (their 100 own contributions
// and the 20 modules they include, 200 contributions more), with every shown row's cells read as
// the two lists paint them. The goal is a sheet in under 50 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "courses/Matieres.h"
#include "courses/ModulesCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "screens/curricula/ListeCursus.h"
#include "screens/curricula/TablesFicheCursus.h"
#include "screens/curricula/TableListeCursus.h"
#include "bench/MatieresBench.h"
#include "tests/data/DroitsTousAccordes.h"

namespace {

using namespace velcor;

constexpr int kCursus = 200, kModules = 100, kMatieres = 40;

void PreparerCursus() {
  static const bool fait = [] {
    InitialiserModules(DemarrageCours());
    test::AccorderDroitsDonnees();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    const std::vector<uint32_t> matieres = bench::MatieresVisibles(kMatieres);
    std::vector<uint32_t> typologies;
    for (const char* nom : {"Cours magistral", "Travaux 1", "Travaux 2"}) {
      CreerTypologieCours(nom, 1);
      typologies.push_back(XiNumeroCourant(TableTypologiesCours));
    }
    std::vector<uint32_t> modules;
    for (int i = 0; i < kModules; ++i) {
      CreerModule("Module " + std::to_string((i * 37) % kModules));
      modules.push_back(XiNumeroCourant(TableModules));
      for (int a = 0; a < 10; ++a)
        AjouterApportMatiere(100 * (a + 1), matieres[static_cast<size_t>(a)], modules.back(), kGenreApportModule,
                             typologies[static_cast<size_t>(i % 3)]);
    }
    for (int i = 0; i < kCursus; ++i) {
      CreerCursus("Cursus " + std::to_string((i * 7919) % kCursus), "C" + std::to_string(i));
      const uint32_t c = XiNumeroCourant(TableCursus);
      for (int a = 0; a < 5; ++a)
        AjouterApportMatiere(150 * (a + 1), matieres[static_cast<size_t>(20 + a)], c, kGenreApportCursus,
                             typologies[static_cast<size_t>(a % 3)]);
      LierModuleAuCursus(c, modules[static_cast<size_t>(i % kModules)]);
    }
    return true;
  }();
  (void)fait;
}

void BM_ApportsUnPassage(benchmark::State& state) {
  PreparerCursus();
  std::vector<int64_t> heures(static_cast<size_t>(XiPlusHautNumero(TableCursus)) + XiPlusHautNumero(TableModules) + 2);
  const uint32_t haut = XiPlusHautNumero(TableApportsMatieres);
  for (auto _ : state) {
    std::fill(heures.begin(), heures.end(), 0);
    for (uint32_t n = 1; n <= haut; ++n) {
      const auto* a = static_cast<const TypeApportMatiere*>(XiEnregistrement(TableApportsMatieres, n));
      if (a == nullptr) continue;
      const size_t i = a->GenreElement == kGenreApportCursus ? a->Element : XiPlusHautNumero(TableCursus) + 1 + a->Element;
      if (i < heures.size()) heures[i] += a->Heures;
    }
    benchmark::DoNotOptimize(heures.data());
  }
  state.counters["apports"] = XiNombre(TableApportsMatieres);
}

void BM_ListeCursusRafraichie(benchmark::State& state) {
  PreparerCursus();
  size_t taille = 0;
  for (auto _ : state) {
    ecrans::RemplirTableListeCursus();
    const int32_t lignes = ecrans::NombreCursusListe(2);
    for (int32_t ligne = 1; ligne <= lignes; ++ligne) {
      const uint32_t c = ecrans::CursusDeLigne(ligne);
      for (const char* colonne : {"ColModuleCode", "ColModuleLibelle", "ColModuleFamille", "ColModuleDuree"})
        taille += ecrans::TexteCelluleCursus(c, colonne).size();
      taille += ecrans::CursusSansContenu(c) ? 1 : 0;
    }
    benchmark::DoNotOptimize(taille);
  }
  state.counters["cursus"] = ecrans::NombreCursusListe(2);
  state.counters["apports"] = XiNombre(TableApportsMatieres);
}

void BM_FicheCursusConstruite(benchmark::State& state) {
  PreparerCursus();
  std::vector<uint32_t> cursus;
  for (uint32_t n = 1; cursus.size() < 20 && n <= XiPlusHautNumero(TableCursus); ++n)
    if (XiEnregistrement(TableCursus, n) != nullptr) cursus.push_back(n);
  size_t taille = 0;
  for (auto _ : state) {
    ecrans::ConstruireTablesAffichageCursus(cursus);
    for (int32_t ligne = 1; ligne <= ecrans::NombreLignesModulesAffichees(); ++ligne)
      if (const auto* l = ecrans::LigneModulesCursus(ecrans::NumeroLigneModulesCursus(ligne)))
        for (const char* colonne : {"1", "2", "3", "4"}) taille += ecrans::TexteCelluleModulesCursus(*l, colonne).size();
    for (int32_t ligne = 1; ligne <= ecrans::NombreLignesHorsModulesAffichees(); ++ligne)
      if (const auto* l = ecrans::LigneHorsModulesCursus(ecrans::NumeroLigneHorsModulesCursus(ligne)))
        for (const char* colonne : {"1", "2", "3"}) taille += ecrans::TexteCelluleHorsModulesCursus(*l, colonne).size();
    benchmark::DoNotOptimize(taille);
  }
  state.counters["cursus"] = static_cast<double>(cursus.size());
  state.counters["lignes"] = ecrans::NombreLignesModulesAffichees() + ecrans::NombreLignesHorsModulesAffichees();
  state.counters["apports"] = XiNombre(TableApportsMatieres);
  ecrans::LibererTablesAffichageCursus();
}

}  // namespace

BENCHMARK(BM_ApportsUnPassage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeCursusRafraichie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FicheCursusConstruite)->Unit(benchmark::kMillisecond);
