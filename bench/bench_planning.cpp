// The plannings' costs a user feels, each beside its baseline of the same run (offscreen):
// - opening a general planning of 200 resources (teachers, classes and rooms, 600 courses placed),
//   against a zoom grid opening on one of them;
// - repainting a page of that planning scrolled half way, against the plain grid base filling the
//   same cells with a colour each;
// - the search of exchangeable courses for a course of a teacher holding 40 courses, with the time
//   and the place evaluations per candidate, against one evaluation of the course's places.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "BaseBench.h"
#include "controls/CustomGrille.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleZoom.h"
#include "grid/ModulesGrille.h"
#include "grid/Planning.h"
#include "grid/PrecisionsCours.h"
#include "grid/RechercheEchange.h"
#include "placement/Contraintes.h"
#include "placement/PoidsPlacement.h"
#include "platform/ui/Canevas.h"

namespace {

constexpr int kJoursPlanning = 5, kCreneauxPlanning = 20, kCoursProf = 40;

struct BasePlanning {
  std::vector<uint32_t> ressources;
  std::vector<uint32_t> coursProf;
  BasePlanning() {
    bench::Demarrer(DemarrageGrille);
    bench::PreparerBaseCours(true);
    bench::DefinirSemaine(kJoursPlanning, kCreneauxPlanning);
    ParametresDeLaBase().SetJoursOuvres(0x3E);  // Monday to Friday
    EnvironnementCours.NombrePlacesSemaine = [] { return static_cast<uint32_t>(kJoursPlanning * kCreneauxPlanning); };
    DefinirSemainesPeriode(kDomaineComplet);
    SemainesConsiderees = kDomaineComplet;
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
      ressources.push_back(XiNumeroCourant(TableRessources));
    int32_t lien = 0;
    const uint32_t prof = ressources[2];  // R3, a teacher
    // The teacher's 40 courses, two a half-day on weeks 1 to 10, each with a class and a room of its own.
    for (int i = 0; i < kCoursProf; ++i)
      coursProf.push_back(Cours(i * 2 + (i / 10) * 2 % 4, prof, ressources[static_cast<size_t>(3 * (i % 60))],
                                ressources[static_cast<size_t>(3 * (i % 60) + 1)], lien));
    // Three courses for every other resource.
    for (size_t r = 0; r + 2 < ressources.size(); r += 3)
      for (int k = 0; k < 3; ++k) Cours(static_cast<int>((r + 7 * k) % 96), ressources[r + 2], ressources[r], ressources[r + 1], lien);
  }
  static uint32_t Cours(int place, uint32_t prof, uint32_t classe, uint32_t salle, int32_t& lien) {
    TypeCours c;
    ValeursParDefautCours(c);
    static int32_t ident = 0;
    c.Identifiant = 103 * ++ident;
    c.Etat = kEtatPlace;
    c.Duree = 2;
    c.Place = static_cast<uint32_t>(place % (kJoursPlanning * kCreneauxPlanning - 2));
    c.DomaineSemaines.Inclure(1, 10);
    c.SemainesPlacees = c.DomaineSemaines;
    c.NombreSemaines = 10;
    c.DansPeriode = 1;
    c.DansExtraction = 1;
    c.Visible = 1;
    const uint32_t r[3] = {prof, classe, salle};
    return bench::InsererCours(c, r, {kGenreEnseignant, kGenreClasse, kGenreSalle}, lien);
  }
};

BasePlanning& Base() {
  static BasePlanning* base = new BasePlanning;
  return *base;
}

[[gnu::noinline]] void PeindrePlanning(QWidget& w, QImage& image) {
  QPainter p(&image);
  w.render(&p);
}

void BM_OuvrirPlanningGeneral200(benchmark::State& state) {
  BasePlanning& base = Base();
  for (uint32_t r : base.ressources) RessourcesPlanningMemorisees().AjouterRessource(r);
  QWidget hote;
  hote.resize(1200, 800);
  int lignes = 0;
  for (auto _ : state) {
    AfficherPlanning(&hote);
    lignes = FichePlanning()->Grille->NombreRangees();
    MasquerPlanning();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_OuvrirPlanningGeneral200)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: a zoom grid made and filled for one of the same resources.
void BM_OuvrirGrilleZoomUneRessource(benchmark::State& state) {
  BasePlanning& base = Base();
  for (auto _ : state) {
    auto g = std::make_unique<TGrilleZoom>();
    g->resize(900, 700);
    g->SetGenreRangees(kGenreRangeeEnseignant);
    g->SetRessource(base.ressources[2]);
    benchmark::DoNotOptimize(g.get());
  }
}
BENCHMARK(BM_OuvrirGrilleZoomUneRessource)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RepeindrePlanningDefile(benchmark::State& state) {
  BasePlanning& base = Base();
  for (uint32_t r : base.ressources) RessourcesPlanningMemorisees().AjouterRessource(r);
  QWidget hote;
  hote.resize(1200, 800);
  AfficherPlanning(&hote);
  hote.show();
  TGrilleZoom* g = FichePlanning()->Grille;
  g->SetTopLeft(0, g->RowCount() / 2);
  QApplication::processEvents();
  QImage image(g->size(), QImage::Format_RGB32);
  for (auto _ : state) PeindrePlanning(*g, image);
  state.counters["lignes_vues"] = g->VisibleRow();
  MasquerPlanning();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_RepeindrePlanningDefile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the grid base of the same size and cells, each cell filled with a colour by its owner.
void BM_RemplissagePlanningMemesCellules(benchmark::State& state) {
  Base();
  velcor::controls::TCustomGrille g;
  g.resize(1197, 700);
  g.SetColCount(kJoursPlanning * kCreneauxPlanning);
  g.SetRowCount(200);
  g.SetVisibleCol(kJoursPlanning * kCreneauxPlanning);
  g.SetVisibleRow(20);
  g.OnDrawCell = [](QWidget*, velcor::platform::Canevas& c, int col, int row, const velcor::platform::TRect& r) {
    c.Brush.Couleur = (col + row) % 2 ? 0xF0FBFF : 0x808080;
    c.FillRect(r);
  };
  g.show();
  g.SetTopLeft(0, 100);
  QImage image(g.size(), QImage::Format_RGB32);
  for (auto _ : state) PeindrePlanning(g, image);
}
BENCHMARK(BM_RemplissagePlanningMemesCellules)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RechercheEchange40Cours(benchmark::State& state) {
  BasePlanning& base = Base();
  EnsembleCardinaux trouves{}, toleres{};
  const uint32_t prof = base.ressources[2];
  const uint32_t cours = base.coursProf[5];
  int64_t evaluations = 0;
  const uint64_t avant = NombreEvaluationsEchange;
  int64_t iterations = 0;
  for (auto _ : state) {
    XiAllerA(TableRessources, prof);
    ChercherCoursEchangeables(cours, 0, trouves, toleres);
    ++iterations;
  }
  evaluations = static_cast<int64_t>(NombreEvaluationsEchange - avant);
  const double candidats = kCoursProf - 1;
  state.counters["candidats"] = candidats;
  state.counters["trouves"] = trouves.Nombre;
  state.counters["evaluations_par_candidat"] = static_cast<double>(evaluations) / static_cast<double>(std::max<int64_t>(1, iterations)) / candidats;
  state.counters["temps_par_candidat"] =
      benchmark::Counter(candidats * static_cast<double>(iterations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  EnsembleLiberer(trouves);
  EnsembleLiberer(toleres);
}
BENCHMARK(BM_RechercheEchange40Cours)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: one evaluation of every place of the same course.
void BM_EvaluationPlacesUnCours(benchmark::State& state) {
  BasePlanning& base = Base();
  int32_t n = 0;
  for (auto _ : state) {
    XiAllerA(TableCours, base.coursProf[5]);
    EvaluerPlacesCoursCourant(kDomaineComplet, true, false, false, false, n);
  }
}
BENCHMARK(BM_EvaluationPlacesUnCours)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
