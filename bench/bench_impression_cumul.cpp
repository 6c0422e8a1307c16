// The cumulated print of the courses of every teacher (200) of a base of 5,000 placed courses over
// 36 weeks, in both modes: the print's rows built, its print rows filled, then the display's rows
// built again; against building the display's rows once in the same run. The display's table makes
// a session row only when it is read, so its build alone makes none of the ~180,000 session rows
// the print reads: the baseline that does the same work is the display's rows built with every row
// read (`BM_AffichageToutesLignes*`, each session row made with its detail resources), the goal being
// the print within 2.5 such builds; the build alone is measured too.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BaseCoursDeRessource.h"
#include "accounting/ModulesCalcul.h"
#include "courses/Cours.h"
#include "data/tables/Ressources.h"
#include "reports/courses/ImpCumulCoursDeRessource.h"
#include "screens/courses/CoursDeRessource.h"
#include "shell/ModesAffichage.h"

namespace {

using namespace velcor;

constexpr int kEnseignantsCumul = 200;
constexpr int kAutresCumul = 40;
constexpr int kCoursCumul = 5000;

struct BaseCumul : bench::BaseCoursDeRessource {
  BaseCumul() : bench::BaseCoursDeRessource(kEnseignantsCumul, kAutresCumul, kCoursCumul, 36, [](int) { return 1; }) {}
  ecrans::DemandeCoursDeRessource Demande(uint8_t ordre) const {
    ecrans::DemandeCoursDeRessource d;
    d.Ressources = enseignants;
    d.Ordre = ordre;
    d.NiveauDeploiement = 3;
    d.Semaines.Inclure(1, 36);
    return d;
  }
};

// The display's rows built and counted once (its session rows are made when shown), or with every
// row read (each session row made).
void Affichage(benchmark::State& state, uint8_t ordre, bool toutes = false) {
  BaseCumul base;
  const ecrans::DemandeCoursDeRessource d = base.Demande(ordre);
  ecrans::TTableCoursDeRessource table;
  for (auto _ : state) {
    table.Construire(d);
    const int32_t n = table.Nombre(ordre);
    int64_t somme = 0;
    for (int32_t i = 1; toutes && i <= n; ++i) somme += table.Ligne(ordre, i)->Duree;
    benchmark::DoNotOptimize(somme);
  }
  state.counters["lignes"] = table.Nombre(ordre);
}

// The print: its rows (printable subjects), every print row with its texts, then the display again.
void Impression(benchmark::State& state, uint8_t ordre) {
  BaseCumul base;
  ecrans::DemandeCoursDeRessource d = base.Demande(ordre);
  ecrans::TTableCoursDeRessource affichage, impression;
  impcours::EtatImpressionCumul = impcours::EtatImpCumul{};
  impcours::EtatImpressionCumul.GenreDonnees = shell::kGenreEnseignants;
  impcours::EtatImpressionCumul.Ordre = ordre;
  impcours::EtatImpressionCumul.LignesParPage = 40;
  for (auto _ : state) {
    d.Impression = true;
    impression.Construire(d);
    impcours::CreerTableLignesImpCumul();
    impcours::RemplirLignesImpCumul(impression);
    impression.Vider();
    d.Impression = false;
    affichage.Construire(d);
    benchmark::DoNotOptimize(affichage.Nombre(ordre));
  }
  state.counters["lignes"] = static_cast<double>(impcours::TableLignesImpCumul.size());
  impcours::LibererTableLignesImpCumul();
}

void BM_AffichageParCours(benchmark::State& state) { Affichage(state, ecrans::kOrdreParCours); }
BENCHMARK(BM_AffichageParCours)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_AffichageToutesLignesParCours(benchmark::State& state) { Affichage(state, ecrans::kOrdreParCours, true); }
BENCHMARK(BM_AffichageToutesLignesParCours)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ImpressionCumulParCours(benchmark::State& state) { Impression(state, ecrans::kOrdreParCours); }
BENCHMARK(BM_ImpressionCumulParCours)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_AffichageChronologique(benchmark::State& state) { Affichage(state, ecrans::kOrdreChronologique); }
BENCHMARK(BM_AffichageChronologique)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_AffichageToutesLignesChronologique(benchmark::State& state) { Affichage(state, ecrans::kOrdreChronologique, true); }
BENCHMARK(BM_AffichageToutesLignesChronologique)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ImpressionCumulChronologique(benchmark::State& state) { Impression(state, ecrans::kOrdreChronologique); }
BENCHMARK(BM_ImpressionCumulChronologique)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
