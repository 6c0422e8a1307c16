// Print costs, each against its own baseline in the same run (counter `rapport`, the work's time
// over the baseline's):
//  - shortening 5,000 cell texts to widths they overflow (`TDessinImp::RaccourcirTexte`), against
//    one measure of each text: the goal is at most 3;
//  - 100 pages of 2,000 texts recorded as page metafiles then played into a PDF, against the same
//    texts drawn straight into the same kind of PDF: the goal is at most 1.5.
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

#include "platform/ui/PageEnregistree.h"
#include "reports/engine/DessinImp.h"

namespace {

using velcor::platform::Canevas;
using velcor::platform::PageEnregistree;
using velcor::platform::ReferenceImpression;
using velcor::rapports::TDessinImp;
using Horloge = std::chrono::steady_clock;

const ReferenceImpression kReference(600, 600, 4761, 6816);

// Texts of grid cells: subjects, classes, groups, rooms, of 12 to 60 characters.
std::vector<std::string> TextesDeCellules(int n) {
  const char* matieres[] = {"Math\xE9matiques", "Histoire-g\xE9ographie", "Physique-chimie", "Anglais LV1",
                            "Sciences de la vie et de la Terre", "\xC9" "ducation physique et sportive"};
  const char* classes[] = {"2nde B", "1\xE8re S2", "Tle ES1", "BTS SIO 1", "CAP \xE9lectricit\xE9"};
  std::vector<std::string> textes;
  for (int i = 0; i < n; ++i)
    textes.push_back(std::string(matieres[i % 6]) + " " + classes[(i / 6) % 5] + " groupe " + std::to_string(i % 17) +
                     (i % 3 == 0 ? " salle B" + std::to_string(100 + i % 40) : ""));
  return textes;
}

void BM_RaccourcirTextesDeCellules(benchmark::State& etat) {
  PageEnregistree page(kReference);
  Canevas& c = page.Canvas();
  c.Font.Hauteur = -42;
  const std::vector<std::string> textes = TextesDeCellules(5000);
  std::vector<int> largeurs;
  for (const std::string& t : textes) largeurs.push_back(c.TextWidth(t) * 3 / 5);
  double tempsRaccourcir = 0, tempsMesure = 0;
  std::string resultat;
  long somme = 0;
  for (auto _ : etat) {
    auto t0 = Horloge::now();
    for (std::size_t i = 0; i < textes.size(); ++i) somme += c.TextWidth(textes[i]) > largeurs[i];
    auto t1 = Horloge::now();
    for (std::size_t i = 0; i < textes.size(); ++i) {
      TDessinImp::RaccourcirTexte(c, largeurs[i], resultat, "...", textes[i]);
      somme += static_cast<long>(resultat.size());
    }
    auto t2 = Horloge::now();
    tempsMesure += std::chrono::duration<double>(t1 - t0).count();
    tempsRaccourcir += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(somme);
  etat.counters["rapport"] = tempsMesure > 0 ? tempsRaccourcir / tempsMesure : 0;
  etat.counters["textes_par_s"] =
      benchmark::Counter(static_cast<double>(textes.size()) * etat.iterations() / std::max(tempsRaccourcir, 1e-9));
}
BENCHMARK(BM_RaccourcirTextesDeCellules)->Unit(benchmark::kMillisecond)->Iterations(5);

// 2,000 short texts over a page in a grid of 40 x 50.
void DessinerPage(Canevas& c, int numero) {
  c.Font.Hauteur = -40;
  c.Fond = velcor::platform::ModeFond::Transparent;
  for (int i = 0; i < 2000; ++i)
    c.TextOut(20 + (i % 40) * 118, 20 + (i / 40) * 134, "Cours " + std::to_string(numero * 2000 + i));
}

std::unique_ptr<QPdfWriter> Pdf(const QString& chemin) {
  auto w = std::make_unique<QPdfWriter>(chemin);
  w->setResolution(600);
  w->setPageSize(QPageSize(QPageSize::A4));
  w->setPageMargins(QMarginsF(0, 0, 0, 0));
  return w;
}

void BM_PagesEnregistreesPuisJoueesDansUnPdf(benchmark::State& etat) {
  QTemporaryDir dossier;
  constexpr int kPages = 100;
  double tempsDirect = 0, tempsEnregistre = 0;
  for (auto _ : etat) {
    auto t0 = Horloge::now();
    {
      auto w = Pdf(dossier.path() + "/direct.pdf");
      QPainter p(w.get());
      Canevas c(p);
      c.DefinirReferenceImpression(&kReference);
      for (int n = 0; n < kPages; ++n) {
        if (n > 0) w->newPage();
        DessinerPage(c, n);
      }
    }
    auto t1 = Horloge::now();
    {
      auto w = Pdf(dossier.path() + "/enregistre.pdf");
      QPainter p(w.get());
      for (int n = 0; n < kPages; ++n) {
        if (n > 0) w->newPage();
        PageEnregistree page(kReference);
        DessinerPage(page.Canvas(), n);
        page.Dessiner(p, 0, 0);
      }
    }
    auto t2 = Horloge::now();
    tempsDirect += std::chrono::duration<double>(t1 - t0).count();
    tempsEnregistre += std::chrono::duration<double>(t2 - t1).count();
  }
  etat.counters["rapport"] = tempsDirect > 0 ? tempsEnregistre / tempsDirect : 0;
  etat.counters["direct_s"] = tempsDirect / static_cast<double>(etat.iterations());
  etat.counters["enregistre_s"] = tempsEnregistre / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_PagesEnregistreesPuisJoueesDansUnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
