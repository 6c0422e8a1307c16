// The timetables of 200 teachers of a synthetic base (600 courses), one grid a page, run for the
// preview (counter `ms_par_page`), against the same grid lines and course rectangles with their
// subject drawn straight into a PDF without fitting (counter `rapport`, the preview's time over the
// straight drawing's; goal at most 3); then the same preview with every course sent to the
// footnotes under its grid (counter `rapport_renvois`, its time over the plain preview's; goal at
// most q + 2 = 5, the drawings a grid may take).
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "BaseBench.h"
#include "bench/ImprimantePdf.h"
#include "courses/Matieres.h"
#include "courses/ModulesCours.h"
#include "reports/engine/DessinImp.h"
#include "reports/grid/ImprimableEmploi.h"
#include "reports/grid/SupImpression.h"

namespace {

using namespace velcor::rapports;
using velcor::platform::Canevas;
using velcor::platform::TRect;
using Horloge = std::chrono::steady_clock;

std::vector<int32_t> PreparerBase() {
  bench::Demarrer(DemarrageCours);
  const std::vector<uint32_t> enseignants = bench::DeuxCentsEnseignantsUneMatiere("Math\xE9matiques");
  std::vector<int32_t> entrees;
  for (uint32_t r : enseignants) AjouterEntreeRessource(r, entrees);
  return entrees;
}

void Options(TOptionsImprimableEmploi& o) {
  o.RenduGrille.HeureDebut = 0;
  o.RenduGrille.HeureFin = 19;
  o.RenduGrille.JourFin = 4;
  o.NbGrillesMaxParPage = 1;
}

// The preview run; its pages.
int32_t Previsualiser(velcor::platform::Imprimante& imprimante, const std::vector<int32_t>& entrees, bool renvois) {
  TRapportEmploi rapport(imprimante, kDomaineComplet, std::make_unique<TRessourcesGrilles>(kGenreEnseignant));
  rapport.Options().Orientation = poPortrait;
  TImprimableEmploi& e = rapport.GetImprimableEmploi();
  Options(e.GetOptionsEmploi());
  if (renvois) {
    e.Options().GestionRenvois = impRenvoisSousBloc;
    e.Options().Police.Assign(TPoliceImpression("Arial", 40, 40));
  }
  e.DefinirIndicesRessources(entrees);
  rapport.Previsualiser();
  const int32_t pages = rapport.NombrePages();
  rapport.Terminer();
  return pages;
}

// Each grid's frame of 5 columns and 20 rows, and its courses framed with their subject, straight
// into a PDF.
void DessinerDirect(const QString& chemin, const std::vector<int32_t>& entrees) {
  auto pdf = velcor::bench::PdfA4A300(chemin);
  QPainter peintre(pdf.get());
  Canevas c(peintre);
  c.Fond = velcor::platform::ModeFond::Transparent;
  c.Font.Nom = "Arial";
  c.Font.Hauteur = 33;
  TOptionsImprimableEmploi o;
  Options(o);
  o.DefinirSemaines(kDomaineComplet);
  TRessourcesGrilles source(kGenreEnseignant);
  source.Preparer(entrees, o);
  constexpr int kGauche = 250, kHaut = 250, kLargeur = 400, kHauteur = 150;
  bool premiere = true;
  for (; !source.EstTermine(); source.Suivant()) {
    if (!premiere) pdf->newPage();
    premiere = false;
    std::string titre;
    source.TexteTitre(o, 0, titre, false);
    c.TextOut(kGauche, 100, titre);
    for (int j = 0; j <= 5; ++j) {
      c.MoveTo(kGauche + j * kLargeur, kHaut);
      c.LineTo(kGauche + j * kLargeur, kHaut + 20 * kHauteur);
    }
    for (int i = 0; i <= 20; ++i) {
      c.MoveTo(kGauche, kHaut + i * kHauteur);
      c.LineTo(kGauche + 5 * kLargeur, kHaut + i * kHauteur);
    }
    std::unique_ptr<TCoursDansGrille> grille = source.CreerCoursDansGrille(o);
    grille->Remplir(o, false);
    grille->Preparer(o);
    grille->Premier();
    while (grille->Suivant()) {
      TGeometrieCours g;
      grille->GeometrieCourante(g);
      const int left = kGauche + g.Tranche * kLargeur + static_cast<int>(kLargeur * g.Debut);
      const TRect r{left, kHaut + g.Ligne * kHauteur, left + static_cast<int>(kLargeur * g.Largeur),
                    kHaut + (g.Ligne + static_cast<int32_t>(g.Longueur)) * kHauteur};
      TDessinImp::TracerCotes(c, r, kCadre);
      std::string texte;
      if (XiAllerA(TableCours, grille->CoursCourant()) && XiAllerA(TableMatieres, TableCours->Matiere))
        TexteMatiereCourante(false, true, false, " ", texte);
      TDessinImp::EcrireTexte(c, r, "", false, kCentreV, kCentreH, texte);
    }
  }
}

void BM_EmploisDeuxCentsEnseignants(benchmark::State& etat) {
  const std::vector<int32_t> entrees = PreparerBase();
  QTemporaryDir dossier;
  velcor::platform::Imprimante imprimante(std::make_unique<velcor::bench::PilotePdf>(dossier.path() + "/rapport.pdf"));
  double tempsApercu = 0, tempsDirect = 0, tempsRenvois = 0;
  int64_t pages = 0;
  for (auto _ : etat) {
    auto t0 = Horloge::now();
    pages += Previsualiser(imprimante, entrees, false);
    auto t1 = Horloge::now();
    DessinerDirect(dossier.path() + "/direct.pdf", entrees);
    auto t2 = Horloge::now();
    Previsualiser(imprimante, entrees, true);
    auto t3 = Horloge::now();
    tempsApercu += std::chrono::duration<double>(t1 - t0).count();
    tempsDirect += std::chrono::duration<double>(t2 - t1).count();
    tempsRenvois += std::chrono::duration<double>(t3 - t2).count();
  }
  etat.counters["pages"] = static_cast<double>(pages) / static_cast<double>(etat.iterations());
  etat.counters["ms_par_page"] = pages > 0 ? 1000.0 * tempsApercu / static_cast<double>(pages) : 0;
  etat.counters["rapport"] = tempsDirect > 0 ? tempsApercu / tempsDirect : 0;
  etat.counters["rapport_renvois"] = tempsApercu > 0 ? tempsRenvois / tempsApercu : 0;
  bench::LibererBaseCours();
}
BENCHMARK(BM_EmploisDeuxCentsEnseignants)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
