/*
 * Checks the record of which course displaced which, and the flag saying whether a course's weeks
 * meet the working period. Both act on the course table's current row, so a test first moves there
 * with PositionnerCours and then makes the call. EnregistrerDeplacement takes the displacer as
 * argument, and the current course is the displaced one. Displacements are kept only once
 * CreerTableDeplacements has been called.
 */
#include "courses/Deplacements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/Emplacements.h"
#include "foundation/Xi.h"

namespace {

using velcor::test::InsererStocke;

class Deplacements : public velcor::test::AvecBaseCours {
 protected:
  void SetUp() override {
    AvecBaseCours::SetUp();
    // The four courses get the identifiers 102, 204, 306 and 408, which the tests use as literals.
    for (int32_t i = 1; i <= 4; ++i) ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 102 * i));
  }
  void TearDown() override {
    // Runs after each test, including the one that never creates the table.
    LibererTableDeplacements();
    AvecBaseCours::TearDown();
  }
  // Lists the displacers of a course or, with deplaces true, the courses it displaced. The walk
  // moves the course table to each course it finds, so the routine reads the identifier there, and
  // its false answer lets the walk go on.
  static std::vector<int32_t> Deplaceurs(int32_t cours, bool deplaces = false) {
    std::vector<int32_t> ids;
    PositionnerCours(cours);
    auto routine = [](void* d) {
      static_cast<std::vector<int32_t>*>(d)->push_back(TableCours->Identifiant);
      return false;
    };
    if (deplaces) {
      ParcourirDeplaces(routine, &ids);
    } else {
      ParcourirDeplaceurs(routine, &ids);
    }
    EXPECT_EQ(TableCours->Identifiant, cours) << "the course table's position is kept";
    return ids;
  }
};

TEST_F(Deplacements, NothingWithoutARun) {
  PositionnerCours(102);
  EnregistrerDeplacement(204);
  RenommerCoursDeplacements(102, 306);
  EXPECT_TRUE(Deplaceurs(102).empty());
  // Recording and renaming do not create the table on demand; all three calls above leave it null.
  EXPECT_EQ(TableDeplacements, nullptr);
}

TEST_F(Deplacements, LatestDisplacerAndRenaming) {
  CreerTableDeplacements();
  PositionnerCours(102);
  EnregistrerDeplacement(204);
  EnregistrerDeplacement(306);
  EXPECT_EQ(Deplaceurs(102), (std::vector<int32_t>{306})) << "the second displacer replaces the first";
  PositionnerCours(204);
  EnregistrerDeplacement(306);
  EXPECT_EQ(Deplaceurs(306, true), (std::vector<int32_t>{102, 204}));
  // 102 becomes 204: (102, 306) would duplicate (204, 306) and goes.
  RenommerCoursDeplacements(102, 204);
  EXPECT_EQ(XiNombre(TableDeplacements), 1);
  EXPECT_EQ(Deplaceurs(306, true), (std::vector<int32_t>{204}));
  // Renaming also reaches the displacer's side: the remaining pair (204, 306) becomes (204, 408).
  RenommerCoursDeplacements(306, 408);
  EXPECT_EQ(Deplaceurs(204), (std::vector<int32_t>{408}));
}

TEST_F(Deplacements, WalkStopsAtTheFirstTrueAnswerAndMayDelete) {
  CreerTableDeplacements();
  for (int32_t c : {102, 204, 306}) {
    PositionnerCours(c);
    EnregistrerDeplacement(408);
  }
  PositionnerCours(408);
  int appels = 0;
  EXPECT_TRUE(ParcourirDeplaces(
      [](void* d) {
        // Deletes the pair being visited, which must not disturb the walk. Of three pairs, two are
        // deleted before the second answer, true, stops it, so one remains.
        XiSupprimer(TableDeplacements);
        return ++*static_cast<int*>(d) == 2;
      },
      &appels));
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(XiNombre(TableDeplacements), 1);
}

TEST_F(Deplacements, InPeriodFlags) {
  // Both bounds belong to the period: [20..30] shares week 20 with it, while [21..30] shares none.
  DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[10..20]"));
  EXPECT_TRUE(SemainesDansPeriode(TMethodesDomaine::DepuisTexte("[20..30]")));
  EXPECT_FALSE(SemainesDansPeriode(TMethodesDomaine::DepuisTexte("[21..30]")));
  // A course to place is judged by its domain, a placed or locked one by its placed weeks. With
  // [1..2] placed and a domain of [1..20] the flag is 0, although the domain meets the period. An
  // empty set of weeks gives 1.
  struct Cas {
    uint8_t genre, etat;
    const char *placees, *domaine;
    uint8_t attendu;
  } cas[] = {
      {kGenreCoursSimple, kEtatAPlacer, "[]", "[]", 1},
      {kGenreCoursSimple, kEtatAPlacer, "[]", "[1..9]", 0},
      {kGenreCoursSimple, kEtatAPlacer, "[]", "[5..10]", 1},
      {kGenreCoursSimple, kEtatPlace, "[1..2]", "[1..20]", 0},
      {kGenreCoursSimple, kEtatVerrouille, "[]", "[1..2]", 1},
      {kGenreCoursSimple, kEtatVerrouilleSouple, "[12]", "[1..2]", 1},
      // Weeks in each byte of the set: the last ones count as much as the first ones.
      {kGenreCoursSimple, kEtatAPlacer, "[]", "[48..52]", 0},
      {kGenreCoursSimple, kEtatAPlacer, "[]", "[20..52]", 1},
      {kGenreCoursSimple, kEtatAPlacer, "[]", "[24..31]", 0},
      {kGenreCoursSimple, kEtatPlace, "[20]", "[48..52]", 1},
      {kGenreCoursSimple, kEtatPlace, "[21..52]", "[1..52]", 0},
  };
  PositionnerCours(102);
  for (const Cas& k : cas) {
    TableCours->Genre = k.genre;
    TableCours->Etat = k.etat;
    TableCours->SemainesPlacees = TMethodesDomaine::DepuisTexte(k.placees);
    TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte(k.domaine);
    CalculerDansPeriodeCoursCourant();
    EXPECT_EQ(TableCours->DansPeriode, k.attendu) << k.placees << " " << k.domaine;
  }
  // Bits outside weeks 1..52 are no weeks: such a course's weeks are empty, so it is in the period.
  TableCours->Etat = kEtatAPlacer;
  TableCours->DomaineSemaines = TypeDomaineHebdomadaire{};
  // Bit 0 of the first byte and bits 5 to 7 of the seventh are positions 0 and 53 to 55 of the
  // set, just outside 1 to 52.
  TableCours->DomaineSemaines.Octets[0] = 0x01;
  TableCours->DomaineSemaines.Octets[6] = 0xE0;
  CalculerDansPeriodeCoursCourant();
  EXPECT_EQ(TableCours->DansPeriode, 1);
  // Written: a placed course by its placed weeks.
  TableCours->Etat = kEtatPlace;
  TableCours->SemainesPlacees = TMethodesDomaine::DepuisTexte("[12]");
  TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..2]");
  // The row is fetched again afterwards, so the check reads what was stored and not the buffer.
  EcrireDansPeriode(false);
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  EXPECT_EQ(TableCours->DansPeriode, 1);
  // With true, the value given is stored without being computed: week 12 is still placed within
  // the period, yet the flag becomes 0.
  EcrireDansPeriode(true, 0);
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  EXPECT_EQ(TableCours->DansPeriode, 0);
}

}  // namespace
