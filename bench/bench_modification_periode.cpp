// A period change of the placed courses among 2,000 courses of a synthetic base (three links a
// course), one command applied here in exclusive use: every course gains week 50 (after all its
// weeks, free for all of them), so it is taken off its place and put back on its kept weeks and the
// free added week, its links following. The baseline, in the same
// run: the same courses taken off and put back on the same weeks by the placement routine alone.
// The goal: the period change costs at most twice the baseline. Between iterations the courses and
// links are put back as they were, untimed.

#include <benchmark/benchmark.h>

#include <vector>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/ModulesGrille.h"
#include "placement/PoserCours.h"
#include "screens/courses/ModificationPeriodeCours.h"

namespace {

constexpr int kNombreCours = 2000;

struct BasePeriode {
  BasePeriode() {
    bench::Demarrer(DemarrageGrille);
    bench::PreparerBaseCours(false);
    cours = bench::InsererCoursSynthetiques(kNombreCours, [](int) { return 1u; });
    for (uint32_t c : cours) {
      XiAllerA(TableCours, c);
      if (TableCours->Etat == kEtatPlace) places.push_back(c);
      sauves.push_back(*TableCours);
    }
    for (bool b = XiPremier(TableRelationsCours, 0); b; b = XiSuivant(TableRelationsCours, 0))
      liens.push_back({XiNumeroCourant(TableRelationsCours), TableRelationsCours->Semaines});
  }
  ~BasePeriode() {
    LibererDescriptionCours(DescriptionSelection);
    bench::LibererBaseCours();
  }
  // Every course and link as it was.
  void Remettre() {
    for (size_t i = 0; i < cours.size(); ++i)
      if (XiAllerA(TableCours, cours[i])) {
        *TableCours = sauves[i];
        XiModifier(TableCours);
      }
    for (const auto& [lien, semaines] : liens)
      if (XiAllerA(TableRelationsCours, lien)) {
        TableRelationsCours->Semaines = semaines;
        XiModifier(TableRelationsCours);
      }
  }
  static TypeDomaineHebdomadaire SemaineAjoutee() {
    TypeDomaineHebdomadaire s;
    s.Inclure(50);
    return s;
  }
  std::vector<uint32_t> cours, places;
  std::vector<TypeCours> sauves;
  std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> liens;
};

void BM_PoserCoursSeul(benchmark::State& state) {
  BasePeriode base;
  for (auto _ : state) {
    state.PauseTiming();
    base.Remettre();
    state.ResumeTiming();
    for (uint32_t c : base.places) {
      XiAllerA(TableCours, c);
      const TypeCours avant = *TableCours;
      PoserCoursCourant(kEtatAPlacer, avant.DansExtraction, static_cast<int32_t>(bench::kAucunePlace),
                        avant.DomaineSemaines, false, nullptr, false);
      XiAllerA(TableCours, c);
      TableCours->DomaineSemaines |= BasePeriode::SemaineAjoutee();
      TableCours->NombreSemaines += 1;
      XiModifier(TableCours);
      PoserCoursCourant(kEtatPlace, avant.DansExtraction, static_cast<int32_t>(avant.Place),
                        avant.SemainesPlacees | BasePeriode::SemaineAjoutee(), false, nullptr, false);
    }
  }
}
BENCHMARK(BM_PoserCoursSeul)->Unit(benchmark::kMillisecond);

void BM_ModificationPeriodeLocale(benchmark::State& state) {
  BasePeriode base;
  int32_t changes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    base.Remettre();
    state.ResumeTiming();
    velcor::ecrans::ModificationPeriode p;
    p.AjoutPlacees = BasePeriode::SemaineAjoutee();
    p.Place = static_cast<int32_t>(bench::kAucunePlace);
    velcor::ecrans::TListeCours liste, refuses;
    for (uint32_t c : base.places) liste.Ajouter(c);
    velcor::ecrans::ModifierPeriodeListe(p, liste, refuses, false);
    changes = liste.Nombre();
  }
  state.counters["changes"] = changes;
}
BENCHMARK(BM_ModificationPeriodeLocale)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
