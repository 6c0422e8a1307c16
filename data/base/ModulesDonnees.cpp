/*
 * Supplies the start-up chain with one static table of modules, each row holding a name, an
 * initialiser and a finaliser, and places that table after the kernel's chain. The row order is
 * the start order, so a module that another one uses while initialising needs a higher place in
 * the list. NetXi stands near the top: its initialiser installs the routines through which the
 * table files reach the registry, and its finaliser empties that registry. The rows hold plain
 * function addresses; nothing here runs them, which is left to the chain that receives them.
 */
#include "data/base/ModulesDonnees.h"

#include "data/base/Commandes.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/NetXi.h"
#include "data/base/OrdrePlanning.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/ToutesTables.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Civilites.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/RelationsRessourcesPartitions.h"
#include "data/tables/Sites.h"
#include "data/tables/TypologiesCours.h"
#include "data/tables/VisibilitesRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CompositionGroupe.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/Statuts.h"
#include "kernel/ModulesNoyau.h"

// The span points into a static array, so it stays valid after the return, and every call gives
// the same rows. Adding a module takes the header that declares its two routines and one row,
// placed after the modules its initialiser relies on.
std::span<const DescriptionModule> ModulesDonnees() {
  // A null pointer marks a step that the module does not have: Commandes has no initialiser,
  // PauseDejeuner and GlobalesBase have no finaliser. Code that runs the rows has to test for it
  // before calling. The order is not alphabetical and should not be made so: OrdrePlanning, for
  // example, comes after Sites, whose data it consults to decide whether a site line is hidden.
  static const DescriptionModule modules[] = {
      {"Commandes", nullptr, FinaliserModuleCommandes},
      {"NetXi", InitialiserModuleNetXi, FinaliserModuleNetXi},
      {"Civilites", InitialiserModuleCivilites, FinaliserModuleCivilites},
      {"Ponderations", InitialiserModulePonderations, FinaliserModulePonderations},
      {"TypologiesCours", InitialiserModuleTypologiesCours, FinaliserModuleTypologiesCours},
      {"RegroupementsCours", InitialiserModuleRegroupementsCours, FinaliserModuleRegroupementsCours},
      {"RelationsMatieres", InitialiserModuleRelationsMatieres, FinaliserModuleRelationsMatieres},
      {"LibellesRessources", InitialiserModuleLibellesRessources, FinaliserModuleLibellesRessources},
      {"Ressources", InitialiserModuleRessources, FinaliserModuleRessources},
      {"Partitions", InitialiserModulePartitions, FinaliserModulePartitions},
      {"RelationsRessources", InitialiserModuleRelationsRessources, FinaliserModuleRelationsRessources},
      {"LiensParties", InitialiserModuleLiensParties, FinaliserModuleLiensParties},
      {"VisibilitesRessources", InitialiserModuleVisibilitesRessources, FinaliserModuleVisibilitesRessources},
      {"RessourcesAMettreAJour", InitialiserModuleRessourcesAMettreAJour, FinaliserModuleRessourcesAMettreAJour},
      {"CommandesRessources", InitialiserModuleCommandesRessources, FinaliserModuleCommandesRessources},
      {"Statuts", InitialiserModuleStatuts, FinaliserModuleStatuts},
      {"RelationsRessourcesMatieres", InitialiserModuleRelationsRessourcesMatieres,
       FinaliserModuleRelationsRessourcesMatieres},
      {"RelationsRessourcesPartitions", InitialiserModuleRelationsRessourcesPartitions,
       FinaliserModuleRelationsRessourcesPartitions},
      {"CursusModules", InitialiserModuleCursusModules, FinaliserModuleCursusModules},
      {"RelationsCursusModules", InitialiserModuleRelationsCursusModules, FinaliserModuleRelationsCursusModules},
      {"ApportsMatieres", InitialiserModuleApportsMatieres, FinaliserModuleApportsMatieres},
      {"RelationsApportsPeriodes", InitialiserModuleRelationsApportsPeriodes,
       FinaliserModuleRelationsApportsPeriodes},
      {"AccesLimitesRessources", InitialiserModuleAccesLimitesRessources, FinaliserModuleAccesLimitesRessources},
      {"Indisponibilites", InitialiserModuleIndisponibilites, FinaliserModuleIndisponibilites},
      {"ParametresBase", InitialiserModuleParametresBase, FinaliserModuleParametresBase},
      {"LibellesHeures", InitialiserModuleLibellesHeures, FinaliserModuleLibellesHeures},
      {"Calendriers", InitialiserModuleCalendriers, FinaliserModuleCalendriers},
      {"JoursFeries", InitialiserModuleJoursFeries, FinaliserModuleJoursFeries},
      {"PauseDejeuner", InitialiserModulePauseDejeuner, nullptr},
      {"Sites", InitialiserModuleSites, FinaliserModuleSites},
      {"Eleves", InitialiserModuleEleves, FinaliserModuleEleves},
      {"RelationsEleves", InitialiserModuleRelationsEleves, FinaliserModuleRelationsEleves},
      {"GlobalesBase", InitialiserModuleGlobalesBase, nullptr},
      {"OrdrePlanning", InitialiserModuleOrdrePlanning, FinaliserModuleOrdrePlanning},
      {"ConfigurationUtilisateur", InitialiserModuleConfigurationUtilisateur, FinaliserModuleConfigurationUtilisateur},
      {"Familles", InitialiserModuleFamilles, FinaliserModuleFamilles},
      {"SousFamilles", InitialiserModuleSousFamilles, FinaliserModuleSousFamilles},
      {"RelationsFamilles", InitialiserModuleRelationsFamilles, FinaliserModuleRelationsFamilles},
      {"TextesRessources", InitialiserModuleTextesRessources, FinaliserModuleTextesRessources},
      {"CompositionGroupe", InitialiserModuleCompositionGroupe, FinaliserModuleCompositionGroupe},
      {"ToutesTables", InitialiserModuleToutesTables, FinaliserModuleToutesTables},
  };
  // The span takes its length from the array type, so no count has to be kept in step when a row
  // is added or removed.
  return modules;
}

// The braces hold the list of chains that come first, here the kernel's alone. It has to precede
// the data modules because they use kernel services, such as the translations that NetXi and
// OrdrePlanning ask for. A new chain object is made on each call, over the same rows.
ChaineDemarrage DemarrageDonnees() { return ChaineDemarrage({DemarrageNoyau()}, ModulesDonnees()); }
