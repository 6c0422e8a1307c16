// The export of the courses of a synthetic base of 5,000 courses (a class, a room and a teacher
// each, placed on six weeks) over 30 weeks considered, by session and deployed, with the teachers',
// rooms', classes' and students' columns, to text in memory, against a plain walk of the same
// courses and links that yields the same number of lines without texts, in the same run. The
// ratio of the two is the work of the values and the row walk (goal: at most 3). Beside them the
// export screen's preview after an option change.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QListWidget>

#include <algorithm>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/export/EcrExport.h"
#include "exchange/export/Exportation.h"
#include "exchange/export/ModulesExport.h"
#include "foundation/Xi.h"
#include "shell/ModesAffichage.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor::echange;

constexpr int kCours = 5000;

ChaineDemarrage Chaine() { return ChaineDemarrage({velcor::shell::DemarrageClient(), DemarrageExport()}, {}); }

struct BaseExport {
  BaseExport() {
    bench::Demarrer(Chaine);
    bench::PreparerBaseCours(true);
    bench::InsererCoursSynthetiques(kCours, [](int i) { return static_cast<uint32_t>(1 + i % 3); });
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
      TableCours->DansExtraction = TableCours->Visible = TableCours->DansPeriode = 1;
      XiModifier(TableCours);
    }
    SemainesConsiderees = TypeDomaineHebdomadaire();
    SemainesConsiderees.Inclure(1, 30);
  }
  ~BaseExport() { bench::LibererBaseCours(); }
};

void ChoisirColonnes(TExportation& x, std::initializer_list<int32_t> champs) {
  TDonneeImportExport& cours = *x.ExportChoisi();
  x.Aucun();
  int32_t p = 0;
  for (int32_t n : champs) FixerPosition(*ChampParNumero(cours, n), kSensExportation, 0, ++p);
}

void BM_ExporterCours(benchmark::State& state) {
  BaseExport base;
  ListeImportExport->Reinitialiser();
  TExportation x;
  x.ChoisirDonnee(kDonneeCours);
  switch (state.range(0)) {
    case 0: ChoisirColonnes(x, {1, 28, 15, 14, 38}); break;
    case 1: ChoisirColonnes(x, {1}); break;
    case 2: ChoisirColonnes(x, {1, 28}); break;
    default: ChoisirColonnes(x, {1, 38}); break;
  }
  ListeImportExport->CoursParSeance = 1;
  ListeImportExport->CoursDeployes = 1;
  size_t lignes = 0;
  for (auto _ : state) {
    x.Exporter(1, 0);
    lignes = x.Previsualisation().size();
  }
  state.counters["lignes"] = static_cast<double>(lignes);
  state.counters["lignes/s"] = benchmark::Counter(static_cast<double>(lignes) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExporterCours)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the extracted courses in their index order, each session of their weeks considered,
// and for each session the links read once and the lines of its largest kind counted.
void BM_ParcoursSimple(benchmark::State& state) {
  BaseExport base;
  size_t lignes = 0;
  for (auto _ : state) {
    lignes = 0;
    for (bool b = XiPremier(TableCours, kIndexCoursListe); b; b = XiSuivant(TableCours, kIndexCoursListe)) {
      TypeDomaineHebdomadaire semaines = TableCours->Etat == kEtatPlace ? TableCours->SemainesPlacees
                                                                        : TableCours->DomaineSemaines;
      semaines &= SemainesConsiderees;
      const uint32_t cours = XiNumeroCourant(TableCours);
      for (int s = 1; s <= 52; ++s) {
        if (!semaines.Contient(s)) continue;
        int32_t parGenre[6] = {};
        XiSauverPosition(TableRelationsCours);
        TableRelationsCours->Cours = cours;
        TableRelationsCours->Genre = 0;
        TableRelationsCours->Ressource = 0;
        const int32_t rang = XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
        for (bool l = rang <= XiNombre(TableRelationsCours) &&
                      XiPositionner(TableRelationsCours, kIndexRelationCoursGenre, rang);
             l && TableRelationsCours->Cours == cours; l = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
          if (TableRelationsCours->Semaines.Contient(s)) ++parGenre[TableRelationsCours->Genre % 6];
        }
        XiRestaurerPosition(TableRelationsCours);
        lignes += static_cast<size_t>(std::max(1, *std::max_element(parGenre, parGenre + 6)));
      }
    }
    benchmark::DoNotOptimize(lignes);
  }
  state.counters["lignes"] = static_cast<double>(lignes);
  state.counters["lignes/s"] = benchmark::Counter(static_cast<double>(lignes) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParcoursSimple)->Unit(benchmark::kMillisecond)->UseRealTime();

// The export screen on the courses: a click on an option (durations in decimal hours, in turn on
// and off) rebuilds the 30-line preview; against the same 30 lines exported to memory without the
// screen, in the same run. The goals: at most 100 ms, and at most twice the export alone.
void BM_PrevisualisationEcran(benchmark::State& state) {
  BaseExport base;
  ListeImportExport->Reinitialiser();
  velcor::shell::ZoneDonnees.GenreCourant = velcor::shell::kGenreCours;
  TFicheExport fiche;
  fiche.Initialiser(0);
  ChoisirColonnes(fiche.Exportation(), {1, 28, 15, 14, 38});
  for (auto _ : state) {
    fiche.CBDureeEnDecimales->click();
    benchmark::DoNotOptimize(fiche.AffListe->count());
  }
  state.counters["lignes"] = static_cast<double>(fiche.AffListe->count());
}
BENCHMARK(BM_PrevisualisationEcran)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrevisualisationSeule(benchmark::State& state) {
  BaseExport base;
  ListeImportExport->Reinitialiser();
  TExportation x;
  x.ChoisirDonnee(kDonneeCours);
  ChoisirColonnes(x, {1, 28, 15, 14, 38});
  for (auto _ : state) {
    ListeImportExport->DureesEnDecimal = !ListeImportExport->DureesEnDecimal;
    x.Exporter(1, 30);
    benchmark::DoNotOptimize(x.Previsualisation().size());
  }
  state.counters["lignes"] = static_cast<double>(x.Previsualisation().size());
}
BENCHMARK(BM_PrevisualisationSeule)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
