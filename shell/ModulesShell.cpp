#include "shell/ModulesShell.h"

#include "data/base/ModulesDonnees.h"
#include "network/ModulesReseau.h"
#include "shell/ApplicationClient.h"
#include "shell/EcranPrincipal.h"

namespace velcor::shell {

namespace {

void InitialiserApplicationClient() {
  TInstanceApplicationVelcor::DefinirClasse(&TApplicationClient::ClasseStatique());
}
void FinaliserApplicationClient() { TInstanceApplicationVelcor::DefinirClasse(nullptr); }

// The first steady-state turn stores the window's place in the settings.
void InitialiserEcranSup() { RectangleFichePrincipaleMemorise = QRect(); }
void FinaliserEcranSup() { EcranPrincipal = nullptr; }

constexpr DescriptionModule kModules[] = {
    {"ApplicationClient", &InitialiserApplicationClient, &FinaliserApplicationClient},
    {"EcranSup", &InitialiserEcranSup, &FinaliserEcranSup},
};

}  // namespace

std::span<const DescriptionModule> ModulesShell() { return kModules; }

// Courses, placement and controls have no unit table yet; theirs go between the data's and
// the shell's when they have one.
ChaineDemarrage DemarrageClient() { return ChaineDemarrage({DemarrageReseau(), DemarrageDonnees()}, ModulesShell()); }

}  // namespace velcor::shell
