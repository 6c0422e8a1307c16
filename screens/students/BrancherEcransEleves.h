#pragma once
// The program's wiring of the students' screens: the students page's list and host, the groupings
// page's host.

namespace velcor::ecrans {

void InstallerEcransEleves();
void RetirerEcransEleves();

}  // namespace velcor::ecrans
