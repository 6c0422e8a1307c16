// The order of the course information lines in plannings: defaults, the block of the user
// configuration by hand, the conversions of older files and the hidden site line.

#include "data/base/OrdrePlanning.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

using velcor::test::Hex;

namespace {

// The three numbers select the block format and the conversions the reader applies; the name stays
// empty and the last number 0.
velcor::TypeVersion VersionOrdrePlanningTest(int32_t a, int32_t b, int32_t c) { return velcor::TypeVersion{"", a, b, c, 0}; }

// (line, order) of a kind's lines, by order.
std::vector<std::pair<int, int>> Lignes(uint8_t genre) {
  std::vector<std::pair<int, int>> v;
  // The walk covers the lines of all kinds through the ordering index and filters on Genre, so the
  // pairs come out by order. It moves the table's current record: a test that reads
  // TableOrdrePlanning afterwards has to search for its line again.
  for (bool b = XiPremier(TableOrdrePlanning, kIndexOrdreGenre); b; b = XiSuivant(TableOrdrePlanning, kIndexOrdreGenre))
    if (TableOrdrePlanning->Genre == genre) v.push_back({TableOrdrePlanning->Ligne, static_cast<int>(TableOrdrePlanning->Ordre)});
  return v;
}

bool LireOrdrePlanningTest(const std::string& octets, const velcor::TypeVersion& version, int64_t* position = nullptr) {
  velcor::platform::TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  // Writing leaves the stream at its end, so it goes back to 0 for the read to find the bytes.
  flux.SetPosition(0);
  const bool lu = LireOrdrePlanning(flux, version);
  // The position is handed back after a refusal too, since where a refused block leaves the stream
  // is part of what is tested.
  if (position) *position = flux.Position();
  return lu;
}

class LignesPlanning : public ::testing::Test {
 protected:
  // The table of lines and the site settings are global, so both go back to their defaults before
  // the next test.
  void TearDown() override {
    OrdrePlanningParDefaut();
    SitesDeLaBase().ParametresParDefaut();
  }
};

TEST_F(LignesPlanning, DefaultsAndTheirBlockByHand) {
  OrdrePlanningParDefaut();
  EXPECT_EQ(Lignes(kPlanningEnseignants),
            (std::vector<std::pair<int, int>>{{0, 1}, {2, 2}, {3, 3}, {7, 4}, {4, 5}, {5, 6}, {6, 7}}));
  EXPECT_EQ(Lignes(kPlanningSalles).size(), 7u);
  EXPECT_EQ(XiNombre(TableOrdrePlanning), 30);
  velcor::platform::TMemoryStream flux;
  ASSERT_TRUE(EcrireOrdrePlanning(flux));
  const std::string octets(flux.Octets().begin(), flux.Octets().end());
  ASSERT_EQ(octets.size(), 8u + 30 * 8);
  EXPECT_EQ(octets.substr(0, 24), Hex("1E 00 00 00 08 00 00 00 00 00 01 00 01 00 00 00 00 02 01 00 02 00 00 00"));
  // The diplomas' first line, after the 7 teachers' and 8 groupings' lines.
  EXPECT_EQ(octets.substr(8 + 15 * 8, 8), Hex("02 02 01 00 01 00 00 00"));
}

TEST_F(LignesPlanning, CurrentBlockReadBackAndCountZeroGivesDefaults) {
  EXPECT_TRUE(LireOrdrePlanningTest(Hex("02 00 00 00 08 00 00 00  05 03 00 00 02 00 00 00  05 00 01 00 01 00 00 00"), VersionOrdrePlanningTest(5, 0, 6)));
  EXPECT_EQ(Lignes(kPlanningSalles), (std::vector<std::pair<int, int>>{{0, 1}, {3, 2}}));
  ASSERT_TRUE(ChercherOrdreGenre(kPlanningSalles, 2));
  EXPECT_EQ(TableOrdrePlanning->Affichee, 0);
  EXPECT_TRUE(LireOrdrePlanningTest(Hex("00 00 00 00 08 00 00 00"), VersionOrdrePlanningTest(5, 0, 6)));
  EXPECT_EQ(XiNombre(TableOrdrePlanning), 30);
}

TEST_F(LignesPlanning, BadRecordSizeIsRefusedAndTheStreamStaysAfterTheHeader) {
  int64_t position = 0;
  EXPECT_FALSE(LireOrdrePlanningTest(Hex("01 00 00 00 0C 00 00 00 00 00 01 00 01 00 00 00 00 00 00 00"), VersionOrdrePlanningTest(5, 0, 6), &position));
  EXPECT_EQ(position, 8);
  // A refused record (the same line twice) moves the stream to the end of the block.
  EXPECT_FALSE(LireOrdrePlanningTest(Hex("03 00 00 00 08 00 00 00 00 00 01 00 01 00 00 00 00 00 01 00 02 00 00 00 00 01 01 00 03 00 00 00 "
                        "AA"),
                    VersionOrdrePlanningTest(5, 0, 6), &position));
  // The header's 8 bytes and 3 records of 8 make 32, so the byte AA is left for whatever is read
  // next.
  EXPECT_EQ(position, 32);
}

TEST_F(LignesPlanning, OlderFilesGetTypologySiteAndTheDiplomasOwnLineFirst) {
  // A 3.1.0 file: teachers subject, room; groupings subject 1, own line 2; diplomas subject, teacher.
  EXPECT_TRUE(LireOrdrePlanningTest(Hex("06 00 00 00 08 00 00 00 "
                       "00 00 01 00 01 00 00 00  00 03 01 00 02 00 00 00 "
                       "01 00 01 00 01 00 00 00  01 02 01 00 02 00 00 00 "
                       "02 00 01 00 01 00 00 00  02 01 01 00 02 00 00 00"),
                   VersionOrdrePlanningTest(3, 1, 0)));
  EXPECT_EQ(Lignes(kPlanningEnseignants), (std::vector<std::pair<int, int>>{{0, 1}, {3, 2}, {6, 6}, {7, 7}}));
  EXPECT_EQ(Lignes(kPlanningRegroupements), (std::vector<std::pair<int, int>>{{2, 1}, {0, 2}, {6, 7}, {7, 8}}));
  EXPECT_EQ(Lignes(kPlanningDiplomes), (std::vector<std::pair<int, int>>{{2, 1}, {0, 2}, {1, 3}, {6, 7}, {7, 8}}));
  EXPECT_EQ(Lignes(kPlanningSalles), (std::vector<std::pair<int, int>>{{6, 6}, {7, 7}}));
  // Before 3.0.11 the block has no record size.
  EXPECT_TRUE(LireOrdrePlanningTest(Hex("01 00 00 00 00 00 01 00 01 00 00 00"), VersionOrdrePlanningTest(3, 0, 10)));
  EXPECT_EQ(Lignes(kPlanningEnseignants), (std::vector<std::pair<int, int>>{{0, 1}, {6, 6}, {7, 7}}));
}

TEST_F(LignesPlanning, HiddenSiteLineIsSkippedWhileSitesAreInactive) {
  OrdrePlanningParDefaut();
  auto parcours = [] {
    std::vector<int> lignes;
    // The index runs on into the next kind, so the loop has to test Genre as well as the end of
    // the table.
    for (bool b = PremiereLigneGenre(kPlanningEnseignants); b && TableOrdrePlanning->Genre == kPlanningEnseignants;
         b = XiSuivant(TableOrdrePlanning, kIndexOrdreGenre)) {
      if (EstLigneSiteMasquee()) continue;
      lignes.push_back(TableOrdrePlanning->Ligne);
    }
    return lignes;
  };
  EXPECT_EQ(parcours(), (std::vector<int>{0, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(ChercherOrdreGenre(kPlanningEnseignants, 4));
  // Order 4 is the hidden site line; with false the cursor goes back to the room line before it,
  // at order 3.
  PasserLigneSiteMasquee(false);
  EXPECT_EQ(TableOrdrePlanning->Ligne, kLigneSalle);
  std::string nom;
  NomGenrePlanning(kPlanningSalles, nom);
  EXPECT_EQ(nom, "Salles");
  EXPECT_FALSE(NomLignePlanning(kLigneDiplome, kPlanningDiplomes).empty());
}

}  // namespace
