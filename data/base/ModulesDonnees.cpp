#include "data/base/ModulesDonnees.h"

#include "data/base/Commandes.h"

std::span<const DescriptionModule> ModulesDonnees() {
  static const DescriptionModule modules[] = {
      {"Commandes", nullptr, FinaliserModuleCommandes},
  };
  return modules;
}
