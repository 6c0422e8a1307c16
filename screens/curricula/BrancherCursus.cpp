#include "screens/curricula/BrancherCursus.h"

#include <string>

#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "screens/curricula/EcrAffDonneeModuleCursus.h"
#include "screens/curricula/EcrApports.h"
#include "screens/curricula/EcrAffModule.h"
#include "screens/curricula/EcrListeCursus.h"
#include "screens/curricula/EcrListeModules.h"
#include "screens/curricula/FicheCursus.h"
#include "shell/CommandesMenus.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

void InstallerDuplication(const char* commande, const char* cleQuestion, const char* cleTitre,
                          shell::TypeGenreDonnees genre, void (*dupliquer)()) {
  shell::InstallerCommandeMenu(
      commande,
      [cleQuestion, cleTitre, dupliquer](int32_t) {
        const std::string question = TraduireCle(cleQuestion) + " ?";
        if (controls::OrzMessageDlg(true, question, TraduireCle(cleTitre), controls::GM_Confirmation,
                                    controls::mdbYes | controls::mdbCancel) == controls::mrYes)
          dupliquer();
      },
      [genre](int32_t) { return shell::ZoneDonnees.GenreCourant == genre; });
}

}  // namespace

void InstallerCursus() {
  shell::CrochetsZone.Hotes[1] = &HoteModulesCursus;
  // The curriculum sheet beside the curriculum list.
  VuesModuleCursus[1] = &VueFicheCursus;
  // The diplomas page's subject contributions (its mode 10).
  shell::VuesDiplomes[10 - 2] = &ModeApportsMatieres;
  // The modules mode: the module list and the module sheet beside it.
  VuesModuleCursus[0] = &ModeModules;
  // Editer > "Supprimer la sélection" on the list shown.
  shell::CrochetsListeCourante.SupprimerSelectionModulesCursus = [](shell::TypeGenreDonnees genre) {
    if (genre == shell::kGenreModules) return SupprimerModulesSelectionnes();
    return genre == shell::kGenreCursus && SupprimerCursusSelectionnes();
  };
  shell::CrochetsZone.ListeModulesAffichee = [] {
    return DonneeModuleCursus.Affiche && DonneeModuleCursus.ModeCourant == kModeModules;
  };
  // Editer > "Dupliquer" while the curricula or the modules are shown: one question, then the copies.
  InstallerDuplication("CmdDupliquerCursusClick", "EcrCoursConfirmerDupliquerSelection", "EcrMenusDuplicationCursusTitre",
                       shell::kGenreCursus, &DupliquerCursusSelectionnes);
  InstallerDuplication("CmdDupliquerModuleClick", "EcrMenusConfirmerDupliquerModules", "EcrMenusDuplicationModuleTitre",
                       shell::kGenreModules, &DupliquerModulesSelectionnes);
}

}  // namespace velcor::ecrans
