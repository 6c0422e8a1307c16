// The export to the sibling product on a synthetic base of N courses placed on 35 weeks, each
// taught to a pair of classes (so each gets a group) with a teacher, in the program as main wires
// it: the preparation (selection, splitting by week, groups), the 19 tables and the restoration
// (links removed, courses compacted again), each timed alone; beside them the split commands alone
// over the same courses (the baseline of the preparation). The goals: the preparation at most 3
// times the split commands, and linear (3,000 courses at most 4.5 times 750).
//
// The base is a timetable a school could have: 25 courses per pair of classes and teacher, at
// distinct places, so that each pair's group is made once and found again for its other courses.
// (Classes booked twice at one place make the composition of their group fail, so that every
// exported week would make a group of its own, past the 99,999 names at 3,000 courses.)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseBench.h"
#include "app/Programme.h"
#include "controls/VclDialogue.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/FractionnementCours.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "exchange/marquel/ExportMarquel.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"

namespace {

using velcor::echange::TGroupeEtComposition;

constexpr int kCoursParPaire = 25;
const std::filesystem::path kDossier = std::filesystem::temp_directory_path() / "velcor-bench-marquel";

struct BaseExport {
  explicit BaseExport(int nombre) {
    static const bool demarre = [] {
      DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/");
      // No message waits for an answer while the benchmark runs.
      velcor::controls::OrzMessageDlgProc = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*,
                                               int32_t, int32_t, int32_t, bool) { return 1; };
      velcor::programme::DemarrerProgramme();
      return true;
    }();
    (void)demarre;
    VersionBaseCourante();
    bench::PreparerBaseVide(5, 20);
    Geometrie.HeuresParJour = 10;
    ParametresDeLaBase().SetPremiereDate(46265);
    ParametresDeLaBase().SetJoursOuvres(62);
    GenererLibellesHeures(0, "08h00");
    DefinirSemainesPeriode(kDomaineComplet);
    const int paires = (nombre + kCoursParPaire - 1) / kCoursParPaire;
    std::vector<uint32_t> classes, enseignants;
    for (int i = 1; i <= paires; ++i) {
      classes.push_back(bench::Ressource(kGenreClasse, 2 * i - 1));
      classes.push_back(bench::Ressource(kGenreClasse, 2 * i));
      enseignants.push_back(bench::Ressource(kGenreEnseignant, 10000 + i));
    }
    int32_t lien = 0;
    for (int i = 0; i < nombre; ++i) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * (i + 1);
      c.Etat = kEtatPlace;
      c.Duree = 2;
      const size_t paire = static_cast<size_t>(i % paires);
      // Two slots each, the pair's courses one after the other from the first place of the week.
      c.Place = static_cast<uint32_t>(2 * (i / paires));
      c.DomaineSemaines.Inclure(1, 35);
      c.SemainesPlacees = c.DomaineSemaines;
      c.NombreSemaines = 35;
      c.DansPeriode = c.DansExtraction = c.Visible = 1;
      const uint32_t ressources[3] = {classes[2 * paire], classes[2 * paire + 1], enseignants[paire]};
      cours.push_back(bench::InsererCours(c, ressources, {kGenreClasse, kGenreClasse, kGenreEnseignant}, lien));
    }
    std::filesystem::create_directories(kDossier);
  }
  ~BaseExport() {
    LibererToutesLesTables();
    std::filesystem::remove_all(kDossier);
  }
  std::vector<uint32_t> cours;
};

void Preparer(std::vector<TGroupeEtComposition>& groupes) {
  velcor::echange::DateExportMarquel = ParametresDeLaBase().PremiereDate();
  velcor::echange::PreparerExportMarquel(groupes);
}

void BM_Preparation(benchmark::State& state) {
  BaseExport base(static_cast<int>(state.range(0)));
  std::vector<TGroupeEtComposition> groupes;
  for (auto _ : state) {
    Preparer(groupes);
    state.PauseTiming();
    velcor::echange::RestaurerApresExportMarquel();
    state.ResumeTiming();
  }
  state.counters["cours"] = static_cast<double>(base.cours.size());
}
BENCHMARK(BM_Preparation)->Arg(750)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FractionnementSeul(benchmark::State& state) {
  BaseExport base(static_cast<int>(state.range(0)));
  EnsembleCardinaux tous;
  EnsembleInitialiser(tous);
  for (uint32_t c : base.cours) EnsembleAjouter(c, tous);
  for (auto _ : state) {
    SuspendreCompactage();
    for (uint32_t c : base.cours) {
      if (!XiAllerA(TableCours, c)) continue;
      while (TMethodesDomaine::NombreSemaines(TableCours->SemainesPlacees) > 1) {
        TypeDomaineHebdomadaire s = TableCours->SemainesPlacees;
        s.Exclure(TMethodesDomaine::DerniereSemaine(s));
        uint32_t sortie[2] = {0, 0};
        if (!FractionnerCoursSurSemaines(s, TMethodesDomaine::NombreSemaines(s), sortie) || !XiAllerA(TableCours, sortie[0]))
          break;
      }
    }
    state.PauseTiming();
    ReprendreCompactage();
    EnsembleCardinaux copie;
    EnsembleInitialiser(copie);
    EnsembleCopier(tous, copie);
    CompacterCours(copie);
    EnsembleLiberer(copie);
    state.ResumeTiming();
  }
  EnsembleLiberer(tous);
}
BENCHMARK(BM_FractionnementSeul)->Arg(750)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Tables(benchmark::State& state) {
  BaseExport base(static_cast<int>(state.range(0)));
  std::vector<TGroupeEtComposition> groupes;
  Preparer(groupes);
  velcor::echange::TypeParametreEcritureDBase p{kDossier.string(), true};
  for (auto _ : state) velcor::echange::EcrireTablesMarquel(p);
  velcor::echange::RestaurerApresExportMarquel();
  if (!p.Succes) state.SkipWithError("a table failed");
}
BENCHMARK(BM_Tables)->Arg(750)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Restauration(benchmark::State& state) {
  BaseExport base(static_cast<int>(state.range(0)));
  std::vector<TGroupeEtComposition> groupes;
  for (auto _ : state) {
    state.PauseTiming();
    Preparer(groupes);
    state.ResumeTiming();
    velcor::echange::RestaurerApresExportMarquel();
  }
}
BENCHMARK(BM_Restauration)->Arg(750)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
