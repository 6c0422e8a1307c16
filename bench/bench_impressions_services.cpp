// The teacher services print against drawing the same cells plainly, in the same run: 1,250
// teachers with two courses each give about 5,000 shown service rows; the five standard duration
// columns and a subject family of twelve sub-families make 17 right-hand columns in 4 page groups.
// One iteration fills the print rows and prints them into a PDF through the list report (counter
// `rapport`: its time over the plain drawing's, goal at most 1.5); the plain loop draws every
// page's cells (the fixed block and the page's group) with their texts and four sides into the same
// kind of PDF; counter `geometries`: how often the print asked the printer for its geometry.
// Memory (counter `memoire`): the bytes the print's rows hold (texts once per service
// row, a small entry per printed row) over the bytes of the same texts held plainly, one string per
// cell of each service row; goal at most 2.

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BaseBench.h"
#include "ImprimantePdf.h"
#include "accounting/TableServices.h"
#include "columns/CatalogueColonnes.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "data/tables/Familles.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "platform/ui/Imprimante.h"
#include "reports/resources/EcrImpServiceEnseignant.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;
using Horloge = std::chrono::steady_clock;

constexpr int kEnseignants = 1250, kClasses = 50;

void Construire() {
  static const bool fait = [] {
    ::bench::Demarrer(shell::DemarrageClient);
    ::bench::PreparerBaseVide(5, 20);
    Geometrie.MotsParPlaces = 4;
    EnvironnementCours.DroitCreerMatieres = [] { return true; };
    CreerMatiere("MAT", "Math");
    const uint32_t matiere = XiNumeroCourant(TableMatieres);
    CreerFamille(kFamilleMatieres, "Domaines");
    const uint32_t famille = XiNumeroCourant(TableFamilles);
    for (int i = 0; i < 12; ++i) CreerSousFamille("SF" + std::to_string(i + 1), famille);
    std::vector<uint32_t> classes;
    for (int r = 1; r <= kClasses; ++r) classes.push_back(::bench::Ressource(kGenreClasse, kEnseignants + r));
    int32_t lien = 0;
    for (int e = 1; e <= kEnseignants; ++e) {
      const uint32_t prof = ::bench::Ressource(kGenreEnseignant, e);
      for (int k = 0; k < 2; ++k) {
        TypeCours c = ::bench::CoursPlace(102 * (2 * e + k), 2, static_cast<uint32_t>((e + 10 * k) % 90), 1, 20);
        c.Matiere = matiere;
        c.DansPeriode = 1;
        const uint32_t classe = classes[static_cast<size_t>((e + k) % kClasses)];
        const uint32_t ressources[3] = {prof, classe, classe};
        ::bench::InsererCours(c, ressources, {kGenreEnseignant, kGenreClasse, kGenreClasse}, lien);
      }
    }
    DefinirSemainesPeriode(kDomaineComplet);
    ::colonnes::ConstruireCatalogueColonnes(false);
    VueServices = kVueServicesEnseignants;
    ReglagesServices.DureesParFamille = 1;
    EtapesServices().clear();
    CalculerServices();
    DeployerServices(3);
    return true;
  }();
  (void)fait;
}

void Imprimer(colonnes::TypeGenreListe genre, const char* id) {
  if (!::colonnes::ChercherColonne(genre, id)) return;
  TableCatalogueColonnes->Drapeaux |= 3;
  XiModifier(TableCatalogueColonnes);
}

// The bytes a string holds: itself, and its characters when they do not fit inside it.
std::size_t Octets(const std::string& s) { return sizeof s + (s.capacity() > 15 ? s.capacity() + 1 : 0); }

