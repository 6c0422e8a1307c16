// The older print path's timetable runs: 100 teachers with three periods each (weeks 1-2, 5-6 and
// 9-10), two grids a page, each grid drawn as its frame only, into a PDF (settings loaded, weeks cut
// into periods, pages and grids placed), against the same frames drawn straight into the PDF at
// the positions the run gave them (counter `rapport`, the run's time over the plain drawing's: the
// goal is at most 1.5).
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <vector>

#include "BaseBench.h"
#include "MatieresBench.h"
#include "bench/ImprimantePdf.h"
#include "courses/ModulesCours.h"
#include "data/tables/CommandesRessources.h"
#include "foundation/Xi.h"
#include "tests/data/DroitsTousAccordes.h"
#include "data/base/FormatParametresImpression.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/GrilleImpression.h"
#include "reports/legacy/ImpressionEmplois.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace {

using namespace velcor::rapports::ancien;
using Horloge = std::chrono::steady_clock;
namespace g = format_impression::grilles;

constexpr int kEnseignants = 100;

// The grid values one frame reads, as the run left them.
struct Cadre {
  int32_t gauche, haut, largeur, hauteur, premierJour, dernierJour, premierCreneau, dernierCreneau, gaucheLibelle;
  uint8_t orientation;
  int32_t page;
};
std::vector<Cadre> cadres;

void NoterCadre() {
  cadres.push_back({GrilleGauche, GrilleHaut, LargeurColonne, HauteurLigne, PremierJourImprime, DernierJourImprime,
                    PremierCreneau, DernierCreneau, JoursEnLignesGaucheLibelle, OrientationGrille,
                    OrzPrinter().NumeroPage()});
  DessinerCadre();
}

void PreparerBase() {
  bench::Demarrer(DemarrageCours);
  bench::PreparerBaseVide(5, 20);
  ParametresDeLaBase().SetPremiereDate(45901);
  // The teachers with their relations, which the print's list of resources walks.
  velcor::test::AccorderDroitsDonnees();
  CreerRessourcesParDefaut();
  const std::vector<uint32_t> matieres = velcor::bench::MatieresVisibles(4);
  std::vector<uint32_t> classes, salles;
  for (int r = 1; r <= 20; ++r) {
    classes.push_back(bench::Ressource(kGenreClasse, 1000 + r));
    salles.push_back(bench::Ressource(kGenreSalle, 2000 + r));
  }
  int32_t lien = 0, numero = 0;
  for (int t = 0; t < kEnseignants; ++t) {
    CreerRessource(kGenreEnseignant, "P" + std::to_string(t + 1), "Nom" + std::to_string(t + 1), "", 0, true);
    const uint32_t enseignant = XiNumeroCourant(TableRessources);
    for (int k = 0; k < 4; ++k) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * ++numero;
      c.Etat = kEtatPlace;
      c.Duree = 2;
      c.Place = static_cast<uint32_t>(k * 22);
      c.SemainesPlacees.Inclure(1, 2);
      c.SemainesPlacees.Inclure(5, 6);
      c.SemainesPlacees.Inclure(9, 10);
      c.DomaineSemaines = c.SemainesPlacees;
      c.Matiere = matieres[static_cast<std::size_t>(k)];
      const uint32_t ressources[3] = {enseignant, classes[static_cast<std::size_t>(t % 20)], salles[static_cast<std::size_t>(k)]};
      bench::InsererCours(c, ressources, {kGenreEnseignant, kGenreClasse, kGenreSalle}, lien);
    }
  }
}

void BM_EmploisCentEnseignants(benchmark::State& etat) {
  PreparerBase();
  QTemporaryDir dossier;
  OrzPrinter().RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(dossier.filePath(QStringLiteral("pages.pdf"))));
  OrzPrinter().SelectionnerImprimanteDefaut(0);
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  destination.SetSurImprimante(true);
  ParametresImpressionGrillesParDefaut();
  InitialiserEtatImpression();
  uint8_t* b = ParametresImpressionGrilles;
  b[g::Octets(26)] = 1;  // one grid per run of weeks
  const int32_t deux = 2;
  std::memcpy(b + g::Entiers(52), &deux, 4);  // two grids across, one down
  IndiceParametresImpression = 0;
  ChoixRessourcesImpression = 2;
  SemainesImpression = {};
  SemainesImpression.Inclure(1, 2);
  SemainesImpression.Inclure(5, 6);
  SemainesImpression.Inclure(9, 10);
  DessinerGrilleImprimee = &NoterCadre;
  double tempsRun = 0, tempsDirect = 0;
  int64_t grilles = 0, pages = 0;
  for (auto _ : etat) {
    cadres.clear();
    const auto t0 = Horloge::now();
    ImprimerEmploisParPeriode(kGenreEnseignant);
    const auto t1 = Horloge::now();
    // The same frames straight into a document of as many pages.
    OrzPrinter().BeginDoc();
    InitialiserCanevas();
    int32_t page = 1;
    for (const Cadre& c : cadres) {
      if (c.page != page) {
        OrzPrinter().NewPage();
        page = c.page;
      }
      GrilleGauche = c.gauche;
      GrilleHaut = c.haut;
      LargeurColonne = c.largeur;
      HauteurLigne = c.hauteur;
      PremierJourImprime = c.premierJour;
      DernierJourImprime = c.dernierJour;
      PremierCreneau = c.premierCreneau;
      DernierCreneau = c.dernierCreneau;
      JoursEnLignesGaucheLibelle = c.gaucheLibelle;
      OrientationGrille = c.orientation;
      DessinerCadre();
    }
    OrzPrinter().EndDoc();
    const auto t2 = Horloge::now();
    tempsRun += std::chrono::duration<double>(t1 - t0).count();
    tempsDirect += std::chrono::duration<double>(t2 - t1).count();
    grilles += static_cast<int64_t>(cadres.size());
    pages += page;
  }
  DessinerGrilleImprimee = nullptr;
  destination.SetSurImprimante(false);
  bench::LibererBaseCours();
  etat.counters["rapport"] = tempsDirect > 0 ? tempsRun / tempsDirect : 0;
  etat.counters["grilles"] = static_cast<double>(grilles) / static_cast<double>(etat.iterations());
  etat.counters["pages"] = static_cast<double>(pages) / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_EmploisCentEnseignants)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
