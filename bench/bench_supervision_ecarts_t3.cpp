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

#include "BaseCFA.h"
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

void Peindre(benchmark::State& state, bool supervision) {
  bench::BaseCFA(kEnseignantsSupervision);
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
