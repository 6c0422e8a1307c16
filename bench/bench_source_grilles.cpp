// The grid source: `Preparer` of 200 teachers' timetables with one line per week over 52 weeks,
// empty weeks left out (so each week of each teacher is asked whether its grid holds a course),
// on a base of 600 courses (counter `entrees_par_s`), against the plain walk of each teacher's
// courses week by week that the question makes (counter `rapport`, the preparation's time over
// the walk's). The availability fill of a room holding 300 courses (unavailabilities, wishes and
// occupation of a period grid), against one walk of the same courses and of their resources
// (counter `rapport`): the goal is at most 3, the occupation computed once for the grid's weeks
// rather than once per day or per linked resource.
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "BaseBench.h"
#include "courses/Matieres.h"
#include "courses/ModulesCours.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "reports/grid/RessourcesGrilles.h"
#include "reports/grid/SupImpression.h"

namespace {

using namespace velcor::rapports;
using Horloge = std::chrono::steady_clock;

void BM_PreparerDeuxCentsEnseignantsLigneParSemaine(benchmark::State& etat) {
  bench::Demarrer(DemarrageCours);
  const std::vector<uint32_t> enseignants = bench::DeuxCentsEnseignantsUneMatiere("");
  std::vector<int32_t> entrees;
  for (uint32_t r : enseignants) AjouterEntreeRessource(r, entrees);
  TOptionsImprimableEmploi options;
  options.GrilleAImprimer = impUneLigneParSemaine;
  options.NbLignesParGrille = 1;
  options.DefinirSemaines(kDomaineComplet);
  options.RenduGrille.SeulementTranchesUtiles = true;
  options.RenduGrille.HeureDebut = 0;
  options.RenduGrille.HeureFin = 19;
  options.RenduGrille.JourFin = 4;
  double tempsPreparer = 0, tempsParcours = 0;
  int64_t nombre = 0, somme = 0;
  for (auto _ : etat) {
    auto t0 = Horloge::now();
    TRessourcesGrilles source(kGenreEnseignant);
    nombre += source.Preparer(entrees, options);
    auto t1 = Horloge::now();
    for (uint32_t r : enseignants)
      for (int w = 1; w <= 52; ++w) {
        TypeDomaineHebdomadaire une;
        une.Inclure(w);
        ParcourirCoursRessources({r}, une, [&] {
          ++somme;
          return true;
        });
      }
    auto t2 = Horloge::now();
    tempsPreparer += std::chrono::duration<double>(t1 - t0).count();
    tempsParcours += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(somme);
  etat.counters["rapport"] = tempsParcours > 0 ? tempsPreparer / tempsParcours : 0;
  etat.counters["entrees_par_s"] = benchmark::Counter(static_cast<double>(nombre) / std::max(tempsPreparer, 1e-9));
  etat.counters["entrees"] = static_cast<double>(nombre) / static_cast<double>(etat.iterations());
  bench::LibererBaseCours();
}
BENCHMARK(BM_PreparerDeuxCentsEnseignantsLigneParSemaine)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DisponibilitesSalleTroisCentsCours(benchmark::State& etat) {
  bench::Demarrer(DemarrageCours);
  bench::PreparerBaseCours(true);
  bench::InsererCoursSynthetiques(0, [](int) { return 1u; });
  // The room of rank 2 in 300 placed courses of two slots over six weeks, with a class and a teacher.
  const uint32_t salle = 2;
  int32_t lien = 0;
  for (int i = 1; i <= 300; ++i) {
    TypeCours c;
    ValeursParDefautCours(c);
    c.Identifiant = 102 * i;
    c.Etat = kEtatPlace;
    c.Duree = 2;
    c.Place = static_cast<uint32_t>((i * 7) % 99);
    c.DomaineSemaines.Inclure(1 + i % 46, 6 + i % 46);
    c.SemainesPlacees = c.DomaineSemaines;
    c.NombreSemaines = 6;
    c.DansPeriode = 1;
    const uint32_t ressources[3] = {static_cast<uint32_t>(3 * (i % 60) + 1), salle, static_cast<uint32_t>(3 * (i % 60) + 3)};
    bench::InsererCours(c, ressources, {kGenreClasse, kGenreSalle, kGenreEnseignant}, lien);
  }
  std::vector<int32_t> entrees;
  AjouterEntreeRessource(salle, entrees);
  TOptionsImprimableEmploi options;
  options.DefinirSemaines(kDomaineComplet);
  options.RenduGrille.HeureDebut = 0;
  options.RenduGrille.HeureFin = 19;
  options.RenduGrille.JourFin = 4;
  options.RenduGrille.Disponibilites = ElementEnsemble(impIndisponibilite) | ElementEnsemble(impVoeu) | ElementEnsemble(impOccupation);
  TRessourcesGrilles source(kGenreSalle);
  source.Preparer(entrees, options);
  auto grille = source.CreerCoursDansGrille(options);
  grille->Remplir(options, false);
  grille->Preparer(options);
  double tempsRemplir = 0, tempsParcours = 0;
  int64_t cellules = 0, somme = 0;
  for (auto _ : etat) {
    auto t0 = Horloge::now();
    TypeMatriceDisponibilitesOrdonnees matrice;
    source.RemplirDisponibilites(options, grille->Coordonnees(), matrice);
    auto t1 = Horloge::now();
    ParcourirCoursRessources({salle}, kDomaineComplet, [&] {
      ParcourirRessourcesCoursCourant([](void* d) {
        ++*static_cast<int64_t*>(d);
        return false;
      }, &somme, false, kDomaineComplet, false);
      return false;
    });
    auto t2 = Horloge::now();
    for (const auto& colonne : matrice) cellules += static_cast<int64_t>(colonne.size());
    tempsRemplir += std::chrono::duration<double>(t1 - t0).count();
    tempsParcours += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(somme);
  etat.counters["rapport"] = tempsParcours > 0 ? tempsRemplir / tempsParcours : 0;
  etat.counters["cellules"] = static_cast<double>(cellules) / static_cast<double>(etat.iterations());
  etat.counters["liens"] = static_cast<double>(somme) / static_cast<double>(etat.iterations());
  bench::LibererBaseCours();
}
BENCHMARK(BM_DisponibilitesSalleTroisCentsCours)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
