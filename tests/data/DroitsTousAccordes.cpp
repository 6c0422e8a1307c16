// The connected user of these tests holds every right: the rights unset are not held, and the
// user base that answers them in the program is a floor above.
#include <gtest/gtest.h>

#include "data/tables/Sites.h"
#include "tests/data/DroitsTousAccordes.h"

namespace {

class DroitsTousAccordes : public ::testing::Environment {
 public:
  void SetUp() override {
    velcor::test::AccorderDroitsDonnees();

    velcor::test::CoursSansObstacle();
    UtilisateursSites.CoursDuSite = [](uint32_t) { return false; };
    UtilisateursSites.RessourcesDuSite = [](uint32_t) { return false; };
  }
};

[[maybe_unused]] ::testing::Environment* const kDroitsTousAccordes =
    ::testing::AddGlobalTestEnvironment(new DroitsTousAccordes);

}  // namespace
