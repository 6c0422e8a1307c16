#pragma once
// What the establishment pages ask of the session: whether the connected user administers the
// current server profile, whether he only consults, and the cancel role of the window's close
// button, which an entry in progress switches off so that Escape ends the entry only.

#include <functional>

namespace velcor::ecrans {

bool EtablissementAdministrateur();
bool EtablissementEnConsultation();
void EtablissementAnnulationActive(bool active);
// Set by the window while it is open.
inline std::function<void(bool)> FixerAnnulationEtablissement;

}  // namespace velcor::ecrans
