// The connected user of these tests holds every right: the rights unset are not held, and the
// user base that answers them in the program is a floor above.
#include <gtest/gtest.h>

#include "courses/EnvironnementCours.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/ServicesRessources.h"

namespace {

class DroitsTousAccordes : public ::testing::Environment {
 public:
  void SetUp() override {
    ServicesRessources.Droit = [](DroitRessource) { return true; };
    ServicesEleves.Droit = [](DroitEleve) { return true; };
    ServicesCursus.DroitCreerCursus = [] { return true; };
    ServicesCursus.DroitModifierCursus = [] { return true; };
    ServicesCursus.DroitSupprimerCursus = [] { return true; };
    ServicesLibelles.DroitModifierTD = [] { return true; };
    ServicesLibelles.DroitModifierDiplomes = [] { return true; };
    ServicesLibelles.DroitModifierSalles = [] { return true; };
    EnvironnementCours.DroitCreerMatieres = [] { return true; };
    EnvironnementCours.DroitSupprimerMatieres = [] { return true; };
    EnvironnementCours.DroitModifierMatieres = [] { return true; };
    EnvironnementCours.DroitModifierCours = [] { return true; };
    EnvironnementCours.DroitSupprimerCours = [] { return true; };
  }
};

[[maybe_unused]] ::testing::Environment* const kDroitsTousAccordes =
    ::testing::AddGlobalTestEnvironment(new DroitsTousAccordes);

}  // namespace
