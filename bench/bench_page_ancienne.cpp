// The decoration of the older print path's pages: 500 pages of a teacher's timetable printed into a
// PDF with their title (fitted, with the calendar band of weeks 3, 5 and 7), the line of
// establishment and page number, and the footer text (counter `pages_par_s`), against drawing the
// same calls with the heights they ended at, without any fitting (counter `rapport`, the decorated
// pages' time over the baseline's): the goal is at most 2. The cost is the fitting loops.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

#include "BaseAncienne.h"
#include "BaseBench.h"
#include "bench/ImprimantePdf.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/ParametresBase.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace {

using namespace velcor::rapports::ancien;
using Horloge = std::chrono::steady_clock;

constexpr int kPages = 500;

void Decorer() {
  std::string titre;
  ImprimerTitre(1, 1, titre);
  int32_t page = 0;
  ImprimerPied(page);
}

void BM_DecorerCinqCentsPages(benchmark::State& etat) {
  bench::Demarrer(DemarrageDonnees);
  bench::PreparerBaseVide(5, 20);
  ParametresDeLaBase().SetPremiereDate(45901);  // Monday 1 September 2025
  RessourceImprimee = static_cast<int32_t>(bench::Ressource(0, 1));
  QTemporaryDir dossier;
  OrzPrinter().RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(dossier.filePath(QStringLiteral("pages.pdf"))));
  OrzPrinter().SelectionnerImprimanteDefaut(0);
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  destination.SetSurImprimante(true);
  HauteurPolice = 42;
  HauteurPoliceTitre = 80;
  LargeurUtile = GrilleDroite = 2000;
  TitreHaut = 100;
  EnteteHaut = 400;
  HauteurLigneHaut = 60;
  HauteurUtile = 3000;
  AvecNumeroPage = AvecNumerosSemaines = true;
  for (int w : {3, 5, 7}) SemainesImprimees.Inclure(w);
  TextePiedImpression = "Emploi du temps provisoire\r\nSous r\xE9serve de modifications";

  // One page's calls, as the decoration draws them.
  std::vector<TAppelDessin> appels;
  OrzPrinter().BeginDoc();
  destination.Enregistrement = &appels;
  Decorer();
  destination.Enregistrement = nullptr;
  OrzPrinter().Abort();

  double tempsDecor = 0, tempsBase = 0;
  for (auto _ : etat) {
    OrzPrinter().BeginDoc();
    auto t0 = Horloge::now();
    for (int p = 0; p < kPages; ++p) {
      Decorer();
      OrzPrinter().NewPage();
    }
    auto t1 = Horloge::now();
    for (int p = 0; p < kPages; ++p) {
      for (const TAppelDessin& a : appels) velcor::bench::RejouerAppel(a);
      OrzPrinter().NewPage();
    }
    auto t2 = Horloge::now();
    OrzPrinter().Abort();
    tempsDecor += std::chrono::duration<double>(t1 - t0).count();
    tempsBase += std::chrono::duration<double>(t2 - t1).count();
  }
  destination.SetSurImprimante(false);
  etat.counters["rapport"] = tempsBase > 0 ? tempsDecor / tempsBase : 0;
  etat.counters["pages_par_s"] = benchmark::Counter(static_cast<double>(kPages) * etat.iterations() / std::max(tempsDecor, 1e-9));
  etat.counters["appels_par_page"] = static_cast<double>(appels.size());
}
BENCHMARK(BM_DecorerCinqCentsPages)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
