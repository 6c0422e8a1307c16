// The HTML publication of 500 teachers x 40 weekly pages (20,000 GIFs) handed by a fake engine to
// the publication manager, then the teachers' navigation pages produced, against writing the same
// GIFs and image pages alone, in the same run. Counters: `rapport` the publication's time over the
// baseline's (goal at most 2), `scan_s` the scan of the 20,000 images (goal at most 1 s).
// Then the supervision opened on a folder of 20,000 images and 500 parameter files, and one tab
// change to it, against listing and reading back the same names alone: `ouverture_s` and
// `onglet_s` (goal at most 1 s each), `rapport_ouverture` and `rapport_onglet` (goal at most 2).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <QTabWidget>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "BaseEleves.h"
#include "bench/BaseBench.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "platform/core/Flux.h"
#include "platform/ui/ImageGif.h"
#include "publication/web/FicheHTML.h"
#include "publication/web/GestionnaireHTML.h"
#include "publication/web/ProducteurPagesHTML.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "shell/ModesAffichage.h"

namespace {

using namespace velcor::publication;
namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

constexpr int kEnseignants = 500;
constexpr int kPages = 40;

std::string Gif() {
  QImage image(200, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  velcor::platform::TMemoryStream flux;
  velcor::platform::EcrireImageGif(image, flux);
  const auto o = flux.Octets();
  return std::string(reinterpret_cast<const char*>(o.data()), o.size());
}

// The base of both benchmarks, made once: its 500 teachers.
const std::vector<uint32_t>& Enseignants() {
  static const std::vector<uint32_t> enseignants = [] {
    bench::PreparerBaseEleves();
    for (int r = 1; r <= kEnseignants; ++r) bench::Ressource(kGenreEnseignant, r);
    std::vector<uint32_t> e;
    for (uint32_t n = 1; n <= XiPlusHautNumero(TableRessources); ++n)
      if (const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n)); r && r->Genre == kGenreEnseignant)
        e.push_back(n);
    return e;
  }();
  return enseignants;
}

void BM_PublicationEnseignants(benchmark::State& etat) {
  const std::vector<uint32_t>& enseignants = Enseignants();
  const std::string gif = Gif();
  const fs::path dossier = fs::temp_directory_path() / ("velcor-bench-pub-" + std::to_string(::getpid()));
  double tPublication = 0, tBase = 0, tScan = 0;
  for (auto _ : etat) {
    fs::remove_all(dossier);
    const TNomFichierCompletHTML racine((dossier / "pub" / "index.htm").string());
    TypeParametresEmploi p;
    p.Semaines.Inclure(1, kPages);
    TSourcePagesWeb s;
    s.RessourcesDePage = [&](uint32_t n) { return std::vector<uint32_t>{enseignants[(n - 1) / kPages]}; };
    s.DomainesDePage = [](uint32_t n) {
      TypeDomaineHebdomadaire d{};
      d.Inclure(static_cast<int>((n - 1) % kPages) + 1);
      return std::vector<TypeDomaineHebdomadaire>{d};
    };
    velcor::rapports::TRapport rapport;
    auto t0 = Horloge::now();
    {
      TGestionnaireHTML g(racine, p, s);
      for (uint32_t n = 1; n <= static_cast<uint32_t>(kEnseignants * kPages); ++n) {
        velcor::platform::TStream* flux = nullptr;
        g.TraiterPage(rapport, static_cast<int32_t>(n), flux);
        if (flux) flux->Write(gif.data(), static_cast<int64_t>(gif.size()));
      }
      velcor::platform::TStream* flux = nullptr;
      g.TraiterPage(rapport, 0, flux);
      g.ProduirePages(0);
    }
    tPublication += std::chrono::duration<double>(Horloge::now() - t0).count();
    t0 = Horloge::now();
    ScannerImagesPubliees(racine, 0);
    tScan += std::chrono::duration<double>(Horloge::now() - t0).count();
    LibererTableImagesPubliees();
    // The baseline: the same GIFs and image pages, written alone.
    const TNomFichierCompletHTML autre((dossier / "seul" / "index.htm").string());
    fs::create_directories(dossier / "seul" / "enseignants");
    t0 = Horloge::now();
    {
      TProducteurPagesHTML producteur(0, autre);
      for (int n = 1; n <= kEnseignants * kPages; ++n) {
        TypeDomaineHebdomadaire d{};
        d.Inclure((n - 1) % kPages + 1);
        const std::string nom = NomPublie('E', 560 * ((n - 1) / kPages + 1), false, d, 0);
        std::ofstream(dossier / "seul" / "enseignants" / (nom + ".gif"), std::ios::binary).write(gif.data(), static_cast<std::streamsize>(gif.size()));
        producteur.EcrirePageImage(autre.Repertoire() + "\\enseignants\\" + nom + ".htm", nom + ".gif", "");
      }
    }
    tBase += std::chrono::duration<double>(Horloge::now() - t0).count();
  }
  fs::remove_all(dossier);
  etat.counters["rapport"] = tBase > 0 ? tPublication / tBase : 0;
  etat.counters["scan_s"] = tScan / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_PublicationEnseignants)->Unit(benchmark::kSecond)->Iterations(1);

