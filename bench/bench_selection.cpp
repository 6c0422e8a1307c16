// The pop-up selection list's candidates on a synthetic base. Availability mode for rooms: 300
// rooms, each classified against 50 selected courses (their places, links and the other courses of
// the room among 2,000), against the baseline walk of the links of those 50 courses once per room in
// the same run; it should stay under 200 ms and under 20× the baseline. Preparing 3,000 teachers
// (rows, sort keys, rights), against the plain walk of the teachers in name order; under 50 ms.
// Offscreen (QT_QPA_PLATFORM is set to offscreen when not given).

#include <benchmark/benchmark.h>

#include <QApplication>

#include "BaseBench.h"
#include "controls/TableSelection.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/LiaisonServeur.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "screens/courses/ModulesEcransCours.h"
#include "screens/courses/OperationsCours.h"

namespace {

namespace ct = velcor::controls;

constexpr int kSallesBench = 300;
constexpr int kCoursChoisis = 50;
constexpr int kEnseignantsBench = 3000;

struct BaseSelection {
  explicit BaseSelection(bool salles) {
    bench::Demarrer(velcor::ecrans::DemarrageEcransCours);
    bench::PreparerBaseCours(false);
    Liaison.MarquerBaseModifiee = [] {};
    if (salles) {
      // The base's 67 rooms and more, up to 300.
      int n = 0;
      for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
        if (TableRessources->Genre == kGenreSalle) ++n;
      for (int r = 0; n < kSallesBench; ++r, ++n) bench::Ressource(kGenreSalle, 1000 + r);
      const std::vector<uint32_t> cours =
          bench::InsererCoursSynthetiques(2000, [](int i) { return static_cast<uint32_t>(1 + i % 3); });
      InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
      for (int i = 0; i < kCoursChoisis; ++i) AjouterCoursADescription(cours[static_cast<size_t>(i * 37)], false, false, DescriptionSelection);
      choisis.assign(DescriptionSelection->Cours.Valeurs, DescriptionSelection->Cours.Valeurs + DescriptionSelection->Cours.Nombre);
    } else {
      for (int r = 0; r < kEnseignantsBench; ++r) bench::Ressource(kGenreEnseignant, 2000 + r);
    }
    velcor::ecrans::InstallerOperationsCours();
    ct::ReinitialiserConfigurationsSelection();
  }
  ~BaseSelection() {
    velcor::ecrans::RetirerOperationsCours();
    ct::TableSelection().Vider();
    LibererDescriptionCours(DescriptionSelection);
    Liaison = {};
    bench::LibererBaseCours();
  }
  std::vector<uint32_t> choisis;
};

// The baseline: for each room, the links of the selected courses walked once.
void BM_LiensDesCoursParSalle(benchmark::State& state) {
  BaseSelection base(true);
  for (auto _ : state) {
    uint64_t somme = 0;
    for (bool b = XiPremier(TableRessources, kIndexRessourceGenreNom); b; b = XiSuivant(TableRessources, kIndexRessourceGenreNom)) {
      if (TableRessources->Genre != kGenreSalle) continue;
      for (uint32_t c : base.choisis) {
        XiSauverPosition(TableRelationsCours);
        *TableRelationsCours = TypeRelationCours{};
        TableRelationsCours->Cours = c;
        XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
        for (bool l = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; l && TableRelationsCours->Cours == c;
             l = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
          somme += TableRelationsCours->Ressource;
        XiRestaurerPosition(TableRelationsCours);
      }
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_LiensDesCoursParSalle)->Unit(benchmark::kMillisecond)->UseRealTime();

// Availability mode: every room classified against the selected courses.
void BM_SallesDisponibles(benchmark::State& state) {
  BaseSelection base(true);
  ct::TypeConfigurationSelection config = ct::ConfigurationsSelection[7];
  config.ExtraitsSeulement = 0;
  config.TotalementLibre = 0;
  for (auto _ : state) {
    ct::TableSelection().Remplir({7, false, false, true, 0, true}, config);
    benchmark::DoNotOptimize(ct::TableSelection().Nombre());
  }
  state.counters["lignes"] = ct::TableSelection().Nombre();
  state.counters["cours"] = static_cast<double>(base.choisis.size());
}
BENCHMARK(BM_SallesDisponibles)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the teachers walked in name order.
void BM_ParcoursEnseignants(benchmark::State& state) {
  BaseSelection base(false);
  for (auto _ : state) {
    uint64_t somme = 0;
    PositionnerSurGenreRessource(kGenreEnseignant);
    for (bool b = true; b && TableRessources->Genre == kGenreEnseignant; b = XiSuivant(TableRessources, kIndexRessourceGenreNom))
      somme += TableRessources->Nom[0];
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_ParcoursEnseignants)->Unit(benchmark::kMillisecond)->UseRealTime();

// Preparing the teachers' candidates.
void BM_PreparerEnseignants(benchmark::State& state) {
  BaseSelection base(false);
  ct::TypeConfigurationSelection config = ct::ConfigurationsSelection[2];
  config.ExtraitsSeulement = 0;
  for (auto _ : state) {
    ct::TableSelection().Remplir({2, false, false, false, 0, false}, config);
    benchmark::DoNotOptimize(ct::TableSelection().Nombre());
  }
  state.counters["lignes"] = ct::TableSelection().Nombre();
}
BENCHMARK(BM_PreparerEnseignants)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
