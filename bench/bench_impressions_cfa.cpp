// The weekly realised-hours print of 500 apprenticeship-centre teachers: filling its rows (every
// teacher's follow-up prepared and service computed, 52 week rows, three totals rows and the
// padding to a page of 60 rows; the clock read once, as the print's walk reads it), against, in
// the same run, computing the same teachers' services alone, the clock read at each computation
// (`BM_ServicesCFA500`) and once for all (`BM_ServicesCFA500UnJour`). The goal is at most twice
// the baseline. The fill keeps each teacher's computed values and makes its rows when read: the
// same fill making every row (`...UneParUne`), and both with every row's fields then read (`...Lues`),
// show what reading costs.
// Then the same print's rows paginated and printed into a PDF through the list report, one page a
// teacher (counter `rapport`: its time over the plain drawing's, goal at most 1.5), against a plain
// loop drawing the same cells (the column titles and every row's texts, four sides each) into the
// same kind of PDF; counter `geometries`: how often the print asked the printer for its geometry.

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <vector>

#include "BaseCFA.h"
#include "accounting/ServiceCFA.h"
#include "ImprimantePdf.h"
#include "platform/ui/Imprimante.h"
#include "reports/resources/EcrImpEnseignantRealiseParSemaine.h"
#include "screens/services/ImpressionsEnseignantsCFA.h"
#include "screens/services/SuiviHebdomadaireCFA.h"

