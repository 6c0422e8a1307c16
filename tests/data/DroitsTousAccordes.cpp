// The connected user of these tests holds every right: the rights unset are not held, and the
// user base that answers them in the program is a floor above.
#include <gtest/gtest.h>

#include "data/tables/ComposantesGroupes.h"
#include "data/tables/Sites.h"
#include "tests/data/DroitsTousAccordes.h"

namespace {

class DroitsTousAccordes : public ::testing::Environment {
 public:
  void SetUp() override {
    velcor::test::AccorderDroitsDonnees();

    // The course floor's answers for a base where no course stands in the way.
    CrochetsGroupes.SansConflitDisponibilite = [](uint32_t, uint32_t) { return true; };
    UtilisateursSites.CoursDuSite = [](uint32_t) { return false; };
    UtilisateursSites.RessourcesDuSite = [](uint32_t) { return false; };
  }
};

[[maybe_unused]] ::testing::Environment* const kDroitsTousAccordes =
    ::testing::AddGlobalTestEnvironment(new DroitsTousAccordes);

}  // namespace
