// The occupancy options in the user configuration: their defaults, a round trip through the stream at
// their places (header offsets 32 and 72, items 45 and 48 to 50), and a file older than 4.0.99, whose
// items give the defaults while its header keeps the counting mode and the capacity.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BaseCalcul.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "platform/core/Flux.h"
#include "accounting/TotauxRessources.h"

namespace {

std::string EcrireConfigurationOccupation() {
  velcor::platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
}

void LireConfigurationOccupation(const std::string& octets) {
  velcor::platform::TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
}

int32_t EntierOccupation(const std::string& octets, size_t offset) {
  int32_t v = 0;
  std::memcpy(&v, octets.data() + offset, 4);
  return v;
}

class OptionsOccupation : public velcor::test::AvecBaseCalcul {
 protected:
  void TearDown() override {
    InitialiserParametresUtilisateur();
    velcor::test::AvecBaseCalcul::TearDown();
  }
  static void AttendreDefauts() {
    EXPECT_TRUE(ReglagesOccupation.AffichageTauxOccupation);
    EXPECT_FALSE(ReglagesOccupation.OccupationCoursExtraits);
    EXPECT_FALSE(ReglagesOccupation.OccupationJoursFeries);
    EXPECT_TRUE(ReglagesOccupation.OccupationCoursNonPlaces);
  }
};

TEST_F(OptionsOccupation, DefaultsRoundTripAndFilesOlderThan4_0_99) {
  ReglagesOccupation = {false, false, true, true, false};
  InitialiserParametresUtilisateur();
  EXPECT_TRUE(ReglagesOccupation.OccupationTotale);
  AttendreDefauts();
  EXPECT_EQ(EffectifSalleParDefautConfiguration(), 0);

  ReglagesOccupation = {false, false, true, true, false};
  FixerEffectifSalleParDefautConfiguration(25);
  const std::string octets = EcrireConfigurationOccupation();
  EXPECT_EQ(EntierOccupation(octets, 32), 0) << "partial counting";
  EXPECT_EQ(EntierOccupation(octets, 72), 25);

  InitialiserParametresUtilisateur();
  EXPECT_EQ(EffectifSalleParDefautConfiguration(), 0);
  LireConfigurationOccupation(octets);
  EXPECT_FALSE(ReglagesOccupation.OccupationTotale);
  EXPECT_FALSE(ReglagesOccupation.AffichageTauxOccupation);
  EXPECT_TRUE(ReglagesOccupation.OccupationCoursExtraits);
  EXPECT_TRUE(ReglagesOccupation.OccupationJoursFeries);
  EXPECT_FALSE(ReglagesOccupation.OccupationCoursNonPlaces);
  EXPECT_EQ(EffectifSalleParDefautConfiguration(), 25);
  EXPECT_EQ(EcrireConfigurationOccupation(), octets) << "written again, byte for byte";

  // The same bytes as a 4.0.10 file: the items are not there yet, the header is.
  std::string ancienne = octets;
  const int32_t version[3] = {4, 0, 10};
  std::memcpy(ancienne.data(), version, 12);
  LireConfigurationOccupation(ancienne);
  AttendreDefauts();
  EXPECT_FALSE(ReglagesOccupation.OccupationTotale);
  EXPECT_EQ(EffectifSalleParDefautConfiguration(), 25);
}

}  // namespace
