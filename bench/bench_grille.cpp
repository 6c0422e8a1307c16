// Repainting a grid of 6 days × 24 slots (144 columns) by 50 rows offscreen, every cell filled by its
// owner with a colour and a short text, separators and frame included: the whole surface, and the
// area a window actually shows (the visible cells). Each figure stands beside a plain QPainter fill
// of the same area, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "controls/CustomGrille.h"
#include "platform/ui/Canevas.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

// 6 days of 24 slots give 144 columns; with 50 rows the whole surface holds 7,200 cells.
constexpr int kColonnes = 6 * 24;
constexpr int kLignes = 50;

// The drawing callback captures this object's address, so the object has to stay where it was
// built; Banc keeps it in a static.
struct GrilleBench {
  TCustomGrille grille;
  QImage image;
  int cellules = 0;
  GrilleBench() {
    grille.resize(1000, 700);
    grille.SetColCount(kColonnes);
    grille.SetRowCount(kLignes);
    grille.SetVisibleCol(24);
    grille.SetVisibleRow(20);
    grille.SetCellulesParColonne(4);
    grille.OnDrawCell = [this](QWidget*, Canevas& c, int col, int row, const TRect& r) {
      ++cellules;
      // One cell in five gets the colour, along diagonals: 1,440 of the 7,200. The text below goes
      // to one column in four on even rows, 900 cells.
      if ((col + row) % 5 == 0) {
        c.Brush.Couleur = RGB(200, 220, 255);
        c.FillRect(Gonfler(r, -1, -1));
      }
      if (col % 4 == 0 && row % 2 == 0) {
        TRect t = r;
        c.DrawText(t, "Ma", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      }
    };
    // Taken after the counts are set, so that the image has the size of the configured surface.
    image = QImage(grille.Surface()->size(), QImage::Format_RGB32);
  }
  // The 24 columns and 20 rows set as visible above, from the top left corner, plus 2 pixels each
  // way.
  TRect Visible() const { return TRect{0, 0, grille.ColWidth() * 24 + 2, grille.RowHeight() * 20 + 2}; }
};

// Built at the first call, which comes from a running benchmark: the widget needs the QApplication
// that main creates first.
GrilleBench& Banc() {
  static GrilleBench banc;
  return banc;
}

// True paints the whole image from its origin, the visible cells included.
void Peindre(benchmark::State& state, bool toutLeReste) {
  GrilleBench& b = Banc();
  const TRect zone = toutLeReste ? TRect{0, 0, b.image.width(), b.image.height()} : b.Visible();
  // The grid is shared and the library may call this function several times, so the count restarts
  // to match this run's iterations.
  b.cellules = 0;
  for (auto _ : state) {
    QPainter peintre(&b.image);
    Canevas canevas(peintre);
    b.grille.PeindreSurface(canevas, zone);
  }
  state.counters["cellules/peinture"] = static_cast<double>(b.cellules) / static_cast<double>(state.iterations());
  state.counters["pixels"] = static_cast<double>(zone.Largeur()) * zone.Hauteur();
}

void Remplir(benchmark::State& state, bool toutLeReste) {
  GrilleBench& b = Banc();
  const TRect zone = toutLeReste ? TRect{0, 0, b.image.width(), b.image.height()} : b.Visible();
  for (auto _ : state) {
    // The painter is opened inside the loop, as in Peindre, so both figures include its cost.
    QPainter peintre(&b.image);
    peintre.fillRect(VersQRect(zone), QColor(240, 240, 240));
  }
  state.counters["pixels"] = static_cast<double>(zone.Largeur()) * zone.Hauteur();
}

void BM_GrillePeintureZoneVisible(benchmark::State& state) { Peindre(state, false); }
void BM_BaseRemplissageZoneVisible(benchmark::State& state) { Remplir(state, false); }
void BM_GrillePeintureSurfaceEntiere(benchmark::State& state) { Peindre(state, true); }
void BM_BaseRemplissageSurfaceEntiere(benchmark::State& state) { Remplir(state, true); }

BENCHMARK(BM_GrillePeintureZoneVisible)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaseRemplissageZoneVisible)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrillePeintureSurfaceEntiere)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaseRemplissageSurfaceEntiere)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads this variable when the application is constructed, so it must be set before; it
  // replaces any value already in the environment.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InstallerPolices();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
