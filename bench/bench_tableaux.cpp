// Typed arrays: sorting and searching 100,000 elements, plain against paged, dense against
// with holes (one slot in ten free), and the cost of turning ranks into slots.
#include "kernel/ArrayOfInteger.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int32_t kNombre = 100000;
constexpr int32_t kPage = 1024;

std::vector<int32_t> Valeurs() {
  std::mt19937 alea(42);
  std::vector<int32_t> v(kNombre);
  for (auto& x : v) x = static_cast<int32_t>(alea());
  return v;
}

// kNombre elements; with holes, every tenth slot of 1.1 × kNombre slots is left free.
template <class A>
std::unique_ptr<A> Remplir(bool trous) {
  auto a = std::make_unique<A>(kPage);
  const auto v = Valeurs();
  int32_t slot = 0;
  for (int32_t x : v) {
    if (trous && slot % 10 == 9) ++slot;
    a->ModifierElement(x, slot++);
  }
  return a;
}

template <class A>
void Trier(benchmark::State& etat) {
  const bool trous = etat.range(0) != 0;
  for (auto _ : etat) {
    etat.PauseTiming();
    auto a = Remplir<A>(trous);
    etat.ResumeTiming();
    a->Trier();
    benchmark::DoNotOptimize(a->ElementAuRang(0));
  }
  etat.SetItemsProcessed(etat.iterations() * kNombre);
}

template <class A>
void Chercher(benchmark::State& etat) {
  const bool trous = etat.range(0) != 0;
  auto a = Remplir<A>(false);
  a->SetToujoursTrie(true);
  if (trous)  // free one slot in ten, the array stays kept sorted
    for (int32_t i = 9; i < kNombre; i += 10) a->Enlever(i, true);
  const auto v = Valeurs();
  size_t k = 0;
  for (auto _ : etat) {
    int32_t rang;
    benchmark::DoNotOptimize(a->Chercher(v[k], rang));
    k = (k + 1) % v.size();
  }
  etat.SetItemsProcessed(etat.iterations());
}

template <class A>
void IndiceDuRang(benchmark::State& etat) {
  const bool trous = etat.range(0) != 0;
  auto a = Remplir<A>(trous);
  std::mt19937 alea(7);
  std::vector<int32_t> rangs(4096);
  for (auto& r : rangs) r = static_cast<int32_t>(alea() % kNombre);
  size_t k = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(a->IndiceDuRang(rangs[k]));
    k = (k + 1) & 4095;
  }
  etat.SetItemsProcessed(etat.iterations());
}

// The same look-up right after a change of the occupancy, which drops the rank index.
template <class A>
void IndiceDuRangApresChangement(benchmark::State& etat) {
  auto a = Remplir<A>(true);
  std::mt19937 alea(7);
  int32_t bascule = 9;
  for (auto _ : etat) {
    a->ModifierElement(1, bascule);  // fills a hole...
    a->LibererIndice(bascule);       // ...and frees it again
    benchmark::DoNotOptimize(a->IndiceDuRang(static_cast<int32_t>(alea() % kNombre)));
  }
  etat.SetItemsProcessed(etat.iterations());
}

void TriVecteur(benchmark::State& etat) {
  for (auto _ : etat) {
    etat.PauseTiming();
    auto v = Valeurs();
    etat.ResumeTiming();
    std::sort(v.begin(), v.end());
    benchmark::DoNotOptimize(v.data());
  }
  etat.SetItemsProcessed(etat.iterations() * kNombre);
}

}  // namespace

BENCHMARK(Trier<TArrayOfInteger>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Trier<TPagedArrayOfInteger>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TriVecteur)->Unit(benchmark::kMillisecond);
BENCHMARK(Chercher<TArrayOfInteger>)->Arg(0)->Arg(1);
BENCHMARK(Chercher<TPagedArrayOfInteger>)->Arg(0)->Arg(1);
BENCHMARK(IndiceDuRang<TArrayOfInteger>)->Arg(0)->Arg(1);
BENCHMARK(IndiceDuRang<TPagedArrayOfInteger>)->Arg(0)->Arg(1);
BENCHMARK(IndiceDuRangApresChangement<TArrayOfInteger>);
BENCHMARK(IndiceDuRangApresChangement<TPagedArrayOfInteger>);

BENCHMARK_MAIN();
