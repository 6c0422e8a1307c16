// Scrolling the apprenticeship centre's T3 gaps supervision offscreen: 500 teachers, each row
// computing its teacher's hour accounting (realised hours by category and remaining volumes, from
// the "CFA" family's accumulated hours), the list 1,024 x 700 pixels; each iteration scrolls by a page
// (back to the top at the end) and paints the whole list into a pixmap. The baseline, in the same run,
// is the teachers page's ordinary list of the same 500 teachers, whose cells compute nothing. The goal
// is a frame in under 16 ms.

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BaseBench.h"
#include "courses/Matieres.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "screens/resources/ListeRessources.h"
#include "screens/services/EcrListeProfesseurCFA.h"
#include "accounting/CumulsSousFamilles.h"
#include "accounting/ServiceCFA.h"
#include "accounting/TableauxValeurs.h"
#include "shell/ModesAffichage.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;

constexpr int kEnseignantsSupervision = 500;

void BaseSupervision() {
  bench::Demarrer(shell::DemarrageClient);
  CreerToutesLesTables();
  InscrireToutesLesTables();
  CreerFamille(kFamilleMatieres, "CFA");
  const uint32_t cfa = XiNumeroCourant(TableFamilles);
  uint32_t matieres[5] = {};
  int k = 0;
  for (const char* categorie : {"T1", "T2", "T3", "A1", "A2"}) {
    CreerSousFamille(categorie, cfa);
    const uint32_t sousFamille = XiNumeroCourant(TableSousFamilles);
    CreerMatiere(categorie, categorie);
    matieres[k++] = XiNumeroCourant(TableMatieres);
    CreerRelationFamille(sousFamille, XiNumeroCourant(TableMatieres));
  }
  ViderCumuls();
  PreparerFamillesCFA();
  for (int i = 1; i <= kEnseignantsSupervision; ++i) {
    const uint32_t r = bench::Ressource(kGenreEnseignant, i);
    XiAllerA(TableRessources, r);
    texte_court::Ecrire(TableRessources->Nom, kLongueurNom, "Enseignant " + std::to_string(1000 + (i * 7919) % 500));
    TableRessources->Enseignant.NombreMois = 12;
    TableRessources->Enseignant.QuotiteT1 = 100 * (400 + i % 400);
    TableRessources->Enseignant.QuotiteT3 = 100 * (i % 100);
    XiModifier(TableRessources);
    CreerRelationRessources(r, r);
    TableRelationsRessources->Visible = 1;
    TableRelationsRessources->Extraite = 1;
    XiModifier(TableRelationsRessources);
    // Hours in every category over the year's weeks.
    for (int c = 0; c < 5; ++c) {
      TFixedArrayOfValeurHebdomadaire w;
      TFixedArrayOfValeurMensuelle m;
      for (int s = 1; s <= 52; s += 1 + c) w.ModifierValeur(s, 60 * (1 + (i + s + c) % 20));
      m.ModifierValeur(1 + i % 12, 600);
      CumulerHeuresCours(kGenreCumulEnseignant, r, matieres[c], w, w, m, m);
    }
  }
}

void Peindre(benchmark::State& state, bool supervision) {
  BaseSupervision();
  QWidget parent;
  parent.resize(1024, 700);
  QWidget* liste = nullptr;
  controls::TOrzCustomList* grille = nullptr;
  if (supervision) {
    services::CreerListeProfesseursCFA(&parent, services::ContexteCFA::Supervision);
    services::TFicheListeProfesseursCFA* l = services::ListeProfesseursCFAOuverte();
    l->setGeometry(0, 0, 1024, 700);
    l->ActualiserListeProfesseursCFA(true);
    liste = l;
    grille = l->ListeProfesseursCFA->Liste;
  } else {
    ecrans::OuvrirListeRessources(&parent, kGenreEnseignant);
    ecrans::TListeRessources* l = ecrans::ListeRessourcesOuverte(kGenreEnseignant);
    l->setGeometry(0, 0, 1024, 700);
    l->Rafraichir(true);
    liste = l;
    grille = l->Liste->Liste;
  }
  const int page = std::max(1, grille->VisibleRowCount());
  QPixmap image(liste->size());
  int haut = 1;
  const uint64_t avant = CalculsServiceCFAEffectues();
  for (auto _ : state) {
    haut = haut + page > kEnseignantsSupervision ? 1 : haut + page;
    grille->SetTopRow(haut);
    liste->render(&image);
    benchmark::DoNotOptimize(image);
  }
  state.counters["calculs_par_image"] =
      benchmark::Counter(static_cast<double>(CalculsServiceCFAEffectues() - avant) / static_cast<double>(state.iterations()));
  const auto& d = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur;
  if (d.Quitter) d.Quitter();
  QApplication::processEvents();
  LibererToutesLesTables();
}

void BM_ListeEnseignants500(benchmark::State& s) { Peindre(s, false); }
void BM_SupervisionEcartsT3_500(benchmark::State& s) { Peindre(s, true); }

}  // namespace

BENCHMARK(BM_ListeEnseignants500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SupervisionEcartsT3_500)->Unit(benchmark::kMillisecond);
