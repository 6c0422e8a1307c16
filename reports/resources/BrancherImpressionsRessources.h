#pragma once
// The resource list prints in the program: each member registered with the print in context for
// its page in list mode, the presence-weeks prints for the presence views of theirs.

#include <cstdint>

namespace velcor::ressources {

// The sub-views of the teachers' and diplomas' pages that show the presence weeks.
inline constexpr uint8_t kVuePresenceEnseignants = 10;
inline constexpr uint8_t kVuePresenceDiplomes = 12;

void InstallerImpressionsRessources();

}  // namespace velcor::ressources
