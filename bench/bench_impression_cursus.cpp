// The curriculum print of 300 curricula, each with its own contributions and ten of 200 modules,
// over 20,000 contributions in all (40 subjects, 5 types): one iteration fills the print rows of
// "all" (the trees through and outside modules of each curriculum, rebuilt for it alone, unfolded to
// the deepest level) and lays them out in pages, as a run does before its preview. The baseline, in
// the same run, builds the curriculum sheet's two trees for each of the same 300 curricula alone,
// which the fill cannot do without. The goal: the fill and pagination within three times the trees.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseBench.h"
#include "PagesFiche.h"
#include "ImprimantePdf.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "platform/ui/Imprimante.h"
#include "reports/courses/EcrImpCursus.h"
#include "screens/curricula/TableListeCursus.h"
#include "screens/curricula/TablesFicheCursus.h"
#include "shell/ModulesShell.h"
#include "tests/data/DroitsTousAccordes.h"

namespace {

using namespace velcor;

constexpr int kCursus = 300, kModules = 200, kMatieres = 40, kTypes = 5, kModulesParCursus = 10;

std::vector<uint32_t>& Cursus() {
  static std::vector<uint32_t> cursus;
  return cursus;
}

void Construire() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  ::bench::Demarrer(shell::DemarrageClient);
  platform::ImprimanteDuProgramme().RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(QStringLiteral("/dev/null")));
  ::bench::PreparerBaseVide(5, 20);
  test::AccorderDroitsDonnees();
  Liaison = {};
  Liaison.MarquerBaseModifiee = [] {};
  std::vector<uint32_t> matieres, types;
  for (int m = 0; m < kMatieres; ++m) {
    InitialiserMatiere(*TableMatieres);
    TableMatieres->Identifiant = 100 + m;
    TableMatieres->NumeroSequence = static_cast<uint32_t>(m + 1);
    texte_court::Ecrire(TableMatieres->Libelle, kLongueurLibelleMatiere, "Matiere " + std::to_string(m));
    texte_court::Ecrire(TableMatieres->Code, kLongueurCodeMatiere, "M" + std::to_string(m));
    TableMatieres->Visible = TableMatieres->DansExtraction = 1;
    XiInserer(TableMatieres);
    matieres.push_back(XiNumeroCourant(TableMatieres));
  }
  for (int t = 0; t < kTypes; ++t) {
    CreerTypologieCours("Type " + std::to_string(t), static_cast<uint8_t>(1 + t % 3));
    types.push_back(XiNumeroCourant(TableTypologiesCours));
  }
  // Each element holds distinct (subject, type) pairs: 50 per module, 33 per curriculum.
  const auto apports = [&](uint32_t element, uint8_t genre, int n, int decalage) {
    for (int i = 0; i < n; ++i) {
      const int paire = (decalage + i) % (kMatieres * kTypes);
      AjouterApportMatiere(100 * (1 + paire % 30), matieres[static_cast<size_t>(paire % kMatieres)], element, genre,
                           types[static_cast<size_t>(paire / kMatieres)]);
    }
  };
  std::vector<uint32_t> modules;
  for (int m = 0; m < kModules; ++m) {
    CreerModuleAvecCode("Module " + std::to_string(m), "MO" + std::to_string(m));
    modules.push_back(XiNumeroCourant(TableModules));
    apports(modules.back(), kGenreApportModule, 50, m * 7);
  }
  for (int c = 0; c < kCursus; ++c) {
    CreerCursus("Cursus " + std::to_string(c), "C" + std::to_string(c));
    const uint32_t cursus = XiNumeroCourant(TableCursus);
    Cursus().push_back(cursus);
    apports(cursus, kGenreApportCursus, 33, c * 11);
    for (int k = 0; k < kModulesParCursus; ++k) LierModuleAuCursus(cursus, modules[static_cast<size_t>((c * 3 + k * 17) % kModules)]);
  }
  ecrans::RemplirTableListeCursus();
}

void BM_ImpressionCursusTout(benchmark::State& state) {
  Construire();
  impcours::TFicheImpCursus fiche;
  velcor::bench::MesurerPagesFiche(state, fiche, listes::kChoixTout);
  state.counters["apports"] = static_cast<double>(XiNombre(TableApportsMatieres));
}
BENCHMARK(BM_ImpressionCursusTout)->Unit(benchmark::kMillisecond);

void BM_ArbresDesCursus(benchmark::State& state) {
  Construire();
  for (auto _ : state) {
    int64_t lignes = 0;
    for (uint32_t c : Cursus()) {
      ecrans::ConstruireTablesAffichageCursus({c});
      lignes += XiNombre(ecrans::TableModulesCursus) + XiNombre(ecrans::TableHorsModulesCursus);
    }
    benchmark::DoNotOptimize(lignes);
  }
  ecrans::LibererTablesAffichageCursus();
}
BENCHMARK(BM_ArbresDesCursus)->Unit(benchmark::kMillisecond);

}  // namespace