// The supervision of 500 teachers' timetables of 40 weekly images each.
void BM_SupervisionEnseignants(benchmark::State& etat) {
  std::vector<int32_t> numeros;
  for (uint32_t n : Enseignants()) numeros.push_back(static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n))->Numero);
  const fs::path dossier = fs::temp_directory_path() / ("velcor-bench-sup-" + std::to_string(::getpid()));
  fs::remove_all(dossier);
  fs::create_directories(dossier / "pub" / "enseignants");
  TypeDomaineHebdomadaire toutes{};
  toutes.Inclure(1, kPages);
  const std::string xml = TGestionnaireHTML::ParametresXML({}, {});
  for (int32_t numero : numeros) {
    std::ofstream(dossier / "pub" / "enseignants" / (NomPublie('E', numero, false, toutes, 0) + ".xml")) << xml;
    for (int s = 1; s <= kPages; ++s) {
      TypeDomaineHebdomadaire d{};
      d.Inclure(s);
      std::ofstream(dossier / "pub" / "enseignants" / (NomPublie('E', numero, false, d, 0) + ".gif")) << "GIF89a";
    }
  }
  std::ofstream(dossier / "pub" / "index.htm") << "<meta name=\"versionts\" content=\"5\" />";
  const TNomFichierCompletHTML racine((dossier / "pub" / "index.htm").string());
  // Teachers sharing a number share their files: the parameter files the folder holds.
  int32_t parametres = 0;
  for (const fs::directory_entry& f : fs::directory_iterator(dossier / "pub" / "enseignants"))
    parametres += f.path().extension() == ".xml" ? 1 : 0;
  // Both filters on: every timetable listed.
  ParametresUtilisateur().SetHtmlModifiees(1);
  ParametresUtilisateur().SetHtmlAJour(1);
  double tOuverture = 0, tOnglet = 0, tBase = 0;
  for (auto _ : etat) {
    // The baseline: the folder listed and every name read back.
    auto t0 = Horloge::now();
    int32_t lus = 0;
    for (const fs::directory_entry& f : fs::directory_iterator(dossier / "pub" / "enseignants"))
      lus += LireNomPublie(f.path().filename().string()) ? 1 : 0;
    benchmark::DoNotOptimize(lus);
    tBase += std::chrono::duration<double>(Horloge::now() - t0).count();
    // Opened on the rooms' tab (the data window shows rooms), then the teachers' tab.
    velcor::shell::ZoneDonnees.GenreCourant = velcor::shell::kGenreSalles;
    t0 = Horloge::now();
    TFicheHTML fiche(nullptr, racine);
    fiche.show();
    fiche.FormShow();
    tOuverture += std::chrono::duration<double>(Horloge::now() - t0).count();
    t0 = Horloge::now();
    fiche.PageControl->setCurrentIndex(0);
    tOnglet += std::chrono::duration<double>(Horloge::now() - t0).count();
    if (fiche.NombreAffiches() != parametres) etat.SkipWithError("not every parameter file listed");
  }
  fs::remove_all(dossier);
  const double n = static_cast<double>(etat.iterations());
  etat.counters["ouverture_s"] = tOuverture / n;
  etat.counters["onglet_s"] = tOnglet / n;
  etat.counters["rapport_ouverture"] = tBase > 0 ? tOuverture / tBase : 0;
  etat.counters["rapport_onglet"] = tBase > 0 ? tOnglet / tBase : 0;
}
BENCHMARK(BM_SupervisionEnseignants)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
