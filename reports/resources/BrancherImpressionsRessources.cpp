/*
 * Fills the print in context with the reports of the teachers', diplomas', groups', students' and
 * rooms' pages. One call of the installer registers function addresses under pairs of page kind
 * and display mode, then one function for the services window, which goes through a registration
 * of its own without page or mode. No report is created here; the registered functions do that
 * when they are called.
 */
#include "reports/resources/BrancherImpressionsRessources.h"

#include <cstdint>

#include "reports/lists/ImpressionContexte.h"
#include "reports/resources/EcrImpDiplomeDomaineDePresence.h"
#include "reports/resources/EcrImpDiplomeEleve.h"
#include "reports/resources/EcrImpDiplomeListe.h"
#include "reports/resources/EcrImpDiplomeTauxOccupation.h"
#include "reports/resources/EcrImpEleveFicheIdent.h"
#include "reports/resources/EcrImpEleveListe.h"
#include "reports/resources/EcrImpEnseignantFicheIdent.h"
#include "reports/resources/EcrImpEnseignantListe.h"
#include "reports/resources/EcrImpEnseignantTauxOccupation.h"
#include "reports/resources/EcrImpEquipePedagogique.h"
#include "reports/resources/EcrImpGroupeEleve.h"
#include "reports/resources/EcrImpGroupeListe.h"
#include "reports/resources/EcrImpGroupeParties.h"
#include "reports/resources/EcrImpSalleIntervenant.h"
#include "reports/resources/EcrImpSalleListe.h"
#include "reports/resources/EcrImpSalleTauxOccupation.h"
#include "reports/resources/EcrImpServiceEnseignant.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/students/EcrAffDonneeEleve.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

namespace {

// The display modes of the pages (their buttons' order) that print their own report.
constexpr uint8_t kModeEquipeDiplomes = 13, kModeIntervenantsSalles = 8, kModeComposantesGroupes = 5,
                  kModeElevesDiplomes = 14, kModeElevesGroupes = 6, kModeOccupationEnseignants = 8,
                  kModeOccupationDiplomes = 7, kModeOccupationSalles = 6;

}  // namespace

void InstallerImpressionsRessources() {
  // List mode has the same code on the five pages, so among these registrations only the page kind
  // tells one list report from another.
  listes::EnregistrerImpressionContexte(shell::kGenreEnseignants, shell::kCodeListe, &ImprimerListeEnseignants);
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, shell::kCodeListe, &ImprimerListeDiplomes);
  listes::EnregistrerImpressionContexte(shell::kGenreRegroupements, shell::kCodeListe, &ImprimerListeGroupes);
  listes::EnregistrerImpressionContexte(shell::kGenreEleves, shell::kCodeListe, &ImprimerListeEleves);
  listes::EnregistrerImpressionContexte(shell::kGenreSalles, shell::kCodeListe, &ImprimerListeSalles);
  // The presence-weeks views of the teachers and the diplomas.
  listes::EnregistrerImpressionContexte(shell::kGenreEnseignants, kVuePresenceEnseignants, &ImprimerPresenceEnseignants);
  // The two presence views have different numbers, 10 for the teachers and 12 for the diplomas.
  // They are declared in this unit's header, so other code can name these views without repeating
  // the numbers.
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, kVuePresenceDiplomes, &ImprimerPresenceDiplomes);
  // The identity views of the teachers and the students.
  listes::EnregistrerImpressionContexte(shell::kGenreEnseignants, ecrans::kModeEnseignantIdentite, &ImprimerFichesEnseignants);
  // The identity modes are constants of the screens that show them, so these two registrations
  // follow the screens if the modes are renumbered. The constants at the top of this file do not:
  // they must be kept in step with the pages' buttons by hand.
  listes::EnregistrerImpressionContexte(shell::kGenreEleves, ecrans::kModeEleveIdentite, &ImprimerFichesEleves);
  // From here on the mode numbers are the local ones, and they only mean something together with
  // the page: 6 is the student list on the groups' page and the occupancy rate on the rooms' page.
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, kModeEquipeDiplomes, &ImprimerEquipePedagogique);
  listes::EnregistrerImpressionContexte(shell::kGenreSalles, kModeIntervenantsSalles, &ImprimerSalleIntervenant);
  listes::EnregistrerImpressionContexte(shell::kGenreRegroupements, kModeComposantesGroupes, &ImprimerGroupeParties);
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, kModeElevesDiplomes, &ImprimerDiplomeEleve);
  listes::EnregistrerImpressionContexte(shell::kGenreRegroupements, kModeElevesGroupes, &ImprimerGroupeEleve);
  listes::EnregistrerImpressionContexte(shell::kGenreEnseignants, kModeOccupationEnseignants, &ImprimerEnseignantTauxOccupation);
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, kModeOccupationDiplomes, &ImprimerDiplomeTauxOccupation);
  listes::EnregistrerImpressionContexte(shell::kGenreSalles, kModeOccupationSalles, &ImprimerSalleTauxOccupation);
  // The services window of the teachers', diplomas', rooms' and subjects' pages.
  listes::EnregistrerImpressionServices(&ImprimerServices);
}

}  // namespace velcor::ressources
