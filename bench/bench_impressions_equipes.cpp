// The teaching-team and student-list prints against what they cannot do without, in the same run.
// Teams: 200 classes, each with five courses of its own (one of 50 teachers each, weeks 1 to 20),
// one list per class over the working weeks 1 to 10: one iteration fills the print rows and lays
// them out in pages, as a run does before its preview; the baseline computes the 200 teams alone,
// one class at a time over the same weeks. The goal: within twice the baseline. Students: 40
// classes of 25 students, one list per class: the fill and pagination against filling and sorting
// the students display for each class and reading the texts of its columns for each row, as the
// display draws them. The goal: within twice the baseline. Occupancy: 500 rooms over the 52 weeks,
// "all": the fill and pagination (every room shown for it, the rates computed apart) against one
// computation of the 500 rooms' rates. The goal: within 2.2 times the baseline (counter `rapport`
// of BM_TauxOccupationToutContreCalcul, which runs both in turns).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BaseBench.h"
#include "ImprimantePdf.h"
#include "PagesFiche.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "platform/ui/Imprimante.h"
#include "reports/resources/EcrImpDiplomeEleve.h"
#include "reports/resources/EcrImpEquipePedagogique.h"
#include "reports/resources/EcrImpSalleTauxOccupation.h"
#include "screens/resources/TauxOccupation.h"
#include "screens/common/ServicesEleves.h"
#include "screens/resources/SupEquipePedagogique.h"
#include "screens/students/ElevesAffiches.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;

constexpr int kClasses = 200, kEnseignants = 50, kClassesEleves = 40, kElevesParClasse = 25, kSalles = 500;

struct Base {
  std::vector<uint32_t> classes, relations;
};

const Base& Construire() {
  static const Base base = [] {
    Base b;
    ::bench::Demarrer(shell::DemarrageClient);
    // The pages are measured on a printer; nothing is printed.
    platform::ImprimanteDuProgramme().RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(QStringLiteral("/dev/null")));
    ::bench::PreparerBaseVide(5, 20);
    Geometrie.MotsParPlaces = 4;
    Reglages.GestionParEleves = 1;
    std::vector<uint32_t> enseignants;
    for (int i = 0; i < kEnseignants; ++i) {
      enseignants.push_back(::bench::Ressource(kGenreEnseignant, 1 + i));
      CreerRelationRessources(enseignants.back(), enseignants.back());
    }
    int32_t lien = 0;
    for (int i = 0; i < kClasses; ++i) {
      const uint32_t classe = ::bench::Ressource(kGenreClasse, 1000 + i);
      CreerRelationRessources(classe, classe);
      b.classes.push_back(classe);
      ChercherRelationPropre(classe);
      b.relations.push_back(XiNumeroCourant(TableRelationsRessources));
      for (int k = 0; k < 5; ++k) {
        TypeCours c = ::bench::CoursPlace(102 * (5 * i + k + 1), 2, static_cast<uint32_t>(k * 10), 1, 20);
        c.DansPeriode = 1;
        const uint32_t prof = enseignants[static_cast<size_t>((i * 7 + k * 11) % kEnseignants)];
        const uint32_t ressources[3] = {classe, prof, prof};
        ::bench::InsererCours(c, ressources, {kGenreClasse, kGenreEnseignant, kGenreEnseignant}, lien);
      }
    }
    // 500 rooms, each with one course of a class on weeks 1 to 52, every other one hidden.
    for (int i = 0; i < kSalles; ++i) {
      const uint32_t salle = ::bench::Ressource(kGenreSalle, 5000 + i);
      CreerRelationRessources(salle, salle);
      if (i % 2 == 1 && ChercherRelationPropre(salle)) {
        TableRelationsRessources->Visible = 0;
        XiModifier(TableRelationsRessources);
      }
      TypeCours c = ::bench::CoursPlace(102 * (5 * kClasses + i + 1), 2, static_cast<uint32_t>(i % 90), 1, 52);
      c.DansPeriode = 1;
      const uint32_t ressources[3] = {b.classes[static_cast<size_t>(i % kClasses)], salle, salle};
      ::bench::InsererCours(c, ressources, {kGenreClasse, kGenreSalle, kGenreSalle}, lien);
    }
    DefinirSemainesPeriode(kDomaineComplet);
    for (int i = 0; i < kClassesEleves; ++i)
      for (int e = 0; e < kElevesParClasse; ++e) {
        CreerEleve("NOM" + std::to_string((i * 31 + e * 7) % 1000), "P" + std::to_string(e), 0);
        AjouterEleveARessource(b.classes[static_cast<size_t>(i)], XiNumeroCourant(TableEleves));
      }
    return b;
  }();
  return base;
}

TypeDomaineHebdomadaire SemainesTravail() {
  TypeDomaineHebdomadaire d;
  d.Inclure(1, 10);
  return d;
}

void BM_ListesEquipes200Classes(benchmark::State& state) {
  const Base& b = Construire();
  ressources::TFicheImpEquipePedagogique fiche;
  fiche.Selection = [&b] { return b.relations; };
  fiche.Choix = [] {
    ressources::TChoixEquipe c;
    c.Annee = false;
    c.Semaines = SemainesTravail();
    return c;
  };
  velcor::bench::MesurerPagesFiche(state, fiche, listes::kChoixSelection, [&fiche] {
    fiche.UneListeParElement = true;
    fiche.UneListeParPage = false;
  });
}
BENCHMARK(BM_ListesEquipes200Classes)->Unit(benchmark::kMillisecond);

