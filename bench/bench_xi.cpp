// Record-table engine against a baseline built on abseil's B-tree, on the same data in the same run:
// records of 40 bytes inserted in random key order into a table with 3 indexes (unique signed
// identifier, name without case, one-byte group), full walks of each index, look-ups by identifier
// with XiChercher, and the deletion of half of the records in random order; each at 10,000, 100,000
// and 1,000,000 records. The baseline keeps the records in a vector (number = place + 1), the
// numbers in use and the free numbers in B-tree sets, and one B-tree set of record numbers per
// index ordered by (key, number) with the engine's own comparators; its uniqueness test is a
// lower bound on the key, as the engine's; its walk is the B-tree's plain iteration, reading each
// record's identifier (no copy, no key comparison, which a step of the engine also makes), and its
// look-up a find by identifier (the lower bound and the equality test). The engine's walks of one
// index run both as a loop of XiSuivant and through XiPourChaque, against the same baseline. Counters report records per second;
// the two comparison-count benchmarks report comparator calls per insertion instead of a time.
// XiPourChaqueContreBase takes the engine's walk and the baseline's in turns within one benchmark,
// XiChercherContreBase their look-ups, XiSuivantContreBase the loop of XiSuivant against a baseline
// that copies each record and sets a status as a step of the engine does, XiInsertionContreBase and
// XiSuppressionMoitieContreBase the building of the table and the deletion of half of it, for a
// ratio that the load of a shared machine moves little.

#include "foundation/Xi.h"

#include <absl/container/btree_set.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

struct Fiche {
  int32_t Id;
  char Nom[32];
  uint8_t Groupe;
  uint8_t Reserve[3];
};

// Identifiers 0..n-1 in random order, a name and a group drawn for each.
const std::vector<Fiche>& Donnees(int32_t nombre) {
  static std::map<int32_t, std::vector<Fiche>> cache;
  std::vector<Fiche>& d = cache[nombre];
  if (!d.empty()) return d;
  std::mt19937 alea(2026);
  std::vector<int32_t> ids(static_cast<std::size_t>(nombre));
  std::iota(ids.begin(), ids.end(), 0);
  std::shuffle(ids.begin(), ids.end(), alea);
  d.resize(static_cast<std::size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) {
    Fiche& f = d[static_cast<std::size_t>(i)];
    std::memset(&f, 0, sizeof f);
    f.Id = ids[static_cast<std::size_t>(i)];
    const std::string nom = "Nom" + std::to_string(alea() % (static_cast<uint32_t>(nombre) / 2));
    f.Nom[0] = static_cast<char>(nom.size());
    std::memcpy(f.Nom + 1, nom.data(), nom.size());
    f.Groupe = static_cast<uint8_t>(alea() % 16);
  }
  return d;
}

// Numbers of the records to delete: half of them, in random order.
std::vector<uint32_t> Moitie(int32_t nombre) {
  std::vector<uint32_t> n(static_cast<std::size_t>(nombre));
  std::iota(n.begin(), n.end(), 1u);
  std::shuffle(n.begin(), n.end(), std::mt19937(7));
  n.resize(static_cast<std::size_t>(nombre / 2));
  return n;
}

// Comparator calls counted by the comparison-count benchmarks (the time benchmarks never count).
int64_t gComparaisons = 0;

template <ComparateurCle F>
int32_t Compte(const void* a, const void* b, int32_t longueur) {
  ++gComparaisons;
  return F(a, b, longueur);
}

int32_t Comparer(int index, const Fiche& a, const Fiche& b) {
  if (index == 1) return ComparerEntierLong(&a.Id, &b.Id, 4);
  if (index == 2) return ComparerChaineCourte(a.Nom, b.Nom, 31);
  return ComparerOctet(&a.Groupe, &b.Groupe, 1);
}

template <bool kCompter = false>
Fiche* Construire(int32_t nombre) {
  Fiche* t = nullptr;
  XiCreerTable(t, 0, sizeof(Fiche), 3);
  XiDefinirIndex(t, 1, 1, true);
  XiDefinirSegment(t, 1, 1, &t->Id, 4, kCompter ? Compte<ComparerEntierLong> : ComparerEntierLong);
  XiDefinirIndex(t, 2, 1, false);
  XiDefinirSegment(t, 2, 1, t->Nom, 31, kCompter ? Compte<ComparerChaineCourte> : ComparerChaineCourte);
  XiDefinirIndex(t, 3, 1, false);
  XiDefinirSegment(t, 3, 1, &t->Groupe, 1, kCompter ? Compte<ComparerOctet> : ComparerOctet);
  for (const Fiche& f : Donnees(nombre)) {
    *t = f;
    XiInserer(t);
  }
  return t;
}

