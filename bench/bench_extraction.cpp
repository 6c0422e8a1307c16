// Extraction by criteria over a synthetic base of 50,000 simple courses (three links each to 200
// teachers, classes and rooms), against a plain walk of the same courses and links in the same run.
// Two sets of criteria: on the course's own fields only (weeks, duration, states), and the same
// with a minimum of one teacher, which reads each course's links. The ratio to the walk is the
// work the criteria add.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "courses/Cours.h"
#include "courses/CriteresCours.h"
#include "courses/EnvironnementCours.h"
#include "courses/ModulesCours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"

namespace {

constexpr int kRessources = 200;
constexpr int kCours = 50000;
constexpr uint32_t kAucunePlace = 100;

struct BaseExtraction {
  BaseExtraction() {
    static const bool demarre = (InitialiserModules(DemarrageCours()), true);
    (void)demarre;
    CreerToutesLesTables();
    InscrireToutesLesTables();
    EnvironnementCours.NombrePlacesSemaine = [] { return kAucunePlace; };
    Geometrie.CreneauxParJour = 20;
    for (int i = 1; i <= kRessources; ++i) {
      std::memset(TableRessources, 0, sizeof *TableRessources);
      TableRessources->Numero = 560 * i;
      const uint8_t genre = i % 3 == 0 ? kGenreEnseignant : i % 3 == 1 ? kGenreClasse : kGenreSalle;
      TableRessources->Genre = genre;
      TableRessources->Ordre = static_cast<uint32_t>(i);
      EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "R" + std::to_string(i));
      if (genre == kGenreSalle) TableRessources->Salle.NombreSalles = 1;
      XiInserer(TableRessources);
    }
    int32_t lien = 0;
    for (int i = 1; i <= kCours; ++i) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * i;
      c.Etat = i % 4 == 0 ? kEtatAPlacer : kEtatPlace;
      c.Duree = 1 + i % 3;
      c.Place = static_cast<uint32_t>(i % 18);
      const int premiere = 1 + i % 40;
      c.SemainesPlacees.Inclure(premiere, premiere + 5);
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = 6;
      *TableCours = c;
      XiInserer(TableCours);
      const uint32_t numero = XiNumeroCourant(TableCours);
      for (int k = 0; k < 3; ++k) {
        const uint32_t ressource = static_cast<uint32_t>(3 * ((i * 7 + k * 13) % (kRessources / 3)) + 1 + k);
        std::memset(TableRelationsCours, 0, sizeof *TableRelationsCours);
        TableRelationsCours->Identifiant = 16 * ++lien;
        TableRelationsCours->Cours = numero;
        TableRelationsCours->Ressource = ressource;
        TableRelationsCours->Genre = static_cast<uint8_t>(k == 0 ? kGenreClasse : k == 1 ? kGenreSalle : kGenreEnseignant);
        TableRelationsCours->Semaines = c.SemainesPlacees;
        XiInserer(TableRelationsCours);
      }
    }
  }
  ~BaseExtraction() {
    EnvironnementCours = {};
    LibererToutesLesTables();
  }
};

TCriteresCours CriteresChamps() {
  TCriteresCours k;
  k.Semaines.Inclure(10, 20);
  k.Duree = 2;
  k.Etats = kCriterePlaces | kCritereNonPlaces;
  return k;
}

int32_t NombreExtraits() {
  int32_t n = 0;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) n += TableCours->DansExtraction;
  return n;
}

void BM_ExtraireParCriteres(benchmark::State& state) {
  BaseExtraction base;
  TCriteresCours k = CriteresChamps();
  if (state.range(0) != 0) k.MinimumEnseignants = 1;
  for (auto _ : state) AppliquerCriteresCours(k, kModeExtraire, false);
  state.counters["cours"] = kCours;
  state.counters["extraits"] = NombreExtraits();
  state.SetItemsProcessed(state.iterations() * kCours);
}
BENCHMARK(BM_ExtraireParCriteres)->ArgName("liens")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: every course by record number and each of its links by the course index, fields summed.
void BM_ParcoursSimple(benchmark::State& state) {
  BaseExtraction base;
  for (auto _ : state) {
    uint64_t somme = 0;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
      const uint32_t cours = XiNumeroCourant(TableCours);
      somme += TableCours->Duree + TableCours->Etat + TableCours->SemainesPlacees.Octets[1];
      if (state.range(0) == 0) continue;
      XiSauverPosition(TableRelationsCours);
      TableRelationsCours->Cours = cours;
      TableRelationsCours->Genre = 0;
      TableRelationsCours->Ressource = 0;
      const int32_t rang = XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
      for (bool l = rang <= XiNombre(TableRelationsCours) &&
                    XiPositionner(TableRelationsCours, kIndexRelationCoursGenre, rang);
           l && TableRelationsCours->Cours == cours; l = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
        somme += TableRelationsCours->Genre;
      XiRestaurerPosition(TableRelationsCours);
    }
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = kCours;
  state.SetItemsProcessed(state.iterations() * kCours);
}
BENCHMARK(BM_ParcoursSimple)->ArgName("liens")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
