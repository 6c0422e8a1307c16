#include "placement/ModulesPlacement.h"

#include "courses/AccesLimitesCours.h"
#include "courses/Extraction.h"
#include "courses/ModulesCours.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/PlacementAuto.h"
#include "placement/PoserCours.h"
#include "placement/Diagnostics.h"
#include "placement/GroupesSalles.h"
#include "placement/EvalRess.h"
#include "placement/PoidsPlacement.h"
#include "placement/ValPlaces.h"

namespace {

void ArreterValeurs() {
  LibererValeursPlaces();
  LibererDiagnostics();
  ViderCacheTrous();
}

// A run gives the resources of the courses it placed their weeks through the resources' command,
// which extends a resource's modified weeks only while the base follows them.
void DemarrerPlacementAuto() {
  EnvironnementCalcul.AjouterSemainesRessource = [](uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
    if (TableRessources == nullptr) return;
    SauverPositionRessources();
    if (XiAllerA(TableRessources, ressource)) ModifierDomaineModifieRessource(true, semaines);
    RestaurerPositionRessources();
  };
}
void ArreterPlacementAuto() { EnvironnementCalcul.AjouterSemainesRessource = nullptr; }

// A course placed or unplaced takes the extraction flag it is given (its whole course and
// fractions with it).
void DemarrerPoserCours() {
  EnvironnementPose.ModifierExtractionCoursCourant = [](uint8_t dansExtraction) {
    ModifierExtractionCoursCourant(dansExtraction != 0, false);
  };
}
void ArreterPoserCours() { EnvironnementPose.ModifierExtractionCoursCourant = nullptr; }

// The constraints ask whether the current course is closed to the connected user.
void DemarrerAccesLimitesPlacement() { EnvironnementPlacement.CoursEnAccesLimite = [] { return CoursEnAccesLimite(); }; }
void ArreterAccesLimitesPlacement() { EnvironnementPlacement.CoursEnAccesLimite = nullptr; }

}  // namespace

std::span<const DescriptionModule> ModulesPlacement() {
  static const DescriptionModule modules[] = {
      {"PoidsPlacement", InitialiserModulePoidsPlacement, FinaliserModulePoidsPlacement},
      {"Contraintes", InitialiserContraintes, LibererContraintes},
      {"ValPlaces", ViderCacheTrous, ArreterValeurs},
      {"PoserCours", DemarrerPoserCours, ArreterPoserCours},
      {"PlacementAuto", DemarrerPlacementAuto, ArreterPlacementAuto},
      {"GroupesSalles", InstallerCascadesGroupesSalles, RetirerCascadesGroupesSalles},
      {"AccesLimitesPlacement", DemarrerAccesLimitesPlacement, ArreterAccesLimitesPlacement},
  };
  return modules;
}

ChaineDemarrage DemarragePlacement() { return ChaineDemarrage({DemarrageCours()}, ModulesPlacement()); }
