// Feeds the reader of a base opened without a server a whole folder of arbitrary files: the base
// file (its general section, every older layout) and any of the 42 table files, each read through
// its table's converters. A file cut short, of stray bytes or larger than its table may be must
// be refused or read in part, never read past nor allocate what it announces; a base refused
// leaves no table behind. Any fault the sanitizers see is a finding.
//
// Input: records of [file][int24 length][bytes]; the file byte mod 43 names the base file (42) or
// the table file of that slot. A base without its base file is not opened.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "foundation/TableModules.h"
#include "fuzz/DossierProcessus.h"

namespace {

const std::filesystem::path& Dossier() { return DossierProcessus("fuzz-base"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = [] {
    InitialiserModules(DemarrageDonnees());
    std::atexit([] { FinaliserModules(); });
    // The general section is read by the base globals' own reader, as the program installs it.
    LireSectionGeneraleBase = LireGlobalesBase;
    return true;
  }();
  (void)demarre;
  const std::filesystem::path& dossier = Dossier();
  for (const auto& e : std::filesystem::directory_iterator(dossier)) std::filesystem::remove(e.path());
  size_t i = 0;
  while (i + 4 <= taille) {
    const int fichier = donnees[i] % (kNombreEmplacements + 1);
    const size_t n = std::min<size_t>(donnees[i + 1] | (donnees[i + 2] << 8) | (donnees[i + 3] << 16), taille - i - 4);
    const std::string extension = fichier == kNombreEmplacements ? ".SMP" : Emplacement(fichier).Extension;
    std::ofstream(dossier / ("B" + extension), std::ios::binary)
        .write(reinterpret_cast<const char*>(donnees + i + 4), static_cast<std::streamsize>(n));
    i += 4 + n;
  }
  if (!LireBaseFichiers((dossier / "B").string()) && NombreTablesPersistantes() != 0)
    std::abort();  // a refused base leaves no table
  LibererToutesLesTables();
  GeometrieParDefaut();
  InitialiserParametresGlobaux();
  VersionBaseCourante();
  return 0;
}
