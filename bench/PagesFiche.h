#pragma once
// The report screens' benchmarks: one run of a screen up to its pages per iteration (its rows
// filled and laid out, as before a preview), the choice of the panel given; the pages as counter
// "pages", an error when none was prepared. `apresMontrer` sets the screen's options once it is
// shown (showing reads the stored ones).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include "reports/lists/FicheImpression.h"

namespace velcor::bench {

inline uint32_t MesurerPagesFiche(benchmark::State& state, listes::TFicheImpression& fiche, int choix,
                                  const std::function<void()>& apresMontrer = {}) {
  fiche.Montrer();
  if (apresMontrer) apresMontrer();
  fiche.Panneau().CliquerChoix(choix);
  uint32_t pages = 0;
  for (auto _ : state) {
    pages = fiche.PreparerPages();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
  if (pages == 0) state.SkipWithError("no page was prepared");
  return pages;
}

}  // namespace velcor::bench
