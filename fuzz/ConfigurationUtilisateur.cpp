// Feeds arbitrary bytes to the reader of the user configuration (the user-information stream of
// the server, or a ".CFG" file), then writes the configuration back. Reading never fails: what
// cannot be read takes its default; it must never read past the bytes nor allocate what they
// announce. Any fault the sanitizers see is a finding.

#include <cstdint>
#include <cstdlib>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/ModulesDonnees.h"
#include "foundation/TableModules.h"
#include "data/base/ToutesTables.h"
#include "platform/core/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = (InitialiserModules(DemarrageDonnees()), std::atexit([] { FinaliserModules(); }), CreerToutesLesTables(),
                               InscrireToutesLesTables(), true);
  (void)demarre;
  velcor::platform::TMemoryStream flux;
  flux.Write(donnees, static_cast<int64_t>(taille));
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
  velcor::platform::TMemoryStream ecrit;
  EcrireConfigurationUtilisateur(ecrit);
  return 0;
}
