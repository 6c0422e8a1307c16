// The occupancy-rate rows, against their baseline in the same run (counter `rapport`, the work's
// time over the baseline's): 500 rooms over 52 weeks in blocks of 26 week columns (two blocks of
// 500 rows, 40 rows a page), the rows built and drawn through the list report into a PDF, against a
// plain loop drawing the same cell texts and sides into the same kind of PDF: the goal is at most 2.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

#include "bench/ImprimantePdf.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/lists/LignesTauxOccupation.h"
#include "reports/lists/QRVCLReport.h"

namespace {

using namespace velcor;
using Horloge = std::chrono::steady_clock;

constexpr int32_t kSalles = 500, kSemainesBloc = 26, kLignesPage = 40;
constexpr double kLargeurCode = 150, kLargeurNom = 300, kLargeurSemaine = 85;  // tenths of a millimetre

std::string Taux(int32_t salle, int32_t semaine) { return std::to_string((salle * 7 + semaine * 3) % 101) + "%"; }

void Definir(listes::TQRVCLReport*, listes::TQRVCLBande*& b) {
  b->ViderColonnes();
  b->AjouterColonne(0, 255, kLargeurCode, listes::DessinerCelluleCode);
  b->AjouterColonne(0, 255, kLargeurNom, listes::DessinerCelluleNom);
  for (int32_t a = 1; a <= kSemainesBloc; ++a) b->AjouterColonneAvecDonnee(0, 255, kLargeurSemaine, listes::DessinerCelluleSemaine, a);
}

void BM_TauxOccupation500Salles(benchmark::State& etat) {
  QTemporaryDir dossier;
  platform::Imprimante& imprimante = platform::ImprimanteDuProgramme();
  imprimante.RemplacerPilote(std::make_unique<bench::PilotePdf>(dossier.path() + "/taux.pdf"));
  double tempsRapport = 0, tempsDirect = 0;
  size_t lignes = 0;
  for (auto _ : etat) {
    auto t0 = Horloge::now();
    listes::TLignesTauxOccupation t;
    for (int32_t w = 1; w <= 52; ++w) t.Periode.Octets[w >> 3] |= static_cast<uint8_t>(1 << (w & 7));
    t.PremierJour = platform::EncoderDate(2025, 9, 1);
    t.ColonnesBande = kSemainesBloc + 2;
    t.LignesParPage = kLignesPage;
    listes::LignesTauxOccupation = &t;
    for (int32_t bloc = 1; bloc <= 2; ++bloc) {
      t.CompleterPage();
      t.AjouterEnTetes(bloc, 5);
      for (int32_t s = 1; s <= kSalles; ++s) {
        if (t.SautPageSiNecessaire(1)) t.AjouterEnTetes(bloc, 5);
        t.AjouterLigneRessource({5, "S" + std::to_string(s), "Salle " + std::to_string(s), 1, false}, nullptr, 7);
        for (int32_t w = 0; w < 52; ++w) t.Lignes.back().Semaines[static_cast<size_t>(w)] = Taux(s, w + 1);
        t.Lignes.back().Total = "50%";
      }
    }
    listes::TQRVCLReport r;
    r.OnDefinirColonne = Definir;
    r.LignesFixes = 0;
    r.ImprimeEnteteDePage = r.ImprimePiedDePage = r.ImprimeDate = r.ImprimeNumeroPage = false;
    r.Orientation = rapports::poLandscape;
    r.OnLire = [&t](listes::TQRVCLReport*, uint32_t n) {
      t.Courante = &t.Lignes[n - 1];
      return true;
    };
    r.CalculerEspaceImpression();
    r.LignesParPage = kLignesPage;
    r.PreparerImpression(static_cast<uint32_t>(t.Lignes.size()), false);
    r.Imprimer();
    r.LibererBandes();
    listes::LignesTauxOccupation = nullptr;
    lignes = t.Lignes.size();
    auto t1 = Horloge::now();
    {
      // The same cells drawn plainly: code, name and the block's weeks of every row, four sides each.
      auto w = bench::PdfA4A300(dossier.path() + "/direct.pdf");
      w->setPageOrientation(QPageLayout::Landscape);
      QPainter p(w.get());
      platform::Canevas c(p);
      c.DefinirReferenceImpression(&imprimante.Reference());
      c.Font = r.PoliceRapport();
      const uint8_t cotes = listes::kBordHaut | listes::kBordBas | listes::kBordGauche | listes::kBordDroit;
      for (size_t n = 0; n < lignes; ++n) {
        const size_t j = n % kLignesPage;
        if (j == 0 && n > 0) w->newPage();
        const listes::TLigneTauxOccupation& l = t.Lignes[n];
        const double y = r.MargeHaut * 10 + static_cast<double>(j) * r.HauteurLigne;
        double x = r.MargeGauche * 10;
        const auto cellule = [&](double largeur, const std::string& texte) {
          const platform::TRect rc = platform::Rect(r.XImprimante(x), r.YImprimante(y), r.XImprimante(x + largeur),
                                                    r.YImprimante(y + r.HauteurLigne));
          listes::TQRVCLBande::EcrireTexte(c, rc, texte, platform::DT_VCENTER | platform::DT_CENTER, true, ".");
          listes::TQRVCLBande::TracerBords(c, rc, cotes, platform::clBlack);
          x += largeur;
        };
        cellule(kLargeurCode, l.Code);
        cellule(kLargeurNom, l.Nom);
        // Header and blank rows hold no week texts: their cells are drawn empty.
        static const std::string kVide;
        for (int32_t a = 0; a < kSemainesBloc; ++a) {
          const auto i = static_cast<size_t>((l.Bloc - 1) * kSemainesBloc + a);
          cellule(kLargeurSemaine, i < l.Semaines.size() ? l.Semaines[i] : kVide);
        }
      }
    }
    auto t2 = Horloge::now();
    tempsRapport += std::chrono::duration<double>(t1 - t0).count();
    tempsDirect += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(etat.iterations());
  etat.counters["lignes"] = static_cast<double>(lignes);
  etat.counters["rapport_s"] = tempsRapport / n;
  etat.counters["direct_s"] = tempsDirect / n;
  etat.counters["rapport"] = tempsDirect > 0 ? tempsRapport / tempsDirect : 0;
  imprimante.RemplacerPilote(platform::PiloteDuProcessus());
}
BENCHMARK(BM_TauxOccupation500Salles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