namespace {

using namespace velcor;

constexpr int kEnseignantsImpression = 500;

std::vector<uint32_t> Enseignants() {
  std::vector<uint32_t> e;
  for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
    if (TableRessources->Genre == kGenreEnseignant) e.push_back(XiNumeroCourant(TableRessources));
  return e;
}

// `unJour`: the clock read once for all teachers, as the print's walk reads it; else once a teacher.
void ServicesCFA500(benchmark::State& state, bool unJour) {
  ::bench::BaseCFA(kEnseignantsImpression);
  const std::vector<uint32_t> enseignants = Enseignants();
  for (auto _ : state) {
    std::optional<JourServiceCFA> jour;
    if (unJour) jour.emplace();
    for (uint32_t e : enseignants) {
      XiAllerA(TableRessources, e);
      CalculerServiceEnseignantCFA(true);
      benchmark::DoNotOptimize(::ServiceCFA.HSA);
    }
  }
  LibererToutesLesTables();
}

void BM_ServicesCFA500(benchmark::State& state) { ServicesCFA500(state, false); }
void BM_ServicesCFA500UnJour(benchmark::State& state) { ServicesCFA500(state, true); }

// `differees`: the program's way (each teacher's values kept in a block, rows made when read), else
// every row made at the fill; `lues`: every field of every row then read, as the pages read them.
void LignesRealiseParSemaine500(benchmark::State& state, bool differees, bool lues) {
  ::bench::BaseCFA(kEnseignantsImpression);
  const std::vector<uint32_t> enseignants = Enseignants();
  services::TOptionsRealiseParSemaine o;
  o.Options = services::OptionsSuiviHebdomadaireParDefaut;
  o.LignesDifferees = differees;
  for (auto _ : state) {
    services::TTableLignesCFA t(services::kImpressionRealiseParSemaine);
    t.ReserverEnseignants(enseignants.size());  // as the print's walk
    {
      const JourServiceCFA jour;
      for (uint32_t e : enseignants) {
        XiAllerA(TableRessources, e);
        services::AjouterLignesRealiseParSemaine(t, o, 60);
      }
    }
    if (lues)
      for (int32_t n = 1; n <= t.NombreLignes(); ++n) {
        const services::TLigneImpressionCFA* l = t.Ligne(n);
        for (size_t i = 0; i < l->Textes.size(); ++i) benchmark::DoNotOptimize(l->Textes[i]);
        benchmark::DoNotOptimize(l->Rouges[0]);
      }
    benchmark::DoNotOptimize(t.NombreLignes());
  }
  LibererToutesLesTables();
}

void BM_LignesRealiseParSemaine500(benchmark::State& state) { LignesRealiseParSemaine500(state, true, false); }
void BM_LignesRealiseParSemaine500UneParUne(benchmark::State& state) { LignesRealiseParSemaine500(state, false, false); }
void BM_LignesRealiseParSemaine500Lues(benchmark::State& state) { LignesRealiseParSemaine500(state, true, true); }
void BM_LignesRealiseParSemaine500UneParUneLues(benchmark::State& state) { LignesRealiseParSemaine500(state, false, true); }

using Horloge = std::chrono::steady_clock;

void BM_ImpressionRealiseParSemaine500(benchmark::State& state) {
  ::bench::BaseCFA(kEnseignantsImpression);
  QTemporaryDir dossier;
  platform::Imprimante& imprimante = platform::ImprimanteDuProgramme();
  imprimante.RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(dossier.path() + "/realise.pdf"));
  ressources::TImpressionEnseignantsCFA x(ressources::DescriptionRealiseParSemaine());
  x.OptionsHebdomadaires.Options = services::OptionsSuiviHebdomadaireParDefaut;
  // The rows filled once, outside the measure.
  if (!x.Executer(services::kPorteeToutCFA, {}, false, false) || !x.Table) {
    state.SkipWithError("no row to print");
    imprimante.RemplacerPilote(platform::PiloteDuProcessus());
    return;
  }
  listes::TQRVCLReport& r = x.Rapport;
  const auto lignes = static_cast<uint32_t>(x.Table->NombreLignes());
  double tempsRapport = 0, tempsDirect = 0;
  int64_t geometries = 0;
  for (auto _ : state) {
    const int64_t appels = velcor::bench::AppelsGeometriePdf;
    const auto t0 = Horloge::now();
    r.PreparerImpression(lignes, true);
    r.Imprimer();
    const auto t1 = Horloge::now();
    geometries = velcor::bench::AppelsGeometriePdf - appels;
    {
      // The same pages drawn plainly: the column titles, then every row's cells, texts and four sides.
      auto w = velcor::bench::PdfA4A300(dossier.path() + "/direct.pdf");
      QPainter p(w.get());
      platform::Canevas c(p);
      c.DefinirReferenceImpression(&imprimante.Reference());
      const double h = r.HauteurLigne;
      const uint32_t R = std::max<uint32_t>(1, r.LignesParPage);
      const double haut = (r.MargeHaut + r.EnTete.Hauteur) * 10;
      std::vector<ressources::TColonneImpressionCFA> colonnes;
      double facteur = 1;
      for (uint32_t n = 0; n < lignes; ++n) {
        const uint32_t j = n % R;
        if (j == 0) {
          if (n > 0) w->newPage();
          colonnes = x.ColonnesPage(n / R + 1);
          int32_t somme = 0;
          for (const ressources::TColonneImpressionCFA& col : colonnes) somme += col.Largeur;
          facteur = services::FacteurLargeurCFA(r.LargeurPage(), r.MargeGauche, r.MargeDroite, somme);
        }
        const auto rangee = [&](uint32_t rang, const auto& texte) {
          double gauche = r.MargeGauche * 10;
          const double y = haut + rang * h;
          for (const ressources::TColonneImpressionCFA& col : colonnes) {
            const double largeur = col.Largeur * facteur;
            const platform::TRect rc = platform::Rect(r.XImprimante(gauche), r.YImprimante(y), r.XImprimante(gauche + largeur),
                                                      r.YImprimante(y + h));
            listes::TQRVCLBande::EcrireTexte(c, rc, texte(col), platform::DT_RIGHT | platform::DT_VCENTER, true, ".");
            listes::TQRVCLBande::TracerBords(c, rc, listes::kBordsTous, platform::clBlack);
            gauche += largeur;
          }
        };
        c.Font = r.PoliceRapport();
        if (j == 0) rangee(2, [](const ressources::TColonneImpressionCFA& col) -> const std::string& { return col.Titre; });
        const services::TLigneImpressionCFA* l = x.Table->Ligne(static_cast<int32_t>(n + 1));
        if (l == nullptr || l->Genre == services::kLigneBlancheCFA) continue;
        // A row's texts are written when read, by the print as here.
        rangee(r.LignesFixes + j, [l](const ressources::TColonneImpressionCFA& col) {
          return l->Textes[static_cast<size_t>(col.Champ)];
        });
      }
    }
    const auto t2 = Horloge::now();
    tempsRapport += std::chrono::duration<double>(t1 - t0).count();
    tempsDirect += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["lignes"] = lignes;
  state.counters["pages"] = r.NombrePages;
  state.counters["geometries"] = static_cast<double>(geometries);
  state.counters["rapport_s"] = tempsRapport / n;
  state.counters["direct_s"] = tempsDirect / n;
  state.counters["rapport"] = tempsDirect > 0 ? tempsRapport / tempsDirect : 0;
  x.Liberer();
  imprimante.RemplacerPilote(platform::PiloteDuProcessus());
  LibererToutesLesTables();
}

}  // namespace

BENCHMARK(BM_ServicesCFA500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServicesCFA500UnJour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LignesRealiseParSemaine500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LignesRealiseParSemaine500UneParUne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LignesRealiseParSemaine500Lues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LignesRealiseParSemaine500UneParUneLues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImpressionRealiseParSemaine500)->Unit(benchmark::kMillisecond)->Iterations(1);
