// The local server's database stream, for the sample school (built beside the benchmarks) and for
// a synthetic base of 10,000 courses (three links each, 200 resources): serving it (the server's
// stream of its base, with every record at its position, deflated as it goes on the wire) and
// loading it in the client (inflated, then read into fresh tables by the client's reader), in MB of
// stream per second. Baseline in the same run: inflating the same deflated bytes and copying them
// (zlib + memcpy), what the bytes cost before any table sees them; the client's loading should
// run at 50 % of that speed or better. The process's peak resident memory is reported beside each
// figure (run one benchmark per process, --benchmark_filter, to read each one's peak).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "BaseBench.h"
#include "courses/ModulesCours.h"
#include "data/base/FluxBase.h"
#include "foundation/NetBases.h"
#include "platform/core/Flux.h"
#include "tools/BaseServie.h"
#include "tools/SectionGeneraleOutil.h"

namespace {

namespace fs = std::filesystem;

std::string Deflater(const std::string& octets) {
  uLongf n = compressBound(static_cast<uLong>(octets.size()));
  std::string sortie(n, '\0');
  compress2(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(octets.data()),
            static_cast<uLong>(octets.size()), Z_DEFAULT_COMPRESSION);
  sortie.resize(n);
  return sortie;
}

void Inflater(const std::string& z, std::string& sortie) {
  uLongf n = sortie.size();
  uncompress(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(z.data()),
             static_cast<uLong>(z.size()));
}

double PicMo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void Demarrer() {
  static const bool fait = [] {
    InitialiserModules(DemarrageCours());
    InstallerSectionGeneraleOutil();
    return true;
  }();
  (void)fait;
}

// A folder of the process's own, removed with everything in it when the process ends.
struct DossierDuProcessus {
  fs::path Chemin;
  ~DossierDuProcessus() {
    std::error_code erreur;
    fs::remove_all(Chemin, erreur);
  }
};

// The synthetic base written once as a stand-alone base in a folder of its own.
std::string BaseSynthetique() {
  static const std::string fichier = [] {
    static const DossierDuProcessus d{fs::temp_directory_path() / ("bench-serveur-local-" + std::to_string(::getpid()))};
    const fs::path& dossier = d.Chemin;
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const std::string f = (dossier / "Synthese.SMP").string();
    bench::PreparerBaseCours(true);
    Geometrie.JoursParSemaine = 5;
    Geometrie.PlacesParSemaine = 100;
    int32_t lien = 0;
    for (int i = 0; i < 10000; ++i) {
      TypeCours c{};
      c.Identifiant = IdentProvisoireCours();
      c.Genre = kGenreCoursSimple;
      c.Etat = kEtatPlace;
      c.Place = static_cast<uint32_t>(i % 100);
      c.Duree = 2;
      c.Matiere = 0;
      c.SemainesPlacees = kDomaineComplet;
      c.DomaineSemaines = kDomaineComplet;
      const uint32_t r = static_cast<uint32_t>(i % 66) * 3;
      bench::InsererCours(c, {r + 1, r + 2, r + 3}, {kGenreClasse, kGenreSalle, kGenreEnseignant}, lien);
    }
    OuvrirBase(f, 1, true);
    SauvegarderBase();
    bench::LibererBaseCours();
    return f;
  }();
  return fichier;
}

std::string Source(int quelle) { return quelle == 0 ? std::string(VELCOR_EXEMPLE) : BaseSynthetique(); }

void Nommer(benchmark::State& state, int quelle) { state.SetLabel(quelle == 0 ? "exemple" : "10000 cours"); }

// What the server does for each client that asks the base: its stream, deflated.
void Servir(benchmark::State& state) {
  Demarrer();
  const int quelle = static_cast<int>(state.range(0));
  serveur_local::TBaseServie base;
  std::string erreur;
  if (!base.Ouvrir(Source(quelle), erreur)) {
    state.SkipWithError(erreur.c_str());
    return;
  }
  size_t octets = 0;
  for (auto _ : state) {
    const std::string flux = base.Flux();
    const std::string z = Deflater(flux);
    octets = flux.size();
    benchmark::DoNotOptimize(z.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * octets));
  state.counters["pic_Mo"] = PicMo();
  Nommer(state, quelle);
  LibererToutesLesTables();
}

// The deflated stream of a base as its server sends it.
const std::string& Flux(int quelle, size_t& taille) {
  static std::string flux[2];
  static size_t tailles[2] = {0, 0};
  if (flux[quelle].empty()) {
    serveur_local::TBaseServie base;
    std::string erreur;
    base.Ouvrir(Source(quelle), erreur);
    const std::string clair = base.Flux();
    tailles[quelle] = clair.size();
    flux[quelle] = Deflater(clair);
    LibererToutesLesTables();
  }
  taille = tailles[quelle];
  return flux[quelle];
}

// The client's loading: inflated, then read into fresh tables.
void Charger(benchmark::State& state) {
  Demarrer();
  const int quelle = static_cast<int>(state.range(0));
  size_t taille = 0;
  const std::string& z = Flux(quelle, taille);
  std::string clair(taille, '\0');
  for (auto _ : state) {
    Inflater(z, clair);
    velcor::platform::TMemoryStream flux;
    flux.Write(clair.data(), static_cast<int64_t>(clair.size()));
    flux.SetPosition(0);
    if (!LireBaseDepuisFlux(flux)) {
      state.SkipWithError("le flux ne se lit pas");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * taille));
  state.counters["pic_Mo"] = PicMo();
  Nommer(state, quelle);
  LibererToutesLesTables();
}

// Baseline: the same bytes inflated and copied.
void InflaterEtCopier(benchmark::State& state) {
  Demarrer();
  const int quelle = static_cast<int>(state.range(0));
  size_t taille = 0;
  const std::string& z = Flux(quelle, taille);
  std::string clair(taille, '\0'), copie(taille, '\0');
  for (auto _ : state) {
    Inflater(z, clair);
    std::memcpy(copie.data(), clair.data(), taille);
    benchmark::DoNotOptimize(copie.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * taille));
  state.counters["pic_Mo"] = PicMo();
  Nommer(state, quelle);
}

BENCHMARK(InflaterEtCopier)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Charger)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Servir)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