// The baseline table.
template <bool kCompter>
struct BaseT {
  std::vector<Fiche> fiches;
  Fiche sonde{};  // number 0 stands for it: a key being looked up

  const Fiche& De(uint32_t n) const { return n == 0 ? sonde : fiches[n - 1]; }
  static int32_t Comparaison(int index, const Fiche& a, const Fiche& b) {
    if constexpr (kCompter) ++gComparaisons;
    return Comparer(index, a, b);
  }

  struct Ordre {
    const BaseT* base;
    int index;
    bool operator()(uint32_t x, uint32_t y) const {
      const int32_t c = Comparaison(index, base->De(x), base->De(y));
      return c != 0 ? c < 0 : x < y;
    }
  };
  absl::btree_set<uint32_t> enUsage, libres;
  absl::btree_set<uint32_t, Ordre> index[3] = {absl::btree_set<uint32_t, Ordre>(Ordre{this, 1}),
                                               absl::btree_set<uint32_t, Ordre>(Ordre{this, 2}),
                                               absl::btree_set<uint32_t, Ordre>(Ordre{this, 3})};

  BaseT() = default;
  BaseT(const BaseT&) = delete;

  bool Inserer(const Fiche& f) {
    sonde = f;
    const auto it = index[0].lower_bound(0);
    if (it != index[0].end() && Comparaison(1, De(*it), f) == 0) return false;
    uint32_t n;
    if (!libres.empty()) {
      n = *libres.begin();
      libres.erase(libres.begin());
      fiches[n - 1] = f;
    } else {
      fiches.push_back(f);
      n = static_cast<uint32_t>(fiches.size());
    }
    enUsage.insert(n);
    for (auto& ix : index) ix.insert(n);
    return true;
  }

  void Supprimer(uint32_t n) {
    for (auto& ix : index) ix.erase(n);
    enUsage.erase(n);
    if (n == fiches.size()) {
      fiches.pop_back();
      while (!fiches.empty() && !libres.empty() && *libres.rbegin() == fiches.size()) {
        libres.erase(std::prev(libres.end()));
        fiches.pop_back();
      }
    } else {
      libres.insert(n);
      std::memset(&fiches[n - 1], 0, sizeof(Fiche));
    }
  }
};

using Base = BaseT<false>;

template <bool kCompter>
void ConstruireBase(BaseT<kCompter>& b, int32_t nombre) {
  for (const Fiche& f : Donnees(nombre)) b.Inserer(f);
}

void Debit(benchmark::State& etat, int64_t parTour) { etat.SetItemsProcessed(etat.iterations() * parTour); }

void BM_XiInsertion(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  Donnees(nombre);
  for (auto _ : etat) {
    Fiche* t = Construire(nombre);
    benchmark::DoNotOptimize(XiNombre(t));
    etat.PauseTiming();
    XiDetruireTable(t);
    etat.ResumeTiming();
  }
  Debit(etat, nombre);
}

void BM_BTreeInsertion(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  Donnees(nombre);
  for (auto _ : etat) {
    auto* b = new Base;
    ConstruireBase(*b, nombre);
    benchmark::DoNotOptimize(b->index[2].size());
    etat.PauseTiming();
    delete b;
    etat.ResumeTiming();
  }
  Debit(etat, nombre);
}

void BM_XiSuppressionMoitie(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  const std::vector<uint32_t> moitie = Moitie(nombre);
  for (auto _ : etat) {
    etat.PauseTiming();
    Fiche* t = Construire(nombre);
    etat.ResumeTiming();
    for (uint32_t n : moitie) {
      XiAllerA(t, n);
      XiSupprimer(t);
    }
    etat.PauseTiming();
    if (XiNombre(t) != nombre - nombre / 2) etat.SkipWithError("deletion missed");
    XiDetruireTable(t);
    etat.ResumeTiming();
  }
  Debit(etat, nombre / 2);
}

void BM_BTreeSuppressionMoitie(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  const std::vector<uint32_t> moitie = Moitie(nombre);
  for (auto _ : etat) {
    etat.PauseTiming();
    auto* b = new Base;
    ConstruireBase(*b, nombre);
    etat.ResumeTiming();
    for (uint32_t n : moitie) b->Supprimer(n);
    etat.PauseTiming();
    if (static_cast<int32_t>(b->enUsage.size()) != nombre - nombre / 2) etat.SkipWithError("deletion missed");
    delete b;
    etat.ResumeTiming();
  }
  Debit(etat, nombre / 2);
}

