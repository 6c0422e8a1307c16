#pragma once
// The verification of one course (VerificationBase.h): its weeks by the rules of its kind, its links
// against its resources and its whole course's, then its own fields, each anomaly signalled and
// repaired in repair mode.

#include "courses/OutilsVerification.h"

namespace verification_vb {

// Checks the current course: its weeks, its links and its own fields.
void VerifierCoursCourantDansBase();

}  // namespace verification_vb
