/*
 * Hands the teaching-team launcher a factory that builds the rooms' variant, and returns its
 * answer.
 */
#include "reports/resources/EcrImpSalleIntervenant.h"

namespace velcor::ressources {

bool ImprimerSalleIntervenant(bool requeteSeule) {
  return LancerFicheEquipe(requeteSeule, [] { return std::make_unique<TFicheImpSalleIntervenant>(); });
}

}  // namespace velcor::ressources
