// The timetable lists of every teacher (200) of a base of 5,000 placed courses over 36 weeks, by
// period and by session: their entries and print rows, against collecting the teachers' courses
// and link weeks alone in the same run (the goal: within 3 such walks). The rows as the program
// keeps them (small, made when drawn), made whole at the fill (`LignesFaites`, the former way), and
// kept small then every one read as the pages read them (`Lues`).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "BaseCoursDeRessource.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "foundation/Xi.h"
#include "reports/courses/ImpEmploiRessource.h"
#include "shell/ModesAffichage.h"

namespace {

using namespace velcor;

struct BaseEmploi : bench::BaseCoursDeRessource {
  BaseEmploi() : bench::BaseCoursDeRessource(200, 40, 5000, 36, [](int) { return 1; }) {
    semaines.Inclure(1, 36);
    MatiereImprimable();
  }
  TypeDomaineHebdomadaire semaines;
};

// The teachers' courses read with their link weeks.
void BM_CollecteCoursEtSemaines(benchmark::State& state) {
  BaseEmploi base;
  int64_t n = 0;
  for (auto _ : state) {
    n = 0;
    for (uint32_t r : base.enseignants) {
      std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> liens;
      ParcourirRelationsRessource(r, [](void* d) -> uint8_t {
        static_cast<std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>*>(d)->emplace_back(
            TableRelationsCours->Cours, TableRelationsCours->Semaines);
        return 0;
      }, &liens, false, false, false, base.semaines);
      for (const auto& [cours, s] : liens)
        if (XiAllerA(TableCours, cours)) n += TableCours->Duree + s.Octets[0];
    }
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_CollecteCoursEtSemaines)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same collection the way a run makes it once it reads every course's links: one pass of the
// link index, the links put by resource, then each teacher's courses read with their link weeks.
void BM_CollecteCoursEtSemainesEnUnePasse(benchmark::State& state) {
  BaseEmploi base;
  struct Lien {
    uint32_t ressource, cours;
    TypeDomaineHebdomadaire semaines;
  };
  std::vector<Lien> liens, parRessource;
  std::vector<uint32_t> debut, place;
  int64_t n = 0;
  for (auto _ : state) {
    n = 0;
    liens.clear();
    for (bool b = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); b;
         b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
      liens.push_back({TableRelationsCours->Ressource, TableRelationsCours->Cours, TableRelationsCours->Semaines});
    uint32_t plusHaut = 0;
    for (const Lien& l : liens) plusHaut = std::max(plusHaut, l.ressource);
    debut.assign(static_cast<size_t>(plusHaut) + 2, 0);
    for (const Lien& l : liens) ++debut[l.ressource + 1];
    for (size_t r = 1; r < debut.size(); ++r) debut[r] += debut[r - 1];
    place.assign(debut.begin(), debut.end() - 1);
    parRessource.resize(liens.size());
    for (const Lien& l : liens) parRessource[place[l.ressource]++] = l;
    for (uint32_t r : base.enseignants) {
      if (static_cast<size_t>(r) + 1 >= debut.size()) continue;
      for (uint32_t k = debut[r]; k < debut[r + 1]; ++k) {
        const Lien& l = parRessource[k];
        if ((l.semaines & base.semaines).EstVide()) continue;
        if (XiAllerA(TableCours, l.cours)) n += TableCours->Duree + l.semaines.Octets[0];
      }
    }
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_CollecteCoursEtSemainesEnUnePasse)->Unit(benchmark::kMillisecond)->UseRealTime();

// `lues`: every row then read as the pages read them (made whole from the entries kept).
void Emploi(benchmark::State& state, bool parSeance, bool differees = true, bool lues = false) {
  BaseEmploi base;
  impcours::EtatImpressionEmploi = impcours::EtatImpEmploi{};
  impcours::EtatImpressionEmploi.GenreDonnees = shell::kGenreEnseignants;
  impcours::EtatImpressionEmploi.Options = impcours::OptionsParDefautImpCDR();
  impcours::EtatImpressionEmploi.Options[11] = parSeance ? 1 : 0;
  impcours::EtatImpressionEmploi.LignesParPage = 40;
  impcours::EtatImpressionEmploi.ComptabiliserJoursFeries = true;
  impcours::EtatImpressionEmploi.LignesDifferees = differees;
  const TParametresBase& p = ParametresDeLaBase();
  const TDateTime debut = TJourTS::DateDuJourDeSemaine(p.PremierJourOuvre(), 1, p.PremiereDate());
  const TDateTime fin = TJourTS::DateDuJourDeSemaine(p.DernierJourOuvre(), 36, p.PremiereDate());
  for (auto _ : state) {
    impcours::CreerTableLignesImpEmploi();
    for (uint32_t r : base.enseignants)
      impcours::ImprimerEmploiRessource(shell::kGenreEnseignants, r, base.semaines, 0, 0, fin, debut);
    benchmark::DoNotOptimize(impcours::NombreLignesImpEmploi());
    if (!lues) continue;
    impcours::TerminerRemplissageEmploi();
    size_t n = 0;
    for (uint32_t i = 1, nombre = impcours::NombreLignesImpEmploi(); i <= nombre; ++i) n += impcours::LigneImpEmploi(i)->TexteLigne.size();
    benchmark::DoNotOptimize(n);
  }
  state.counters["lignes"] = static_cast<double>(impcours::NombreLignesImpEmploi());
  impcours::LibererTableLignesImpEmploi();
}

void BM_EmploiParPeriode(benchmark::State& state) { Emploi(state, false); }
BENCHMARK(BM_EmploiParPeriode)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_EmploiParSeance(benchmark::State& state) { Emploi(state, true); }
BENCHMARK(BM_EmploiParSeance)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_EmploiParPeriodeLignesFaites(benchmark::State& state) { Emploi(state, false, false); }
BENCHMARK(BM_EmploiParPeriodeLignesFaites)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_EmploiParSeanceLignesFaites(benchmark::State& state) { Emploi(state, true, false); }
BENCHMARK(BM_EmploiParSeanceLignesFaites)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_EmploiParPeriodeLues(benchmark::State& state) { Emploi(state, false, true, true); }
BENCHMARK(BM_EmploiParPeriodeLues)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_EmploiParSeanceLues(benchmark::State& state) { Emploi(state, true, true, true); }
BENCHMARK(BM_EmploiParSeanceLues)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
