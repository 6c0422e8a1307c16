// The older print path's timetable grids and planning: 100 teachers' grids over three periods
// (weeks 1-12, 13-24, 25-36: axes, blocks in their colours with fitted texts, times, frame) and
// the planning of 60 rooms over six days (blocks of 12 rooms, two a page), each to a PDF and to the
// page image, against drawing the same recorded calls (rectangles, lines and texts at the heights
// they ended at) without any fitting (counter `rapport`, the goal is at most 3); `pages_par_s`,
// `blocs_par_page`, the rectangles drawn per page, and `mesures_par_bloc`, the texts measured (widths
// and heights, fitting included) per rectangle drawn, `calculs_par_bloc`, the widths of those not
// known from earlier in the page, and `formes_par_bloc`, the texts, characters and pairs the font
// engine shaped for them (the others' widths were summed from parts kept since).
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "BaseAncienne.h"
#include "bench/ImprimantePdf.h"
#include "data/base/LibellesHeures.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/GrilleImpression.h"
#include "reports/legacy/ImpressionEmplois.h"
#include "reports/legacy/OccurrencesImpression.h"
#include "reports/legacy/ParametresImpressionPlannings.h"
#include "reports/legacy/PlanningImpression.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "tests/reports/legacy/PageAncienneEssai.h"

