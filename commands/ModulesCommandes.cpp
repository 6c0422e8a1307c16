#include "commands/ModulesCommandes.h"

#include <array>

#include "commands/CommandesEditer.h"
#include "screens/courses/ModulesEcransCours.h"

namespace velcor::commandes {

namespace {

// Each start finds the grid selection flag cleared, whatever a previous run left.
void InitialiserCommandesMenus() { SelectionFaiteSurGrille = false; }

constexpr std::array<DescriptionModule, 1> kModulesCommandes{{
    {"CommandesMenus", &InitialiserCommandesMenus, nullptr},
}};

}  // namespace

std::span<const DescriptionModule> ModulesCommandes() { return kModulesCommandes; }

ChaineDemarrage DemarrageCommandes() { return ChaineDemarrage({ecrans::DemarrageEcransCours()}, ModulesCommandes()); }

}  // namespace velcor::commandes
