#include "courses/ModulesCours.h"

#include "courses/AccesLimitesCours.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/Deplacements.h"
#include "courses/CriteresCours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Extraction.h"
#include "courses/ExtractionRessources.h"
#include "courses/FractionsCours.h"
#include "courses/ModificationsCours.h"
#include "courses/Matieres.h"
#include "courses/GroupementsCours.h"
#include "courses/SemainesLibresCours.h"
#include "courses/MemosCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "courses/SitesCours.h"
#include "courses/VerificationBase.h"
#include "data/base/Emplacements.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CompositionGroupe.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"

namespace {

// A subject's family memberships are those of element kind 0.
constexpr uint8_t kGenreElementMatieres = 0;

void DemarrerMatieres() {
  InitialiserModuleMatieres();
  // A new subject is related to itself; a deleted one takes its relations, its contributions and its
  // family memberships with it.
  LiensMatieres.CreerRelationPropre = [](uint32_t matiere) { CreerRelationMatieres(matiere, matiere); };
  LiensMatieres.SupprimerDependances = [](uint32_t matiere) {
    SupprimerRelationsDeLaMatiere(matiere);
    SupprimerApportsDeLaMatiere(matiere);
    SupprimerRelationsFamilleDeLElement(matiere, kGenreElementMatieres);
  };
  // Whether a subject carries contributions, asked of the contributions table.
  LiensMatieres.AvecApports = [](uint32_t matiere) {
    if (TableMatieres == nullptr) return false;
    SauverPointeurs();
    const bool avec = XiAllerA(TableMatieres, matiere) && NombreApportsDeLaMatiere() > 0;
    RestaurerPointeurs();
    return avec;
  };
  InstallerUniteTable(kEmplacementMatieres, {CreerTableMatieres, LibererMatieres, EnregistrerTableMatieres,
                                             SauverPointeurs, +[] {
                                               RestaurerPointeurs();
                                               return true;
                                             }});
}
void ArreterMatieres() {
  LiensMatieres.CreerRelationPropre = nullptr;
  LiensMatieres.SupprimerDependances = nullptr;
  LiensMatieres.AvecApports = nullptr;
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
  // A deleted resource leaves each of its courses on every week.
  CascadesRessources.RetirerRessourceDuCours = [] { RetirerRessourceCouranteDuCoursCourant(kDomaineComplet); };
  InstallerUniteTable(kEmplacementRelationsCours, {CreerRelationsCours, LibererRelationsCours,
                                                   EnregistrerTableRelationsCours, SauverPointeurRelations, +[] {
                                                     RestaurerPointeurRelations();
                                                     return true;
                                                   }});
}
void ArreterRelations() {
  CascadesRessources.RetirerRessourceDuCours = nullptr;
  RetirerSitesCours();
  FinaliserModuleRelationsCours();
  RetirerUniteTable(kEmplacementRelationsCours);
}

void DemarrerAccesLimitesCours() {
  InitialiserModuleAccesLimitesCours();
  // A group's courses closed to the user keep their components when the group's composition changes.
  ServicesComposition.CollecterCoursEnAccesLimite = [](uint32_t groupe, EnsembleCardinaux& cours) {
    ListeCoursDeRessource(groupe, kCoursDeRessourceEnAccesLimite, cours, false);
  };
  // The criteria's "accessible to a user" and the courses' question about a resource's limited access
  // read the limited-access tables of courses and of rooms.
  CoursAccessiblePour = [](const std::string& utilisateur) { return !CoursEnAccesLimitePourUtilisateur(utilisateur); };
  EnvironnementCours.RessourceEnAccesLimitePour = [](uint32_t ressource) { return ::RessourceEnAccesLimitePour(ressource); };
  InstallerUniteTable(kEmplacementAccesLimitesCours,
                      {CreerTableAccesLimitesCours, LibererTableAccesLimitesCours, InscrireTableAccesLimitesCours,
                       SauverPositionAccesLimitesCours, RestaurerPositionAccesLimitesCours});
}
void ArreterAccesLimitesCours() {
  ServicesComposition.CollecterCoursEnAccesLimite = nullptr;
  CoursAccessiblePour = nullptr;
  EnvironnementCours.RessourceEnAccesLimitePour = nullptr;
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

// What the resource texts and the course fractions ask of subjects and courses.
bool MatiereVisibleCours(uint32_t matiere) {
  if (TableMatieres == nullptr || matiere == 0) return false;
  SauverPointeurs();
  const bool visible = XiAllerA(TableMatieres, matiere) && TableMatieres->Visible != 0;
  RestaurerPointeurs();
  return visible;
}

// The splitting mode of a course is its place status: 2 for a cumulative split course, whose
// fractions share the whole course's weeks.
uint8_t ModeFractionnementCours(uint32_t cours) {
  if (TableCours == nullptr || cours == 0) return 0;
  SauverPointeurCours();
  const uint8_t mode = XiAllerA(TableCours, cours) ? TableCours->StatutPlace : uint8_t{0};
  RestaurerPointeurCours();
  return mode;
}

// The subject's rank (from 1) in the subjects' first index; 0 when it is not there.
int32_t RangMatiereCours(uint32_t matiere) {
  if (TableMatieres == nullptr) return 0;
  SauverPointeurs();
  int32_t rang = 0, trouve = 0;
  for (bool b = XiPremier(TableMatieres, kIndexMatiereLibelleCode); b && trouve == 0;
       b = XiSuivant(TableMatieres, kIndexMatiereLibelleCode)) {
    ++rang;
    if (XiNumeroCourant(TableMatieres) == matiere) trouve = rang;
  }
  RestaurerPointeurs();
  return trouve;
}

using VisiteCoursRessource =
    std::function<void(uint32_t place, uint8_t etat, uint8_t genre, const TypeDomaineHebdomadaire& semaines)>;

// Every link of the resource whose course exists, each with its course's place, state and kind, in
// the link index's order. The visit only reads what it is given, so the links are walked in place
// rather than through a private copy (which a list's row per resource would pay for every row).
void ParcourirCoursDeLaRessource(uint32_t ressource, const VisiteCoursRessource& visite) {
  if (TableRelationsCours == nullptr || TableCours == nullptr) return;
  SauverPointeurCours();
  SauverPointeurRelations();
  TableRelationsCours->Ressource = ressource;
  TableRelationsCours->Cours = 0;
  XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Ressource == ressource;
       b = XiSuivant(TableRelationsCours, kIndexRelationRessourceCours)) {
    if (!XiAllerA(TableCours, TableRelationsCours->Cours)) continue;
    visite(TableCours->Place, TableCours->Etat, TableCours->Genre, TableRelationsCours->Semaines);
  }
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
}

void DemarrerTextesCours() {
  ServicesFractions.MatiereVisible = MatiereVisibleCours;
  ServicesFractions.ModeFractionnement = ModeFractionnementCours;
  ServicesTextes.RangMatiere = RangMatiereCours;
  ServicesTextes.ParcourirCoursRessource = ParcourirCoursDeLaRessource;
  // The weeks the texts count over: the period of work less the locked weeks.
  ServicesTextes.SemainesFiltre = [] { return SemainesConsiderees; };
}
void ArreterTextesCours() {
  ServicesFractions.MatiereVisible = nullptr;
  ServicesFractions.ModeFractionnement = nullptr;
  ServicesTextes.RangMatiere = nullptr;
  ServicesTextes.ParcourirCoursRessource = nullptr;
  ServicesTextes.SemainesFiltre = nullptr;
}

// A course's unavailabilities are its whole course's, closed like it to a user without access, and
// go with the course when it is deleted.
void DemarrerIndisponibilitesCours() {
  ServicesIndisponibilites.CoursEntierCourant = [] { return CoursEntier(); };
  ServicesIndisponibilites.CoursEnAccesLimite = [] { return CoursEnAccesLimite(); };
  Compactage.SupprimerIndisponibilitesCours = [](uint32_t cours) {
    ViderIntervalles(cours, kEmplacementIndisponibilitesCours);
  };
}
void ArreterIndisponibilitesCours() {
  ServicesIndisponibilites.CoursEntierCourant = nullptr;
  ServicesIndisponibilites.CoursEnAccesLimite = nullptr;
  Compactage.SupprimerIndisponibilitesCours = nullptr;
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
      {"TextesCours", DemarrerTextesCours, ArreterTextesCours},
      {"IndisponibilitesCours", DemarrerIndisponibilitesCours, ArreterIndisponibilitesCours},
      {"Extraction", InitialiserModuleExtraction, FinaliserModuleExtraction},
      {"ExtractionRessources", InitialiserModuleExtractionRessources, FinaliserModuleExtractionRessources},
      {"VerificationBase", InitialiserModuleVerificationBase, FinaliserModuleVerificationBase},
      {"SemainesLibresCours", InitialiserModuleSemainesLibresCours, FinaliserModuleSemainesLibresCours},
      {"GroupementsCours", InitialiserModuleGroupementsCours, FinaliserModuleGroupementsCours},
  };
  return modules;
}

ChaineDemarrage DemarrageCours() { return ChaineDemarrage({DemarrageDonnees()}, ModulesCours()); }
