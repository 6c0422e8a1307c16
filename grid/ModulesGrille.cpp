#include "grid/ModulesGrille.h"

#include <algorithm>
#include <vector>

#include "courses/Extraction.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/CompositionGroupe.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "grid/OrdreInformations.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/Intervalles.h"
#include "grid/MotsCreneaux.h"
#include "network/ModulesReseau.h"
#include "network/client/CommandeServeur.h"
#include "placement/PoserCours.h"
#include "courses/Cours.h"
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

// The shown timetable grids follow the courses that change: a placement made here, the orders of
// a server batch (erased before each order, drawn again when the batch closes), and the extraction
// of the courses whose blocks are selected.
void InitialiserGrillesAffichees() {
  EnvironnementPose.RafraichirCoursDansGrilles = [](uint32_t cours) { RafraichirCoursDansGrilles(cours, true); };
  SuiviCours.RedessinerCours = [](uint32_t cours) { RafraichirCoursDansGrilles(cours, false); };
  velcor::reseau::CrochetDebutRequete = &DebutLotModifications;
  velcor::reseau::CrochetFinRequete = &FinLotModifications;
  Extraction.CoursDesBlocsSelectionnes = [] {
    std::vector<uint32_t> cours;
    for (TGrilleZoom* g : GrillesAffichees())
      for (uint32_t c : g->CoursDesBlocsSelectionnes())
        if (std::find(cours.begin(), cours.end(), c) == cours.end()) cours.push_back(c);
    return cours;
  };
  EtatCoursPlacesMain = kEtatCoursPlacesMainDefaut;
  EtatsCoursProteges = kEtatsCoursProtegesDefaut;
}

void FinaliserGrillesAffichees() {
  EnvironnementPose.RafraichirCoursDansGrilles = nullptr;
  SuiviCours.RedessinerCours = nullptr;
  if (velcor::reseau::CrochetDebutRequete == &DebutLotModifications) velcor::reseau::CrochetDebutRequete = nullptr;
  if (velcor::reseau::CrochetFinRequete == &FinLotModifications) velcor::reseau::CrochetFinRequete = nullptr;
  Extraction.CoursDesBlocsSelectionnes = nullptr;
}

// The extraction keeps the grids' selection while the zoom window shows timetables (the plannings
// will say the same when they are built); the blocks show the user's display choices.
void InitialiserFicheZoom() {
  Extraction.PlanningOuZoomAffiche = [] { return GrilleZoomAffichee(); };
  InitialiserModuleOrdreInformations();
}

void FinaliserFicheZoom() {
  if (GrilleZoomAffichee()) MasquerGrilleZoom();
  Extraction.PlanningOuZoomAffiche = nullptr;
  FinaliserModuleOrdreInformations();
}

constexpr DescriptionModule kModules[] = {
    {"MotsCreneaux", &InitialiserModuleMotsCreneaux, &FinaliserModuleMotsCreneaux},
    {"Intervalles", &InitialiserModuleIntervalles, &FinaliserModuleIntervalles},
    {"DescriptionCours", &InitialiserSelectionCours, &FinaliserSelectionCours},
    {"GrillesAffichees", &InitialiserGrillesAffichees, &FinaliserGrillesAffichees},
    {"FicheZoom", &InitialiserFicheZoom, &FinaliserFicheZoom},
};

}  // namespace

std::span<const DescriptionModule> ModulesGrille() { return kModules; }

ChaineDemarrage DemarrageGrille() { return ChaineDemarrage({DemarrageReseau(), DemarragePlacement()}, ModulesGrille()); }
