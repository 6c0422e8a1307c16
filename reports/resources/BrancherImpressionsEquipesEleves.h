#pragma once
// The teaching-team, student-list, group-component and occupancy-rate prints in the program: their screens
// registered with the print in context for the page and display mode they print.

namespace velcor::ressources {

void InstallerImpressionsEquipesEleves();

}  // namespace velcor::ressources
