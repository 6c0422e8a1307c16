// The timetable grid's two costs that a user feels: repainting one grid of 6 days × 20 slots holding
// 30 course blocks while a course is selected (diagnosis colours in every cell, templates shown),
// against the plain grid base filling the same cells with a colour each; and a server batch of
// 2,000 changed courses while 4 grids are shown, against the same batch with no grid shown, also in
// turns within one benchmark. Both are measured in the same run; offscreen (QT_QPA_PLATFORM is set
// to offscreen when not given).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>
#include <vector>

#include "BaseBench.h"
#include "controls/CustomGrille.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/ModulesGrille.h"
#include "grid/PrecisionsCours.h"
#include "network/client/CommandeServeur.h"
#include "platform/ui/Canevas.h"

namespace {

constexpr int kJours = 6, kCreneaux = 20, kCoursLot = 2000;

struct BaseGrilles {
  std::vector<uint32_t> profs;
  std::vector<uint32_t> cours;
  BaseGrilles() {
    bench::Demarrer(DemarrageGrille);
    bench::PreparerBaseCours(false);
    bench::DefinirSemaine(kJours, kCreneaux);
    ParametresDeLaBase().SetJoursOuvres(0x7E);  // Monday to Saturday
    EnvironnementCours.NombrePlacesSemaine = [] { return static_cast<uint32_t>(kJours * kCreneaux); };
    DefinirSemainesPeriode(kDomaineComplet);
    for (uint32_t r = 1; r <= static_cast<uint32_t>(bench::kRessources); ++r)
      if (r % 3 == 0) profs.push_back(r);
    int32_t lien = 0;
    // The first teacher's week: 5 courses a day of 2 slots, 30 blocks.
    for (int i = 0; i < kJours * 5; ++i) cours.push_back(Cours(i * 4, profs[0], lien));
    // The batch's courses, spread over the teachers, a quarter of them on the 4 teachers shown.
    for (int i = 0; i < kCoursLot; ++i) cours.push_back(Cours((i * 7) % (kJours * kCreneaux - 2), profs[static_cast<size_t>(1 + i % 40)], lien));
  }
  ~BaseGrilles() {
    LibererDescriptionCours(DescriptionSelection);
    bench::LibererBaseCours();
  }
  static uint32_t Cours(int place, uint32_t prof, int32_t& lien) {
    TypeCours c;
    ValeursParDefautCours(c);
    static int32_t ident = 0;
    c.Identifiant = 102 * ++ident;
    c.Etat = kEtatPlace;
    c.Duree = 2;
    c.Place = static_cast<uint32_t>(place);
    c.DomaineSemaines.Inclure(1, 10);
    c.SemainesPlacees = c.DomaineSemaines;
    c.NombreSemaines = 10;
    c.DansPeriode = 1;
    const uint32_t ressources[3] = {prof, 1, 2};
    return bench::InsererCours(c, ressources, {kGenreEnseignant, kGenreClasse, kGenreSalle}, lien);
  }
};

// Made once and left to the end of the process, which outlives the units it was built on.
BaseGrilles& Base() {
  static BaseGrilles* base = new BaseGrilles;
  return *base;
}

std::unique_ptr<TGrilleZoom> GrilleDe(uint32_t prof) {
  auto g = std::make_unique<TGrilleZoom>();
  g->resize(900, 700);
  g->SetGenreRangees(kGenreRangeeEnseignant);
  g->SetRessource(prof);
  return g;
}

[[gnu::noinline]] void Peindre(QWidget& w, QImage& image) {
  QPainter p(&image);
  w.render(&p);
}

void BM_RepeindreGrilleAvecDiagnostic(benchmark::State& state) {
  BaseGrilles& base = Base();
  auto g = GrilleDe(base.profs[0]);
  g->show();
  InscrireGrilleAffichee(g.get());
  TBloc* bloc = g->Rangee(0)->Blocs().front().get();
  g->SelectionnerCours(bloc, bloc->NiemeCours(1), false, {});
  QImage image(g->size(), QImage::Format_RGB32);
  int blocs = 0;
  for (int i = 0; i < g->NombreRangees(); ++i) blocs += static_cast<int>(g->Rangee(i)->Blocs().size());
  for (auto _ : state) Peindre(*g, image);
  state.counters["blocs"] = blocs;
  state.counters["diagnostic"] = g->DiagnosticActif(g->Rangee(1)) ? 1 : 0;
  DesinscrireGrilleAffichee(g.get());
}
BENCHMARK(BM_RepeindreGrilleAvecDiagnostic)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the grid base of the same size and cells, each cell filled with a colour by its owner.
void BM_RemplissageSimpleMemesCellules(benchmark::State& state) {
  velcor::controls::TCustomGrille g;
  g.resize(900, 700);
  g.SetColCount(kJours);
  g.SetRowCount(kCreneaux);
  g.SetVisibleCol(kJours);
  g.SetVisibleRow(kCreneaux);
  g.OnDrawCell = [](QWidget*, velcor::platform::Canevas& c, int col, int row, const velcor::platform::TRect& r) {
    c.Brush.Couleur = (col + row) % 2 ? 0xF0FBFF : 0x808080;
    c.FillRect(r);
  };
  g.show();
  QImage image(g.size(), QImage::Format_RGB32);
  for (auto _ : state) Peindre(g, image);
}
BENCHMARK(BM_RemplissageSimpleMemesCellules)->Unit(benchmark::kMillisecond)->UseRealTime();

// One batch: every order erases its course first, moves it one slot, then the batch's end redraws.
[[gnu::noinline]] void Lot(const std::vector<uint32_t>& cours, int decalage) {
  velcor::reseau::DebutTraitementServeur();
  for (size_t i = 30; i < cours.size(); ++i) {
    XiAllerA(TableCours, cours[i]);
    const int32_t ident = TableCours->Identifiant;
    AvantOrdreCours(nullptr, nullptr, ident, 1);
    XiAllerA(TableCours, cours[i]);
    TableCours->Place = static_cast<uint32_t>((static_cast<int>(TableCours->Place) + decalage) % (kJours * kCreneaux - 2));
    XiModifier(TableCours);
    ApresOrdreCours(nullptr, nullptr, ident, 1);
  }
  velcor::reseau::FinTraitementServeur();
}

void BM_LotServeur(benchmark::State& state) {
  BaseGrilles& base = Base();
  const int grilles = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<TGrilleZoom>> vues;
  for (int i = 0; i < grilles; ++i) {
    vues.push_back(GrilleDe(base.profs[static_cast<size_t>(1 + i)]));
    InscrireGrilleAffichee(vues.back().get());
  }
  int decalage = 1;
  for (auto _ : state) Lot(base.cours, decalage++);
  state.counters["cours"] = kCoursLot;
  state.counters["grilles"] = grilles;
  for (auto& v : vues) DesinscrireGrilleAffichee(v.get());
}
BENCHMARK(BM_LotServeur)->ArgName("grilles")->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same two batches in turns within each iteration, so that a loaded machine slows both alike:
// `rapport` is the time of the batch with 4 grids shown over the time of the batch with none.
void BM_LotServeurContreSansGrille(benchmark::State& state) {
  BaseGrilles& base = Base();
  std::vector<std::unique_ptr<TGrilleZoom>> vues;
  for (int i = 0; i < 4; ++i) vues.push_back(GrilleDe(base.profs[static_cast<size_t>(1 + i)]));
  using Horloge = std::chrono::steady_clock;
  Horloge::duration avec{}, sans{};
  int decalage = 1;
  for (auto _ : state) {
    for (auto& v : vues) InscrireGrilleAffichee(v.get());
    auto t = Horloge::now();
    Lot(base.cours, decalage++);
    avec += Horloge::now() - t;
    for (auto& v : vues) DesinscrireGrilleAffichee(v.get());
    t = Horloge::now();
    Lot(base.cours, decalage++);
    sans += Horloge::now() - t;
  }
  state.counters["rapport"] = sans.count() > 0 ? static_cast<double>(avec.count()) / static_cast<double>(sans.count()) : 0;
  state.counters["avec_ms"] = std::chrono::duration<double, std::milli>(avec).count() / static_cast<double>(state.iterations());
  state.counters["sans_ms"] = std::chrono::duration<double, std::milli>(sans).count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LotServeurContreSansGrille)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
