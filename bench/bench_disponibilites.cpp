// The availability grids: repainting a week of 6 days × 20 slots whose every cell is filled and
// striped in both colours (what a merged selection of resources can show), beside plain fills of the
// same cells; and 1,000 local adds of intervals on one resource through the merge and split rules,
// beside 1,000 plain insertions of the same records into the interval table. Both in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>

#include "BaseBench.h"
#include "data/tables/Indisponibilites.h"
#include "grid/Intervalles.h"
#include "grid/ModulesGrille.h"
#include "grid/MotsCreneaux.h"
#include "grid/PeintureDisponibilites.h"

namespace {

constexpr int kJoursBench = 6, kCreneauxBench = 20, kLargeurBench = 90, kHauteurBench = 24;

void PeindreSemaine(benchmark::State& state, bool hachures) {
  QImage image(kJoursBench * kLargeurBench, kCreneauxBench * kHauteurBench, QImage::Format_RGB32);
  const CouleursCellule couleurs{CouleurCreneauGrise, CouleurIndisponibleToutesSemaines, CouleurVoeuToutesSemaines};
  const int32_t dc = DecalageHachures(kLargeurBench), dl = DecalageHachures(kHauteurBench);
  for (auto _ : state) {
    QPainter p(&image);
    for (int j = 0; j < kJoursBench; ++j)
      for (int c = 0; c < kCreneauxBench; ++c) {
        const QRect r(j * kLargeurBench, c * kHauteurBench, kLargeurBench, kHauteurBench);
        if (hachures) PeindreCelluleDisponibilites(p, r, j, c, dc, dl, couleurs);
        else p.fillRect(r, QColor(200, 200, 200));
      }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
void BM_SemaineHachuree(benchmark::State& state) { PeindreSemaine(state, true); }
void BM_SemaineRemplieBase(benchmark::State& state) { PeindreSemaine(state, false); }
BENCHMARK(BM_SemaineHachuree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SemaineRemplieBase)->Unit(benchmark::kMillisecond);

constexpr int kAjouts = 1000;

// The 1,000 intervals: slot runs over the week with weeks that vary, so that merges, splits and
// plain insertions all occur.
TypeIndisponibilite Intervalle(uint32_t ressource, int i) {
  TypeIndisponibilite t{};
  t.Proprietaire = ressource;
  t.Genre = static_cast<uint8_t>(i % 3 == 0 ? kGenreVoeu : kGenreIndisponibilite);
  t.Premier = static_cast<uint32_t>((i * 7) % 110);
  t.Dernier = t.Premier + static_cast<uint32_t>(i % 4);
  t.Semaines = TMethodesDomaine::DepuisTexte("[" + std::to_string(1 + i % 40) + ".." + std::to_string(2 + i % 40 + i % 7) + "]");
  return t;
}

struct BaseIntervalles {
  uint32_t ressource = 0;
  BaseIntervalles() {
    bench::Demarrer(DemarrageGrille);
    CreerToutesLesTables();
    InscrireToutesLesTables();
    Geometrie.JoursParSemaine = 6;
    Geometrie.CreneauxParJour = 20;
    Geometrie.PlacesParSemaine = 120;
    Geometrie.MotsParPlaces = 4;
    ressource = bench::Ressource(kGenreEnseignant, 1);
  }
  void Vider() {
    for (uint32_t n = XiPlusHautNumero(TableIndisponibilitesRessources); n > 0; --n)
      if (XiAllerA(TableIndisponibilitesRessources, n)) XiSupprimer(TableIndisponibilitesRessources);
  }
};
BaseIntervalles& Intervalles() {
  static BaseIntervalles base;
  return base;
}

void BM_AjoutsLocaux(benchmark::State& state) {
  BaseIntervalles& b = Intervalles();
  for (auto _ : state) {
    state.PauseTiming();
    b.Vider();
    state.ResumeTiming();
    for (int i = 0; i < kAjouts; ++i) {
      const TypeIndisponibilite t = Intervalle(b.ressource, i);
      AjouterIntervalleLocal(b.ressource, kEmplacementIndisponibilitesRessources, t.Premier, t.Dernier, t.Semaines, t.Genre);
    }
  }
  state.counters["intervalles"] = static_cast<double>(XiNombre(TableIndisponibilitesRessources));
}
void BM_InsertionsBase(benchmark::State& state) {
  BaseIntervalles& b = Intervalles();
  for (auto _ : state) {
    state.PauseTiming();
    b.Vider();
    state.ResumeTiming();
    for (int i = 0; i < kAjouts; ++i) {
      *TableIndisponibilitesRessources = Intervalle(b.ressource, i);
      XiInserer(TableIndisponibilitesRessources);
    }
  }
}
BENCHMARK(BM_AjoutsLocaux)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertionsBase)->Unit(benchmark::kMillisecond);

}  // namespace