void BM_XiParcours(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  Fiche* t = Construire(nombre);
  for (auto _ : etat) {
    int64_t somme = 0;
    for (int index = 1; index <= 3; ++index)
      for (XiPremier(t, index); StatutXi > 0; XiSuivant(t, index)) somme += t->Id;
    benchmark::DoNotOptimize(somme);
  }
  Debit(etat, 3 * int64_t(nombre));
  XiDetruireTable(t);
}

void BM_BTreeParcours(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  Base b;
  ConstruireBase(b, nombre);
  for (auto _ : etat) {
    int64_t somme = 0;
    for (int i = 0; i < 3; ++i)
      for (uint32_t n : b.index[i]) somme += b.fiches[n - 1].Id;
    benchmark::DoNotOptimize(somme);
  }
  Debit(etat, 3 * int64_t(nombre));
}

// One index walked alone (1: identifier, 2: name, 3: group), against the baseline's walk of the
// same index: where the step's cost lies between the kinds of key.
void BM_XiParcoursIndex(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  const auto index = static_cast<int32_t>(etat.range(1));
  Fiche* t = Construire(nombre);
  for (auto _ : etat) {
    int64_t somme = 0;
    for (XiPremier(t, index); StatutXi > 0; XiSuivant(t, index)) somme += t->Id;
    benchmark::DoNotOptimize(somme);
  }
  Debit(etat, nombre);
  XiDetruireTable(t);
}

// The engine's walk of an index through XiPourChaque and the baseline's, each reading every
// record's identifier.
[[gnu::always_inline]] inline int64_t MarcherXi(Fiche* t, int32_t index) {
  int64_t somme = 0;
  XiPourChaque(t, index, [&] { somme += t->Id; });
  return somme;
}

[[gnu::always_inline]] inline int64_t MarcherBase(const Base& b, int32_t index) {
  int64_t somme = 0;
  for (uint32_t n : b.index[index - 1]) somme += b.fiches[n - 1].Id;
  return somme;
}

// Blocks of `tours` walks of each, in functions of their own for the benchmark that takes them in
// turns: each is compiled as a benchmark of one walk is, whatever the code of the other (the
// engine's inline steps, which change with the engine, moved the baseline's walk by a third when
// both lay in one function).
[[gnu::noinline]] void BlocMarcheXi(Fiche* t, int32_t index, int32_t tours) {
  for (int32_t k = 0; k < tours; ++k) benchmark::DoNotOptimize(MarcherXi(t, index));
}

[[gnu::noinline]] void BlocMarcheBase(const Base& b, int32_t index, int32_t tours) {
  for (int32_t k = 0; k < tours; ++k) benchmark::DoNotOptimize(MarcherBase(b, index));
}

// The same walk through XiPourChaque.
void BM_XiPourChaqueIndex(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  const auto index = static_cast<int32_t>(etat.range(1));
  Fiche* t = Construire(nombre);
  for (auto _ : etat) benchmark::DoNotOptimize(MarcherXi(t, index));
  Debit(etat, nombre);
  XiDetruireTable(t);
}

void BM_BTreeParcoursIndex(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  const auto index = static_cast<int32_t>(etat.range(1));
  Base b;
  ConstruireBase(b, nombre);
  for (auto _ : etat) benchmark::DoNotOptimize(MarcherBase(b, index));
  Debit(etat, nombre);
}

// Blocks of `tours` passes over a table of `nombre` records, the engine's (`xi(tours)`) and the
// baseline's (`base(tours)`) taken in turns, for the benchmarks against the baseline in one run:
// the time reported is the engine's, `rapport` the engine's speed over the baseline's over the
// whole run, `base_par_s` the baseline's speed.
// The turns themselves: `xi()` and `base()` each run their block and answer the seconds it took
// (what they prepare or clear around the timed work stays out of it), `parTour` records per block.
template <class FXi, class FBase>
[[gnu::always_inline]] inline void TourATour(benchmark::State& etat, int64_t parTour, FXi xi, FBase base) {
  double tempsXi = 0, tempsBase = 0;
  for (auto _ : etat) {
    const double bloc = xi();
    tempsXi += bloc;
    tempsBase += base();
    etat.SetIterationTime(bloc);
  }
  etat.counters["rapport"] = tempsXi > 0 ? tempsBase / tempsXi : 0;
  etat.counters["base_par_s"] = tempsBase > 0 ? static_cast<double>(etat.iterations() * parTour) / tempsBase : 0;
  Debit(etat, parTour);
}

