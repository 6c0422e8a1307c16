/*
 * Pairs the catalogue unit's initialiser with its finaliser in a static table, since the returned
 * span only views it, and chains that table after the data's start-up.
 */
#include "exchange/catalogue/ModulesCatalogueEchange.h"

#include "data/base/ModulesDonnees.h"
#include "exchange/catalogue/CatalogueImportExport.h"

namespace velcor::echange {

std::span<const DescriptionModule> ModulesCatalogueEchange() {
  static const DescriptionModule modules[] = {
      {"CatalogueImportExport", InitialiserModuleImportExport, FinaliserModuleImportExport},
  };
  return modules;
}

ChaineDemarrage DemarrageCatalogueEchange() { return ChaineDemarrage({DemarrageDonnees()}, ModulesCatalogueEchange()); }

}  // namespace velcor::echange
