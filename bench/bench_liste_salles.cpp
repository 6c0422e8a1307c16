// Painting the room list offscreen while it scrolls: the rooms page's list (the catalogue's room
// columns, every cell looked up through its row's relation) 1,024 x 700 pixels, with 2,000 rooms;
// each iteration scrolls by a page (back to the top at the end) and paints the whole list into a
// pixmap. The baseline, in the same run, is the same list holding 10 rooms, painted without
// scrolling. The goal is a frame in under 16 ms.

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "BaseBench.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "screens/resources/ListeRessources.h"
#include "shell/ModesAffichage.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;

// A base of `salles` rooms (names in an order unlike their records', a capacity, a code), each in
// its own relation, visible and extracted.
void BaseSalles(int salles) {
  bench::Demarrer(shell::DemarrageClient);
  CreerToutesLesTables();
  InscrireToutesLesTables();
  for (int i = 1; i <= salles; ++i) {
    const uint32_t r = bench::Ressource(kGenreSalle, i);
    XiAllerA(TableRessources, r);
    const int melange = (i * 7919) % salles;
    texte_court::Ecrire(TableRessources->Nom, kLongueurNom, "Salle " + std::to_string(1000 + melange));
    texte_court::Ecrire(TableRessources->Code, kLongueurCode, "S" + std::to_string(melange));
    TableRessources->EffectifSaisi = 10 + i % 90;
    XiModifier(TableRessources);
    CreerRelationRessources(r, r);
    TableRelationsRessources->Visible = 1;
    TableRelationsRessources->Extraite = 1;
    XiModifier(TableRelationsRessources);
  }
}

void Peindre(benchmark::State& state, int salles, bool defiler) {
  BaseSalles(salles);
  QWidget parent;
  parent.resize(1024, 700);
  ecrans::OuvrirListeRessources(&parent, kGenreSalle);
  ecrans::TListeRessources* liste = ecrans::ListeRessourcesOuverte(kGenreSalle);
  liste->setGeometry(0, 0, 1024, 700);
  liste->Rafraichir(true);
  const int page = std::max(1, liste->Liste->Liste->VisibleRowCount());
  QPixmap image(liste->size());
  int haut = 1;
  for (auto _ : state) {
    if (defiler) {
      haut = haut + page > salles ? 1 : haut + page;
      liste->Liste->Liste->SetTopRow(haut);
    }
    liste->render(&image);
    benchmark::DoNotOptimize(image);
  }
  state.counters["lignes"] = salles;
  const auto& d = shell::ZoneDonnees.Emplacements[shell::kGenreSalles].Descripteur;
  if (d.Quitter) d.Quitter();
  QApplication::processEvents();
  LibererToutesLesTables();
}

void BM_ListeSalles10(benchmark::State& s) { Peindre(s, 10, false); }
void BM_ListeSalles2000Defilement(benchmark::State& s) { Peindre(s, 2000, true); }

}  // namespace

BENCHMARK(BM_ListeSalles10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeSalles2000Defilement)->Unit(benchmark::kMillisecond);
