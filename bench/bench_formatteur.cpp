// The course content formatter: 10,000 blocks of 10 items laid out in fixed rectangles of a page
// recorded against a 600-dpi printer (counter `blocs_par_s`), against measuring each item once at
// the height finally found (counter `rapport`, the layout's time over the baseline's): the goal is
// at most 4. The cost is the re-measuring at each tried height and line cut.
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

#include "platform/ui/PageEnregistree.h"
#include "reports/grid/FormatteurContenu.h"

namespace {

using velcor::platform::PageEnregistree;
using velcor::platform::ReferenceImpression;
using velcor::platform::TRect;
using namespace velcor::rapports;
using Horloge = std::chrono::steady_clock;

const ReferenceImpression kReference(600, 600, 4761, 6816);

// Subject, three teachers, two classes, two groups, two rooms, the groups' second items continuing
// their first.
std::vector<TypeInfosCours> Blocs(int n) {
  const char* matieres[] = {"Math\xE9matiques", "Histoire-g\xE9ographie", "Physique-chimie", "Anglais LV1", "SVT", "EPS"};
  std::vector<TypeInfosCours> blocs;
  for (int i = 0; i < n; ++i) {
    TypeInfosCours b;
    b.push_back({matieres[i % 6], ElementEnsemble(fsBold), kInfoNouveauGroupe});
    for (int k = 0; k < 3; ++k) b.push_back({"M. Prof" + std::to_string((i + k) % 97), 0, k == 0 ? kInfoNouveauGroupe : kInfoMemeGroupe});
    b.push_back({"2nde " + std::to_string(i % 12), 0, kInfoNouveauGroupe});
    b.push_back({"1\xE8re S" + std::to_string(i % 5), 0, kInfoMemeGroupe});
    b.push_back({"Groupe " + std::to_string(i % 31), 0, kInfoNouveauGroupe});
    b.push_back({"TD " + std::to_string(i % 7), 0, kInfoMemeGroupe});
    b.push_back({"B" + std::to_string(100 + i % 40), 0, kInfoNouveauGroupe});
    b.push_back({"Labo " + std::to_string(i % 3), 0, kInfoMemeGroupe});
    blocs.push_back(std::move(b));
  }
  return blocs;
}

void BM_FormaterDixMilleBlocs(benchmark::State& etat) {
  PageEnregistree page(kReference);
  velcor::platform::Canevas& c = page.Canvas();
  c.Font.Nom = "Arial";
  TParametresFormatteur p;
  p.HauteurSouhaitee = 67;  // 8 points at 600 dpi
  p.HauteurMin = 50;        // 6 points
  p.MargeGauche = p.MargeDroite = 9;
  p.MargeHaut = p.MargeBas = 12;
  p.AutoriserTassementGouttieres = true;
  p.MargesHorairesDansCours = 7;
  TypeTaillesCoins coins{};
  const std::vector<TypeInfosCours> blocs = Blocs(10000);
  // Rectangles of three sizes, as cells of one, two and four slots.
  const TRect rects[3] = {{0, 0, 700, 260}, {0, 0, 700, 520}, {0, 0, 900, 1040}};
  std::vector<int32_t> hauteurs(blocs.size());
  double tempsFormat = 0, tempsMesure = 0;
  int64_t mesures = 0, somme = 0;
  for (auto _ : etat) {
    auto t0 = Horloge::now();
    for (size_t i = 0; i < blocs.size(); ++i) {
      TFormatteurContenu f(c, p, coins, rects[i % 3]);
      hauteurs[i] = f.ChercherSolution(blocs[i], p.HauteurMin).Hauteur;
      mesures += f.Mesures();
    }
    auto t1 = Horloge::now();
    for (size_t i = 0; i < blocs.size(); ++i) {
      c.Font.Hauteur = hauteurs[i] > 0 ? hauteurs[i] : p.HauteurMin;
      for (const TypeInfoCours& item : blocs[i]) somme += c.TextWidth(item.Texte) + c.TextHeight(item.Texte);
    }
    auto t2 = Horloge::now();
    tempsFormat += std::chrono::duration<double>(t1 - t0).count();
    tempsMesure += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(somme);
  etat.counters["rapport"] = tempsMesure > 0 ? tempsFormat / tempsMesure : 0;
  etat.counters["blocs_par_s"] = benchmark::Counter(static_cast<double>(blocs.size()) * etat.iterations() / std::max(tempsFormat, 1e-9));
  etat.counters["mesures_par_item"] = static_cast<double>(mesures) / (10.0 * static_cast<double>(blocs.size()) * etat.iterations());
}
BENCHMARK(BM_FormaterDixMilleBlocs)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
