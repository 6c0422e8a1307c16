/*
 * Launches the shared occupancy-rate print with a factory that builds its teacher variant.
 */
#include "reports/resources/EcrImpEnseignantTauxOccupation.h"

namespace velcor::ressources {

bool ImprimerEnseignantTauxOccupation(bool requeteSeule) {
  return LancerFicheTauxOccupation(requeteSeule, [] { return std::make_unique<TFicheImpEnseignantTauxOccupation>(); });
}

}  // namespace velcor::ressources
