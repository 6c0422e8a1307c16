#include "data/base/ModulesDonnees.h"

#include "data/base/Commandes.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/TypologiesCours.h"
#include "kernel/ModulesNoyau.h"

std::span<const DescriptionModule> ModulesDonnees() {
  static const DescriptionModule modules[] = {
      {"Commandes", nullptr, FinaliserModuleCommandes},
      {"NetXi", InitialiserModuleNetXi, FinaliserModuleNetXi},
      {"Civilites", InitialiserModuleCivilites, FinaliserModuleCivilites},
      {"Ponderations", InitialiserModulePonderations, FinaliserModulePonderations},
      {"TypologiesCours", InitialiserModuleTypologiesCours, FinaliserModuleTypologiesCours},
      {"RegroupementsCours", InitialiserModuleRegroupementsCours, FinaliserModuleRegroupementsCours},
      {"RelationsMatieres", InitialiserModuleRelationsMatieres, FinaliserModuleRelationsMatieres},
      {"LibellesRessources", InitialiserModuleLibellesRessources, FinaliserModuleLibellesRessources},
      {"ToutesTables", InitialiserModuleToutesTables, FinaliserModuleToutesTables},
  };
  return modules;
}

ChaineDemarrage DemarrageDonnees() { return ChaineDemarrage({DemarrageNoyau()}, ModulesDonnees()); }
