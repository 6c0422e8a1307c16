#pragma once
// The constraints of the course itself (group A of the rules, Contraintes.h): its unavailabilities and
// wishes, and the holidays when the course may not fall on them.

#include <cstdint>

#include "foundation/Domaine.h"
#include "placement/Contraintes.h"
#include "placement/ValPlaces.h"

namespace contraintes {

// An unavailability or wish, of the course or of the resource (`ressource`), on the weeks `s`.
void AppliquerIndisponibilite(const Indisponibilite& r, const TypeDomaineHebdomadaire& s, bool ressource);
void EvaluerIndisposCours(TValPlaces& v, const TypeDomaineHebdomadaire& semaines);
void EvaluerJoursFeries(TValPlaces& v, const TypeDomaineHebdomadaire& semaines);
bool FeriesNonAutorises(uint32_t);

}  // namespace contraintes