using Horloge = std::chrono::steady_clock;

// The seconds `travail()` takes.
template <class F>
[[gnu::always_inline]] inline double Chronometrer(F travail) {
  const auto debut = Horloge::now();
  travail();
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

template <class FXi, class FBase>
[[gnu::always_inline]] inline void EnAlternance(benchmark::State& etat, int32_t nombre, int32_t tours, FXi xi,
                                                FBase base) {
  TourATour(
      etat, int64_t(nombre) * tours, [&] { return Chronometrer([&] { xi(tours); }); },
      [&] { return Chronometrer([&] { base(tours); }); });
}

// The walk through XiPourChaque and the baseline's walk of the same index taken in turns in one
// benchmark, blocks of walks of each of some milliseconds (2,000,000 records walked, one walk at
// least), so that both meet the same load of a shared machine, whose cores run either walk a third
// faster or slower from one second to the next: the ratio of two separate benchmarks moves by
// tenths between runs where `rapport`, the engine's speed over the baseline's over the whole run,
// moves by hundredths for tables the caches hold. For larger ones it follows the machine's load
// on memory, which slows the baseline more than the engine's walk, whose steps fetch records ahead.
// The time reported is the engine's walks', `base_par_s` the baseline's speed.
// Walks of one index of a table of range(0) records, range(1) the index, taken in turns: `xi(t,
// index, tours)` and `base(b, index, tours)` walk their table `tours` times.
template <class FXi, class FBase>
void MarchesEnAlternance(benchmark::State& etat, FXi xi, FBase base) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  const auto index = static_cast<int32_t>(etat.range(1));
  Fiche* t = Construire(nombre);
  Base b;
  ConstruireBase(b, nombre);
  EnAlternance(
      etat, nombre, std::max<int32_t>(1, 2000000 / nombre), [&](int32_t tours) { xi(t, index, tours); },
      [&](int32_t tours) { base(b, index, tours); });
  XiDetruireTable(t);
}

void BM_XiPourChaqueContreBase(benchmark::State& etat) { MarchesEnAlternance(etat, BlocMarcheXi, BlocMarcheBase); }

// A look-up of every record's identifier, by the engine and by the baseline: how many were found.
[[gnu::always_inline]] inline int64_t ChercherXi(Fiche* t, const std::vector<Fiche>& donnees) {
  int64_t trouves = 0;
  for (const Fiche& f : donnees) {
    t->Id = f.Id;
    XiChercher(t, 1);
    trouves += StatutXi == 1;
  }
  return trouves;
}

[[gnu::always_inline]] inline int64_t ChercherBase(Base& b, const std::vector<Fiche>& donnees) {
  int64_t trouves = 0;
  for (const Fiche& f : donnees) {
    b.sonde.Id = f.Id;
    const auto it = b.index[0].lower_bound(0);
    trouves += it != b.index[0].end() && b.De(*it).Id == f.Id;
  }
  return trouves;
}

// Blocks of `tours` passes of look-ups, in functions of their own as the walks' blocks are: whether
// one missed.
[[gnu::noinline]] bool BlocChercherXi(Fiche* t, const std::vector<Fiche>& donnees, int32_t tours) {
  bool manque = false;
  for (int32_t k = 0; k < tours; ++k) manque |= ChercherXi(t, donnees) != static_cast<int64_t>(donnees.size());
  return manque;
}

[[gnu::noinline]] bool BlocChercherBase(Base& b, const std::vector<Fiche>& donnees, int32_t tours) {
  bool manque = false;
  for (int32_t k = 0; k < tours; ++k) manque |= ChercherBase(b, donnees) != static_cast<int64_t>(donnees.size());
  return manque;
}

void BM_XiChercher(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  Fiche* t = Construire(nombre);
  for (auto _ : etat)
    if (ChercherXi(t, Donnees(nombre)) != nombre) etat.SkipWithError("lookup missed");
  Debit(etat, nombre);
  XiDetruireTable(t);
}

void BM_BTreeChercher(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  Base b;
  ConstruireBase(b, nombre);
  for (auto _ : etat)
    if (ChercherBase(b, Donnees(nombre)) != nombre) etat.SkipWithError("lookup missed");
  Debit(etat, nombre);
}

