// The student list filled and sorted by the students' classes, 10,000 students over 50 classes
// (each student in one class, a fifth of them in none): the rows of the listed students, their
// keys (the class names, the surname, the first names) and the sort on two levels, against the
// baseline measured in the same run, std::sort of the same class texts computed beforehand.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseEleves.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "screens/common/ServicesEleves.h"
#include "screens/students/ColonnesEleves.h"
#include "screens/students/LignesListeEleves.h"

namespace {

constexpr int kElevesListe = 10000;
constexpr int kClassesListe = 50;

void PreparerListeEleves() {
  static const bool fait = [] {
    bench::PreparerBaseEleves();
    std::vector<uint32_t> classes;
    for (int c = 0; c < kClassesListe; ++c) {
      CreerRessource(kGenreClasse, "", "Classe " + std::to_string((c * 37) % kClassesListe), "", 0, true);
      classes.push_back(XiNumeroCourant(TableRessources));
    }
    for (int i = 0; i < kElevesListe; ++i) {
      CreerEleve("NOM" + std::to_string((i * 7919) % kElevesListe), "P" + std::to_string(i % 13), 0);
      if (i % 5 != 0) AjouterEleveARessource(classes[static_cast<size_t>(i % kClassesListe)], XiNumeroCourant(TableEleves));
    }
    return true;
  }();
  (void)fait;
}

void BM_RemplirEtTrierElevesParClasse(benchmark::State& etat) {
  PreparerListeEleves();
  for (auto _ : etat) {
    velcor::ecrans::TLignesListeEleves lignes;
    lignes.Remplir(true);
    lignes.Trier(velcor::ecrans::kColEleveClasse, velcor::ecrans::kColEleveNom);
    benchmark::DoNotOptimize(lignes.EleveDeLigne(1));
  }
  etat.counters["eleves"] = kElevesListe;
  velcor::ecrans::TLignesListeEleves lignes;
  lignes.Remplir(true);
  if (lignes.Nombre() != kElevesListe) etat.SkipWithError("students missing");
}

// The baseline: the same class texts, computed once outside the timing, sorted by std::sort.
void BM_Base_TrierTextesDesClasses(benchmark::State& etat) {
  PreparerListeEleves();
  std::vector<std::string> textes;
  for (bool ok = XiPremier(TableEleves, kIndexEleveOrdre); ok; ok = XiSuivant(TableEleves, kIndexEleveOrdre))
    textes.push_back(velcor::ecrans::ListeClassesEleveCourant());
  for (auto _ : etat) {
    std::vector<std::string> copie = textes;
    std::sort(copie.begin(), copie.end());
    benchmark::DoNotOptimize(copie.data());
  }
  etat.counters["eleves"] = kElevesListe;
}

BENCHMARK(BM_RemplirEtTrierElevesParClasse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_TrierTextesDesClasses)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
