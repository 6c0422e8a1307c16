#pragma once
// The grouping commands of the course menu: a new grouping named for the selected course's classes
// and parts (each made one of its components on the active weeks, and the grouping added to the
// course), and the selected course's grouping renamed. A name the resource table refuses (already
// used) beeps, says so and changes nothing; in every case the course sheet is shown again.

#include <functional>

namespace velcor::ecrans {

// Both answer true when a grouping was created or renamed.
bool CreerRegroupementSelection();
bool RenommerRegroupementSelection();

// The beep of a refused name; unset, the system's beep. Tests count it.
extern std::function<void()> BipRegroupement;

}  // namespace velcor::ecrans
