// Painting the class list offscreen while it scrolls: the diplomas page's list 1,024 x 700 pixels
// with its components shown, 500 classes of 10 TD parts each (5,500 rows, every cell looked up
// through its row's relation, the partition's colour square before each part's code); each
// iteration scrolls by a page (back to the top at the end), refreshes the list (rows and title, which
// counts classes, TD parts and options) and paints it into a pixmap. The baseline, in the same run,
// is the same list holding 10 classes without parts, painted without scrolling. The goal is a paint
// in under 16 ms.

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BaseBench.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "screens/resources/ListeRessources.h"
#include "screens/diplomas/EcrClasse.h"
#include "shell/ModesAffichage.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;

// `classes` classes named in an order unlike their records', each with one partition of `parties`
// TD parts; every row visible and extracted.
void BaseDiplomes(int classes, int parties) {
  bench::Demarrer(shell::DemarrageClient);
  CreerToutesLesTables();
  InscrireToutesLesTables();
  Liaison = {};
  Liaison.MarquerBaseModifiee = [] {};
  ServicesRessources.Droit = [](DroitRessource) { return true; };
  for (int i = 1; i <= classes; ++i) {
    const int melange = (i * 7919) % classes;
    if (!CreerRessource(kGenreClasse, "C" + std::to_string(melange), "Classe " + std::to_string(1000 + melange), "", 0, true))
      continue;
    const uint32_t classe = XiNumeroCourant(TableRessources);
    if (parties == 0 || !CreerPartition("Groupes", classe)) continue;
    const uint32_t partition = XiNumeroCourant(TablePartitions);
    for (int p = 1; p <= parties; ++p) {
      XiAllerA(TableRessources, classe);
      CreerRessource(kGenreTD, "", "G" + std::to_string(p), "", partition, true);
    }
  }
  for (bool b = XiPremier(TableRelationsRessources, 0); b; b = XiSuivant(TableRelationsRessources, 0)) {
    TableRelationsRessources->Visible = 1;
    TableRelationsRessources->Extraite = 1;
    XiModifier(TableRelationsRessources);
  }
}

void Peindre(benchmark::State& state, int classes, int parties, bool defiler) {
  BaseDiplomes(classes, parties);
  shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = true;
  QWidget parent;
  parent.resize(1024, 730);
  ecrans::OuvrirListeDiplomes(&parent);
  ecrans::TListeRessources* liste = ecrans::ListeRessourcesOuverte(kGenreClasse);
  liste->setGeometry(0, 0, 1024, 700);
  const auto& d = shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].Descripteur;
  d.Rafraichir(true);
  const int lignes = liste->Liste->RowCount() - liste->Liste->FixedRows();
  const int page = std::max(1, liste->Liste->Liste->VisibleRowCount());
  QPixmap image(liste->size());
  int haut = 1;
  for (auto _ : state) {
    if (defiler) {
      haut = haut + page > lignes ? 1 : haut + page;
      liste->Liste->Liste->SetTopRow(haut);
    }
    d.Rafraichir(true);
    liste->render(&image);
    benchmark::DoNotOptimize(image);
  }
  state.counters["lignes"] = lignes;
  if (d.Quitter) d.Quitter();
  QApplication::processEvents();
  LibererToutesLesTables();
}

void BM_ListeDiplomes10(benchmark::State& s) { Peindre(s, 10, 0, false); }
void BM_ListeDiplomes500x10Defilement(benchmark::State& s) { Peindre(s, 500, 10, true); }

}  // namespace

BENCHMARK(BM_ListeDiplomes10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeDiplomes500x10Defilement)->Unit(benchmark::kMillisecond);
