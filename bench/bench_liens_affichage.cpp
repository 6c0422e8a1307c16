// The links display of a part: the link cells of its 50 rows (the other parts of a class of 51
// parts, whose courses number 500, each course on the class and two of its parts), painted as the
// list paints them after a refresh: the cell state of each row (whether the pair was linked, may be
// linked, shares students) and its picture and grey drawn into an image. The baseline, in the same
// run, paints the same rows from their cell states given. The goal: the repaint within twice the
// baseline, the checks of a pair (a walk of the courses) being made once per refresh, not per paint.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "platform/ui/Ressources.h"
#include "screens/diplomas/EcrAffLiens.h"
#include "screens/diplomas/LiensDiplome.h"
#include "screens/diplomas/TablesLiens.h"
#include "shell/ModulesShell.h"
#include "tests/data/DroitsTousAccordes.h"

namespace {

using namespace velcor;

constexpr int kParties = 51, kCours = 500;

ecrans::TContexteLiens contexte;

void Construire() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  ::bench::Demarrer(shell::DemarrageClient);
  ::bench::PreparerBaseVide(5, 20);
  test::AccorderDroitsDonnees();
  Liaison = {};
  Liaison.MarquerBaseModifiee = [] {};
  CreerRessource(kGenreClasse, "", "Classe", "", 0, true);
  const uint32_t classe = XiNumeroCourant(TableRessources);
  CreerPartition("TD", classe);
  const uint32_t partition = XiNumeroCourant(TablePartitions);
  std::vector<uint32_t> parties;
  for (int i = 0; i < kParties; ++i) {
    XiAllerA(TableRessources, classe);
    CreerRessource(kGenreTD, "", "G" + std::to_string(i), "", partition, true);
    parties.push_back(XiNumeroCourant(TableRessources));
  }
  int32_t lien = 0;
  for (int i = 1; i <= kCours; ++i) {
    TypeCours c;
    ValeursParDefautCours(c);
    c.Identifiant = 7 * i;
    c.Duree = 1;
    c.SemainesPlacees.Inclure(1, 40);
    c.DomaineSemaines = c.SemainesPlacees;
    c.NombreSemaines = 40;
    ::bench::InsererCours(c, {classe, parties[static_cast<size_t>(i % kParties)], parties[static_cast<size_t>((i * 7) % kParties)]},
                          {kGenreClasse, kGenreTD, kGenreTD}, lien);
  }
  ecrans::ContexteLiens = &contexte;
  EnsembleCardinaux p;
  EnsembleInitialiser(p);
  EnsembleAjouter(parties.front(), p);
  ecrans::ConstruireTableLiensClasse(p);
  EnsembleLiberer(p);
}

void Peindre(QPainter& peintre, int ligne, const ecrans::EtatCelluleLien& e) {
  const QRect r(0, ligne * 20, 40, 20);
  if (e.Grise) peintre.fillRect(r, QColor(0xE1, 0xE1, 0xE1));
  if (e.Image != nullptr) peintre.drawImage(r.topLeft(), platform::ImageNommeeGardee(e.Image));
}

void BM_RepeindreLiens(benchmark::State& state) {
  Construire();
  QImage image(40, 20 * kParties, QImage::Format_RGB32);
  const int32_t n = ecrans::NombreLignesLiensClasse();
  for (auto _ : state) {
    QPainter peintre(&image);
    for (int32_t ligne = 1; ligne <= n; ++ligne)
      Peindre(peintre, ligne, ecrans::EtatCelluleLigneLiens(ecrans::ListeLiensDiplome::Diplome, ligne, false));
  }
  state.counters["lignes"] = n;
  if (n != kParties - 1) state.SkipWithError("the rows were not built");
}
BENCHMARK(BM_RepeindreLiens)->Unit(benchmark::kMicrosecond);

void BM_PeindreEtatsDonnes(benchmark::State& state) {
  Construire();
  QImage image(40, 20 * kParties, QImage::Format_RGB32);
  const int32_t n = ecrans::NombreLignesLiensClasse();
  std::vector<ecrans::EtatCelluleLien> etats;
  for (int32_t ligne = 1; ligne <= n; ++ligne)
    etats.push_back(ecrans::EtatCelluleLigneLiens(ecrans::ListeLiensDiplome::Diplome, ligne, false));
  for (auto _ : state) {
    QPainter peintre(&image);
    for (int32_t ligne = 1; ligne <= n; ++ligne) Peindre(peintre, ligne, etats[static_cast<size_t>(ligne - 1)]);
  }
}
BENCHMARK(BM_PeindreEtatsDonnes)->Unit(benchmark::kMicrosecond);

// What a refresh costs: the rows rebuilt and every cell state computed once.
void BM_RafraichirLiens(benchmark::State& state) {
  Construire();
  ecrans::LigneLienClasse premiere{};
  ecrans::LireLigneLiensClasse(1, premiere);
  for (auto _ : state) {
    EnsembleCardinaux p;
    EnsembleInitialiser(p);
    EnsembleAjouter(premiere.P, p);
    ecrans::ConstruireTableLiensClasse(p);
    EnsembleLiberer(p);
    for (int32_t ligne = 1; ligne <= ecrans::NombreLignesLiensClasse(); ++ligne)
      benchmark::DoNotOptimize(ecrans::EtatCelluleLigneLiens(ecrans::ListeLiensDiplome::Diplome, ligne, false));
  }
}
BENCHMARK(BM_RafraichirLiens)->Unit(benchmark::kMillisecond);

}  // namespace
