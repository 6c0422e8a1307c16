/*
 * Declares the calculation modules with their start-up and shut-down functions and combines them
 * with the placement start-up into a single start-up chain.
 */
#include "services/calcul/ModulesCalcul.h"

#include "placement/ModulesPlacement.h"
#include "services/calcul/QuotitesProfesseurs.h"

std::span<const DescriptionModule> ModulesCalcul() {
  static const DescriptionModule modules[] = {
      {"QuotitesProfesseurs", InitialiserModuleQuotitesProfesseurs, FinaliserModuleQuotitesProfesseurs},
  };
  return modules;
}

ChaineDemarrage DemarrageCalcul() { return ChaineDemarrage({DemarragePlacement()}, ModulesCalcul()); }
