#include "app/Programme.h"

#include "grid/GrilleZoom.h"
#include "network/module/FicheNetClient.h"

#include "platform/ui/Canevas.h"
#include "publication/BrancherMessagerie.h"
#include "screens/admin/BrancherClient.h"
#include "screens/courses/BrancherAffichageCours.h"
#include "screens/courses/BrancherCours.h"
#include "screens/placement/BrancherPlacement.h"
#include "screens/students/establishment/FicheParametresPrincipale.h"
#include "screens/students/ListeClasses.h"
#include "shell/BrancherZoneDonnees.h"
#include "shell/ModulesShell.h"

namespace velcor::programme {

ChaineDemarrage DemarrageProgramme() { return shell::DemarrageClient(); }

void BrancherProgramme() {
  ecrans::InstallerFichesConnexion();
  ecrans::InstallerFichesPlacement();
  ecrans::InstallerServicesCours();
  shell::InstallerZoneDonnees();
  ecrans::InstallerAffichageCours();
  ecrans::InstallerListeClasses();
  ecrans::InstallerParametresEtablissement();
  publication::InstallerMessagerie();
  CrochetsGrille.PrendreUsageExclusif = [] {
    reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
    return module != nullptr && module->ChangerModeUsageExclusif(false, 0, true);
  };
}

void DemarrerProgramme() {
  platform::InstallerPolices();
  InitialiserModules(DemarrageProgramme());
  BrancherProgramme();
}

void ArreterProgramme() { FinaliserModules(); }

}  // namespace velcor::programme
