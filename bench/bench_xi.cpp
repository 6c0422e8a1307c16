// Record-table engine against a plain std::vector + std::sort baseline, on the same data in the same
// run: 100,000 records inserted in random key order into a table with 3 indexes (unique signed
// identifier, name without case, one-byte group), full walks of each index, lookups by identifier
// with XiChercher, and the deletion of half of the records. Counters report records per second.

#include "foundation/Xi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kNombre = 100000;

struct Fiche {
  int32_t Id;
  char Nom[32];
  uint8_t Groupe;
  uint8_t Reserve[3];
};

// Identifiers 0..n-1 in random order, a name and a group drawn for each.
const std::vector<Fiche>& Donnees() {
  static const std::vector<Fiche> donnees = [] {
    std::mt19937 alea(2026);
    std::vector<int32_t> ids(kNombre);
    std::iota(ids.begin(), ids.end(), 0);
    std::shuffle(ids.begin(), ids.end(), alea);
    std::vector<Fiche> d(kNombre);
    for (int i = 0; i < kNombre; ++i) {
      Fiche& f = d[static_cast<std::size_t>(i)];
      std::memset(&f, 0, sizeof f);
      f.Id = ids[static_cast<std::size_t>(i)];
      const std::string nom = "Nom" + std::to_string(alea() % 50000);
      f.Nom[0] = static_cast<char>(nom.size());
      std::memcpy(f.Nom + 1, nom.data(), nom.size());
      f.Groupe = static_cast<uint8_t>(alea() % 16);
    }
    return d;
  }();
  return donnees;
}

// Numbers of the records to delete: half of them, in random order.
std::vector<uint32_t> Moitie() {
  std::vector<uint32_t> n(kNombre);
  std::iota(n.begin(), n.end(), 1u);
  std::shuffle(n.begin(), n.end(), std::mt19937(7));
  n.resize(kNombre / 2);
  return n;
}

Fiche* Construire() {
  Fiche* t = nullptr;
  XiCreerTable(t, 0, sizeof(Fiche), 3);
  XiDefinirIndex(t, 1, 1, true);
  XiDefinirSegment(t, 1, 1, &t->Id, 4, ComparerEntierLong);
  XiDefinirIndex(t, 2, 1, false);
  XiDefinirSegment(t, 2, 1, t->Nom, 31, ComparerChaineCourte);
  XiDefinirIndex(t, 3, 1, false);
  XiDefinirSegment(t, 3, 1, &t->Groupe, 1, ComparerOctet);
  for (const Fiche& f : Donnees()) {
    *t = f;
    XiInserer(t);
  }
  return t;
}

void Debit(benchmark::State& etat, int64_t parTour) {
  etat.SetItemsProcessed(etat.iterations() * parTour);
}

void BM_XiInsertion(benchmark::State& etat) {
  for (auto _ : etat) {
    Fiche* t = Construire();
    benchmark::DoNotOptimize(XiNombre(t));
    etat.PauseTiming();
    XiDetruireTable(t);
    etat.ResumeTiming();
  }
  Debit(etat, kNombre);
}

void BM_XiParcours(benchmark::State& etat) {
  Fiche* t = Construire();
  for (auto _ : etat) {
    int64_t somme = 0;
    for (int index = 1; index <= 3; ++index)
      for (XiPremier(t, index); StatutXi > 0; XiSuivant(t, index)) somme += t->Id;
    benchmark::DoNotOptimize(somme);
  }
  Debit(etat, 3 * int64_t(kNombre));
  XiDetruireTable(t);
}

void BM_XiChercher(benchmark::State& etat) {
  Fiche* t = Construire();
  for (auto _ : etat) {
    int64_t trouves = 0;
    for (const Fiche& f : Donnees()) {
      t->Id = f.Id;
      XiChercher(t, 1);
      trouves += StatutXi == 1;
    }
    if (trouves != kNombre) etat.SkipWithError("lookup missed");
  }
  Debit(etat, kNombre);
  XiDetruireTable(t);
}

