// The free-room search's walk over 500 rooms on a week of 336 places (7 days of 48 slots), with
// 10,000 placed courses each in one room on 11 weeks, a duration of 2 slots and the whole year as
// period: once over every week, once week by week (one-week mode). The baselines, in the same run,
// compute each candidate room's slot words alone: over the year (what the normal mode judges), and
// week by week (what one-week mode judges); the goal is a search within three times its baseline.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/MotsCreneaux.h"
#include "screens/resources/RechercheSallesLibres.h"
#include "accounting/ModulesCalcul.h"

namespace {

using namespace velcor;

constexpr int kSallesRecherche = 500;
constexpr int kCoursRecherche = 10000;

struct BaseRecherche {
  BaseRecherche() {
    bench::Demarrer(DemarrageCalcul);
    bench::PreparerBaseVide(7, 48);
    Geometrie.HeuresParJour = 24;
    Geometrie.MotsParPlaces = 11;
    for (int r = 1; r <= kSallesRecherche; ++r) {
      salles.push_back(bench::Ressource(kGenreSalle, r));
      CreerVisibiliteRessource(salles.back(), 1);
    }
    int32_t lien = 0;
    for (int i = 1; i <= kCoursRecherche; ++i) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * i;
      c.Etat = kEtatPlace;
      c.Duree = 1 + i % 3;
      c.Place = static_cast<uint32_t>((i * 37) % 330);
      const int premiere = 1 + i % 42;
      c.SemainesPlacees.Inclure(premiere, premiere + 10);
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = 11;
      *TableCours = c;
      XiInserer(TableCours);
      const uint32_t numero = XiNumeroCourant(TableCours);
      *TableRelationsCours = TypeRelationCours{};
      TableRelationsCours->Identifiant = 16 * ++lien;
      TableRelationsCours->Cours = numero;
      TableRelationsCours->Ressource = salles[static_cast<size_t>(i % kSallesRecherche)];
      TableRelationsCours->Genre = kGenreSalle;
      TableRelationsCours->Semaines = c.SemainesPlacees;
      XiInserer(TableRelationsCours);
    }
    ecrans::InitialiserModuleRechercheSallesLibres();
  }
  ~BaseRecherche() {
    ecrans::RechercheSalles.DetruireTablesRecherche();
    bench::LibererBaseCours();
  }
  std::vector<uint32_t> salles;
};

void Recherche(benchmark::State& state, bool uneSemaine) {
  BaseRecherche base;
  ecrans::TRechercheSallesLibres& m = ecrans::RechercheSalles;
  m.ModeCours = false;
  m.PorteeRecherche = 2;
  m.ModeUneSemaine = uneSemaine;
  InitialiserDescriptionCours(kDomaineComplet, m.DescriptionRecherche);
  m.DescriptionRecherche->Duree = 2;
  int64_t resultats = 0;
  for (auto _ : state) {
    m.CreerTablesRecherche();
    m.DefinirPeriodeRecherche(kDomaineComplet);
    m.PlacesPossiblesCours.assign(336, 1);
    m.ParcourirSallesCandidates();
    resultats = 0;
    for (int32_t p = 0; p < 336; ++p) resultats += m.NombreSallesPlace(p);
    benchmark::DoNotOptimize(resultats);
  }
  state.counters["salles"] = kSallesRecherche;
  state.counters["resultats"] = static_cast<double>(resultats);
}

void BM_RechercheSallesLibres(benchmark::State& state) { Recherche(state, false); }
BENCHMARK(BM_RechercheSallesLibres)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RechercheSallesLibresUneSemaine(benchmark::State& state) { Recherche(state, true); }
BENCHMARK(BM_RechercheSallesLibresUneSemaine)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: every candidate's slot words over the year, one room after another.
void BM_MotsCreneauxCandidates(benchmark::State& state) {
  BaseRecherche base;
  TypeMotsCreneaux mots = AllouerMotsCreneaux();
  for (auto _ : state) {
    uint64_t somme = 0;
    for (uint32_t salle : base.salles) {
      XiAllerA(TableRessources, salle);
      CalculerIndisponibilitesRessource(nullptr, kDomaineComplet, mots, true);
      somme += mots[0];
    }
    benchmark::DoNotOptimize(somme);
  }
  LibererMotsCreneaux(mots);
  state.counters["salles"] = kSallesRecherche;
}
BENCHMARK(BM_MotsCreneauxCandidates)->Unit(benchmark::kMillisecond)->UseRealTime();

// The second baseline, for one-week mode: every candidate's slot words in each week of the year, the
// occupation that mode judges, from the one walk of a room's intervals and courses that fills all
// weeks (the search takes a room of one unit's weeks from that walk without the words).
void BM_MotsCreneauxCandidatesParSemaine(benchmark::State& state) {
  BaseRecherche base;
  TypeOccupationRessource occupation;
  for (auto& m : occupation.Mots) m = AllouerMotsCreneaux();
  TypeOccupationRessource* tenue = OccupationRessource;
  OccupationRessource = &occupation;
  for (auto _ : state) {
    uint64_t somme = 0;
    for (uint32_t salle : base.salles) {
      XiAllerA(TableRessources, salle);
      CalculerOccupationRessource(true, kDomaineComplet);
      somme += occupation.Mots[52][0];
    }
    benchmark::DoNotOptimize(somme);
  }
  OccupationRessource = tenue;
  for (auto& m : occupation.Mots) LibererMotsCreneaux(m);
  state.counters["salles"] = kSallesRecherche;
}
BENCHMARK(BM_MotsCreneauxCandidatesParSemaine)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
