#pragma once
// The constraints of the resource itself (group B of the rules, Contraintes.h): its unavailabilities
// and wishes, the other parts of a TD division, and the lunch break.

#include <cstdint>

#include "foundation/Domaine.h"
#include "placement/Contraintes.h"
#include "placement/ValPlaces.h"

namespace contraintes {

void EvaluerIndisposRessource(TValPlaces& v, const TypeDomaineHebdomadaire& semaines);
bool EstPartieTD(uint32_t);
void EvaluerPartiesDivision(TValPlaces& v, const TypeDomaineHebdomadaire& semaines);
bool PauseConcerne(uint32_t);
void EvaluerPauseDejeuner(TValPlaces& v, const TypeDomaineHebdomadaire& semaines);

}  // namespace contraintes
