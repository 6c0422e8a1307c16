// Look-up by key in the translation dictionary's table: the kernel table with its key index, as
// every visible text is sought (the table path of TraduireCle, lock and code-page conversion
// aside), and the same search through a transient article copied from the row found (the
// search the loading steps use), against the baseline the dictionary used
// before: rows in a private vector with a sorted vector of row pointers, searched by halving
// with the same case-insensitive collation. Both hold the same 2,000 keys and are asked the
// same keys, written in other cases, half of them absent.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ChaineUnicode.h"
#include "foundation/TableModules.h"
#include "kernel/ModulesNoyau.h"
#include "kernel/TraductionTable.h"
#include "platform/core/Collation.h"

namespace {

constexpr int kCles = 2000;

void DemarrerNoyau() {
  static const bool demarre = (InitialiserModules(DemarrageNoyau()), true);
  (void)demarre;
}

std::string Cle(int i) { return "EcrModule" + std::to_string(i * 7919 % 100003) + "_Libelle"; }

// The keys asked: every present key in capitals, then as many absent ones.
std::vector<std::string> Demandes() {
  std::vector<std::string> v;
  for (int i = 0; i < kCles; ++i) {
    std::string c = Cle(i);
    std::transform(c.begin(), c.end(), c.begin(), [](unsigned char x) { return static_cast<char>(std::toupper(x)); });
    v.push_back(c);
    v.push_back(Cle(i) + "x");
  }
  return v;
}

// The former rows and key index.
struct LigneAvant {
  std::string Cle;
  std::unique_ptr<TChaineUnicode> Chaine;
};

void BM_CleVecteurTrie_Avant(benchmark::State& state) {
  std::vector<std::unique_ptr<LigneAvant>> lignes;
  std::vector<LigneAvant*> parCle;
  for (int i = 0; i < kCles; ++i) {
    lignes.push_back(std::make_unique<LigneAvant>(LigneAvant{Cle(i), std::make_unique<TChaineUnicode>()}));
    LigneAvant* l = lignes.back().get();
    parCle.insert(std::upper_bound(parCle.begin(), parCle.end(), l->Cle,
                                   [](const std::string& c, const LigneAvant* x) {
                                     return velcor::platform::ComparerTexteSansCasse(c, x->Cle) < 0;
                                   }),
                  l);
  }
  const std::vector<std::string> demandes = Demandes();
  size_t n = 0;
  for (auto _ : state) {
    const std::string& cle = demandes[n++ % demandes.size()];
    auto it = std::lower_bound(parCle.begin(), parCle.end(), cle, [](const LigneAvant* x, const std::string& c) {
      return velcor::platform::ComparerTexteSansCasse(x->Cle, c) < 0;
    });
    TChaineUnicode* trouvee = it != parCle.end() && velcor::platform::ComparerTexteSansCasse((*it)->Cle, cle) == 0
                                  ? (*it)->Chaine.get()
                                  : nullptr;
    benchmark::DoNotOptimize(trouvee);
  }
}

TTableTraductions& Table() {
  DemarrerNoyau();
  static TTableTraductions* table = [] {
    auto* t = new TTableTraductions;
    TTraduction* a = TTraduction::Transitoire();
    for (int i = 0; i < kCles; ++i) {
      a->SetCle(Cle(i));
      a->SetChaineUnicode(new TChaineUnicode);
      t->Ajouter(*a);
    }
    a->Liberer();
    return t;
  }();
  return *table;
}

void BM_CleTableNoyau(benchmark::State& state) {
  TTableTraductions& table = Table();
  const std::vector<std::string> demandes = Demandes();
  size_t n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(table.ChaineUnicode(table.NumeroParCle(demandes[n++ % demandes.size()])));
}

void BM_CleTableNoyauParCopieTransitoire(benchmark::State& state) {
  TTableTraductions& table = Table();
  const std::vector<std::string> demandes = Demandes();
  size_t n = 0;
  for (auto _ : state) {
    TTraduction* a = TTraduction::Transitoire();
    TChaineUnicode* trouvee = table.ChercherParCle(demandes[n++ % demandes.size()], *a) ? a->ChaineUnicode() : nullptr;
    a->Liberer();
    benchmark::DoNotOptimize(trouvee);
  }
}

}  // namespace

BENCHMARK(BM_CleVecteurTrie_Avant);
BENCHMARK(BM_CleTableNoyau);
BENCHMARK(BM_CleTableNoyauParCopieTransitoire);

BENCHMARK_MAIN();