void BM_XiSuppressionMoitie(benchmark::State& etat) {
  const std::vector<uint32_t> moitie = Moitie();
  for (auto _ : etat) {
    etat.PauseTiming();
    Fiche* t = Construire();
    etat.ResumeTiming();
    for (uint32_t n : moitie) {
      XiAllerA(t, n);
      XiSupprimer(t);
    }
    etat.PauseTiming();
    if (XiNombre(t) != kNombre / 2) etat.SkipWithError("deletion missed");
    XiDetruireTable(t);
    etat.ResumeTiming();
  }
  Debit(etat, kNombre / 2);
}

// Baseline: the records in a vector and one sorted vector of positions per key, ties by position
// as in the engine, with the same comparators.
struct Base {
  std::vector<Fiche> fiches;
  std::vector<uint32_t> index[3];
};

bool Avant(const Base& b, int i, uint32_t x, uint32_t y) {
  const Fiche &fx = b.fiches[x], &fy = b.fiches[y];
  int32_t c = 0;
  if (i == 0) c = ComparerEntierLong(&fx.Id, &fy.Id, 4);
  if (i == 1) c = ComparerChaineCourte(fx.Nom, fy.Nom, 31);
  if (i == 2) c = ComparerOctet(&fx.Groupe, &fy.Groupe, 1);
  return c != 0 ? c < 0 : x < y;
}

void Trier(Base& b) {
  for (int i = 0; i < 3; ++i) {
    b.index[i].resize(b.fiches.size());
    std::iota(b.index[i].begin(), b.index[i].end(), 0u);
    std::sort(b.index[i].begin(), b.index[i].end(), [&](uint32_t x, uint32_t y) { return Avant(b, i, x, y); });
  }
}

Base ConstruireBase() {
  Base b;
  for (const Fiche& f : Donnees()) b.fiches.push_back(f);
  Trier(b);
  return b;
}

void BM_VecteurInsertionEtTri(benchmark::State& etat) {
  for (auto _ : etat) {
    Base b = ConstruireBase();
    benchmark::DoNotOptimize(b.index[2].data());
  }
  Debit(etat, kNombre);
}

void BM_VecteurParcours(benchmark::State& etat) {
  const Base b = ConstruireBase();
  for (auto _ : etat) {
    int64_t somme = 0;
    Fiche tampon;
    for (int i = 0; i < 3; ++i)
      for (uint32_t p : b.index[i]) {
        tampon = b.fiches[p];  // the engine copies each record into its buffer too
        benchmark::DoNotOptimize(tampon);
        somme += tampon.Id;
      }
    benchmark::DoNotOptimize(somme);
  }
  Debit(etat, 3 * int64_t(kNombre));
}

void BM_VecteurChercher(benchmark::State& etat) {
  const Base b = ConstruireBase();
  for (auto _ : etat) {
    int64_t trouves = 0;
    for (const Fiche& f : Donnees()) {
      const auto it = std::lower_bound(b.index[0].begin(), b.index[0].end(), f.Id,
                                       [&](uint32_t p, int32_t id) { return b.fiches[p].Id < id; });
      trouves += it != b.index[0].end() && b.fiches[*it].Id == f.Id;
    }
    if (trouves != kNombre) etat.SkipWithError("lookup missed");
  }
  Debit(etat, kNombre);
}

void BM_VecteurSuppressionMoitie(benchmark::State& etat) {
  const std::vector<uint32_t> moitie = Moitie();
  for (auto _ : etat) {
    etat.PauseTiming();
    Base b = ConstruireBase();
    etat.ResumeTiming();
    // Mark, then compact every sorted index once.
    std::vector<char> retire(b.fiches.size(), 0);
    for (uint32_t n : moitie) retire[n - 1] = 1;
    for (auto& index : b.index)
      index.erase(std::remove_if(index.begin(), index.end(), [&](uint32_t p) { return retire[p] != 0; }),
                  index.end());
    benchmark::DoNotOptimize(b.index[0].data());
  }
  Debit(etat, kNombre / 2);
}

}  // namespace

BENCHMARK(BM_XiInsertion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VecteurInsertionEtTri)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XiParcours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VecteurParcours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XiChercher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VecteurChercher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XiSuppressionMoitie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VecteurSuppressionMoitie)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
