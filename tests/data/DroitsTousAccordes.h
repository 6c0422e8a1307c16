#pragma once
// Every right on resources, students, curricula, modules and labels, as the user base gives the
// user of a base opened without a server. An unset right is refused, and the user base that
// answers rights in the program is a floor above the test programs that grant them here.

#include "data/tables/ComposantesGroupes.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/LiensParties.h"
#include "data/tables/ServicesRessources.h"

namespace velcor::test {

inline void AccorderDroitsDonnees() {
  ServicesRessources.Droit = [](DroitRessource) { return true; };
  ServicesEleves.Droit = [](DroitEleve) { return true; };
  ServicesCursus.DroitCreerCursus = [] { return true; };
  ServicesCursus.DroitModifierCursus = [] { return true; };
  ServicesCursus.DroitSupprimerCursus = [] { return true; };
  ServicesLibelles.DroitModifierTD = [] { return true; };
  ServicesLibelles.DroitModifierDiplomes = [] { return true; };
  ServicesLibelles.DroitModifierSalles = [] { return true; };
}

// The course floor's answers for a base where no course stands in the way: the data test programs
// run without that floor, whose checks refuse while unset.
inline void CoursSansObstacle() {
  SansConflitDeCours = [](uint32_t, uint32_t) { return true; };
  CrochetsGroupes.SansConflitDisponibilite = [](uint32_t, uint32_t) { return true; };
  CrochetsGroupes.CoursParentDeCoupure = [](uint32_t) { return false; };
  CrochetsGroupes.CoursEnAccesLimite = [](uint32_t) { return false; };
}

}  // namespace velcor::test