namespace {

using namespace velcor::rapports::ancien;
using Horloge = std::chrono::steady_clock;

constexpr int kEnseignants = 100;
constexpr int kSalles = 60;
constexpr int kJours = 6;

TypeDomaineHebdomadaire Periode(int de, int a) {
  TypeDomaineHebdomadaire s{};
  s.Inclure(de, a);
  return s;
}

// The grids of every teacher over the three periods: one page each.
int DessinerGrilles(const std::vector<uint32_t>& enseignants) {
  int pages = 0;
  for (const TypeDomaineHebdomadaire& semaines : {Periode(1, 12), Periode(13, 24), Periode(25, 36)})
    for (uint32_t e : enseignants) {
      velcor::rapports::ancien::test::DisposerPageAncienneEssai(e, semaines);
      CreerTableRenvois();
      DessinerGrille();
      LibererTableRenvois();
      PageSuivante(false);
      ++pages;
    }
  return pages;
}

// The 60 rooms' planning, one day a page: its pages.
int DessinerPlanning(const std::vector<uint32_t>& salles) {
  SemainesImprimees = Periode(1, 52);
  NumeroPageImpression = 0;
  ChargerParametresPlanning();
  PreparerPage();
  RessourcesPlanningImprimees = salles;
  CreerTableRenvois();
  ImprimerPlanningJourParPage();
  DecorerPage();
  LibererTableRenvois();
  PageSuivante(false);
  return NumeroPageImpression;
}

// The planning's settings: rooms, Monday to Saturday, rows of rooms, 12 a block, two blocks a page.
void ReglerPlanning() {
  ParametresImpressionPlanningsParDefaut();
  GenreImpressionPlanning = 2;
  const TypeParametresImpressionPlannings r = ParametresPlannings();
  for (int j = 1; j <= 6; ++j) r.ImprimerJour(j).Ecrire(2, true);
  r.RessourcesEnLignes.Ecrire(2, true);
  r.BlocsParPage.Ecrire(2, 2);
  r.RessourcesParBloc.Ecrire(2, 12);
}

enum class Sortie { Pdf, Image };

void Mesurer(benchmark::State& etat, bool planning, Sortie sortie) {
  const velcor::bench::BaseAncienne base = velcor::bench::PreparerBaseAncienne(kEnseignants, kJours, kSalles);
  for (int cote = 0; cote <= 1; ++cote)
    for (int d = 0; d <= 20; ++d) {
      ModifierLibelleHeure(cote, d, std::to_string(8 + d / 2) + (d % 2 ? "h30" : "h00"), true);
      ModifierVisibleImpressionLibelleHeure(cote, d, 1, true);
    }
  ReglerPlanning();
  HorairesDansCours = true;
  AfficherNumeroSeance = true;
  QTemporaryDir dossier;
  OrzPrinter().RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(dossier.filePath(QStringLiteral("pages.pdf"))));
  OrzPrinter().SelectionnerImprimanteDefaut(0);
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  TImageApercu image;
  image.resize(1123, 794);
  const auto commencer = [&] {
    if (sortie == Sortie::Pdf) {
      destination.SetSurImprimante(true);
      OrzPrinter().BeginDoc();
    } else {
      destination.SetSurImprimante(false);
      // The page image without its window: each page drawn over the last.
      AfficherPagesApercu = true;
      destination.DefinirImage(&image);
    }
    InitialiserCanevas();
    // Each print starts as the program's first one: no character or pair widths kept.
    velcor::platform::Canevas::OublierAvances();
  };
  const auto finir = [&] {
    if (sortie == Sortie::Pdf) OrzPrinter().Abort();
    destination.DefinirImage(nullptr);
  };
  const auto dessiner = [&] { return planning ? DessinerPlanning(base.Salles) : DessinerGrilles(base.Enseignants); };
  // The calls of one run, drawn again as they were recorded.
  std::vector<TAppelDessin> appels;
  commencer();
  destination.Enregistrement = &appels;
  const uint64_t mesuresAvant = MesuresTexteImprimante, calculsAvant = LargeursCalculees;
  const uint64_t formesAvant = velcor::platform::Canevas::MesuresMoteurSommees;
  const int pages = dessiner();
  const uint64_t mesures = MesuresTexteImprimante - mesuresAvant, calculs = LargeursCalculees - calculsAvant;
  const uint64_t formes = velcor::platform::Canevas::MesuresMoteurSommees - formesAvant;
  destination.Enregistrement = nullptr;
  finir();
  int64_t blocs = 0;
  for (const TAppelDessin& a : appels)
    if (a.Appel == "Rectangle") ++blocs;
  double temps = 0, tempsBase = 0;
  for (auto _ : etat) {
    commencer();
    const auto t0 = Horloge::now();
    dessiner();
    const auto t1 = Horloge::now();
    const std::size_t parPage = appels.size() / static_cast<std::size_t>(std::max(1, pages));
    for (std::size_t i = 0; i < appels.size(); ++i) {
      velcor::bench::RejouerAppel(appels[i]);
      if (parPage > 0 && (i + 1) % parPage == 0) PageSuivante(false);
    }
    const auto t2 = Horloge::now();
    finir();
    temps += std::chrono::duration<double>(t1 - t0).count();
    tempsBase += std::chrono::duration<double>(t2 - t1).count();
  }
  destination.SetSurImprimante(false);
  RessourcesPlanningImprimees.clear();
  ::bench::LibererBaseCours();
  etat.counters["rapport"] = tempsBase > 0 ? temps / tempsBase : 0;
  etat.counters["pages_par_s"] = benchmark::Counter(static_cast<double>(pages) * etat.iterations() / std::max(temps, 1e-9));
  etat.counters["pages"] = pages;
  etat.counters["blocs_par_page"] = static_cast<double>(blocs) / std::max(1, pages);
  etat.counters["mesures_par_bloc"] = static_cast<double>(mesures) / static_cast<double>(std::max<int64_t>(1, blocs));
  etat.counters["calculs_par_bloc"] = static_cast<double>(calculs) / static_cast<double>(std::max<int64_t>(1, blocs));
  etat.counters["formes_par_bloc"] = static_cast<double>(formes) / static_cast<double>(std::max<int64_t>(1, blocs));
}

void BM_GrillesCentEnseignantsPdf(benchmark::State& etat) { Mesurer(etat, false, Sortie::Pdf); }
void BM_GrillesCentEnseignantsImage(benchmark::State& etat) { Mesurer(etat, false, Sortie::Image); }
void BM_PlanningSoixanteSallesPdf(benchmark::State& etat) { Mesurer(etat, true, Sortie::Pdf); }
void BM_PlanningSoixanteSallesImage(benchmark::State& etat) { Mesurer(etat, true, Sortie::Image); }
BENCHMARK(BM_GrillesCentEnseignantsPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GrillesCentEnseignantsImage)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlanningSoixanteSallesPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlanningSoixanteSallesImage)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
