#include "reports/courses/BrancherImpressionsCours.h"

#include "reports/courses/EcrImpCoursListe.h"
#include "reports/courses/EcrImpMatiereListe.h"
#include "reports/lists/ImpressionContexte.h"
#include "shell/ModesAffichage.h"

namespace velcor::impcours {

void InstallerImpressionsCours() {
  // The subjects page in list mode.
  listes::EnregistrerImpressionContexte(shell::kGenreMatieres, shell::kCodeListe, &ImprimerListeMatieres);
  // The courses page in list mode.
  listes::EnregistrerImpressionContexte(shell::kGenreCours, shell::kCodeListe, &ImprimerListeCours);
}

}  // namespace velcor::impcours
