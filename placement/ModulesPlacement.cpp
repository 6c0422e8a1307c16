#include "placement/ModulesPlacement.h"

#include "courses/ModulesCours.h"
#include "placement/Contraintes.h"
#include "placement/Diagnostics.h"
#include "placement/EvalRess.h"
#include "placement/PoidsPlacement.h"
#include "placement/ValPlaces.h"

namespace {

void ArreterValeurs() {
  LibererValeursPlaces();
  LibererDiagnostics();
  ViderCacheTrous();
}

}  // namespace

std::span<const DescriptionModule> ModulesPlacement() {
  static const DescriptionModule modules[] = {
      {"PoidsPlacement", InitialiserModulePoidsPlacement, FinaliserModulePoidsPlacement},
      {"Contraintes", InitialiserContraintes, LibererContraintes},
      {"ValPlaces", ViderCacheTrous, ArreterValeurs},
  };
  return modules;
}

ChaineDemarrage DemarragePlacement() { return ChaineDemarrage({DemarrageCours()}, ModulesPlacement()); }
