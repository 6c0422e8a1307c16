// The list report, against its baseline in the same run (counter `rapport`, the work's time over
// the baseline's): a list of 10,000 rows of 8 columns, 50 rows a page (200 pages), prepared,
// paginated and printed into a PDF, against a plain loop drawing the same cell texts and lines
// into the same kind of PDF: the goal is at most 1.5. The pagination alone (the measuring pass and
// the page count) has a goal of at most 50 ms.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

#include "bench/ImprimantePdf.h"
#include "reports/lists/QRVCLReport.h"

namespace {

using namespace velcor;
using Horloge = std::chrono::steady_clock;

constexpr uint32_t kLignes = 10000;
constexpr int kColonnes = 8;
constexpr double kLargeurColonne = 230;  // tenths of a millimetre

std::string TexteCellule(uint32_t ligne, int colonne) {
  return "Cellule " + std::to_string(ligne) + "." + std::to_string(colonne);
}

void Cellule(listes::TQRVCLBande* bande, uint32_t, listes::TEtatLigne& etat, platform::Canevas& c, platform::TRect& r,
             int32_t colonne) {
  if (!etat.LigneLue) return;
  listes::TQRVCLBande::EcrireTexte(c, r, TexteCellule(bande->Rapport()->LigneCourante, colonne), platform::DT_VCENTER,
                                   false, ".");
}

void Definir(listes::TQRVCLReport*, listes::TQRVCLBande*& b) {
  b->ViderColonnes();
  for (int i = 0; i < kColonnes; ++i) b->AjouterColonneAvecDonnee(0, 255, kLargeurColonne, Cellule, i);
}

void BM_ListeDeDixMilleLignes(benchmark::State& etat) {
  QTemporaryDir dossier;
  platform::Imprimante& imprimante = platform::ImprimanteDuProgramme();
  imprimante.RemplacerPilote(std::make_unique<bench::PilotePdf>(dossier.path() + "/liste.pdf"));
  double tempsPagination = 0, tempsListe = 0, tempsDirect = 0;
  uint32_t pages = 0;
  for (auto _ : etat) {
    listes::TQRVCLReport liste;
    liste.OnDefinirColonne = Definir;
    liste.ImprimeEnteteDePage = false;
    liste.ImprimePiedDePage = false;
    liste.ImprimeDate = liste.ImprimeNumeroPage = false;
    liste.LignesFixes = 0;
    liste.TraitsEntreLignes = liste.TraitsEntreColonnes = true;
    auto t0 = Horloge::now();
    liste.CalculerEspaceImpression();
    liste.LignesParPage = 50;
    pages = liste.NombrePagesPour(kLignes);
    auto t1 = Horloge::now();
    liste.PreparerImpression(kLignes, false);
    liste.Imprimer();
    liste.LibererBandes();
    auto t2 = Horloge::now();
    {
      // The same texts and lines, straight into the PDF: a row every HauteurLigne, the cells side by side.
      auto w = bench::PdfA4A300(dossier.path() + "/direct.pdf");
      QPainter p(w.get());
      p.translate(50, 50);
      platform::Canevas c(p);
      c.DefinirReferenceImpression(&imprimante.Reference());
      for (uint32_t ligne = 1; ligne <= kLignes; ++ligne) {
        const uint32_t j = (ligne - 1) % 50;
        if (j == 0 && ligne > 1) w->newPage();
        c.Font = liste.PoliceRapport();
        for (int i = 0; i < kColonnes; ++i) {
          const double x = liste.MargeGauche * 10 + i * kLargeurColonne;
          const double y = liste.MargeHaut * 10 + j * liste.HauteurLigne;
          const platform::TRect r = platform::Rect(liste.XImprimante(x), liste.YImprimante(y),
                                                   liste.XImprimante(x + kLargeurColonne),
                                                   liste.YImprimante(y + liste.HauteurLigne));
          listes::TQRVCLBande::EcrireTexte(c, r, TexteCellule(ligne, i), platform::DT_VCENTER, false, ".");
          listes::TQRVCLBande::TracerBords(c, r, listes::kBordHaut | listes::kBordBas | listes::kBordGauche |
                                                     listes::kBordDroit, platform::clBlack);
        }
      }
    }
    auto t3 = Horloge::now();
    tempsPagination += std::chrono::duration<double>(t1 - t0).count();
    tempsListe += std::chrono::duration<double>(t2 - t0).count();
    tempsDirect += std::chrono::duration<double>(t3 - t2).count();
  }
  const double n = static_cast<double>(etat.iterations());
  etat.counters["pages"] = pages;
  etat.counters["pagination_ms"] = tempsPagination * 1000 / n;
  etat.counters["liste_s"] = tempsListe / n;
  etat.counters["direct_s"] = tempsDirect / n;
  etat.counters["rapport"] = tempsDirect > 0 ? tempsListe / tempsDirect : 0;
  imprimante.RemplacerPilote(platform::PiloteDuProcessus());
}
BENCHMARK(BM_ListeDeDixMilleLignes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
