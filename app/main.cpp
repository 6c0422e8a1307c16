// The client program: the units start and the program is wired before the application object
// exists, the application object runs the whole life of the process, and the units end after it.
#include <QApplication>

#include "app/Programme.h"
#include "shell/ApplicationVelcor.h"
#include "shell/FinDemandee.h"

int main(int argc, char** argv) {
  velcor::shell::InstallerFinDemandee();
  QApplication application(argc, argv);
  velcor::shell::InstallerFinDemandee();
  velcor::programme::DemarrerProgramme();
  int statut = 1;
  if (velcor::shell::TApplicationVelcor* instance = velcor::shell::TInstanceApplicationVelcor::Instance())
    statut = instance->Executer();
  velcor::programme::ArreterProgramme();
  return statut;
}
