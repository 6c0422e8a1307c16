#include "courses/ModulesCours.h"

#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/Deplacements.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/ModificationsCours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "courses/RelationsCours.h"
#include "courses/SitesCours.h"
#include "data/base/Emplacements.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/ToutesTables.h"

namespace {

void DemarrerMatieres() {
  InitialiserModuleMatieres();
  InstallerUniteTable(kEmplacementMatieres, {CreerTableMatieres, LibererMatieres, EnregistrerTableMatieres,
                                             SauverPointeurs, +[] {
                                               RestaurerPointeurs();
                                               return true;
                                             }});
}
void ArreterMatieres() {
  FinaliserModuleMatieres();
  RetirerUniteTable(kEmplacementMatieres);
}

void DemarrerMemos() {
  InitialiserModuleMemosCours();
  InstallerUniteTable(kEmplacementMemos, {CreerTableMemos, LibererTableMemos, EnregistrerTableMemos,
                                          SauverPositionMemos, +[] {
                                            RestaurerPositionMemos();
                                            return true;
                                          }});
}
void ArreterMemos() {
  FinaliserModuleMemosCours();
  RetirerUniteTable(kEmplacementMemos);
}

void DemarrerCours() {
  InitialiserModuleCours();
  InstallerUniteTable(kEmplacementCours, {CreerTableCours, LibererTableCours, EnregistrerTableCours,
                                          SauverPointeurCours, +[] {
                                            RestaurerPointeurCours();
                                            return true;
                                          }});
}
void ArreterCours() {
  FinaliserModuleCours();
  RetirerUniteTable(kEmplacementCours);
}

void DemarrerRelations() {
  InitialiserModuleRelationsCours();
  InstallerSitesCours();
  InstallerUniteTable(kEmplacementRelationsCours, {CreerRelationsCours, LibererRelationsCours,
                                                   EnregistrerTableRelationsCours, SauverPointeurRelations, +[] {
                                                     RestaurerPointeurRelations();
                                                     return true;
                                                   }});
}
void ArreterRelations() {
  RetirerSitesCours();
  FinaliserModuleRelationsCours();
  RetirerUniteTable(kEmplacementRelationsCours);
}

void DemarrerAccesLimitesCours() {
  InitialiserModuleAccesLimitesCours();
  InstallerUniteTable(kEmplacementAccesLimitesCours,
                      {CreerTableAccesLimitesCours, LibererTableAccesLimitesCours, InscrireTableAccesLimitesCours,
                       SauverPositionAccesLimitesCours, RestaurerPositionAccesLimitesCours});
}
void ArreterAccesLimitesCours() {
  FinaliserModuleAccesLimitesCours();
  RetirerUniteTable(kEmplacementAccesLimitesCours);
}

void DemarrerFractionsCours() {
  InitialiserModuleFractionsCours();
  InstallerUniteTable(kEmplacementFractions, {CreerTableFractionsCours, LibererTableFractionsCours,
                                              InscrireTableFractionsCours, SauverPositionFractionsCours,
                                              RestaurerPositionFractionsCours});
}
void ArreterFractionsCours() {
  FinaliserModuleFractionsCours();
  RetirerUniteTable(kEmplacementFractions);
}

}  // namespace

std::span<const DescriptionModule> ModulesCours() {
  static const DescriptionModule modules[] = {
      {"Matieres", DemarrerMatieres, ArreterMatieres},
      {"MemosCours", DemarrerMemos, ArreterMemos},
      {"Cours", DemarrerCours, ArreterCours},
      {"RelationsCours", DemarrerRelations, ArreterRelations},
      {"Deplacements", nullptr, FinaliserModuleDeplacements},
      {"AccesLimitesCours", DemarrerAccesLimitesCours, ArreterAccesLimitesCours},
      {"FractionsCours", DemarrerFractionsCours, ArreterFractionsCours},
      {"ModificationsCours", InitialiserModuleModificationsCours, FinaliserModuleModificationsCours},
  };
  return modules;
}

ChaineDemarrage DemarrageCours() { return ChaineDemarrage({DemarrageDonnees()}, ModulesCours()); }
