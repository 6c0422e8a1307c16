#include "courses/SitesCours.h"

#include <vector>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/UsedSites.h"
#include "foundation/Xi.h"

namespace {

struct SalleDuCours {
  uint32_t Salle, Lien;
  TypeDomaineHebdomadaire Presence;
};

// The room links of the current course, read before any routine runs (a routine may move the tables).
std::vector<SalleDuCours> SallesDuCoursCourant() {
  std::vector<SalleDuCours> salles;
  if (TableCours == nullptr || TableRelationsCours == nullptr || XiNumeroCourant(TableCours) == 0) return salles;
  const uint32_t cours = XiNumeroCourant(TableCours);
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    if (TableRelationsCours->Genre == kGenreSalle)
      salles.push_back({TableRelationsCours->Ressource, XiNumeroCourant(TableRelationsCours),
                        TableRelationsCours->Semaines});
  RestaurerPointeurRelations();
  return salles;
}

}  // namespace

void InstallerSitesCours() {
  CoursSites.SiteCoursCourant = [] {
    return TableCours != nullptr && XiNumeroCourant(TableCours) != 0 ? TableCours->Site : 0u;
  };
  CoursSites.ParcourirSallesCoursCourant = [](const TypeDomaineHebdomadaire&, const auto& routine) {
    for (const SalleDuCours& s : SallesDuCoursCourant()) routine(s.Salle, s.Lien, s.Presence);
  };
  CoursSites.SemainesCoursCourant = [](bool placees) {
    if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return kDomaineVide;
    return placees ? TableCours->SemainesPlacees : TableCours->DomaineSemaines;
  };
  CoursSites.SiteDeLaSalle = [](uint32_t salle) { return SiteDeLaSalleDe(salle); };
  CoursSites.SalleCourante = [] { return TableRessources != nullptr ? XiNumeroCourant(TableRessources) : 0u; };
  CoursSites.ParcourirCoursSelection = [](const EnsembleCardinaux& cours, const std::function<void()>& routine) {
    if (TableCours == nullptr) return;
    SauverPointeurCours();
    for (int32_t i = 0; i < cours.Nombre; ++i)
      if (XiAllerA(TableCours, cours.Valeurs[i])) routine();
    RestaurerPointeurCours();
  };
  // A room moved to another site: no site is kept with a course (each evaluation asks its rooms
  // again), but the site sort key of a course without a site of its own reads its rooms' sites, and
  // its drawing shows them.
  CascadesRessources.ReevaluerSitesCours = [](const EnsembleCardinaux& cours) {
    if (TableCours == nullptr) return;
    SauverPointeurCours();
    for (int32_t i = 0; i < cours.Nombre; ++i) {
      const uint32_t c = cours.Valeurs[i];
      if (!XiAllerA(TableCours, c)) continue;
      if (RequetesCours.CalculerClesTriCoursCourant) {
        RequetesCours.CalculerClesTriCoursCourant();
        XiModifier(TableCours);
      }
      EnsembleAjouter(c, CoursARedessiner);
    }
    RestaurerPointeurCours();
  };
}

void RetirerSitesCours() {
  CoursSites = {};
  CascadesRessources.ReevaluerSitesCours = nullptr;
}
