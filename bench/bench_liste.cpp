// Painting an owner-drawn list offscreen: a list of 100,000 rows at its top, middle and end against
// the same list holding 10 rows (the baseline), in the same run. Each iteration paints the whole
// list into a pixmap; the owner's cursor is an integer, so the figure is the list's own cost.

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include "controls/OrzCustomList.h"
#include "platform/core/TexteQt.h"

namespace {

using namespace velcor::controls;

class ListeBanc : public TOrzCustomList {
 public:
  ListeBanc() {
    SurAccederAuPremier = [this](TOrzCustomList*, TListCoord c) {
      curseur_ = c.Y - FixedRows() + 1;
      return true;
    };
    SurAvancer = [this](TOrzCustomList*, TListCoord) {
      ++curseur_;
      return true;
    };
  }

 protected:
  void DessinerCellule(int col, int row, const velcor::platform::TRect& r, TListOrzDrawState) override {
    if (row < FixedRows()) return;
    Canvas()->drawText(velcor::platform::VersQRect(r), Qt::AlignVCenter,
                       QString::number(curseur_) + QLatin1Char('.') + QString::number(col));
  }

 private:
  int curseur_ = 0;
};

void Peindre(benchmark::State& state, int lignes, int position) {
  ListeBanc liste;
  liste.resize(600, 400);
  liste.SetColCount(6);
  liste.ActualiserLignes(lignes, 0, 0);
  liste.SetTopRow(position == 0 ? 1 : position == 1 ? lignes / 2 : lignes);
  QPixmap image(liste.size());
  for (auto _ : state) {
    liste.render(&image);
    benchmark::DoNotOptimize(image);
  }
}

void BM_Liste10(benchmark::State& s) { Peindre(s, 10, 0); }
void BM_Liste100000Debut(benchmark::State& s) { Peindre(s, 100000, 0); }
void BM_Liste100000Milieu(benchmark::State& s) { Peindre(s, 100000, 1); }
void BM_Liste100000Fin(benchmark::State& s) { Peindre(s, 100000, 2); }

}  // namespace

BENCHMARK(BM_Liste10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Liste100000Debut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Liste100000Milieu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Liste100000Fin)->Unit(benchmark::kMicrosecond);
