// The older print path's timetable content: 100 teachers' weeks of 6 days printed into a PDF, each
// day's courses collected, grouped, laid out in lanes, split into occurrences and written in their
// blocks with fitted texts (counter `pages_par_s`), against collecting the same courses alone
// (counter `rapport`, the content's time over the collection's): the goal is at most 3.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "BaseBench.h"
#include "MatieresBench.h"
#include "bench/ImprimantePdf.h"
#include "courses/ModulesCours.h"
#include "data/base/ParametresBase.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/CouloirsImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "tests/reports/legacy/PageAncienneEssai.h"

namespace {

using namespace velcor::rapports::ancien;
using Horloge = std::chrono::steady_clock;

constexpr int kEnseignants = 100;
constexpr int kJours = 6;

// Each teacher: four courses of two slots a day with a class and a room, the third of the day on
// weeks 1-26 beside another on weeks 27-52 a slot later (two lanes).
std::vector<uint32_t> PreparerBase() {
  bench::Demarrer(DemarrageCours);
  bench::PreparerBaseVide(kJours, 20);
  ParametresDeLaBase().SetPremiereDate(45901);  // Monday 1 September 2025
  const std::vector<uint32_t> matieres = velcor::bench::MatieresVisibles(8);
  std::vector<uint32_t> enseignants, classes, salles;
  for (int r = 1; r <= kEnseignants; ++r) enseignants.push_back(bench::Ressource(kGenreEnseignant, r));
  for (int r = 1; r <= 50; ++r) {
    classes.push_back(bench::Ressource(kGenreClasse, 1000 + r));
    salles.push_back(bench::Ressource(kGenreSalle, 2000 + r));
  }
  int32_t lien = 0, numero = 0;
  const auto cours = [&](int t, int place, int de, int a) {
    TypeCours c;
    ValeursParDefautCours(c);
    c.Identifiant = 102 * ++numero;
    c.Etat = kEtatPlace;
    c.Duree = 2;
    c.Place = static_cast<uint32_t>(place);
    c.SemainesPlacees.Inclure(de, a);
    c.DomaineSemaines = c.SemainesPlacees;
    c.Matiere = matieres[static_cast<std::size_t>(numero % 8)];
    const uint32_t ressources[3] = {enseignants[static_cast<std::size_t>(t)], classes[static_cast<std::size_t>((t + place) % 50)],
                                    salles[static_cast<std::size_t>((t * 7 + place) % 50)]};
    bench::InsererCours(c, ressources, {kGenreEnseignant, kGenreClasse, kGenreSalle}, lien);
  };
  for (int t = 0; t < kEnseignants; ++t)
    for (int d = 0; d < kJours; ++d)
      for (int k : {0, 4, 8, 12}) {
        cours(t, d * 20 + k, 1, k == 8 ? 26 : 52);
        if (k == 8) cours(t, d * 20 + k + 1, 27, 52);
      }
  return enseignants;
}

void BM_ContenuCentEnseignants(benchmark::State& etat) {
  const std::vector<uint32_t> enseignants = PreparerBase();
  QTemporaryDir dossier;
  OrzPrinter().RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(dossier.filePath(QStringLiteral("pages.pdf"))));
  OrzPrinter().SelectionnerImprimanteDefaut(0);
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  destination.SetSurImprimante(true);
  TypeDomaineHebdomadaire annee{};
  annee.Inclure(1, 52);
  double tempsContenu = 0, tempsCollecte = 0;
  int64_t blocs = 0;
  for (auto _ : etat) {
    OrzPrinter().BeginDoc();
    InitialiserCanevas();
    const auto t0 = Horloge::now();
    for (uint32_t e : enseignants) {
      velcor::rapports::ancien::test::DisposerPageAncienneEssai(e, annee);
      CreerTableRenvois();
      blocs += velcor::rapports::ancien::test::DessinerSemaineAncienneEssai();
      OrzPrinter().NewPage();
    }
    const auto t1 = Horloge::now();
    for (uint32_t e : enseignants) {
      velcor::rapports::ancien::test::DisposerPageAncienneEssai(e, annee);
      for (int32_t jour = 1; jour <= kJours; ++jour) {
        CreerTableGroupes();
        CollecterJour(jour, 0, 0, false);
      }
    }
    const auto t2 = Horloge::now();
    OrzPrinter().Abort();
    tempsContenu += std::chrono::duration<double>(t1 - t0).count();
    tempsCollecte += std::chrono::duration<double>(t2 - t1).count();
  }
  LibererTableGroupes();
  LibererTableRenvois();
  destination.SetSurImprimante(false);
  bench::LibererBaseCours();
  etat.counters["rapport"] = tempsCollecte > 0 ? tempsContenu / tempsCollecte : 0;
  etat.counters["pages_par_s"] = benchmark::Counter(static_cast<double>(kEnseignants) * etat.iterations() / std::max(tempsContenu, 1e-9));
  etat.counters["blocs_par_page"] = static_cast<double>(blocs) / (static_cast<double>(kEnseignants) * etat.iterations());
}
BENCHMARK(BM_ContenuCentEnseignants)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
