// The database stream of a synthetic base: at scale 1, 3,000 resources, 20,000 students, 50,000
// courses' worth of records and 200,000 resource relations (every count times the scale, the
// argument), read into fresh tables (every block checked first, then every record through its
// table's converter) and written back (renumbered), in MB/s of stream. Baseline in the same run:
// zlib inflate of the same bytes compressed, then a memcpy of them, which is what the bytes cost
// before any table sees them. The process's peak resident memory is reported beside each figure:
// run one scale per process (--benchmark_filter=/4$) to read the peak of that scale; the reading
// also reports its peak above the memory held before it (the benchmark's string of the stream is
// held before; the memory stream that is read, a copy of it, is counted) and the page faults of
// each reading and writing (on a machine where a fault is costly, the first touch of fresh memory
// can cost more than the work itself). The process's first reading is timed apart (premiere_ms,
// with its faults): the iterations read into memory already given back by the tables before. Its
// own peak (pic_premiere_Mo, and pic_premiere_x in stream sizes) is the kernel's peak mark, brought
// down just before the reading, above the memory held before the stream was copied for it: the
// stream's bytes, the tables and whatever the reading holds at its worst.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/FluxBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

namespace {

constexpr int kRessources = 3000;
constexpr int kEleves = 20000;
constexpr int kCours = 50000;
constexpr int kRelations = 200000;
// Each resource gets at most this many relations (the second resources differ for each of them).
constexpr int kRelationsParRessource = 67;

void Bloc(std::string& flux, const std::string& octets) {
  const auto n = static_cast<int32_t>(octets.size());
  flux.append(reinterpret_cast<const char*>(&n), 4);
  flux += octets;
}

// Records of a table: a distinct value first (the students' order number), zeros after.
std::string Enregistrements(int32_t emplacement, int nombre) {
  const auto taille = static_cast<size_t>(Emplacement(emplacement).TailleStockee);
  std::string bloc(taille, '\xFF');
  bloc.reserve(taille * static_cast<size_t>(nombre + 1));
  for (int i = 0; i < nombre; ++i) {
    std::string r(taille, '\0');
    const int32_t valeur = i + 1;
    std::memcpy(r.data(), &valeur, 4);
    if (emplacement == kEmplacementEleves) {
      // Students are unique by name, first name and birth date: a name of their own.
      const std::string nom = "E" + std::to_string(i);
      r[85] = static_cast<char>(nom.size());
      r.replace(86, nom.size(), nom);
    }
    bloc += r;
  }
  return bloc;
}

std::string FaireFlux(int echelle) {
  const int ressources = kRessources * echelle, eleves = kEleves * echelle, cours = kCours * echelle,
            relations = kRelations * echelle;
  {
    std::string f(kTailleBlocNomBase, '\0');
    f[0] = 5;
    f.replace(1, 5, "Bench");
    velcor::platform::TMemoryStream section;
    EcrireGlobalesBase(section);
    Bloc(f, std::string(section.Octets().begin(), section.Octets().end()));
    for (int32_t e = 0; e < kNombreEmplacements; ++e) {
      std::string b;
      if (e == kEmplacementRessources) {
        b.assign(kTailleRessourceStockee, '\xFF');
        for (int i = 0; i < ressources; ++i) {
          std::string r(kTailleRessourceStockee, '\0');
          const std::string nom = "R" + std::to_string(i);
          r[81] = static_cast<char>(nom.size());
          r.replace(82, nom.size(), nom);
          const uint32_t ordre = static_cast<uint32_t>(i + 1);
          std::memcpy(r.data() + 176, &ordre, 4);
          r[180] = static_cast<char>(i % 6);
          b += r;
        }
      } else if (e == kEmplacementRelationsRessources) {
        b.assign(kTailleRelationStockee, '\xFF');
        int n = 0;
        for (int k = 0; k < kRelationsParRessource && n < relations; ++k)
          for (int i = 0; i < ressources && n < relations; ++i, ++n) {
            const int32_t a = (i + 1) * kTailleRessourceStockee;
            const int32_t c = ((i + k * 37) % ressources + 1) * kTailleRessourceStockee;
            std::string r(kTailleRelationStockee, '\0');
            std::memcpy(r.data(), &a, 4);
            std::memcpy(r.data() + 4, &c, 4);
            b += r;
          }
      } else if (e == kEmplacementEleves) {
        b = Enregistrements(e, eleves);
      } else if (e == kEmplacementCours) {
        b = Enregistrements(e, cours);
      }
      Bloc(f, b);
    }
    return f;
  }
}

const std::string& Flux(int echelle) {
  static std::map<int, std::string> flux;
  auto it = flux.find(echelle);
  if (it == flux.end()) it = flux.emplace(echelle, FaireFlux(echelle)).first;
  return it->second;
}

void Demarrer() {
  static const bool demarre = (InitialiserModules(DemarrageDonnees()), true);
  (void)demarre;
}

// Resident memory now, from /proc.
double ResidentMo() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  long pages = 0, residentes = 0;
  const int lus = std::fscanf(f, "%ld %ld", &pages, &residentes);
  std::fclose(f);
  return lus == 2 ? static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Page faults of the process so far (a fresh page of memory costs one when first touched).
double Fautes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_minflt + u.ru_majflt);
}

// The kernel's peak resident mark brought down to the resident memory now, so that a later reading
// of VmHWM is the peak of what ran in between (false where the kernel does not allow it).
bool RemettrePic() {
  std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
  if (f == nullptr) return false;
  const bool ecrit = std::fputs("5", f) >= 0;
  return std::fclose(f) == 0 && ecrit;
}

