/*
 * Launches the diplomas' occupancy-rate print by handing the shared launcher a factory for its
 * form.
 */
#include "reports/resources/EcrImpDiplomeTauxOccupation.h"

namespace velcor::ressources {

bool ImprimerDiplomeTauxOccupation(bool requeteSeule) {
  return LancerFicheTauxOccupation(requeteSeule, [] { return std::make_unique<TFicheImpDiplomeTauxOccupation>(); });
}

}  // namespace velcor::ressources
