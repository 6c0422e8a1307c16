#pragma once
// The resource prints in the program: each list print registered with the print in context for its
// page in list mode, the presence-weeks prints for the presence views, the identity sheets for the
// identity views, the teaching-team,
// student-list, group-component and occupancy-rate prints for the display mode they print.

#include <cstdint>

namespace velcor::ressources {

// The sub-views of the teachers' and diplomas' pages that show the presence weeks.
inline constexpr uint8_t kVuePresenceEnseignants = 10;
inline constexpr uint8_t kVuePresenceDiplomes = 12;

void InstallerImpressionsRessources();

}  // namespace velcor::ressources
