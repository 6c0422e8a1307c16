#pragma once
// The five deletions of the modules and curricula screens, each after its question: modules,
// curricula, the subject contributions of the module screen and of the curriculum screen, and the
// modules taken out of a curriculum (curriculum-module relations). Each takes record numbers in the
// set's order and answers whether something was deleted (or, on a server, asked of it).
//
// Modules a curriculum includes and curricula a class follows are counted first: when all are in
// use, "...SuppressionImpossible" and nothing; when some are, the question begins with
// "...Certains...Occupes". After Yes every element goes to its setter; the used ones are refused
// there silently, as the question said. Any other refusal (no right, a request the server could not
// be sent) is told once, by its reason.

#include <cstdint>
#include <vector>

namespace velcor::ecrans {

bool SupprimerModulesAvecConfirmation(const std::vector<uint32_t>& modules);
bool SupprimerCursusAvecConfirmation(const std::vector<uint32_t>& cursus);
bool SupprimerApportsModuleAvecConfirmation(const std::vector<uint32_t>& apports);
bool SupprimerApportsCursusAvecConfirmation(const std::vector<uint32_t>& apports);
bool RetirerModulesDuCursusAvecConfirmation(const std::vector<uint32_t>& relations);

}  // namespace velcor::ecrans
