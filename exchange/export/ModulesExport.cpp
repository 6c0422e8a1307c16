/*
 * Adds the export to the start-up chain behind the exchange catalogue: its one module resets the
 * run state, then installs the routines that give the columns their values.
 */
#include "exchange/export/ModulesExport.h"

#include "exchange/catalogue/ModulesCatalogueEchange.h"
#include "exchange/export/EtatExport.h"
#include "exchange/export/ValeursExport.h"

namespace velcor::echange {

std::span<const DescriptionModule> ModulesExport() {
  static const DescriptionModule modules[] = {
      {"ValeursExport", [] {
         ReinitialiserEtatExport();
         InstallerValeursExport();
       },
       nullptr},
  };
  return modules;
}

ChaineDemarrage DemarrageExport() { return ChaineDemarrage({DemarrageCatalogueEchange()}, ModulesExport()); }

}  // namespace velcor::echange
