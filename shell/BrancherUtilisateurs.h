#pragma once
// Ties what the data and course floors ask of the user base, which lives on the network floor
// beside them, to its answers: the connected user's code, who administers the current server
// profile and a user's group there (the limited access of rooms and courses), the connected user's
// rights on resources, students, curricula, modules and labels, and, the other way,
// what the rights of the connected user ask of the resource and course tables. Installed when the
// program's units start, emptied when they end.

namespace velcor::shell {

void InstallerServicesUtilisateurs();
void RetirerServicesUtilisateurs();

}  // namespace velcor::shell
