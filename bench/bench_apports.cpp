// The subject contributions view and the course creation's existing hours.
// - The view for 20 classes of a curriculum of 200 contributions (100 of its own, ten modules of
//   ten), grouped by resource, module and subject at the deepest level: the row table rebuilt and
//   every shown row's cells read as the list paints them (labels, hours, period, check). The
//   baseline, in the same run, is one plain pass over the 200 contributions for each of the 20
//   classes. The goal is the view in under 100 ms.
// - The existing hours of a class with 2,000 courses, by subject and type, computed in one walk of
//   the class's course links; the baseline is one plain pass over the 2,000 course records.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/Ressources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/ListesReference.h"
#include "screens/curricula/CreationCoursCursus.h"
#include "screens/curricula/TableApports.h"
#include "accounting/ModulesCalcul.h"
#include "tests/data/DroitsTousAccordes.h"

namespace {

using namespace velcor;

constexpr int kClassesApports = 20, kMatieresApports = 40, kCoursApports = 2000;

struct BaseApports {
  std::vector<uint32_t> classes;
  uint32_t classeCours = 0;
};

BaseApports& PreparerApports() {
  static BaseApports base = [] {
    BaseApports b;
    bench::Demarrer(DemarrageCalcul);
    bench::PreparerBaseVide(5, 20);
    test::AccorderDroitsDonnees();
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    CreerCalendriersParDefaut();
    std::vector<uint32_t> matieres;
    for (int m = 0; m < kMatieresApports; ++m) {
      *TableMatieres = TypeMatiere{};
      TableMatieres->Identifiant = 100 + m;
      TableMatieres->NumeroSequence = static_cast<uint32_t>(m + 1);
      EcrireChaineCourte(TableMatieres->Libelle, kLongueurLibelleMatiere, "Matiere " + std::to_string(m));
      EcrireChaineCourte(TableMatieres->Code, kLongueurCodeMatiere, "M" + std::to_string(m));
      TableMatieres->Visible = TableMatieres->DansExtraction = 1;
      XiInserer(TableMatieres);
      matieres.push_back(XiNumeroCourant(TableMatieres));
    }
    std::vector<uint32_t> typologies;
    for (int t = 0; t < 5; ++t) {
      CreerTypologieCours("Type " + std::to_string(t), static_cast<uint8_t>(1 + t % 3));
      ModifierDureeTypologieCours(2);
      typologies.push_back(XiNumeroCourant(TableTypologiesCours));
    }
    CreerCursus("Cursus", "C");
    const uint32_t cursus = XiNumeroCourant(TableCursus);
    // 200 pairs (subject, type): 100 of the curriculum's own, ten modules of ten.
    int paire = 0;
    auto suivante = [&](uint32_t element, uint8_t genre) {
      const uint32_t m = matieres[static_cast<size_t>(paire % kMatieresApports)];
      const uint32_t t = typologies[static_cast<size_t>(paire / kMatieresApports)];
      AjouterApportMatiere(100 * (1 + paire % 30), m, element, genre, t);
      ++paire;
    };
    for (int i = 0; i < 100; ++i) suivante(cursus, kGenreApportCursus);
    for (int i = 0; i < 10; ++i) {
      CreerModule("Module " + std::to_string(i));
      const uint32_t module = XiNumeroCourant(TableModules);
      LierModuleAuCursus(cursus, module);
      for (int a = 0; a < 10; ++a) suivante(module, kGenreApportModule);
    }
    for (int c = 1; c <= kClassesApports; ++c) {
      b.classes.push_back(bench::Ressource(kGenreClasse, c));
      TableRessources->Classe.Cursus = cursus;
      XiModifier(TableRessources);
    }
    // The class of the courses, with a teacher and a room on each course.
    b.classeCours = bench::Ressource(kGenreClasse, 100);
    const uint32_t enseignant = bench::Ressource(kGenreEnseignant, 101);
    const uint32_t salle = bench::Ressource(kGenreSalle, 102);
    int32_t lien = 0;
    for (int i = 1; i <= kCoursApports; ++i) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * i;
      c.Duree = 1 + i % 3;
      c.Matiere = matieres[static_cast<size_t>(i % kMatieresApports)];
      c.Typologie = typologies[static_cast<size_t>(i % 5)];
      c.SemainesPlacees.Inclure(1 + i % 40, 6 + i % 40);
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = 6;
      bench::InsererCours(c, {b.classeCours, enseignant, salle}, {kGenreClasse, kGenreEnseignant, kGenreSalle}, lien);
    }
    return b;
  }();
  return base;
}

void BM_ApportsParClasseUnPassage(benchmark::State& state) {
  BaseApports& b = PreparerApports();
  const uint32_t haut = XiPlusHautNumero(TableApportsMatieres);
  for (auto _ : state) {
    int64_t somme = 0;
    for (size_t c = 0; c < b.classes.size(); ++c)
      for (uint32_t n = 1; n <= haut; ++n)
        if (const auto* a = static_cast<const TypeApportMatiere*>(XiEnregistrement(TableApportsMatieres, n)))
          somme += a->Heures + a->Matiere + a->Typologie;
    benchmark::DoNotOptimize(somme);
  }
  state.counters["apports"] = XiNombre(TableApportsMatieres);
}

void BM_VueApports20Classes(benchmark::State& state) {
  BaseApports& b = PreparerApports();
  size_t taille = 0;
  for (auto _ : state) {
    ecrans::ConstruireLignesApportsMatieres(b.classes, {1, true, 3, false});
    for (int32_t i : ecrans::LignesApportsAffichees()) {
      const ecrans::TypeLigneApportMatiere& l = ecrans::TableApports.Lignes[static_cast<size_t>(i)];
      taille += ecrans::LibelleRessourceApport(l.Ressource, l.Cursus, false).size();
      taille += ecrans::LibelleMatiere(l.Matiere).size() + ecrans::LibelleTypologie(l.Typologie, true).size();
      taille += LibelleModule(l.Module).size() + TCustomTime::MinutesEnTexte(l.Duree).size();
      taille += ecrans::PeriodeLigneApport(l).size() + ecrans::CocheLigneApport(l);
    }
    benchmark::DoNotOptimize(taille);
  }
  state.counters["lignes"] = static_cast<double>(ecrans::TableApports.Lignes.size());
}

void BM_CoursUnPassage(benchmark::State& state) {
  PreparerApports();
  const uint32_t haut = XiPlusHautNumero(TableCours);
  for (auto _ : state) {
    int64_t somme = 0;
    for (uint32_t n = 1; n <= haut; ++n)
      if (const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, n)))
        somme += static_cast<int64_t>(c->Duree) * c->NombreSemaines + c->Matiere + c->Typologie;
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = XiNombre(TableCours);
}

void BM_HeuresExistantes2000Cours(benchmark::State& state) {
  BaseApports& b = PreparerApports();
  size_t paires = 0;
  for (auto _ : state) {
    const auto existants = ecrans::CreneauxExistantsParApport(b.classeCours);
    paires = existants.size();
    benchmark::DoNotOptimize(paires);
  }
  state.counters["paires"] = static_cast<double>(paires);
}

}  // namespace

BENCHMARK(BM_ApportsParClasseUnPassage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VueApports20Classes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoursUnPassage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeuresExistantes2000Cours)->Unit(benchmark::kMillisecond);
