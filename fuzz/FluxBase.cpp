// Feeds arbitrary bytes to the reader of the database stream, as the data server sends it at
// log-in: the name block, the general section with its conversions from every older layout, and
// the 42 table blocks through the tables' converters. A stream cut short or announcing more than it
// holds must be refused whole (no table left behind), never read past the bytes nor allocate what
// they announce; a stream read whole is written back. Any fault the sanitizers see is a finding.

#include <cstdint>
#include <cstdlib>

#include "data/base/FluxBase.h"
#include "data/base/ModulesDonnees.h"
#include "foundation/TableModules.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "platform/core/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = (InitialiserModules(DemarrageDonnees()), std::atexit([] { FinaliserModules(); }), true);
  (void)demarre;
  velcor::platform::TMemoryStream flux;
  flux.Write(donnees, static_cast<int64_t>(taille));
  flux.SetPosition(0);
  if (LireBaseDepuisFlux(flux)) {
    velcor::platform::TMemoryStream ecrit;
    if (!EcrireBaseDansFlux(ecrit)) std::abort();
  } else if (NombreTablesPersistantes() != 0) {
    std::abort();  // a refused stream leaves no base
  }
  LibererToutesLesTables();
  return 0;
}
