#include "reports/courses/BrancherImpressionsCours.h"

#include "reports/courses/EcrImpCoursDeRessource.h"
#include "reports/courses/EcrImpCoursListe.h"
#include "reports/courses/EcrImpCursus.h"
#include "reports/courses/EcrImpMatiereListe.h"
#include "reports/courses/EcrImpModule.h"
#include "reports/lists/ImpressionContexte.h"
#include "screens/curricula/EcrAffDonneeModuleCursus.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/students/EcrAffDonneeEleve.h"
#include "screens/students/EcrAffDonneeGroupe.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"

namespace velcor::impcours {

void InstallerImpressionsCours() {
  // The subjects page in list mode.
  listes::EnregistrerImpressionContexte(shell::kGenreMatieres, shell::kCodeListe, &ImprimerListeMatieres);
  // The courses page in list mode.
  listes::EnregistrerImpressionContexte(shell::kGenreCours, shell::kCodeListe, &ImprimerListeCours);
  // The courses-of-a-resource view of teachers, diplomas, students and groupings.
  const uint8_t code = shell::kCodeCoursRessource;
  listes::EnregistrerImpressionContexte(shell::kGenreEnseignants, ecrans::ModeEnseignantDeCode(code), &ImprimerCoursDeRessource);
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, shell::ModeClasseDeCode(code), &ImprimerCoursDeRessource);
  listes::EnregistrerImpressionContexte(shell::kGenreEleves, ecrans::ModeEleveDeCode(code), &ImprimerCoursDeRessource);
  listes::EnregistrerImpressionContexte(shell::kGenreRegroupements, ecrans::ModeGroupeDeCode(code), &ImprimerCoursDeRessource);
  // The modules and curricula page: the module print in the modules mode, the curriculum print in
  // the curricula mode.
  listes::EnregistrerImpressionContexte(shell::kGenreModules, ecrans::kModeModules, &ImprimerModules);
  listes::EnregistrerImpressionContexte(shell::kGenreCursus, ecrans::kModeCursus, &ImprimerCursus);
}

}  // namespace velcor::impcours
