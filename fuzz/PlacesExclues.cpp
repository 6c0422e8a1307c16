// Feeds the reader of the excluded-places block of the user configuration arbitrary bytes, with and
// without its length: it must never read past the bytes nor set a place past the places of the week,
// and a block read whole must come back the same once written and read again. Any fault the
// sanitizers see is a finding.
//
// Input: a byte whose bit 0 says whether the block starts with its length, then the block.

#include <cstdint>
#include <cstdlib>

#include "data/base/GlobalesBase.h"
#include "platform/core/Flux.h"
#include "accounting/OccupationPlaces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return 0;
  Geometrie.PlacesParSemaine = 5 * 20;
  velcor::platform::TMemoryStream flux;
  flux.Write(donnees + 1, static_cast<int64_t>(taille - 1));
  flux.SetPosition(0);
  const bool lu = LirePlacesExclues(flux, (donnees[0] & 1) != 0);
  if (flux.Position() > flux.Size()) std::abort();
  for (size_t p = static_cast<size_t>(Geometrie.PlacesParSemaine); p < kNombrePlacesMaximum; ++p)
    if (PlacesExcluesOccupation.test(p)) std::abort();
  if (lu) {
    const auto avant = PlacesExcluesOccupation;
    velcor::platform::TMemoryStream ecrit;
    if (!EcrirePlacesExclues(ecrit)) std::abort();
    ecrit.SetPosition(0);
    if (!LirePlacesExclues(ecrit, true) || PlacesExcluesOccupation != avant) std::abort();
  }
  return 0;
}