// The engine's look-ups by identifier and the baseline's taken in turns in one benchmark, as
// XiPourChaqueContreBase takes the walks (blocks of 200,000 look-ups, one pass over the records at
// least), for a ratio that the load of a shared machine moves less than the ratio of BM_XiChercher
// and BM_BTreeChercher.
void BM_XiChercherContreBase(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  Fiche* t = Construire(nombre);
  Base b;
  ConstruireBase(b, nombre);
  const std::vector<Fiche>& donnees = Donnees(nombre);
  bool manque = false;
  EnAlternance(
      etat, nombre, std::max<int32_t>(1, 200000 / nombre),
      [&](int32_t tours) { manque |= BlocChercherXi(t, donnees, tours); },
      [&](int32_t tours) { manque |= BlocChercherBase(b, donnees, tours); });
  if (manque) etat.SkipWithError("lookup missed");
  XiDetruireTable(t);
}

// The table of `nombre` records built by the engine and by the baseline in turns in one
// benchmark, as the walks are taken (the freeing of each table outside the time): the ratio of
// BM_XiInsertion and BM_BTreeInsertion, taken apart, moves by half between runs on a shared machine.
void BM_XiInsertionContreBase(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  Donnees(nombre);
  TourATour(
      etat, nombre,
      [&] {
        Fiche* t = nullptr;
        const double s = Chronometrer([&] { t = Construire(nombre); });
        if (XiNombre(t) != nombre) etat.SkipWithError("insertion missed");
        XiDetruireTable(t);
        return s;
      },
      [&] {
        auto* b = new Base;
        const double s = Chronometrer([&] { ConstruireBase(*b, nombre); });
        if (static_cast<int32_t>(b->enUsage.size()) != nombre) etat.SkipWithError("insertion missed");
        delete b;
        return s;
      });
}

// Half of the records deleted in random order by the engine and by the baseline in turns, each from
// a table built for it outside the time.
void BM_XiSuppressionMoitieContreBase(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  const std::vector<uint32_t> moitie = Moitie(nombre);
  TourATour(
      etat, nombre / 2,
      [&] {
        Fiche* t = Construire(nombre);
        const double s = Chronometrer([&] {
          for (uint32_t n : moitie) {
            XiAllerA(t, n);
            XiSupprimer(t);
          }
        });
        if (XiNombre(t) != nombre - nombre / 2) etat.SkipWithError("deletion missed");
        XiDetruireTable(t);
        return s;
      },
      [&] {
        auto* b = new Base;
        ConstruireBase(*b, nombre);
        const double s = Chronometrer([&] {
          for (uint32_t n : moitie) b->Supprimer(n);
        });
        if (static_cast<int32_t>(b->enUsage.size()) != nombre - nombre / 2) etat.SkipWithError("deletion missed");
        delete b;
        return s;
      });
}

// The walk the program writes, XiPremier then XiSuivant while the status is positive, reading each
// record's identifier, and the baseline's walk doing the same work as a step of the engine: the
// record copied into a buffer and a status set, 1 when its key equals the record's before it in
// the index (told by the index's comparator), 2 when it differs.
[[gnu::always_inline]] inline int64_t SuivreXi(Fiche* t, int32_t index) {
  int64_t somme = 0;
  for (XiPremier(t, index); StatutXi > 0; XiSuivant(t, index)) somme += t->Id;
  return somme;
}

int32_t gStatutBase = 0;

// kComparer false: the status set without comparing the keys (the engine tells it from marks its
// tree keeps), so that only the copy and the store remain of a step's work.
template <bool kComparer>
[[gnu::always_inline]] inline int64_t SuivreBase(const Base& b, Fiche& tampon, int32_t index) {
  int64_t somme = 0;
  bool premier = true;
  for (uint32_t n : b.index[index - 1]) {
    const Fiche& f = b.fiches[n - 1];
    if constexpr (kComparer)
      gStatutBase = !premier && Comparer(index, f, tampon) == 0 ? XiTrouve : XiTrouveDifferent;
    else
      gStatutBase = premier ? XiTrouveDifferent : XiTrouve;
    premier = false;
    std::memcpy(&tampon, &f, sizeof(Fiche));
    benchmark::ClobberMemory();
    somme += tampon.Id;
  }
  return somme;
}

