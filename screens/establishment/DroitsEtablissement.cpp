/*
 * Answers the pages' two questions about rights from the session's state and passes the cancel
 * switch to the window, doing nothing while no hook is set.
 */
#include "screens/establishment/DroitsEtablissement.h"

#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"

namespace velcor::ecrans {

bool EtablissementAdministrateur() { return reseau::UtilisateurCourantEstAdministrateur(); }

bool EtablissementEnConsultation() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

void EtablissementAnnulationActive(bool active) {
  if (FixerAnnulationEtablissement) FixerAnnulationEtablissement(active);
}

}  // namespace velcor::ecrans
