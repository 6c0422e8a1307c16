// The course list over 10,000 extracted courses of a synthetic base (three links a course), each
// figure beside its baseline measured in the same run:
// - repainting a page of 40 rows while scrolling page by page, against the same list holding 10
//   courses (goal: a frame in under 16 ms);
// - sorting the list on two criteria (duration, then place: every course's two keys computed and
//   written into its record, the list index rebuilt), against std::sort of the same 10,000 key
//   pairs (goal: at most 3 times);
// - selecting every row and making them the course selection (its description rebuilt), against
//   selecting them in the list control alone (goal: under 100 ms).

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "BaseBench.h"
#include "controls/Patience.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/ModulesGrille.h"
#include "screens/courses/ListeCours.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"

namespace {

using namespace velcor;

constexpr int kGrandeListe = 10000;

struct BaseListe {
  explicit BaseListe(int nombre) {
    bench::Demarrer(DemarrageGrille);
    bench::PreparerBaseCours(false);
    controls::PatienterPendantProc = [](const std::string&, const controls::Routine& r) { r(); };
    int32_t lien = 0;
    Geometrie.JoursParSemaine = 5;
    Geometrie.PlacesParSemaine = 100;
    Geometrie.MotsParPlaces = 4;
    DefinirSemainesPeriode(kDomaineComplet);
    for (int i = 1; i <= nombre; ++i) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * i;
      c.Etat = i % 4 == 0 ? kEtatAPlacer : kEtatPlace;
      c.Duree = 1 + (i * 7) % 4;
      c.Place = c.Etat == kEtatPlace ? static_cast<uint32_t>((i * 31) % 90) : bench::kAucunePlace;
      const int premiere = 1 + i % 40;
      c.DomaineSemaines.Inclure(premiere, premiere + 5);
      if (c.Etat == kEtatPlace) c.SemainesPlacees = c.DomaineSemaines;
      c.NombreSemaines = 6;
      c.DansPeriode = c.DansExtraction = c.Visible = 1;
      uint32_t ressources[3];
      for (int k = 0; k < 3; ++k)
        ressources[k] = static_cast<uint32_t>(3 * ((i * 7 + k * 13) % (bench::kRessources / 3)) + 1 + k);
      cours.push_back(bench::InsererCours(c, ressources, {kGenreClasse, kGenreSalle, kGenreEnseignant}, lien));
    }
    ecrans::FixerCritereTriEcran(ecrans::GenreTri::Cours, 2, 0);
    ecrans::FixerCritereTriEcran(ecrans::GenreTri::Cours, 6, 1);
    uint8_t attente = 6;
    ecrans::TrierCours(attente, 0, false, false, false);
  }
  ~BaseListe() {
    controls::InstallerPatience();
    LibererDescriptionCours(DescriptionSelection);
    bench::LibererBaseCours();
  }
  std::vector<uint32_t> cours;
};

// The list in a page 40 rows high, shown (offscreen) so that its layout gives the list its height:
// a page never shown lays out a single row and the repaint would measure nothing.
ecrans::TFicheListeCours* OuvrirListe(QWidget& page) {
  page.resize(1024, 60 + 40 * 20);
  ecrans::AfficherListeCours(&page);
  ecrans::TFicheListeCours* liste = ecrans::FicheListeCours();
  liste->setGeometry(page.rect());
  liste->ListeCours->SetDefaultRowHeight(20);
  page.show();
  QApplication::processEvents();
  liste->ActualiserListeCours(false);
  return liste;
}

void Fermer() {
  const auto& d = shell::ZoneDonnees.Emplacements[shell::kGenreCours].Descripteur;
  if (d.Quitter) d.Quitter();
  QApplication::processEvents();
}

void Repeindre(benchmark::State& state, int nombre) {
  BaseListe base(nombre);
  QWidget page;
  ecrans::TFicheListeCours* liste = OuvrirListe(page);
  const int pas = std::max(1, liste->ListeCours->Liste->VisibleRowCount());
  if (liste->ListeCours->Liste->viewport()->height() < 30 * 20) {
    state.SkipWithError("the page holds fewer than 30 rows: the list was not laid out");
    Fermer();
    return;
  }
  QPixmap image(liste->size());
  int haut = 1;
  for (auto _ : state) {
    if (nombre > pas) {
      haut = haut + pas > nombre ? 1 : haut + pas;
      liste->ListeCours->Liste->SetTopRow(haut);
    }
    liste->render(&image);
    benchmark::DoNotOptimize(image);
  }
  state.counters["lignes_page"] = pas;
  state.counters["hauteur_liste"] = liste->ListeCours->Liste->viewport()->height();
  Fermer();
}

void BM_RepeindrePage_10Cours(benchmark::State& s) { Repeindre(s, 10); }
void BM_RepeindrePage_10000Cours(benchmark::State& s) { Repeindre(s, kGrandeListe); }

void BM_TriDeuxCriteres(benchmark::State& state) {
  BaseListe base(kGrandeListe);
  for (auto _ : state) {
    uint8_t attente = 6;
    ecrans::TrierCours(attente, 0, false, false, false);
  }
}

void BM_StdSortMemesCles(benchmark::State& state) {
  BaseListe base(kGrandeListe);
  std::vector<std::pair<int32_t, int32_t>> cles;
  for (uint32_t c : base.cours)
    if (XiAllerA(TableCours, c)) cles.emplace_back(TableCours->ClesTri[0], TableCours->ClesTri[1]);
  std::vector<std::pair<int32_t, int32_t>> copie;
  for (auto _ : state) {
    state.PauseTiming();
    copie = cles;
    std::reverse(copie.begin(), copie.end());
    state.ResumeTiming();
    std::sort(copie.begin(), copie.end());
    benchmark::DoNotOptimize(copie.data());
  }
}

void BM_ToutSelectionner(benchmark::State& state) {
  BaseListe base(kGrandeListe);
  QWidget page;
  ecrans::TFicheListeCours* liste = OuvrirListe(page);
  for (auto _ : state) {
    state.PauseTiming();
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    liste->ListeCours->ViderSelection();
    state.ResumeTiming();
    for (int ligne = 1; ligne <= kGrandeListe; ++ligne) liste->ListeCours->SelectionnerLigne(ligne);
    liste->SelectionChangee(false);
  }
  state.counters["cours_selectionnes"] = DescriptionSelection != nullptr ? DescriptionSelection->Cours.Nombre : 0;
  Fermer();
}

void BM_ToutSelectionnerListeSeule(benchmark::State& state) {
  BaseListe base(kGrandeListe);
  QWidget page;
  ecrans::TFicheListeCours* liste = OuvrirListe(page);
  for (auto _ : state) {
    state.PauseTiming();
    liste->ListeCours->ViderSelection();
    state.ResumeTiming();
    for (int ligne = 1; ligne <= kGrandeListe; ++ligne) liste->ListeCours->SelectionnerLigne(ligne);
  }
  Fermer();
}

}  // namespace

BENCHMARK(BM_RepeindrePage_10Cours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeindrePage_10000Cours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortMemesCles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriDeuxCriteres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToutSelectionnerListeSeule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToutSelectionner)->Unit(benchmark::kMillisecond);
