#include "kernel/ModulesNoyau.h"

#include <vector>

#include "kernel/CustomChamp.h"
#include "kernel/ModulesParametres.h"
#include "kernel/ModulesTableaux.h"
#include "kernel/ProprietePubliee.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"

std::span<const DescriptionModule> ModulesNoyau() {
  static const std::vector<DescriptionModule> modules = [] {
    std::vector<DescriptionModule> liste;
    for (auto table : {ModulesTableaux(), ModulesParametres(), ModulesColonnes()})
      liste.insert(liste.end(), table.begin(), table.end());
    liste.push_back({"ProprietePubliee", InitialiserModuleProprietePubliee, nullptr});
    liste.push_back({"Table", InitialiserModuleTable, nullptr});
    liste.push_back({"Referentiel", InitialiserModuleReferentiel, nullptr});
    return liste;
  }();
  return modules;
}

ChaineDemarrage DemarrageNoyau() { return ChaineDemarrage({DemarrageFondation()}, ModulesNoyau()); }
