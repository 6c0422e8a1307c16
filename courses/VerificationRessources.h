#pragma once
// The resource stages of the verification (VerificationBase.h): resource relations between kinds
// that may not be joined, then each resource's kind, name, partition, relations and limited
// accesses.

#include "courses/OutilsVerification.h"

namespace verification_vb {

void EtapeRelationsRessourcesVB();
void EtapeRessourcesVB();

}  // namespace verification_vb
