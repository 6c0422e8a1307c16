// The teacher list print of 1,000 and 10,000 teachers, every column printed, the choice "all": one
// iteration reads the rows' order (the print's sort, then the list's sort back), fills one row per
// teacher and lays them out in pages, as a run does before its preview. The baseline, in the same
// run, is one walk of the teachers' relations in the list's key order, making each relation's
// teacher current and reading its name. The goals: the fill within twice the walk at 1,000, and
// 10,000 within 15 times the 1,000 (no per-row search from the first row). The presence-weeks print
// of the same 1,000 teachers is measured against the same walk. The fills alone (the rows read in
// their order and appended, without the pages) are timed apart, as is the presence print of 200
// classes with three parts each against the walk of the classes' relations with their parts. The
// teacher list is measured up to its pages and up to its printed PDF, each both ways: its rows made
// when their page is drawn (the print's way) and every row made at the fill (the plain path). The
// growth from 1,000 to 10,000 is read apart, both bases in turns and the fastest of each figure,
// beside the walk's growth; the print's order alone is timed both ways (counting on the name
// ranks, the comparison sort).

#include <benchmark/benchmark.h>

#include <chrono>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "BaseBench.h"
#include "ImprimantePdf.h"
#include "PagesFiche.h"
#include "columns/CatalogueColonnes.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "platform/ui/Imprimante.h"
#include "reports/resources/EcrImpDiplomeDomaineDePresence.h"
#include "reports/resources/EcrImpEnseignantDomaineDePresence.h"
#include "reports/resources/EcrImpEnseignantListe.h"
#include "reports/resources/ImpressionListesRessources.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;

// The base in place: n teachers, or (negative) -n classes with their parts.
int base = 0;

void Recreer(int cle) {
  ::bench::Demarrer(shell::DemarrageClient);
  if (base != 0) LibererToutesLesTables();
  base = cle;
  platform::ImprimanteDuProgramme().RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(QStringLiteral("/dev/null")));
  CreerToutesLesTables();
  InscrireToutesLesTables();
}

void Lier(uint32_t premiere, uint32_t seconde, int extraite) {
  CreerRelationRessources(premiere, seconde);
  ChercherRelationRessources(premiere, seconde);
  TableRelationsRessources->Visible = 1;
  TableRelationsRessources->Extraite = static_cast<uint8_t>(extraite);
  XiModifier(TableRelationsRessources);
}

// Classes with three parts each, shown with their components.
void ConstruireDiplomes(int nombre) {
  if (base == -nombre) return;
  Recreer(-nombre);
  for (int i = 1; i <= nombre; ++i) {
    const uint32_t classe = ::bench::Ressource(kGenreClasse, i);
    Lier(classe, classe, i % 2);
    for (int k = 1; k <= 3; ++k) Lier(classe, ::bench::Ressource(kGenreTD, nombre + 3 * i + k), i % 2);
  }
  colonnes::ConstruireCatalogueColonnes(true);
  shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = true;
  ecrans::TrierDiplomes(0, false, false);
}

void Construire(int nombre) {
  ::bench::Demarrer(shell::DemarrageClient);
  if (base == nombre) return;
  Recreer(nombre);
  for (int i = 1; i <= nombre; ++i) {
    const int melange = (i * 7919) % nombre + 1;
    const uint32_t r = ::bench::Ressource(kGenreEnseignant, melange);
    XiAllerA(TableRessources, r);
    texte_court::Ecrire(TableRessources->Code, kLongueurCode, "C" + std::to_string(nombre - melange));
    XiModifier(TableRessources);
    CreerRelationRessources(r, r);
    ChercherRelationPropre(r);
    TableRelationsRessources->Visible = 1;
    TableRelationsRessources->Extraite = i % 2;
    XiModifier(TableRelationsRessources);
  }
  colonnes::ConstruireCatalogueColonnes(true);
  colonnes::ModifierDrapeauxColonne(5, "ColProfIdentifiant", true, colonnes::DrapeauColonneAffichee);
  ecrans::FixerCritereTriEcran(ecrans::GenreTri::Enseignants, colonnes::IndiceColonneEnseignant("ColProfCode"));
  ecrans::FixerCritereTriImpression(ecrans::GenreTri::Enseignants, colonnes::IndiceColonneEnseignant("ColProfNom"));
  ecrans::TrierEnseignants(0, false, false);
}

