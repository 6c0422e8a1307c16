// What the print screen of the courses of a resource keeps: its print numbers and title keys, its
// option bytes stored at their 62 positions (a golden record), the mode of a record.
#include "reports/courses/EcrImpCoursDeRessource.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "shell/ModesAffichage.h"

namespace velcor::impcours {
namespace {

TEST(OptionsImpCoursDeRessourceTest, TheDefaultsAreStoredAtTheirPositionsWithTheModeFirst) {
  // Hand-made from the position table: the defaults in mode 1, the states 1, 2 and 5 printed.
  constexpr std::array<uint8_t, kTailleOptionsStockeesCDR> attendu = {
      0x01, 0x01, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01,
      0x01, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00,
      0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01};
  std::array<uint8_t, 1000> zone;
  // 0xAA is neither 0 nor 1, so a byte the writer skips or writes by mistake stands out.
  zone.fill(0xAA);
  EcrireOptionsImpCDR(OptionsParDefautImpCDR(), kModeEmploiEnListe, zone.data());
  // Compares only the stored bytes. The area is much longer, and the next check looks at the byte
  // just after them.
  EXPECT_EQ(0, std::memcmp(zone.data(), attendu.data(), attendu.size()));
  EXPECT_EQ(zone[kTailleOptionsStockeesCDR], 0xAA) << "the rest of the area is left as it was";
  OptionsImpCoursDeRessource lues{};
  // The mode is the return value, taken from byte 0, while the options come back through the
  // reference. Starting from zeroed options shows that the defaults really come from the record.
  EXPECT_EQ(LireOptionsImpCDR(zone.data(), lues), kModeEmploiEnListe);
  EXPECT_EQ(lues, OptionsParDefautImpCDR());
}

TEST(OptionsImpCoursDeRessourceTest, EachOptionGoesToItsOwnPositionAndTheSitesEntryIsNotStored) {
  // One option set at a time: exactly one stored byte changes, the one of the table.
  struct Cas {
    // Pairs an option's index in memory with its byte in the record. The two orders differ, for
    // example option 0 goes to byte 40, and no option uses byte 0 because the mode is there.
    int option, position;
  } cas[] = {{0, 40}, {1, 1},  {2, 2},  {3, 5},  {6, 8},  {7, 3},  {8, 4},  {9, 10}, {10, 9},
             {11, 39}, {12, 17}, {13, 18}, {14, 14}, {16, 16}, {17, 11}, {19, 13}, {20, 27}, {24, 31},
             {25, 19}, {28, 22}, {29, 23}, {32, 26}, {33, 32}, {36, 35}, {37, 42}, {43, 48}, {44, 49},
             {45, 38}, {46, 36}, {47, 37}, {49, 41}, {50, 50}, {52, 52}, {54, 53}, {56, 55}};
  for (const Cas& c : cas) {
    OptionsImpCoursDeRessource o{};
    std::array<uint8_t, kTailleOptionsStockeesCDR> vide{}, zone{};
    // The record of all-zero options is the reference, so the comparison does not assume that such
    // options are stored as zeros.
    EcrireOptionsImpCDR(o, 0, vide.data());
    o[static_cast<size_t>(c.option)] = 1;
    EcrireOptionsImpCDR(o, 0, zone.data());
    // Walks the whole record, not just the expected byte, so an option that also spilled into a
    // neighbour's position would be caught.
    for (int p = 0; p < kTailleOptionsStockeesCDR; ++p)
      EXPECT_EQ(zone[static_cast<size_t>(p)], p == c.position ? 1 : vide[static_cast<size_t>(p)])
          << "option " << c.option << " position " << p;
  }
  OptionsImpCoursDeRessource o = OptionsParDefautImpCDR();
  // Entry 48 has no position in the record. Its 1 is lost when written, and reading leaves the 0
  // that lues already had.
  o[48] = 1;  // sites
  std::array<uint8_t, kTailleOptionsStockeesCDR> zone{};
  EcrireOptionsImpCDR(o, 0, zone.data());
  OptionsImpCoursDeRessource lues = OptionsParDefautImpCDR();
  LireOptionsImpCDR(zone.data(), lues);
  EXPECT_EQ(lues[48], 0) << "the sites entry keeps its default";
  // The course states one byte each; a record of no state reads as the empty set.
  o[58] = 0x3F;
  EcrireOptionsImpCDR(o, 0, zone.data());
  // The six bits of 0x3F fill the last six bytes, 56 to 61. State n is at 56 + n, which is why the
  // default states 1, 2 and 5 set bytes 57, 58 and 61 in the golden record above.
  for (int p = 56; p < 62; ++p) EXPECT_EQ(zone[static_cast<size_t>(p)], 1);
  o[58] = 0;
  EcrireOptionsImpCDR(o, 0, zone.data());
  LireOptionsImpCDR(zone.data(), lues);
  // lues still held the states of the earlier reading, so the reader must replace the set and not
  // add to it.
  EXPECT_EQ(lues[58], 0);
}

TEST(OptionsImpCoursDeRessourceTest, AModeByteOtherThanZeroOrOneIsReadAsTheCumulatedList) {
  // Just the value 1 selects the other mode. An unexpected byte such as 2 or 0xFF falls back to 0
  // instead of being returned as it is.
  for (auto [octet, mode] : {std::pair<uint8_t, uint8_t>{0, 0}, {1, 1}, {2, 0}, {0xFF, 0}}) {
    std::array<uint8_t, kTailleOptionsStockeesCDR> zone{};
    zone[0] = octet;
    OptionsImpCoursDeRessource o{};
    EXPECT_EQ(LireOptionsImpCDR(zone.data(), o), mode) << int(octet);
  }
}

TEST(OptionsImpCoursDeRessourceTest, PrintNumbersAndTitlesFollowTheKindAndTheMode) {
  struct Cas {
    uint8_t genre;
    // For each printable kind the two numbers differ only at the end: 01 for the cumulated list
    // and 02 for the other mode.
    uint32_t cumul, emploi;
    std::string fenetre, page;
  } cas[] = {
      {shell::kGenreEnseignants, 30701, 30702, "EcrImpCoursDeRessourceCumulEnseignantTitreFenetre",
       "EcrImpCoursDeRessourceEnseignanttitrepageCumul"},
      {shell::kGenreDiplomes, 40601, 40602, "EcrImpCoursDeRessourceCumulDiplomeTitreFenetre",
       "EcrImpCoursDeRessourceDiplometitrepageCumul"},
      {shell::kGenreEleves, 50501, 50502, "EcrImpCoursDeRessourceCumulEleveTitreFenetre",
       "EcrImpCoursDeRessourceEleveTitrePageCumul"},
      {shell::kGenreRegroupements, 60401, 60402, "EcrImpCoursDeRessourceCumulGroupeTitreFenetre",
       "EcrImpCoursDeRessourceGroupetitrepageCumul"},
      {shell::kGenreMatieres, 0, 0, "", ""},
  };
  for (const Cas& c : cas) {
    // Subjects have no such print: the number is 0 in both modes and the title keys are empty, so
    // a caller must expect these values for a kind outside the four.
    EXPECT_EQ(NumeroImpressionCDR(c.genre, kModeListeCumul), c.cumul);
    EXPECT_EQ(NumeroImpressionCDR(c.genre, kModeEmploiEnListe), c.emploi);
    EXPECT_EQ(CleTitreFenetreCDR(c.genre, kModeListeCumul), c.fenetre);
    EXPECT_EQ(CleTitrePageCDR(c.genre, kModeListeCumul), c.page);
  }
  // The std::string makes the comparison one of characters, which stays right even if the key is a
  // plain character pointer.
  EXPECT_EQ(std::string(CleTitreFenetreCDR(shell::kGenreEleves, kModeEmploiEnListe)),
            "EcrImpCoursDeRessourceORZEleveTitreFenetre");
  // In this mode the page title's key does not name the kind, unlike the window title's key just
  // above.
  EXPECT_EQ(std::string(CleTitrePageCDR(shell::kGenreDiplomes, kModeEmploiEnListe)), "EcrImpCoursDeRessourcetitrepageORZ");
}

}  // namespace
}  // namespace velcor::impcours
