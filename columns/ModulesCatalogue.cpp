/*
 * Hands out the start and stop functions of the column units as one static table, and hooks that
 * table behind the network and data chains.
 */
#include "columns/ModulesCatalogue.h"

#include "columns/CatalogueColonnes.h"
#include "columns/ColonnesListeEnseignants.h"
#include "data/base/ModulesDonnees.h"
#include "network/ModulesReseau.h"

namespace {

void FinaliserModuleColonnesListeEnseignants() { colonnes::ServicesEnseignantsListe = {}; }

}  // namespace

std::span<const DescriptionModule> ModulesCatalogue() {
  // Static because the returned span only points at these rows.
  static const DescriptionModule modules[] = {
      {"CatalogueColonnes", colonnes::InitialiserModuleCatalogueColonnes, colonnes::FinaliserModuleCatalogueColonnes},
      {"ColonnesListeEnseignants", nullptr, FinaliserModuleColonnesListeEnseignants},
  };
  return modules;
}

ChaineDemarrage DemarrageCatalogue() { return ChaineDemarrage({DemarrageReseau(), DemarrageDonnees()}, ModulesCatalogue()); }