// One print's rows and pages, "all" chosen, per iteration (the base built).
void MesurerPages(benchmark::State& state, ressources::TFicheImpRessourceListe& fiche) {
  fiche.Selection = [] { return std::vector<uint32_t>{}; };
  velcor::bench::MesurerPagesFiche(state, fiche, listes::kChoixTout);
}

// The second argument: 1 the rows made when their page is drawn (the print's way), 0 every row
// made at the fill (the plain path).
void BM_ImpressionEnseignantsTout(benchmark::State& state) {
  Construire(static_cast<int>(state.range(0)));
  ressources::TFicheImpEnseignantListe fiche;
  fiche.LignesDifferees = state.range(1) != 0;
  MesurerPages(state, fiche);
}
BENCHMARK(BM_ImpressionEnseignantsTout)
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

// The same with every page drawn into a PDF (printed to the PDF printer, written to /dev/null).
void BM_ImpressionEnseignantsToutPdf(benchmark::State& state) {
  Construire(static_cast<int>(state.range(0)));
  ressources::TFicheImpEnseignantListe fiche;
  fiche.LignesDifferees = state.range(1) != 0;
  fiche.Selection = [] { return std::vector<uint32_t>{}; };
  fiche.Montrer();
  fiche.Panneau().CliquerChoix(listes::kChoixTout);
  for (auto _ : state) benchmark::DoNotOptimize(fiche.ClickButton(2));
}
BENCHMARK(BM_ImpressionEnseignantsToutPdf)->Args({1000, 1})->Args({1000, 0})->Unit(benchmark::kMillisecond);

void BM_ImpressionPresenceEnseignantsTout(benchmark::State& state) {
  Construire(static_cast<int>(state.range(0)));
  ressources::TFicheImpEnseignantDomaineDePresence fiche;
  MesurerPages(state, fiche);
}
BENCHMARK(BM_ImpressionPresenceEnseignantsTout)->Arg(1000)->Unit(benchmark::kMillisecond);

// The relations of a kind in the list's key order, each resource made current and its name read.
std::size_t ParcourirUneFois(uint8_t genre) {
  std::size_t longueur = 0;
  TypeRelationRessources* r = TableRelationsRessources;
  std::memset(static_cast<void*>(r), 0, sizeof(TypeRelationRessources));
  r->Visible = 1;
  r->GenrePremiere = genre;
  r->CleGroupe = INT32_MIN;
  r->CleMembre = INT32_MIN;
  XiChercher(r, kIndexRelationVisible);
  for (bool b = XiNumeroCourant(r) != 0; b && r->GenrePremiere == genre; b = XiSuivant(r, kIndexRelationVisible))
    if (XiAllerA(TableRessources, r->Seconde)) longueur += LireChaineCourte(TableRessources->Nom, kLongueurNom).size();
  return longueur;
}

void ParcourirRelations(benchmark::State& state, uint8_t genre) {
  for (auto _ : state) benchmark::DoNotOptimize(ParcourirUneFois(genre));
}

void BM_ParcoursRelationsEnseignants(benchmark::State& state) {
  Construire(static_cast<int>(state.range(0)));
  ParcourirRelations(state, kGenreEnseignant);
}
BENCHMARK(BM_ParcoursRelationsEnseignants)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A screen whose fill alone is timed (the manual time of an iteration).
template <class Fiche>
class FicheChronometree : public Fiche {
 public:
  double secondes = 0;
  void RemplirLignesImpression() override {
    const auto debut = std::chrono::steady_clock::now();
    Fiche::RemplirLignesImpression();
    secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  }
};

template <class Fiche>
void MesurerRemplissage(benchmark::State& state, bool differees = true) {
  FicheChronometree<Fiche> fiche;
  fiche.LignesDifferees = differees;
  fiche.Selection = [] { return std::vector<uint32_t>{}; };
  fiche.Montrer();
  fiche.Panneau().CliquerChoix(listes::kChoixTout);
  for (auto _ : state) {
    fiche.secondes = 0;
    benchmark::DoNotOptimize(fiche.PreparerPages());
    state.SetIterationTime(fiche.secondes);
  }
}

