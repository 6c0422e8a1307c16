#pragma once
// Walks of a resource and of the resources linked to it (the components of a group, the parts of a
// class, the classes of a part), each resource below the start given to the routine at most once per
// walk. Every walk pushes a level on one process-wide stack: its routine (or method) and the sorted
// set of the record numbers already given at that level; a routine may itself start a walk, which
// gets a level of its own. The stack grows with the nesting (its usual depth is 12 levels at most)
// and every walk pops what it pushed, so it is empty between walks.

#include <cstdint>
#include <functional>

#include "data/tables/Ressources.h"

// A method in place of a plain routine: its answer true stops the walk.
using MethodeRessource = std::function<bool()>;

// Applies the routine to the current resource and, with `avecLiees`, to what hangs below it; the
// flag asks the walks below classes for every class's linked parts (`ParcourirRessourcesFilles`).
// True when some call answered true (the walk stops there). The resource table's cursor is kept.
bool ParcourirRessourceEtLiees(bool avecLiees, bool toutesClasses, RoutineRessource routine, void* donnees);
bool ParcourirRessourceEtLieesObjet(bool avecLiees, bool toutesClasses, const MethodeRessource& methode);

// The stack's counters: levels of routines, levels of methods, sets (one per level of either form).
struct ProfondeursFiltres {
  int32_t Routines = 0;
  int32_t Methodes = 0;
  int32_t Ensembles = 0;
};
ProfondeursFiltres ProfondeursPileFiltres();
// The depth the stack was made for; deeper walks grow it.
inline constexpr int32_t kProfondeurFiltresUsuelle = 12;
