/*
 * Supplies the start-up entry that installs the field readers; the table is a function-local
 * static, so the span handed to the chain still points at living entries after the call returns.
 */
#include "exchange/import/ModulesImport.h"

#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/ModulesCatalogueEchange.h"
#include "exchange/import/LecteursChampsImport.h"
#include "network/ModulesReseau.h"

namespace velcor::echange {

std::span<const DescriptionModule> ModulesImport() {
  static const DescriptionModule modules[] = {
      {"LecteursChampsImport", [] { InstallerLecteursImport(); }, nullptr},
  };
  return modules;
}

ChaineDemarrage DemarrageImport() {
  return ChaineDemarrage({DemarrageCatalogueEchange(), DemarrageReseau()}, ModulesImport());
}

}  // namespace velcor::echange
