#pragma once
// Who may join a class, TD part or option, and the opening of the membership editor (the
// check-box list) on a set of students.
//
// A student may not join a TD part while he sits in another part of the same partition: a
// partition divides its class, so a student is in at most one of its parts. Options and classes
// take any student.

#include <cstdint>

#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

bool EleveAdmissibleDansRessource(uint32_t eleve, uint32_t ressource);
// Takes out of the set the students who may not join the resource; true when none was taken out.
// `retires`, when given, is increased by the number taken out.
bool FiltrerElevesCompatibles(EnsembleCardinaux& eleves, uint32_t ressource, int32_t* retires = nullptr);

// Adds the students to the class, TD part or option when every one of them may join it, all in one
// command; nothing is added when one may not. False then, or when the command was refused.
// Call it qualified (ecrans::): the data floor's setter of the same name, which checks no
// partition, is also found through the set's type.
bool AjouterElevesARessource(const EnsembleCardinaux& eleves, uint32_t ressource);

// Opens the membership editor on the students (nothing for an empty set).
void EditerAppartenancesEleves(const EnsembleCardinaux& eleves);
// The same on the students page's selection, then the redraw of the current display.
void EditerAppartenancesSelection();

}  // namespace velcor::ecrans
