#include "kernel/ModulesNoyau.h"

#include <vector>

#include "kernel/ChangementDeLangue.h"
#include "kernel/HooksTraduction.h"
#include "kernel/ModulesColonnes.h"
#include "kernel/ModulesParametres.h"
#include "kernel/ModulesTableaux.h"
#include "kernel/ProprietePubliee.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"
#include "kernel/Traduction.h"

std::span<const DescriptionModule> ModulesNoyau() {
  static const std::vector<DescriptionModule> modules = [] {
    std::vector<DescriptionModule> liste;
    for (auto table : {ModulesTableaux(), ModulesParametres(), ModulesColonnes()})
      liste.insert(liste.end(), table.begin(), table.end());
    // The resource loaders go through the dictionary once its hooks are in; the dictionary is
    // built on first use, after the units above have registered their resource strings.
    liste.push_back({"HooksTraduction", ActiverHooksTraduction, nullptr});
    liste.push_back({"ChangementDeLangue", nullptr, FinaliserChangementDeLangue});
    liste.push_back({"Traduction", DemarrerTraduction, FinaliserTraduction});
    liste.push_back({"ProprietePubliee", InitialiserModuleProprietePubliee, nullptr});
    liste.push_back({"Table", InitialiserModuleTable, nullptr});
    liste.push_back({"Referentiel", InitialiserModuleReferentiel, FinaliserModuleReferentiel});
    return liste;
  }();
  return modules;
}

ChaineDemarrage DemarrageNoyau() { return ChaineDemarrage({DemarrageFondation()}, ModulesNoyau()); }
