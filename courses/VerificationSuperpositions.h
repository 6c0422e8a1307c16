#pragma once
// The overlap check of the verification (VerificationBase.h): a placed course's classes and parts
// against what the resources under them take at the same time, and its resources asked whether
// they are free for it.

#include <cstdint>
#include <map>
#include <vector>

#include "courses/OutilsVerification.h"

namespace verification_vb {

// What a resource's links take: the course, the link, the slots [Debut, Fin) and the weeks both the
// link and the placed course hold. Built once per resource and verification, dropped when a repair
// changes links.
struct OccupationVB {
  uint32_t Cours, Lien, Debut, Fin;
  DomaineVB Semaines;
};
using OccupationsVB = std::map<uint32_t, std::vector<OccupationVB>>;

// The overlap check of one course that is not a whole course: its classes' and parts' links against
// what the resources under them take at the same time elsewhere (anomaly 18, the weeks taken off the
// link in repair mode), then each resource other than a group asked whether it is free for the
// placed course (a course not free is unplaced in repair mode). Answers whether something was found.
bool SuperpositionsCoursVB(uint32_t cours, OccupationsVB& occupations);

}  // namespace verification_vb
