// The module list refreshed and a selection of 20 modules followed: 2,000 modules of ten subject
// contributions each and 300 curricula of five of their own and four modules each (21,500
// contributions, 1,200 curriculum-module links, a linked module in three curricula). The refresh rebuilds the module list table (totals,
// shown and extracted flags, sort texts) and reads the four cells of the forty rows a screen shows;
// the selection change builds the merged contribution tree of the 20 modules and the table of the
// curricula that contain them. The baselines, in the same run, walk those modules' contributions and
// curriculum links through the tables' own walks (all 2,000 modules for the refresh, the 20 for the
// selection). The goal is each at most three times its baseline.

#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "screens/curricula/EcrListeModules.h"
#include "screens/curricula/EcrModuleLstCursus.h"
#include "screens/curricula/FicheModule.h"
#include "screens/curricula/TableListeCursus.h"
#include "bench/MatieresBench.h"
#include "tests/data/DroitsTousAccordes.h"

namespace {

using namespace velcor;

constexpr int kModules = 2000, kCursus = 300, kMatieres = 40, kLignesEcran = 40;

void PreparerModules() {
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
      CreerModuleAvecCode("Module " + std::to_string((i * 37) % kModules), "MD" + std::to_string(i));
      modules.push_back(XiNumeroCourant(TableModules));
      for (int a = 0; a < 10; ++a)
        AjouterApportMatiere(100 * (a + 1 + i % 2), matieres[static_cast<size_t>((a + i) % kMatieres)], modules.back(),
                             kGenreApportModule, typologies[static_cast<size_t>(i % 3)]);
    }
    for (int i = 0; i < kCursus; ++i) {
      CreerCursus("Cursus " + std::to_string((i * 7919) % kCursus), "C" + std::to_string(i));
      const uint32_t c = XiNumeroCourant(TableCursus);
      for (int a = 0; a < 5; ++a)
        AjouterApportMatiere(150 * (a + 1), matieres[static_cast<size_t>(a)], c, kGenreApportCursus,
                             typologies[static_cast<size_t>(a % 3)]);
      // The first 400 modules stand in three curricula each.
      for (int k = 0; k < 4; ++k) LierModuleAuCursus(c, modules[static_cast<size_t>((i * 4 + k) % 400)]);
    }
    return true;
  }();
  (void)fait;
}

std::vector<uint32_t> VingtModules() {
  std::vector<uint32_t> m;
  for (uint32_t n = 1; m.size() < 20 && n <= XiPlusHautNumero(TableModules); ++n)
    if (XiEnregistrement(TableModules, n) != nullptr) m.push_back(n);
  return m;
}

// One walk of the modules' contributions and curriculum links through the tables' own walks, in the
// modules' name order: the hours summed, the links counted.
int64_t ParcourirApportsEtRelations(const std::vector<uint32_t>& modules) {
  int64_t total = 0;
  for (uint32_t m : modules) {
    if (!XiAllerA(TableModules, m)) continue;
    ParcourirApportsDElement(
        m, kGenreApportModule,
        [&total](void*) {
          total += TableApportsMatieres->Heures;
          return false;
        },
        nullptr);
    ParcourirCursusDuModule(
        [&total](void*) {
          ++total;
          return false;
        },
        nullptr);
  }
  return total;
}

std::vector<uint32_t> TousModules() {
  std::vector<uint32_t> m;
  for (bool ok = XiPremier(TableModules, kIndexCursusLibelleCode); ok; ok = XiSuivant(TableModules, kIndexCursusLibelleCode))
    m.push_back(XiNumeroCourant(TableModules));
  return m;
}

void BM_ParcoursTousModules(benchmark::State& state) {
  PreparerModules();
  const std::vector<uint32_t> modules = TousModules();
  for (auto _ : state) benchmark::DoNotOptimize(ParcourirApportsEtRelations(modules));
  state.counters["apports"] = XiNombre(TableApportsMatieres);
}

void BM_ParcoursVingtModules(benchmark::State& state) {
  PreparerModules();
  const std::vector<uint32_t> modules = VingtModules();
  for (auto _ : state) benchmark::DoNotOptimize(ParcourirApportsEtRelations(modules));
}

void BM_ListeModulesRafraichie(benchmark::State& state) {
  PreparerModules();
  size_t taille = 0;
  for (auto _ : state) {
    ecrans::RemplirTableListeModules();
    // A refresh paints the rows the screen shows, some forty.
    const int32_t lignes = std::min(ecrans::NombreLignesModules(2), kLignesEcran);
    for (int32_t ligne = 1; ligne <= lignes; ++ligne) {
      const uint32_t m = ecrans::ModuleDeLaLigne(ligne);
      for (const char* colonne : {"ColModuleCode", "ColModuleLibelle", "ColModuleFamille", "ColModuleDuree"})
        taille += ecrans::TexteCelluleModule(m, colonne).size();
    }
    benchmark::DoNotOptimize(taille);
  }
  state.counters["modules"] = ecrans::NombreLignesModules(2);
}

void BM_SelectionVingtModules(benchmark::State& state) {
  PreparerModules();
  const std::vector<uint32_t> modules = VingtModules();
  size_t taille = 0;
  for (auto _ : state) {
    ecrans::LignesFicheModule arbre;
    arbre.Construire(modules, false, 2);
    for (const ecrans::TypeLigneFicheModule& l : arbre.Lignes())
      taille += l.PremierTexte.size() + ecrans::TexteDureeApport(l.Duree, l.Genre).size();
    ecrans::ListeCursusDesModules(modules);
    taille += static_cast<size_t>(ecrans::NombreCursusDesModules());
    benchmark::DoNotOptimize(taille);
  }
  state.counters["cursus"] = ecrans::NombreCursusDesModules();
  ecrans::LibererTableCursusDesModules();
}

}  // namespace

BENCHMARK(BM_ParcoursTousModules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParcoursVingtModules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeModulesRafraichie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionVingtModules)->Unit(benchmark::kMillisecond);
