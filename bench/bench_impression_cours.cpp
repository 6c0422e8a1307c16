// The course list print of 10,000 courses ("all"), each linked to a class, a room and a teacher
// on six weeks, three in four placed: one iteration fills the print rows, detailed by period and by
// session. Argument 0: the print's way (the print's order worked out in memory, the fill keeping
// what the pages need, rows made when drawn); 1: the plain path (the print's sort, every row made at
// the fill, the list's sort back); 2: the print's way, then every row made as the pages make them. The baselines,
// in the same run: the course sort alone (`TrierCours` in print mode) and one walk of the courses
// and their links. The goal: each fill within three sorts plus one walk. Rows per second are the
// items processed. Printed: duration, subject, teacher, group, room and period.

#include <benchmark/benchmark.h>

#include <memory>

#include "BaseBench.h"
#include "ImprimantePdf.h"
#include "columns/CatalogueColonnes.h"
#include "columns/TablesColonnes.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "foundation/Xi.h"
#include "platform/ui/Imprimante.h"
#include "reports/courses/EcrImpCoursListe.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;

constexpr int kCoursImp = 10000;

// The base, made on the first call.
void Construire() {
  static const bool base = [] {
    ::bench::Demarrer(shell::DemarrageClient);
    velcor::bench::ImprimanteSansSortie();
    ::bench::PreparerBaseCours(false);
    ::bench::InsererCoursSynthetiques(kCoursImp, [](int i) { return static_cast<uint32_t>(1 + i % 3); });
    SemainesConsiderees = kDomaineComplet;
    colonnes::ConstruireCatalogueColonnes(true);
    // Printed: duration, subject, teacher, group, room and period (the columns of the blocks).
    for (const colonnes::LigneColonneStatique& c : colonnes::ColonnesStatiquesDuGenre(impcours::kGenreListeCoursImprimee))
      colonnes::ModifierDrapeauxColonne(impcours::kGenreListeCoursImprimee, c.Identifiant, false,
                                        colonnes::DrapeauColonneAffichee);
    for (const char* id :
         {"ColCoursDuree", "ColCoursMatiere", "ColCoursProf", "ColCoursClasse", "ColCoursSalle", "ColCoursPeriode"})
      colonnes::ModifierDrapeauxColonne(impcours::kGenreListeCoursImprimee, id, true,
                                        colonnes::DrapeauColonneAffichable | colonnes::DrapeauColonneAffichee);
    return true;
  }();
  (void)base;
}

void Remplir(benchmark::State& state, bool parPeriode) {
  Construire();
  impcours::TFicheImpCoursListe fiche;
  fiche.LignesDifferees = state.range(0) != 1;
  const bool lire = state.range(0) == 2;
  fiche.Selection = [] { return std::vector<uint32_t>{}; };
  fiche.Montrer();
  fiche.Panneau().CliquerChoix(listes::kChoixTout);
  fiche.Options.ParPeriode = parPeriode;
  fiche.Options.ParSeance = !parPeriode;
  fiche.NombreLignesParPage = 60;
  std::size_t lignes = 0;
  for (auto _ : state) {
    fiche.RemplirLignesImpression();
    lignes = fiche.NombreLignesRemplies();
    if (lire)
      for (uint32_t n = 1; n <= lignes; ++n) {
        fiche.LireLigne(n);
        benchmark::DoNotOptimize(fiche.LigneImprimee()->Genre);
      }
    benchmark::DoNotOptimize(lignes);
  }
  state.counters["lignes"] = static_cast<double>(lignes);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lignes));
  if (lignes == 0) state.SkipWithError("no row was made");
}

void BM_ImpressionCoursParPeriode(benchmark::State& state) { Remplir(state, true); }
BENCHMARK(BM_ImpressionCoursParPeriode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImpressionCoursParSeance(benchmark::State& state) { Remplir(state, false); }
BENCHMARK(BM_ImpressionCoursParSeance)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the print's sort of every course.
void BM_TrierCoursImpression(benchmark::State& state) {
  Construire();
  for (auto _ : state) {
    uint8_t niveaux = 3;
    ecrans::TrierCours(niveaux, 1, false, false, false);
  }
}
BENCHMARK(BM_TrierCoursImpression)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sort by the print's criteria and by the list's in turns, its order read after each: every
// sort writes new keys and puts the list's index back in order, as the fill's two sorts do (the
// sort above, by the same criteria each time, finds its keys written already). Time per sort.
void BM_TrierCoursEnAlternance(benchmark::State& state) {
  Construire();
  uint8_t quel = 1;
  for (auto _ : state) {
    uint8_t niveaux = 3;
    ecrans::TrierCours(niveaux, quel, false, false, false);
    benchmark::DoNotOptimize(XiPremier(TableCours, kIndexCoursListe));
    quel = quel == 1 ? 0 : 1;
  }
}
BENCHMARK(BM_TrierCoursEnAlternance)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: one walk of the courses and their links.
void BM_ParcoursCoursEtLiens(benchmark::State& state) {
  Construire();
  for (auto _ : state) {
    const uint64_t somme = ::bench::ParcourirCoursEtLiens(
        true, [](const TypeCours& c) { return c.Duree; }, [](const TypeRelationCours& l) { return l.Ressource; });
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_ParcoursCoursEtLiens)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
