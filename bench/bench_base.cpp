// Saving and reopening a stand-alone base of 50,000 records spread over its tables, against a
// plain copy of the same files (read each file, write it elsewhere) in the same run. Both report
// bytes per second of wall-clock time over the bytes of the table files; SauverEtRouvrirContreCopie
// takes both in turns for a ratio that the load of a shared machine moves little.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "foundation/NetBases.h"
#include "foundation/TableModules.h"

namespace fs = std::filesystem;

namespace {

constexpr int kEnregistrements = 50000;

struct Base {
  fs::path dossier;
  std::string nom;
  int64_t octets = 0;

  Base() {
    InitialiserModules(DemarrageDonnees());
    dossier = fs::temp_directory_path() / ("velcor_bench_base_" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier / "copie");
    nom = (dossier / "Synthese").string();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    OuvrirBase(nom, 1, true);
    // Every table but the civilities gets its share, in proportion to nothing but its slot.
    for (int i = 0; i < kEnregistrements; ++i) {
      const int32_t emplacement = 1 + i % (kNombreEmplacements - 1);
      NoticeModification notice;
      notice.Operation = kOperationInsertion;
      notice.NumeroTable = NumerosTables[emplacement];
      DescripteurTablePersistante* d = DescripteurTable(notice.NumeroTable);
      std::memset(d->TamponStocke, i & 0x7F, static_cast<size_t>(d->TailleStockee));
      AppliquerModificationTable(notice);
    }
    for (int i = 0; i < 20; ++i) CreerCivilite("C" + std::to_string(i));
    SauvegarderBase();
    for (const auto& e : fs::directory_iterator(dossier))
      if (e.is_regular_file() && e.path().string().find("_ancien") == std::string::npos &&
          e.path().extension() != ".SMP")
        octets += static_cast<int64_t>(e.file_size());
  }
  ~Base() {
    FinaliserModules();
    fs::remove_all(dossier);
  }
};

Base& LaBase() {
  static Base base;
  return base;
}

void SauverEtRouvrir(benchmark::State& state) {
  Base& base = LaBase();
  for (auto _ : state) {
    if (!SauvegarderBase() || !LireBaseFichiers(base.nom)) state.SkipWithError("save or reopen failed");
  }
  state.SetBytesProcessed(state.iterations() * base.octets);
  state.counters["records"] = kEnregistrements;
}

// The base's files (its backups and its annex apart).
std::vector<fs::path> FichiersBase(const Base& base) {
  std::vector<fs::path> fichiers;
  for (const auto& e : fs::directory_iterator(base.dossier))
    if (e.is_regular_file() && e.path().string().find("_ancien") == std::string::npos &&
        e.path().extension() != ".SMP")
      fichiers.push_back(e.path());
  return fichiers;
}

// Every file read and written again elsewhere, each a fresh file as a save makes (the previous
// one goes to its backup).
void Copier(const Base& base, const std::vector<fs::path>& fichiers, std::vector<char>& octets) {
  for (const fs::path& f : fichiers) {
    std::ifstream entree(f, std::ios::binary);
    octets.resize(static_cast<size_t>(fs::file_size(f)));
    entree.read(octets.data(), static_cast<std::streamsize>(octets.size()));
    fs::remove(base.dossier / "copie" / f.filename());
    std::ofstream sortie(base.dossier / "copie" / f.filename(), std::ios::binary | std::ios::trunc);
    sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  }
}

void CopieSimple(benchmark::State& state) {
  Base& base = LaBase();
  const std::vector<fs::path> fichiers = FichiersBase(base);
  std::vector<char> octets;
  for (auto _ : state) Copier(base, fichiers, octets);
  state.SetBytesProcessed(state.iterations() * base.octets);
}

// The save and reopening and the plain copy taken in turns in one benchmark, so that both meet the
// same load of a shared machine: the time reported is the save's, `rapport` the save's speed over
// the copy's over the whole run, `copie_par_s` the copy's bytes per second.
void SauverEtRouvrirContreCopie(benchmark::State& state) {
  using Horloge = std::chrono::steady_clock;
  Base& base = LaBase();
  const std::vector<fs::path> fichiers = FichiersBase(base);
  std::vector<char> octets;
  double tempsBase = 0, tempsCopie = 0;
  for (auto _ : state) {
    const auto debut = Horloge::now();
    if (!SauvegarderBase() || !LireBaseFichiers(base.nom)) state.SkipWithError("save or reopen failed");
    const auto milieu = Horloge::now();
    Copier(base, fichiers, octets);
    const auto fin = Horloge::now();
    const double bloc = std::chrono::duration<double>(milieu - debut).count();
    tempsBase += bloc;
    tempsCopie += std::chrono::duration<double>(fin - milieu).count();
    state.SetIterationTime(bloc);
  }
  state.SetBytesProcessed(state.iterations() * base.octets);
  state.counters["rapport"] = tempsBase > 0 ? tempsCopie / tempsBase : 0;
  state.counters["copie_par_s"] =
      tempsCopie > 0 ? static_cast<double>(state.iterations() * base.octets) / tempsCopie : 0;
}

}  // namespace

BENCHMARK(CopieSimple)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SauverEtRouvrir)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SauverEtRouvrirContreCopie)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_MAIN();
