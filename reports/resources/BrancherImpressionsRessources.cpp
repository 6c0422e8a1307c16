#include "reports/resources/BrancherImpressionsRessources.h"

#include "reports/lists/ImpressionContexte.h"
#include "reports/resources/EcrImpDiplomeDomaineDePresence.h"
#include "reports/resources/EcrImpDiplomeListe.h"
#include "reports/resources/EcrImpEleveListe.h"
#include "reports/resources/EcrImpEnseignantListe.h"
#include "reports/resources/EcrImpGroupeListe.h"
#include "reports/resources/EcrImpSalleListe.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

void InstallerImpressionsRessources() {
  listes::EnregistrerImpressionContexte(shell::kGenreEnseignants, shell::kCodeListe, &ImprimerListeEnseignants);
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, shell::kCodeListe, &ImprimerListeDiplomes);
  listes::EnregistrerImpressionContexte(shell::kGenreRegroupements, shell::kCodeListe, &ImprimerListeGroupes);
  listes::EnregistrerImpressionContexte(shell::kGenreEleves, shell::kCodeListe, &ImprimerListeEleves);
  listes::EnregistrerImpressionContexte(shell::kGenreSalles, shell::kCodeListe, &ImprimerListeSalles);
  // The presence-weeks views of the teachers and the diplomas.
  listes::EnregistrerImpressionContexte(shell::kGenreEnseignants, kVuePresenceEnseignants, &ImprimerPresenceEnseignants);
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, kVuePresenceDiplomes, &ImprimerPresenceDiplomes);
}

}  // namespace velcor::ressources
