// The client program: the units start before the application object exists, the application
// object runs the whole life of the process, and the units end after it.
#include <QApplication>

#include "foundation/TableModules.h"
#include "platform/ui/Canevas.h"
#include "publication/BrancherMessagerie.h"
#include "screens/admin/BrancherClient.h"
#include "screens/courses/BrancherAffichageCours.h"
#include "screens/courses/BrancherCours.h"
#include "screens/placement/BrancherPlacement.h"
#include "screens/students/ListeClasses.h"
#include "shell/ApplicationVelcor.h"
#include "shell/BrancherZoneDonnees.h"
#include "shell/FinDemandee.h"
#include "shell/ModulesShell.h"

int main(int argc, char** argv) {
  velcor::shell::InstallerFinDemandee();
  QApplication application(argc, argv);
  velcor::platform::InstallerPolices();
  velcor::shell::InstallerFinDemandee();
  InitialiserModules(velcor::shell::DemarrageClient());
  velcor::ecrans::InstallerFichesConnexion();
  velcor::ecrans::InstallerFichesPlacement();
  velcor::ecrans::InstallerServicesCours();
  velcor::shell::InstallerZoneDonnees();
  velcor::ecrans::InstallerAffichageCours();
  velcor::ecrans::InstallerListeClasses();
  velcor::publication::InstallerMessagerie();
  int statut = 1;
  if (velcor::shell::TApplicationVelcor* instance = velcor::shell::TInstanceApplicationVelcor::Instance())
    statut = instance->Executer();
  FinaliserModules();
  return statut;
}
