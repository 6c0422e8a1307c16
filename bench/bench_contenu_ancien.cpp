// The older print path's timetable content: 100 teachers' weeks of 6 days printed into a PDF, each
// day's courses collected, grouped, laid out in lanes, split into occurrences and written in their
// blocks with fitted texts (counter `pages_par_s`), against collecting the same courses alone
// (counter `rapport`, the content's time over the collection's): the goal is at most 3.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "BaseAncienne.h"
#include "BaseBench.h"
#include "bench/ImprimantePdf.h"
#include "data/base/ParametresBase.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/CouloirsImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "tests/reports/legacy/PageAncienneEssai.h"

namespace {

using namespace velcor::rapports::ancien;
using Horloge = std::chrono::steady_clock;

constexpr int kEnseignants = 100;
constexpr int kJours = 6;

std::vector<uint32_t> PreparerBase() { return velcor::bench::PreparerBaseAncienne(kEnseignants, kJours).Enseignants; }

void BM_ContenuCentEnseignants(benchmark::State& etat) {
  const std::vector<uint32_t> enseignants = PreparerBase();
  QTemporaryDir dossier;
  OrzPrinter().RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(dossier.filePath(QStringLiteral("pages.pdf"))));
  OrzPrinter().SelectionnerImprimanteDefaut(0);
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  destination.SetSurImprimante(true);
  TypeDomaineHebdomadaire annee{};
  annee.Inclure(1, 52);
  double tempsContenu = 0, tempsCollecte = 0;
  int64_t blocs = 0;
  for (auto _ : etat) {
    OrzPrinter().BeginDoc();
    InitialiserCanevas();
    const auto t0 = Horloge::now();
    for (uint32_t e : enseignants) {
      velcor::rapports::ancien::test::DisposerPageAncienneEssai(e, annee);
      CreerTableRenvois();
      blocs += velcor::rapports::ancien::test::DessinerSemaineAncienneEssai();
      OrzPrinter().NewPage();
    }
    const auto t1 = Horloge::now();
    for (uint32_t e : enseignants) {
      velcor::rapports::ancien::test::DisposerPageAncienneEssai(e, annee);
      for (int32_t jour = 1; jour <= kJours; ++jour) {
        CreerTableGroupes();
        CollecterJour(jour, 0, 0, false);
      }
    }
    const auto t2 = Horloge::now();
    OrzPrinter().Abort();
    tempsContenu += std::chrono::duration<double>(t1 - t0).count();
    tempsCollecte += std::chrono::duration<double>(t2 - t1).count();
  }
  LibererTableGroupes();
  LibererTableRenvois();
  destination.SetSurImprimante(false);
  bench::LibererBaseCours();
  etat.counters["rapport"] = tempsCollecte > 0 ? tempsContenu / tempsCollecte : 0;
  etat.counters["pages_par_s"] = benchmark::Counter(static_cast<double>(kEnseignants) * etat.iterations() / std::max(tempsContenu, 1e-9));
  etat.counters["blocs_par_page"] = static_cast<double>(blocs) / (static_cast<double>(kEnseignants) * etat.iterations());
}
BENCHMARK(BM_ContenuCentEnseignants)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
