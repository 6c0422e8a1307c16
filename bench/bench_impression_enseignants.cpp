// The teacher list print of 1,000 and 10,000 teachers, every column printed, the choice "all": one
// iteration reads the rows' order (the print's sort, then the list's sort back), fills one row per
// teacher and lays them out in pages, as a run does before its preview. The baseline, in the same
// run, is one walk of the teachers' relations in the list's key order, making each relation's
// teacher current and reading its name. The goals: the fill within twice the walk at 1,000, and
// 10,000 within 15 times the 1,000 (no per-row search from the first row). The presence-weeks print
// of the same 1,000 teachers is measured against the same walk.

#include <benchmark/benchmark.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "BaseBench.h"
#include "ImprimantePdf.h"
#include "columns/CatalogueColonnes.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "platform/ui/Imprimante.h"
#include "reports/resources/EcrImpEnseignantDomaineDePresence.h"
#include "reports/resources/EcrImpEnseignantListe.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;

int enseignants = 0;

void Construire(int nombre) {
  ::bench::Demarrer(shell::DemarrageClient);
  if (enseignants == nombre) return;
  if (enseignants != 0) LibererToutesLesTables();
  enseignants = nombre;
  platform::ImprimanteDuProgramme().RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(QStringLiteral("/dev/null")));
  CreerToutesLesTables();
  InscrireToutesLesTables();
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

// One print's rows and pages, "all" chosen, per iteration.
void MesurerPages(benchmark::State& state, ressources::TFicheImpRessourceListe& fiche) {
  Construire(static_cast<int>(state.range(0)));
  fiche.Selection = [] { return std::vector<uint32_t>{}; };
  fiche.Montrer();
  fiche.Panneau().CliquerChoix(listes::kChoixTout);
  uint32_t pages = 0;
  for (auto _ : state) {
    pages = fiche.PreparerPages();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
  if (pages == 0) state.SkipWithError("no page was prepared");
}

void BM_ImpressionEnseignantsTout(benchmark::State& state) {
  ressources::TFicheImpEnseignantListe fiche;
  MesurerPages(state, fiche);
}
BENCHMARK(BM_ImpressionEnseignantsTout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ImpressionPresenceEnseignantsTout(benchmark::State& state) {
  ressources::TFicheImpEnseignantDomaineDePresence fiche;
  MesurerPages(state, fiche);
}
BENCHMARK(BM_ImpressionPresenceEnseignantsTout)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ParcoursRelationsEnseignants(benchmark::State& state) {
  Construire(static_cast<int>(state.range(0)));
  std::size_t longueur = 0;
  for (auto _ : state) {
    TypeRelationRessources* r = TableRelationsRessources;
    std::memset(static_cast<void*>(r), 0, sizeof(TypeRelationRessources));
    r->Visible = 1;
    r->GenrePremiere = kGenreEnseignant;
    r->CleGroupe = INT32_MIN;
    r->CleMembre = INT32_MIN;
    XiChercher(r, kIndexRelationVisible);
    for (bool b = XiNumeroCourant(r) != 0; b && r->GenrePremiere == kGenreEnseignant; b = XiSuivant(r, kIndexRelationVisible))
      if (XiAllerA(TableRessources, r->Seconde)) longueur += LireChaineCourte(TableRessources->Nom, kLongueurNom).size();
    benchmark::DoNotOptimize(longueur);
  }
}
BENCHMARK(BM_ParcoursRelationsEnseignants)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
