// The subject list print of 2,000 shown subjects, half of them extracted, every column printed,
// the choice "all": one iteration fills the print rows (the print's sort, the order of every shown
// subject, one row each) and lays them out in pages, as a run does before its preview. The
// baseline, in the same run, is one walk of the subjects in the order of the list index (the
// print's order once sorted), making each the current subject and reading its name, which the fill cannot do without. The goal: the fill and
// pagination within twice the walk.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BaseBench.h"
#include "PagesFiche.h"
#include "ImprimantePdf.h"
#include "columns/CatalogueColonnes.h"
#include "courses/Matieres.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "platform/ui/Imprimante.h"
#include "reports/courses/EcrImpMatiereListe.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;

constexpr int kMatieres = 2000;

void Construire() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  ::bench::Demarrer(shell::DemarrageClient);
  velcor::bench::ImprimanteSansSortie();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  uint32_t sequence = 0;
  auto matiere = [&sequence](const std::string& code, const std::string& nom, bool extraite) {
    InitialiserMatiere(*TableMatieres);
    TableMatieres->Identifiant = static_cast<int32_t>(++sequence);
    TableMatieres->NumeroSequence = sequence;
    texte_court::Ecrire(TableMatieres->Code, kLongueurCodeMatiere, code);
    texte_court::Ecrire(TableMatieres->Libelle, kLongueurLibelleMatiere, nom);
    TableMatieres->Visible = 1;
    TableMatieres->DansExtraction = extraite ? 1 : 0;
    TableMatieres->CoefficientDuvane = sequence * 25;
    XiInserer(TableMatieres);
  };
  matiere("", "", true);
  for (int i = 0; i < kMatieres; ++i) {
    const int melange = (i * 7919) % kMatieres;
    matiere("M" + std::to_string(melange), std::string(1, static_cast<char>('A' + melange % 26)) + "matiere " + std::to_string(melange),
            i % 2 == 0);
  }
  colonnes::ConstruireCatalogueColonnes(true);
  // Every column printed, the identifier too.
  colonnes::ModifierDrapeauxColonne(impcours::kGenreListeMatieresImprimee, "ColMatiereIdentifiant", true,
                                    colonnes::DrapeauColonneAffichee);
  ecrans::FixerCritereTriImpression(ecrans::GenreTri::Matieres, colonnes::IndiceColonneMatiere("ColMatiereLibelle"));
}

void BM_ImpressionMatieresTout(benchmark::State& state) {
  Construire();
  impcours::TFicheImpMatiereListe fiche;
  fiche.Selection = [] { return std::vector<uint32_t>{}; };
  velcor::bench::MesurerPagesFiche(state, fiche, listes::kChoixTout);
}
BENCHMARK(BM_ImpressionMatieresTout)->Unit(benchmark::kMillisecond);

void BM_ParcoursMatieresOrdreImpression(benchmark::State& state) {
  Construire();
  std::size_t longueur = 0;
  for (auto _ : state) {
    for (bool ok = XiPremier(TableMatieres, kIndexMatiereListe); ok; ok = XiSuivant(TableMatieres, kIndexMatiereListe))
      longueur += texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere).size();
    benchmark::DoNotOptimize(longueur);
  }
}
BENCHMARK(BM_ParcoursMatieresOrdreImpression)->Unit(benchmark::kMillisecond);

}  // namespace
