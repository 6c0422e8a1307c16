// Indexed kernel tables: building a 5,000-key table from scratch with a unique index and with
// a lazy one, up to and including the first look-up (which places every pending row), and
// deleting an article that 10,000 rows reference (their references go back to null, or they
// are deleted in cascade).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "kernel/Article.h"
#include "kernel/ChampReference.h"
#include "kernel/ModulesNoyau.h"
#include "kernel/Table.h"

namespace {

// Two drivers do the timing: one fills a client table through an index and then searches it, the
// other deletes a single client that a second table refers to. The BM_ functions only choose the
// index rule or the referencing class. Rows are written from a TBrouillon, whose article is filled
// once and can be assigned to a table many times. DemarrerNoyau has to run before any table is
// built, so both drivers call it first.
class TClientBench : public TArticle {
  VELCOR_ARTICLE(TClientBench, TArticle)
 public:
  using TArticle::TArticle;
};
VELCOR_PROPRIETES(TClientBench, Propriete(0, "Code", "STRING", tkLString), Propriete(1, "Age", "INTEGER", tkInteger))

class TNoteBench : public TArticle {
  VELCOR_ARTICLE(TNoteBench, TArticle)
 public:
  using TArticle::TArticle;
};
VELCOR_PROPRIETES(TNoteBench, ProprieteArticle<TClientBench>(0, "Client"))

class TCommandeBench : public TArticle {
  VELCOR_ARTICLE(TCommandeBench, TArticle)
 public:
  using TArticle::TArticle;
  // Takes the inherited field list and changes only the deletion rule of field 0, the Client
  // reference. TNoteBench is otherwise alike, so the two deletion figures differ by that rule.
  static TListeChampsPublies* ChampsPublies(const TClasseArticle& classe) {
    TListeChampsPublies* liste = TArticle::ChampsPublies(classe);
    liste->Champ(0)->SetRegleSuppressionReference(RSR_Suppression);
    return liste;
  }
};
VELCOR_PROPRIETES(TCommandeBench, ProprieteArticle<TClientBench>(0, "Client"))

constexpr int32_t kCles = 5000;
constexpr int32_t kReferences = 10000;

// One draft row holding the values to write.
struct TBrouillon {
  TCustomTable table;
  // Declared after table, so it is destroyed first, while the table it was created on still
  // exists.
  std::unique_ptr<TArticle> article;
  explicit TBrouillon(const TClasseArticle& classe) : table(classe, nullptr, 1024, true) {
    int32_t ligne = MaxInt;
    table.NouvelArticle(ligne);
    // The article number is the row plus one: row 0 gives number 1.
    article.reset(classe.Creer(&table, TArticle::kHandleLibre, ligne + 1));
  }
};

// The kernel's units, started once for the benchmark program (before its first table).
void DemarrerNoyau() {
  // The static initialiser runs on the first call only; the comma operator discards the call's
  // result and stores true.
  static const bool demarre = (InitialiserModules(DemarrageNoyau()), true);
  (void)demarre;
}

void ConstruireEtChercher(benchmark::State& state, TypeRegleUniciteIndex regle) {
  DemarrerNoyau();
  std::mt19937 alea(42);
  std::vector<std::string> codes;
  // The fixed seed gives both rules the same codes, and the _i suffix keeps them distinct even if
  // the generator repeats a number, as a unique key needs.
  for (int32_t i = 0; i < kCles; ++i) codes.push_back("C" + std::to_string(alea()) + "_" + std::to_string(i));
  for (auto _ : state) {
    TTable table(TClientBench::ClasseArticleStatique(), nullptr);
    // Created while the table is still empty, so the cost of indexing falls inside the timed loop.
    const int32_t ix = table.CreerIndexSegments("Code", {{0, 0, 0}}, regle);
    TBrouillon b(TClientBench::ClasseArticleStatique());
    for (int32_t i = 0; i < kCles; ++i) {
      b.article->SetString(0, codes[static_cast<size_t>(i)]);
      int32_t ligne = MaxInt;
      table.AssignerArticle(*b.article, ligne);
    }
    // Searches for the code inserted at i = 2500, halfway through the 5000.
    b.article->SetString(0, codes[kCles / 2]);
    uint8_t statut = 0;
    benchmark::DoNotOptimize(table.Chercher(*b.article, ix, statut));
  }
}

void BM_Index5000CleUnique(benchmark::State& state) { ConstruireEtChercher(state, ruiCleUnique); }
void BM_Index5000Paresseux(benchmark::State& state) { ConstruireEtChercher(state, ruiSansRegle); }

template <class Referencant>
void SupprimerReference(benchmark::State& state) {
  DemarrerNoyau();
  for (auto _ : state) {
    state.PauseTiming();
    auto clients = std::make_unique<TTable>(TClientBench::ClasseArticleStatique(), nullptr);
    auto referencants = std::make_unique<TTable>(Referencant::ClasseArticleStatique(), nullptr);
    TBrouillon bc(TClientBench::ClasseArticleStatique());
    bc.article->SetString(0, "client");
    int32_t client = MaxInt;
    clients->AssignerArticle(*bc.article, client);
    TBrouillon br(Referencant::ClasseArticleStatique());
    TypeReferenceArticle r;
    r.NumeroArticle = client;
    r.Table = clients.get();
    br.article->template SetValeur<TChampReference>(0, r);
    // The draft is not changed between passes, so all 10000 rows refer to the same client.
    for (int32_t i = 0; i < kReferences; ++i) {
      int32_t ligne = MaxInt;
      referencants->AssignerArticle(*br.article, ligne);
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(clients->SupprimerNumero(client + 1));
    state.PauseTiming();
    // The referencing rows go before the table their references point to, with the timer stopped.
    referencants.reset();
    clients.reset();
    state.ResumeTiming();
  }
}

void BM_Supprimer10000ReferencesRemisesANul(benchmark::State& state) { SupprimerReference<TNoteBench>(state); }
void BM_Supprimer10000ReferencesEnCascade(benchmark::State& state) { SupprimerReference<TCommandeBench>(state); }

BENCHMARK(BM_Index5000CleUnique)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Index5000Paresseux)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Supprimer10000ReferencesRemisesANul)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Supprimer10000ReferencesEnCascade)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
