// The journal page's file name and days list.
#include <gtest/gtest.h>

#include "kernel/Traduction.h"
#include "shell/PreferencesJournal.h"

namespace velcor::shell {
namespace {

TEST(PreferencesJournal, TheJournalFileLiesInTheBasesFolderNamedByTheDate) {
  // The year keeps two digits, so 2100 gives 00. Only dots in the file name count: in
  // /a.b/SANSPOINT the folder's dot cuts nothing. The split literal ends the hex escape, which
  // would otherwise take the following e as another digit.
  struct Cas {
    const char* base;
    int annee, mois, jour;
    const char* attendu;
  } const cas[] = {
      {"/ecole/C2007.smp", 2007, 9, 3, "/ecole/Journal_C2007/07-09-03.Txt"},
      // Cut at the first '.', not the last.
      {"/ecole/base.2024.smp", 2024, 12, 15, "/ecole/Journal_base/24-12-15.Txt"},
      {"Lyc\xE9" "e.smp", 2100, 1, 31, "Journal_Lyc\xE9" "e/00-01-31.Txt"},
      {"/a.b/SANSPOINT", 2026, 10, 1, "/a.b/Journal_SANSPOINT/26-10-01.Txt"},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomFichierJournal(c.base, c.annee, c.mois, c.jour), c.attendu) << c.base;
}

TEST(PreferencesJournal, TheDaysListHasOneSingularThenPluralsAndAStrayValueShowsFive) {
  const auto entrees = EntreesJoursJournal();
  ASSERT_EQ(entrees.size(), 30u);
  EXPECT_EQ(entrees[0], "1 " + Traduire("EcrParametrePreferencesGeneralesJournalJour"));
  EXPECT_EQ(entrees[1], "2 " + Traduire("EcrParametrePreferencesGeneralesJournalJours"));
  EXPECT_EQ(entrees[29], "30 " + Traduire("EcrParametrePreferencesGeneralesJournalJours"));
  EXPECT_NE(Traduire("EcrParametrePreferencesGeneralesJournalJour"), Traduire("EcrParametrePreferencesGeneralesJournalJours"));
  // Valid values 1 to 30 map to the index one below. Anything outside, such as 0, 31 or -2, falls
  // back to index 4, the entry for 5 days.
  for (const auto& [stocke, index] : std::vector<std::pair<int32_t, int>>{{1, 0}, {5, 4}, {30, 29}, {0, 4}, {31, 4}, {-2, 4}})
    EXPECT_EQ(IndexJoursJournal(stocke), index) << stocke;
  // Round trip over the whole list, so both conversions must change together.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(IndexJoursJournal(JoursDeLIndex(i)), i);
  EXPECT_EQ(JoursDeLIndex(30), 5);
}

}  // namespace
}  // namespace velcor::shell