[[gnu::noinline]] void BlocSuivreXi(Fiche* t, int32_t index, int32_t tours) {
  for (int32_t k = 0; k < tours; ++k) benchmark::DoNotOptimize(SuivreXi(t, index));
}

template <bool kComparer>
[[gnu::noinline]] void BlocSuivreBase(const Base& b, Fiche& tampon, int32_t index, int32_t tours) {
  for (int32_t k = 0; k < tours; ++k) benchmark::DoNotOptimize(SuivreBase<kComparer>(b, tampon, index));
}

// The XiPremier/XiSuivant walk and that baseline taken in turns, as XiPourChaqueContreBase takes
// the walks through XiPourChaque; BM_XiSuivantContreCopie against the baseline that does not compare.
template <bool kComparer>
void XiSuivantContre(benchmark::State& etat) {
  Fiche tampon{};
  MarchesEnAlternance(etat, BlocSuivreXi, [&](const Base& b, int32_t index, int32_t tours) {
    BlocSuivreBase<kComparer>(b, tampon, index, tours);
  });
}

void BM_XiSuivantContreBase(benchmark::State& etat) { XiSuivantContre<true>(etat); }
void BM_XiSuivantContreCopie(benchmark::State& etat) { XiSuivantContre<false>(etat); }

// Comparator calls per insertion while the table is built (3 indexes and the uniqueness test), for
// the engine and the baseline: the algorithmic growth (log n per index), apart from the cache's.
// The time of these runs includes the counting and is not a speed figure.
void ComptesParInsertion(benchmark::State& etat, int32_t nombre) {
  etat.counters["comparaisons_par_insertion"] = static_cast<double>(gComparaisons) / nombre;
  etat.counters["par_log2n"] = static_cast<double>(gComparaisons) / nombre / std::log2(static_cast<double>(nombre));
}

void BM_XiComparaisons(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  Donnees(nombre);
  for (auto _ : etat) {
    gComparaisons = 0;
    Fiche* t = Construire<true>(nombre);
    ComptesParInsertion(etat, nombre);
    XiDetruireTable(t);
  }
}

void BM_BTreeComparaisons(benchmark::State& etat) {
  const auto nombre = static_cast<int32_t>(etat.range(0));
  Donnees(nombre);
  for (auto _ : etat) {
    gComparaisons = 0;
    auto* b = new BaseT<true>;
    ConstruireBase(*b, nombre);
    ComptesParInsertion(etat, nombre);
    delete b;
  }
}

void Tailles(benchmark::internal::Benchmark* b) {
  b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

void TaillesIndex(benchmark::internal::Benchmark* b) {
  for (int64_t nombre : {10000, 100000, 1000000})
    for (int64_t index = 1; index <= 3; ++index) b->Args({nombre, index});
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_XiInsertion)->Apply(Tailles);
BENCHMARK(BM_BTreeInsertion)->Apply(Tailles);
BENCHMARK(BM_XiSuppressionMoitie)->Apply(Tailles);
BENCHMARK(BM_BTreeSuppressionMoitie)->Apply(Tailles);
BENCHMARK(BM_XiInsertionContreBase)->Apply(Tailles)->UseManualTime();
BENCHMARK(BM_XiSuppressionMoitieContreBase)->Apply(Tailles)->UseManualTime();
BENCHMARK(BM_XiParcours)->Apply(Tailles);
BENCHMARK(BM_BTreeParcours)->Apply(Tailles);
BENCHMARK(BM_XiParcoursIndex)->Apply(TaillesIndex);
BENCHMARK(BM_BTreeParcoursIndex)->Apply(TaillesIndex);
BENCHMARK(BM_XiPourChaqueIndex)->Apply(TaillesIndex);
BENCHMARK(BM_XiPourChaqueContreBase)->Apply(TaillesIndex)->UseManualTime();
BENCHMARK(BM_XiSuivantContreBase)->Apply(TaillesIndex)->UseManualTime();
BENCHMARK(BM_XiSuivantContreCopie)->Apply(TaillesIndex)->UseManualTime();
BENCHMARK(BM_XiChercher)->Apply(Tailles);
BENCHMARK(BM_BTreeChercher)->Apply(Tailles);
BENCHMARK(BM_XiChercherContreBase)->Apply(Tailles)->UseManualTime();
BENCHMARK(BM_XiComparaisons)->Apply(Tailles)->Iterations(1);
BENCHMARK(BM_BTreeComparaisons)->Apply(Tailles)->Iterations(1);

BENCHMARK_MAIN();