void BM_RemplissageEnseignantsTout(benchmark::State& state) {
  Construire(static_cast<int>(state.range(0)));
  MesurerRemplissage<ressources::TFicheImpEnseignantListe>(state, state.range(1) != 0);
}
BENCHMARK(BM_RemplissageEnseignantsTout)
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({10000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The print's order of the 1,000 teachers by name alone: counting on the name ranks (1) or the
// comparison sort of the same keys (0).
void BM_OrdreImpressionEnseignants(benchmark::State& state) {
  Construire(1000);
  const std::vector<uint32_t> relations = ressources::RelationsListeRessources(kGenreEnseignant, false, false);
  for (auto _ : state)
    benchmark::DoNotOptimize(ecrans::OrdreTriImpression(ecrans::GenreTri::Enseignants, relations, state.range(0) != 0));
}
BENCHMARK(BM_OrdreImpressionEnseignants)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The fastest of `fois` fills of "all" and of `fois` walks of the relations, the base in place
// (seconds).
struct PlusRapides {
  double remplissage = 1e9, parcours = 1e9;
};
void MesurerPlusRapides(PlusRapides& p, int fois) {
  FicheChronometree<ressources::TFicheImpEnseignantListe> fiche;
  fiche.Selection = [] { return std::vector<uint32_t>{}; };
  fiche.Montrer();
  fiche.Panneau().CliquerChoix(listes::kChoixTout);
  for (int k = 0; k < fois; ++k) {
    fiche.secondes = 0;
    benchmark::DoNotOptimize(fiche.PreparerPages());
    p.remplissage = std::min(p.remplissage, fiche.secondes);
    const auto debut = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ParcourirUneFois(kGenreEnseignant));
    p.parcours = std::min(p.parcours, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  }
}

// The growth from 1,000 to 10,000 teachers, the fill's beside the bare walk's: the two bases built
// in turns, each figure the fastest of its turns (the machine's load then weighs least). Counters:
// the fill over the walk at 1,000 and at 10,000, and each one's 10,000 time over its 1,000 time.
void BM_CroissanceRemplissageEnseignants(benchmark::State& state) {
  PlusRapides mille, dixMille;
  for (auto _ : state)
    for (int tour = 0; tour < 4; ++tour) {
      Construire(1000);
      MesurerPlusRapides(mille, 40);
      Construire(10000);
      MesurerPlusRapides(dixMille, 8);
    }
  state.counters["remplissage_sur_parcours_1000"] = mille.remplissage / mille.parcours;
  state.counters["remplissage_sur_parcours_10000"] = dixMille.remplissage / dixMille.parcours;
  state.counters["remplissage_10000_sur_1000"] = dixMille.remplissage / mille.remplissage;
  state.counters["parcours_10000_sur_1000"] = dixMille.parcours / mille.parcours;
  state.counters["remplissage_1000_ms"] = mille.remplissage * 1e3;
  state.counters["parcours_1000_ms"] = mille.parcours * 1e3;
}
BENCHMARK(BM_CroissanceRemplissageEnseignants)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RemplissagePresenceEnseignantsTout(benchmark::State& state) {
  Construire(static_cast<int>(state.range(0)));
  MesurerRemplissage<ressources::TFicheImpEnseignantDomaineDePresence>(state);
}
BENCHMARK(BM_RemplissagePresenceEnseignantsTout)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RemplissagePresenceDiplomesTout(benchmark::State& state) {
  ConstruireDiplomes(static_cast<int>(state.range(0)));
  MesurerRemplissage<ressources::TFicheImpDiplomeDomaineDePresence>(state);
}
BENCHMARK(BM_RemplissagePresenceDiplomesTout)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImpressionPresenceDiplomesTout(benchmark::State& state) {
  ConstruireDiplomes(static_cast<int>(state.range(0)));
  ressources::TFicheImpDiplomeDomaineDePresence fiche;
  MesurerPages(state, fiche);
}
BENCHMARK(BM_ImpressionPresenceDiplomesTout)->Arg(200)->Unit(benchmark::kMillisecond);

// The classes' relations with their parts.
void BM_ParcoursRelationsDiplomes(benchmark::State& state) {
  ConstruireDiplomes(static_cast<int>(state.range(0)));
  ParcourirRelations(state, kGenreClasse);
}
BENCHMARK(BM_ParcoursRelationsDiplomes)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