// The peak resident memory since the last RemettrePic (VmHWM), in MB.
double PicDepuisRemiseMo() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char ligne[256];
  double ko = 0;
  while (std::fgets(ligne, sizeof ligne, f) != nullptr)
    if (std::sscanf(ligne, "VmHWM: %lf", &ko) == 1) break;
  std::fclose(f);
  return ko / 1024.0;
}

double PicMemoireMo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void Rapport(benchmark::State& etat, size_t octets) {
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * static_cast<int64_t>(octets));
  etat.counters["pic_Mo"] = PicMemoireMo();
  etat.counters["flux_Mo"] = static_cast<double>(octets) / (1024.0 * 1024.0);
}

bool Lire(int echelle) {
  velcor::platform::TMemoryStream m;
  m.Write(Flux(echelle).data(), static_cast<int64_t>(Flux(echelle).size()));
  m.SetPosition(0);
  return LireBaseDepuisFlux(m);
}

void BM_LireFluxBase(benchmark::State& etat) {
  Demarrer();
  const std::string& flux = Flux(static_cast<int>(etat.range(0)));
  // What the reading adds at its peak over what the process held before it (the stream's bytes
  // included), when the process's peak is the reading's.
  const double avant = ResidentMo();
  // The process's first reading (run one scale per process for it to be the first): the memory it
  // fills is fresh to the process, and each page it touches costs a fault. The iterations after it
  // read into memory the freed tables gave back, as a client reading its second base does.
  // (The benchmark's routine runs more than once: the first reading is the first run's.)
  // Its peak (pic_premiere_Mo) is measured from the resident memory before the memory stream is
  // filled: the stream's bytes count, with the tables and whatever the reading holds at its worst;
  // the benchmark's own string of the stream (the bytes as they came) does not.
  struct Premiere {
    double Ms = 0, Fautes = 0, PicMo = 0;
  };
  static std::map<int, Premiere> premieres;
  if (premieres.count(static_cast<int>(etat.range(0))) == 0) {
    Premiere& p = premieres[static_cast<int>(etat.range(0))];
    const double residentAvant = ResidentMo();
    const bool pic = RemettrePic();
    {
      velcor::platform::TMemoryStream m;
      m.Write(flux.data(), static_cast<int64_t>(flux.size()));
      m.SetPosition(0);
      const double fautesAvant = Fautes();
      const auto debut = std::chrono::steady_clock::now();
      if (!LireBaseDepuisFlux(m)) etat.SkipWithError("flux refus\xE9");
      p.Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
      p.Fautes = Fautes() - fautesAvant;
    }
    p.PicMo = pic ? PicDepuisRemiseMo() - residentAvant : 0;

  }
  etat.counters["premiere_ms"] = premieres[static_cast<int>(etat.range(0))].Ms;
  etat.counters["premiere_fautes"] = premieres[static_cast<int>(etat.range(0))].Fautes;
  etat.counters["pic_premiere_Mo"] = premieres[static_cast<int>(etat.range(0))].PicMo;
  etat.counters["pic_premiere_x"] =
      premieres[static_cast<int>(etat.range(0))].PicMo / (static_cast<double>(flux.size()) / (1024.0 * 1024.0));
  double fautes = 0;
  for (auto _ : etat) {
    etat.PauseTiming();
    velcor::platform::TMemoryStream m;
    m.Write(flux.data(), static_cast<int64_t>(flux.size()));
    m.SetPosition(0);
    const double fautesAvant = Fautes();
    etat.ResumeTiming();
    if (!LireBaseDepuisFlux(m)) etat.SkipWithError("flux refus\xE9");
    fautes += Fautes() - fautesAvant;
  }
  etat.counters["fautes"] = benchmark::Counter(fautes, benchmark::Counter::kAvgIterations);
  Rapport(etat, flux.size());
  etat.counters["pic_lecture_Mo"] = PicMemoireMo() - avant;
  etat.counters["relations"] = TableRelationsRessources != nullptr ? XiNombre(TableRelationsRessources) : 0;
  etat.counters["eleves"] = TableEleves != nullptr ? XiNombre(TableEleves) : 0;
}

void BM_EcrireFluxBase(benchmark::State& etat) {
  Demarrer();
  if (!Lire(static_cast<int>(etat.range(0)))) etat.SkipWithError("flux refus\xE9");
  size_t octets = 0;
  const double fautesAvant = Fautes();
  for (auto _ : etat) {
    velcor::platform::TMemoryStream m;
    EcrireBaseDansFlux(m);
    octets = static_cast<size_t>(m.Size());
    benchmark::DoNotOptimize(m.Memory());
  }
  etat.counters["fautes"] = benchmark::Counter(Fautes() - fautesAvant, benchmark::Counter::kAvgIterations);
  Rapport(etat, octets);
}

// Baseline: the same bytes inflated from zlib, then copied once.
void BM_InflateEtCopie(benchmark::State& etat) {
  const std::string& flux = Flux(static_cast<int>(etat.range(0)));
  uLongf compresse = compressBound(flux.size());
  std::vector<uint8_t> z(compresse);
  compress2(z.data(), &compresse, reinterpret_cast<const Bytef*>(flux.data()), flux.size(), Z_DEFAULT_COMPRESSION);
  z.resize(compresse);
  std::vector<uint8_t> sortie(flux.size()), copie(flux.size());
  for (auto _ : etat) {
    uLongf taille = sortie.size();
    uncompress(sortie.data(), &taille, z.data(), z.size());
    std::memcpy(copie.data(), sortie.data(), taille);
    benchmark::DoNotOptimize(copie.data());
  }
  Rapport(etat, flux.size());
}

}  // namespace

BENCHMARK(BM_InflateEtCopie)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(4);
BENCHMARK(BM_LireFluxBase)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(4);
BENCHMARK(BM_EcrireFluxBase)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(4);
BENCHMARK_MAIN();
