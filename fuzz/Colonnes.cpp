// Feeds arbitrary bytes to the reader of the lists' column block (item 18 of the user
// configuration), then writes the catalogue back. The first byte picks the version of the
// configuration the block claims to come from, so that the older record layouts and the
// conversions of older files are reached too; the rest is the block: a header (record count,
// record size) and the records. The reader must refuse or stop, never read past the bytes nor
// allocate what they announce. Any fault the sanitizers see is a finding.

#include <cstdint>
#include <cstdlib>

#include "columns/CatalogueColonnes.h"
#include "columns/ModulesCatalogue.h"
#include "data/base/ToutesTables.h"
#include "foundation/TableModules.h"
#include "foundation/Version.h"
#include "platform/core/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = (InitialiserModules(DemarrageCatalogue()), std::atexit([] { FinaliserModules(); }),
                               CreerToutesLesTables(), InscrireToutesLesTables(), true);
  (void)demarre;
  if (taille == 0) return 0;
  // Before 3.1.0, up to 3.1.11, before 3.6.0, and this version's layout.
  static const velcor::TypeVersion kVersions[] = {
      {"", 3, 0, 9, 0}, {"", 3, 1, 5, 0}, {"", 3, 5, 0, 0}, {"", 5, 0, 6, 0}};
  const velcor::TypeVersion& version = kVersions[donnees[0] % 4];
  // Every input starts from the built catalogue, as a configuration read after a base does.
  colonnes::ConstruireCatalogueColonnes(false);
  velcor::platform::TMemoryStream flux;
  flux.Write(donnees + 1, static_cast<int64_t>(taille - 1));
  flux.SetPosition(0);
  colonnes::LireColonnes(flux, version);
  velcor::platform::TMemoryStream ecrit;
  colonnes::EcrireColonnes(ecrit);
  return 0;
}
