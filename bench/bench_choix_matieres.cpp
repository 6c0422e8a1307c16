// Building the window of the subjects taught by a selection of teachers: 2,000 subjects and 200
// chosen teachers who teach 20 subjects each (4,000 links); one iteration counts how many of the
// teachers teach each subject, makes a row per subject and the headings by name, sorted.
// The baseline, in the same run, is one walk of those teachers' subject links alone, which the
// building cannot do without. The goal: the building within twice the walk.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BaseBench.h"
#include "courses/Matieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "screens/resources/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;

constexpr int kMatieres = 2000, kEnseignants = 200, kMatieresParEnseignant = 20;

struct BaseChoix {
  std::vector<uint32_t> relations, enseignants;
};

BaseChoix Construire() {
  bench::Demarrer(shell::DemarrageClient);
  CreerToutesLesTables();
  InscrireToutesLesTables();
  BaseChoix b;
  // The subjects read in as a base load does: the empty one first.
  uint32_t sequence = 0;
  auto matiere = [&sequence](const std::string& code, const std::string& nom) {
    InitialiserMatiere(*TableMatieres);
    TableMatieres->Identifiant = static_cast<int32_t>(++sequence);
    TableMatieres->NumeroSequence = sequence;
    texte_court::Ecrire(TableMatieres->Code, kLongueurCodeMatiere, code);
    texte_court::Ecrire(TableMatieres->Libelle, kLongueurLibelleMatiere, nom);
    XiInserer(TableMatieres);
    return XiNumeroCourant(TableMatieres);
  };
  matiere("", "");
  std::vector<uint32_t> matieres;
  for (int i = 0; i < kMatieres; ++i) {
    // Names in an order unlike their creation.
    const int melange = (i * 7919) % kMatieres;
    matieres.push_back(matiere("M" + std::to_string(melange),
                               std::string(1, static_cast<char>('A' + melange % 26)) + "matiere " + std::to_string(melange)));
  }
  for (int e = 1; e <= kEnseignants; ++e) {
    const uint32_t r = bench::Ressource(kGenreEnseignant, e);
    CreerRelationRessources(r, r);
    b.relations.push_back(XiNumeroCourant(TableRelationsRessources));
    b.enseignants.push_back(r);
    for (int k = 0; k < kMatieresParEnseignant; ++k)
      CreerRelationRessourceMatiere(r, matieres[static_cast<size_t>((e * 37 + k * 101) % kMatieres)], kGenreEnseignant);
  }
  return b;
}

void BM_ParcoursLiensEnseignants(benchmark::State& state) {
  const BaseChoix b = Construire();
  int64_t liens = 0;
  for (auto _ : state) {
    liens = 0;
    for (uint32_t e : b.enseignants)
      ParcourirMatieresDeRessource(
          kGenreEnseignant, e,
          [&liens](void*) {
            ++liens;
            return false;
          },
          nullptr);
    benchmark::DoNotOptimize(liens);
  }
  state.counters["liens"] = static_cast<double>(liens);
  LibererToutesLesTables();
}

void BM_ConstruireChoixMatieres(benchmark::State& state) {
  const BaseChoix b = Construire();
  int32_t lignes = 0;
  for (auto _ : state) {
    ecrans::TChoixMatieresEnseignants choix;
    choix.Remplir(b.relations, false);
    lignes = static_cast<int32_t>(choix.Lignes().size());
    benchmark::DoNotOptimize(lignes);
  }
  state.counters["lignes"] = lignes;
  LibererToutesLesTables();
}

}  // namespace

BENCHMARK(BM_ParcoursLiensEnseignants)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstruireChoixMatieres)->Unit(benchmark::kMillisecond);
