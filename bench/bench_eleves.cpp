// Adding 500 students to one class through the memberships' setter (the local road of a base
// opened without a server: the check for part links, the insertion, the class's headcount and its
// groups' headcounts, the notification), against two references measured in the same run: the
// plain insertion of the same 500 membership records, and the insertion followed by a count of the
// class's students walked over its memberships after each addition (how the headcount was kept
// before it was read from the index's ranks).

#include <benchmark/benchmark.h>

#include <string>

#include "data/base/ModulesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"

namespace {

void Demarrer() {
  static const bool demarre = (InitialiserModules(DemarrageDonnees()), true);
  (void)demarre;
}

struct Base {
  uint32_t classe = 0;
  EnsembleCardinaux eleves{};
};

// Fresh tables: a class in a group, and `nombre` students.
Base Preparer(int nombre) {
  CreerToutesLesTables();
  InscrireToutesLesTables();
  CreerCalendriersParDefaut();
  CreerRessourcesParDefaut();
  Base b;
  CreerRessource(kGenreClasse, "", "6A", "", 0, true);
  b.classe = XiNumeroCourant(TableRessources);
  CreerRessource(kGenreGroupe, "", "Tous", "", 0, true);
  CreerRelationRessources(XiNumeroCourant(TableRessources), b.classe);
  EnsembleInitialiser(b.eleves);
  for (int i = 0; i < nombre; ++i) {
    CreerEleve("E" + std::to_string(i), "P", 0);
    EnsembleAjouter(XiNumeroCourant(TableEleves), b.eleves);
  }
  return b;
}

void Compter(benchmark::State& etat) {
  etat.counters["par_eleve"] = benchmark::Counter(static_cast<double>(etat.range(0)),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

void BM_AjouterElevesAClasse(benchmark::State& etat) {
  Demarrer();
  for (auto _ : etat) {
    etat.PauseTiming();
    Base b = Preparer(static_cast<int>(etat.range(0)));
    etat.ResumeTiming();
    AjouterElevesARessource(b.eleves, b.classe);
    benchmark::DoNotOptimize(XiNombre(TableRelationsEleves));
    etat.PauseTiming();
    if (NombreElevesRessource(b.classe) != etat.range(0)) etat.SkipWithError("students missing");
    EnsembleLiberer(b.eleves);
    etat.ResumeTiming();
  }
  Compter(etat);
}

// The same records inserted as they are, and, with `recompter`, the class's students counted by a
// walk over its memberships after each one.
void Inserer(benchmark::State& etat, bool recompter) {
  Demarrer();
  for (auto _ : etat) {
    etat.PauseTiming();
    Base b = Preparer(static_cast<int>(etat.range(0)));
    etat.ResumeTiming();
    int32_t effectif = 0;
    for (int32_t i = 0; i < b.eleves.Nombre; ++i) {
      ViderTamponRelationEleve();
      TableRelationsEleves->Genre = kGenreClasse;
      TableRelationsEleves->Ressource = b.classe;
      TableRelationsEleves->Eleve = b.eleves.Valeurs[i];
      XiInserer(TableRelationsEleves);
      if (!recompter) continue;
      effectif = 0;
      ViderTamponRelationEleve();
      TableRelationsEleves->Ressource = b.classe;
      XiChercher(TableRelationsEleves, kIndexRelationEleveRessource);
      for (bool s = XiNumeroCourant(TableRelationsEleves) != 0; s && TableRelationsEleves->Ressource == b.classe;
           s = XiSuivant(TableRelationsEleves, kIndexRelationEleveRessource))
        ++effectif;
    }
    benchmark::DoNotOptimize(effectif);
    etat.PauseTiming();
    EnsembleLiberer(b.eleves);
    etat.ResumeTiming();
  }
  Compter(etat);
}

void BM_Base_InsererRelations(benchmark::State& etat) { Inserer(etat, false); }
void BM_Base_InsererEtRecompter(benchmark::State& etat) { Inserer(etat, true); }

BENCHMARK(BM_AjouterElevesAClasse)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_InsererRelations)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_InsererEtRecompter)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
