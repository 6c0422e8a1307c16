// The check of parts with students in common over 200 classes of ten TD parts each (two partitions
// of five, 2,000 parts) and 10,000 students, each in his class and in one part of each partition,
// with no link: every pair of parts of two partitions that share a student is found, with its
// student rows. Against the baseline measured in the same run: one pass over every membership,
// reading its fields. The pairs are found through each student's parts, so the check stays a few
// passes over the memberships rather than an intersection of every pair's students.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BaseEleves.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "screens/diplomas/PartiesElevesEnCommun.h"

namespace {

constexpr int kClasses = 200, kPartiesParPartition = 5, kElevesParClasse = 50;

std::vector<uint32_t>& Classes() {
  static std::vector<uint32_t> classes;
  return classes;
}

void Membre(uint8_t genre, uint32_t ressource, uint32_t eleve) {
  ViderTamponRelationEleve();
  TableRelationsEleves->Genre = genre;
  TableRelationsEleves->Ressource = ressource;
  TableRelationsEleves->Eleve = eleve;
  XiInserer(TableRelationsEleves);
}

// Built once: the memberships are inserted as records, so that no link is made on the way.
void Preparer() {
  static const bool prete = [] {
    bench::PreparerBaseEleves();
    int n = 0;
    for (int c = 0; c < kClasses; ++c) {
      CreerRessource(kGenreClasse, "", "C" + std::to_string(c), "", 0, true);
      const uint32_t classe = XiNumeroCourant(TableRessources);
      Classes().push_back(classe);
      std::vector<uint32_t> parties[2];
      for (int p = 0; p < 2; ++p) {
        CreerPartition(p == 0 ? "TD" : "Langues", classe);
        const uint32_t partition = XiNumeroCourant(TablePartitions);
        for (int k = 0; k < kPartiesParPartition; ++k) {
          CreerRessource(kGenreTD, "", "P" + std::to_string(c) + "_" + std::to_string(p) + "_" + std::to_string(k), "",
                         partition, true);
          parties[p].push_back(XiNumeroCourant(TableRessources));
        }
      }
      for (int e = 0; e < kElevesParClasse; ++e, ++n) {
        CreerEleve("E" + std::to_string(n), "P", 0);
        const uint32_t eleve = XiNumeroCourant(TableEleves);
        Membre(kGenreClasse, classe, eleve);
        Membre(kGenreTD, parties[0][static_cast<size_t>(e % kPartiesParPartition)], eleve);
        Membre(kGenreTD, parties[1][static_cast<size_t>((e / kPartiesParPartition) % kPartiesParPartition)], eleve);
      }
    }
    return true;
  }();
  (void)prete;
}

void BM_Base_UnPassageSurLesAppartenances(benchmark::State& etat) {
  Preparer();
  for (auto _ : etat) {
    uint64_t somme = 0;
    for (bool s = XiPremier(TableRelationsEleves, 0); s; s = XiSuivant(TableRelationsEleves, 0))
      somme += TableRelationsEleves->Ressource + TableRelationsEleves->Eleve + TableRelationsEleves->Genre;
    benchmark::DoNotOptimize(somme);
  }
  etat.counters["appartenances"] = XiNombre(TableRelationsEleves);
}

void BM_VerifierPartiesElevesEnCommun(benchmark::State& etat) {
  Preparer();
  size_t paires = 0, lignes = 0;
  for (auto _ : etat) {
    velcor::ecrans::TPartiesElevesEnCommun p;
    p.Collecter(Classes(), true);
    paires = p.Paires().size();
    lignes = p.Eleves().size();
    benchmark::DoNotOptimize(paires);
  }
  etat.counters["paires"] = static_cast<double>(paires);
  etat.counters["lignes_eleves"] = static_cast<double>(lignes);
}

BENCHMARK(BM_Base_UnPassageSurLesAppartenances)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifierPartiesElevesEnCommun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