void BM_Equipes200ClassesSeules(benchmark::State& state) {
  const Base& b = Construire();
  const TypeDomaineHebdomadaire semaines = SemainesTravail();
  int64_t lignes = 0;
  for (auto _ : state) {
    for (uint32_t r : b.relations) {
      EnsembleCardinaux un;
      EnsembleAjouter(r, un);
      ecrans::ConstruireEquipePedagogiqueRelations(un, true, semaines, false);
      EnsembleLiberer(un);
      lignes += ecrans::ArticlesEquipePedagogique();
    }
    benchmark::DoNotOptimize(lignes);
  }
}
BENCHMARK(BM_Equipes200ClassesSeules)->Unit(benchmark::kMillisecond);

void BM_ListesEleves40Classes(benchmark::State& state) {
  const Base& b = Construire();
  ressources::TFicheImpDiplomeEleve fiche;
  const std::vector<uint32_t> relations(b.relations.begin(), b.relations.begin() + kClassesEleves);
  fiche.Selection = [relations] { return relations; };
  velcor::bench::MesurerPagesFiche(state, fiche, listes::kChoixSelection, [&fiche] {
    fiche.UneListeParElement = true;
    fiche.UneListeParPage = false;
  });
}
BENCHMARK(BM_ListesEleves40Classes)->Unit(benchmark::kMillisecond);

void BM_ElevesAffiches40Classes(benchmark::State& state) {
  const Base& b = Construire();
  ecrans::TElevesAffiches lignes;
  int64_t n = 0;
  for (auto _ : state) {
    for (int i = 0; i < kClassesEleves; ++i) {
      lignes.RemplirElevesDesRessources({b.classes[static_cast<size_t>(i)]});
      lignes.Retrier("ColEleveNom", {});
      // The texts of the display's columns for each row, as it draws them.
      for (int32_t l = 1; l <= lignes.Nombre(); ++l)
        if (XiAllerA(TableEleves, lignes.EleveDeLigne(l)))
          n += static_cast<int64_t>(ecrans::NomEtPrenomEleveCourant().size() + TexteDateNaissanceEleve().size() +
                                    ecrans::ListeClassesEleveCourant().size() + ecrans::ListePartiesEleveCourant().size() +
                                    ecrans::ListeOptionsEleveCourant().size());
    }
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_ElevesAffiches40Classes)->Unit(benchmark::kMillisecond);

void BM_TauxOccupationTout500Salles(benchmark::State& state) {
  Construire();
  ressources::TFicheImpSalleTauxOccupation fiche;
  velcor::bench::MesurerPagesFiche(state, fiche, listes::kChoixTout);
}
BENCHMARK(BM_TauxOccupationTout500Salles)->Unit(benchmark::kMillisecond);

void BM_TauxOccupation500SallesCalcul(benchmark::State& state) {
  Construire();
  ecrans::ParametresOccupation p;
  p.Genre = ecrans::GenreOccupation::Salles;
  p.Periode = kDomaineComplet;
  // The 500 rooms, hidden ones too, as "all" prints them.
  p.Mode = 0;
  int64_t n = 0;
  for (auto _ : state) {
    ecrans::TTableAffichageOccupation table;
    ecrans::CalculerOccupation(table, p);
    n += table.Nombre();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_TauxOccupation500SallesCalcul)->Unit(benchmark::kMillisecond);

// The two above in turns in each iteration, so that both meet the same load: counter `rapport` is
// the print's fill and pagination time over the computation's, both in the thread's processor time
// (the machine is shared: time spent waiting for a core is left out of both).
void BM_TauxOccupationToutContreCalcul(benchmark::State& state) {
  Construire();
  ressources::TFicheImpSalleTauxOccupation fiche;
  fiche.Montrer();
  fiche.Panneau().CliquerChoix(listes::kChoixTout);
  ecrans::ParametresOccupation p;
  p.Genre = ecrans::GenreOccupation::Salles;
  p.Periode = kDomaineComplet;
  p.Mode = 0;
  const auto maintenant = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  double impression = 0, calcul = 0;
  double impressionMin = 1e9, calculMin = 1e9;
  uint32_t pages = 0;
  for (auto _ : state) {
    const double t0 = maintenant();
    pages = fiche.PreparerPages();
    const double t1 = maintenant();
    ecrans::TTableAffichageOccupation table;
    ecrans::CalculerOccupation(table, p);
    benchmark::DoNotOptimize(table.Nombre());
    const double t2 = maintenant();
    impression += t1 - t0;
    calcul += t2 - t1;
    impressionMin = std::min(impressionMin, t1 - t0);
    calculMin = std::min(calculMin, t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pages"] = pages;
  state.counters["impression_ms"] = impression / n * 1000;
  state.counters["calcul_ms"] = calcul / n * 1000;
  state.counters["rapport"] = calcul > 0 ? impression / calcul : 0;
  // The fastest turn of each, the least disturbed by the other processes.
  state.counters["rapport_min"] = calculMin > 0 ? impressionMin / calculMin : 0;
  if (pages == 0) state.SkipWithError("no page was prepared");
}
BENCHMARK(BM_TauxOccupationToutContreCalcul)->Unit(benchmark::kMillisecond);

}  // namespace