void BM_ServicesEnseignants5000Lignes(benchmark::State& state) {
  Construire();
  QTemporaryDir dossier;
  platform::Imprimante& imprimante = platform::ImprimanteDuProgramme();
  imprimante.RemplacerPilote(std::make_unique<velcor::bench::PilotePdf>(dossier.path() + "/services.pdf"));
  ressources::TFicheimpServiceEnseignant fiche;
  if (!fiche.Creer()) {
    state.SkipWithError("no service row");
    return;
  }
  for (const char* id : {"ColDureeNonPlacesSP", "ColDureePondereeSP", "ColDureeTotaleSP", "ColApportSP", "ColEcartApportSP", "Domaines"})
    Imprimer(19, id);
  fiche.Montrer();
  double tempsRapport = 0, tempsDirect = 0;
  std::size_t octetsRapport = 0, octetsTextes = 0;
  int64_t geometries = 0;
  for (auto _ : state) {
    const int64_t appels = velcor::bench::AppelsGeometriePdf;
    const auto t0 = Horloge::now();
    fiche.ClickButton(2);
    const auto t1 = Horloge::now();
    geometries = velcor::bench::AppelsGeometriePdf - appels;
    // The same pages drawn plainly: for every printed row, the fixed block's cells and the page's
    // group of right-hand cells, texts and four sides.
    {
      auto w = velcor::bench::PdfA4A300(dossier.path() + "/direct.pdf");
      QPainter p(w.get());
      platform::Canevas c(p);
      c.DefinirReferenceImpression(&imprimante.Reference());
      c.Font = fiche.Rapport.PoliceRapport();
      listes::TQRVCLReport& r = fiche.Rapport;
      const double h = r.HauteurLigne > 0 ? r.HauteurLigne : 45;
      const std::size_t R = std::max<uint32_t>(1, fiche.NombreLignesParPage);
      const int32_t G = std::max(1, fiche.NombreGroupes());
      const std::size_t fixes = 5;
      for (std::size_t n = 0; n < fiche.Lignes.size(); ++n) {
        const std::size_t j = n % R;
        if (j == 0 && n > 0) w->newPage();
        const ressources::TypeLigneImpService& l = fiche.Lignes[n];
        if (l.Textes < 0) continue;
        const ressources::TextesLigneService& t = fiche.Textes[static_cast<std::size_t>(l.Textes)];
        const int32_t g = static_cast<int32_t>(n / R) % G;
        double x = r.MargeGauche * 10;
        const double y = r.MargeHaut * 10 + static_cast<double>(j + 3) * h;
        const auto cellule = [&](double largeur, const std::string& texte) {
          const platform::TRect rc = platform::Rect(r.XImprimante(x), r.YImprimante(y), r.XImprimante(x + largeur), r.YImprimante(y + h));
          listes::TQRVCLBande::EcrireTexte(c, rc, texte, listes::kTexteGauche, true, ".");
          listes::TQRVCLBande::TracerBords(c, rc, listes::kBordsTous, platform::clBlack);
          x += largeur;
        };
        for (std::size_t k = 1; k <= fixes; ++k) cellule(200 * fiche.Echelle, t.Colonnes[k]);
        for (int32_t place = 0; place < 5; ++place) {
          const std::size_t i = static_cast<std::size_t>(g * 5 + place);
          cellule(120 * fiche.Echelle, i < t.Noms.size() ? t.Noms[i] : std::string());
        }
      }
    }
    const auto t2 = Horloge::now();
    tempsRapport += std::chrono::duration<double>(t1 - t0).count();
    tempsDirect += std::chrono::duration<double>(t2 - t1).count();
    // Memory: the print's rows against the same texts held plainly.
    octetsRapport = fiche.Lignes.capacity() * sizeof(ressources::TypeLigneImpService) +
                    fiche.Textes.capacity() * sizeof(ressources::TextesLigneService);
    octetsTextes = 0;
    for (const ressources::TextesLigneService& t : fiche.Textes) {
      for (const std::string& s : t.Colonnes) octetsRapport += Octets(s) - sizeof s;
      octetsRapport += t.Noms.capacity() * sizeof(std::string);
      for (const std::string& s : t.Noms) octetsRapport += Octets(s) - sizeof s;
      std::vector<std::string> plain;
      for (const std::string& s : t.Colonnes)
        if (!s.empty()) plain.push_back(s);
      plain.insert(plain.end(), t.Noms.begin(), t.Noms.end());
      octetsTextes += sizeof plain + plain.size() * sizeof(std::string);
      for (const std::string& s : plain) octetsTextes += Octets(s) - sizeof s;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["lignes_services"] = NombreLignesServices();
  state.counters["groupes"] = fiche.NombreGroupes();
  state.counters["geometries"] = static_cast<double>(geometries);
  state.counters["lignes_imprimees"] = static_cast<double>(fiche.Lignes.size());
  state.counters["rapport_s"] = tempsRapport / n;
  state.counters["direct_s"] = tempsDirect / n;
  state.counters["rapport"] = tempsDirect > 0 ? tempsRapport / tempsDirect : 0;
  state.counters["memoire"] = octetsTextes > 0 ? static_cast<double>(octetsRapport) / static_cast<double>(octetsTextes) : 0;
  imprimante.RemplacerPilote(platform::PiloteDuProcessus());
}
BENCHMARK(BM_ServicesEnseignants5000Lignes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
