#pragma once
// What the window that inserts modules into the selected curricula does without its widgets: the
// candidate modules, each with its contributions as a tree of up to three levels (module, then
// subject or type, then the other), their ticks, and the validation that links every ticked module
// to every selected curriculum, counting the refusals and reporting them once.
//
// The candidates are module rows (TablesFicheCursus) of their own table, built for the current
// curriculum; the grouping is by subject while the subject column stands third, its place at first,
// else by type. A module is left out when the list reduction hides it (one of its contributions is
// on a hidden subject), when it already stands in every selected curriculum, or when one of its
// contributions repeats a subject and type that every selected curriculum already brings, itself
// or through a module. The curriculum sheet's tables must be built for the same curricula first:
// the candidates are read against them.
//
// The expansion level lives in the user configuration (item 62, default 1).

#include <cstdint>
#include <string>
#include <vector>

#include "screens/curricula/TablesFicheCursus.h"

namespace velcor::ecrans {

inline constexpr int32_t kItemNiveauModulesAInserer = 62;

// The candidates (nil before the first filling and after freeing).
extern TypeLigneModulesCursus* TableModulesAInserer;
// True while the subject column stands third (the grouping is by subject); it outlives the window.
extern bool MatiereTroisiemeInsertion;

int32_t NiveauModulesAInserer();
void FixerNiveauModulesAInserer(int32_t niveau);

// The candidate table made anew for the curricula (every tick lost).
void RemplirModulesAInserer(const std::vector<uint32_t>& cursus);
void LibererModulesAInserer();
// Whether the module is offered.
bool ModuleCandidat(uint32_t module);

// A click in the tick column of list row n: a module row has its tick inverted (true), another row
// nothing (false).
bool CocherModuleAInserer(int32_t ligne);
bool ModuleAInsererCoche(uint32_t module);
// The ticked modules, ascending.
std::vector<uint32_t> ModulesCoches();

// The validation: each selected curriculum with each ticked module, in that order, one link each;
// the attempts and refusals counted, the refusals reported in one message.
struct BilanInsertionModules {
  int32_t Essais = 0;
  int32_t Refus = 0;
};
BilanInsertionModules InsererModulesCoches(const std::vector<uint32_t>& cursus);
// The report's text: "EcrLstSelectionCursuMessageEchec", the curriculum (or the several), then
// " : refusals/attempts".
std::string TexteRefusInsertionModules(const std::vector<uint32_t>& cursus, const BilanInsertionModules& bilan);

// How an unselected cell of columns "2" (module) to "5" (hours) is drawn.
StyleCelluleFicheCursus StyleCelluleModuleAInserer(const TypeLigneModulesCursus& ligne, const std::string& colonne);

}  // namespace velcor::ecrans
