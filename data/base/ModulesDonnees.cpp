#include "data/base/ModulesDonnees.h"

#include "data/base/Commandes.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "kernel/ModulesNoyau.h"

std::span<const DescriptionModule> ModulesDonnees() {
  static const DescriptionModule modules[] = {
      {"Commandes", nullptr, FinaliserModuleCommandes},
      {"NetXi", InitialiserModuleNetXi, FinaliserModuleNetXi},
      {"Civilites", InitialiserModuleCivilites, FinaliserModuleCivilites},
      {"ToutesTables", InitialiserModuleToutesTables, FinaliserModuleToutesTables},
  };
  return modules;
}

ChaineDemarrage DemarrageDonnees() { return ChaineDemarrage({DemarrageNoyau()}, ModulesDonnees()); }
