#include "grid/ModulesGrille.h"

#include <vector>

#include "courses/Extraction.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/CompositionGroupe.h"
#include "grid/DescriptionCours.h"
#include "grid/MotsCreneaux.h"
#include "network/ModulesReseau.h"
#include "placement/ModulesPlacement.h"

namespace {

// What the lower floors ask of the current selection of courses, answered by its description.
void InitialiserSelectionCours() {
  InitialiserModuleDescriptionCours();
  ServicesComposition.RecalculerDescriptionCours = [] { RecalculerDescriptionCours(DescriptionSelection); };
  // The weeks the selection was described for: the week set a group's composition change applies to.
  CrochetsGroupes.SemainesSelectionCours = [] {
    return DescriptionSelection != nullptr ? DescriptionSelection->SemainesFiltre : kDomaineVide;
  };
  Extraction.CoursDeLaSelection = [] {
    std::vector<uint32_t> cours;
    if (DescriptionSelection != nullptr)
      cours.assign(DescriptionSelection->Cours.Valeurs, DescriptionSelection->Cours.Valeurs + DescriptionSelection->Cours.Nombre);
    return cours;
  };
}

void FinaliserSelectionCours() {
  ServicesComposition.RecalculerDescriptionCours = nullptr;
  CrochetsGroupes.SemainesSelectionCours = nullptr;
  Extraction.CoursDeLaSelection = nullptr;
  FinaliserModuleDescriptionCours();
}

constexpr DescriptionModule kModules[] = {
    {"MotsCreneaux", &InitialiserModuleMotsCreneaux, &FinaliserModuleMotsCreneaux},
    {"DescriptionCours", &InitialiserSelectionCours, &FinaliserSelectionCours},
};

}  // namespace

std::span<const DescriptionModule> ModulesGrille() { return kModules; }

ChaineDemarrage DemarrageGrille() { return ChaineDemarrage({DemarrageReseau(), DemarragePlacement()}, ModulesGrille()); }
