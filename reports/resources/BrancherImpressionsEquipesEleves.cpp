/*
 * Ties eight report functions to the page and display mode they print. The single installer hands
 * each function's address to the print in context, so nothing is printed or built here; a report
 * runs later, when the print in context calls it for its pair.
 */
#include "reports/resources/BrancherImpressionsEquipesEleves.h"

#include "reports/lists/ImpressionContexte.h"
#include "reports/resources/EcrImpDiplomeEleve.h"
#include "reports/resources/EcrImpDiplomeTauxOccupation.h"
#include "reports/resources/EcrImpEnseignantTauxOccupation.h"
#include "reports/resources/EcrImpEquipePedagogique.h"
#include "reports/resources/EcrImpGroupeEleve.h"
#include "reports/resources/EcrImpGroupeParties.h"
#include "reports/resources/EcrImpSalleTauxOccupation.h"
#include "reports/resources/EcrImpSalleIntervenant.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

namespace {

// The display modes of the pages (their buttons' order).
constexpr uint8_t kModeEquipeDiplomes = 13, kModeIntervenantsSalles = 8, kModeComposantesGroupes = 5,
                  kModeElevesDiplomes = 14, kModeElevesGroupes = 6, kModeOccupationEnseignants = 8,
                  kModeOccupationDiplomes = 7, kModeOccupationSalles = 6;

}  // namespace

void InstallerImpressionsEquipesEleves() {
  // The key is the pair of page kind and mode, not the mode alone: 8 is the intervenants mode on
  // the rooms' page and the occupancy mode on the teachers' page. The modes follow the order of
  // the pages' buttons, so moving a button means changing its constant here and in
  // BrancherImpressionsRessources.cpp, which holds its own copy.
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, kModeEquipeDiplomes, &ImprimerEquipePedagogique);
  listes::EnregistrerImpressionContexte(shell::kGenreSalles, kModeIntervenantsSalles, &ImprimerSalleIntervenant);
  listes::EnregistrerImpressionContexte(shell::kGenreRegroupements, kModeComposantesGroupes, &ImprimerGroupeParties);
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, kModeElevesDiplomes, &ImprimerDiplomeEleve);
  listes::EnregistrerImpressionContexte(shell::kGenreRegroupements, kModeElevesGroupes, &ImprimerGroupeEleve);
  listes::EnregistrerImpressionContexte(shell::kGenreEnseignants, kModeOccupationEnseignants, &ImprimerEnseignantTauxOccupation);
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, kModeOccupationDiplomes, &ImprimerDiplomeTauxOccupation);
  listes::EnregistrerImpressionContexte(shell::kGenreSalles, kModeOccupationSalles, &ImprimerSalleTauxOccupation);
}

}  // namespace velcor::ressources
