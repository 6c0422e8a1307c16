#include "shell/ModulesShell.h"

#include "columns/ModulesCatalogue.h"
#include "controls/AffichagesDomaines.h"
#include "data/base/ModulesDonnees.h"
#include "grid/ModulesGrille.h"
#include "network/ModulesReseau.h"
#include "shell/ApplicationClient.h"
#include "shell/BrancherUtilisateurs.h"
#include "shell/EcranPrincipal.h"
#include "shell/FichePreferencesGenerales.h"
#include "shell/ModesAffichage.h"
#include "shell/VisibiliteDonnees.h"

namespace velcor::shell {

namespace {

void InitialiserApplicationClient() {
  TInstanceApplicationVelcor::DefinirClasse(&TApplicationClient::ClasseStatique());
  InstallerServicesApplication();
}
void FinaliserApplicationClient() {
  RetirerServicesApplication();
  TInstanceApplicationVelcor::DefinirClasse(nullptr);
}

// The first steady-state turn stores the window's place in the settings.
void InitialiserEcranSup() {
  RectangleFichePrincipaleMemorise = QRect();
  InstallerServicesEcranPrincipal();
}
void FinaliserEcranSup() {
  RetirerServicesEcranPrincipal();
  EcranPrincipal = nullptr;
}

constexpr DescriptionModule kModules[] = {
    // The data and course floors' questions about the user base, answered by the network floor.
    {"BrancherUtilisateurs", &InstallerServicesUtilisateurs, &RetirerServicesUtilisateurs},
    {"ApplicationClient", &InitialiserApplicationClient, &FinaliserApplicationClient},
    {"EcranSup", &InitialiserEcranSup, &FinaliserEcranSup},
    // The data area's tabs, kinds and slots (emptied at the end).
    {"ModesAffichage", &InitialiserModuleModesAffichage, &FinaliserModuleModesAffichage},
    // The students' and subjects' visibility and the new-data defaults (after the data area, whose
    // hook it fills).
    {"VisibiliteDonnees", &InitialiserModuleVisibiliteDonnees, &FinaliserModuleVisibiliteDonnees},
    // The general preferences' settings held for the run (the confirmation questions ask them).
    {"PreferencesGenerales", &InitialiserModulePreferencesGenerales, &FinaliserModulePreferencesGenerales},
};

}  // namespace

std::span<const DescriptionModule> ModulesShell() { return kModules; }

// Network, then data, the lists' column catalogue, courses, placement and controls (the controls'
// chain holds the three below it), then the shell's own units; they end in the reverse order.
ChaineDemarrage DemarrageClient() {
  return ChaineDemarrage(
      {DemarrageReseau(), DemarrageDonnees(), DemarrageCatalogue(), velcor::controls::DemarrageControles(), DemarrageGrille()},
      ModulesShell());
}

}  // namespace velcor::shell
