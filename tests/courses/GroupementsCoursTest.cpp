// A course's grouping against its classes and parts, and the checks that the courses' start fills
// with the rule (the base verification's repair).

#include "courses/GroupementsCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseLiens.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "courses/VerificationBase.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

namespace velcor::test {

// PROF 1, LABOS 2, 6A 3, G1 4, B12 5; then 6B 6 and the grouping G2 7. G1 is made of 6A and 6B.
class Regroupements : public LiensCours {
 protected:
  void SetUp() override {
    LiensCours::SetUp();
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreClasse, "6B", 6), 3360));
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreGroupe, "G2", 7), 3920));
    for (uint32_t r = 1; r <= 7; ++r) ASSERT_TRUE(CreerRelationRessources(r, r));
    ASSERT_TRUE(CreerRelationRessources(4, 3));
    ASSERT_TRUE(CreerRelationRessources(4, 6));
  }
  // A course placed on weeks 1 to 4 with the resources on their weeks.
  uint32_t Avec(std::initializer_list<std::pair<uint32_t, const char*>> ressources) {
    const uint32_t c = Cours(++ident * 102, "[1..4]");
    for (auto [r, s] : ressources) EXPECT_TRUE(AjouterRessourceAuCours(c, r, S(s)));
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return c;
  }
  // Whether the course's grouping was wrong, then its links once adjusted.
  std::pair<bool, std::vector<std::string>> Ajuster(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    const bool faux = AjusterRegroupementDuCours(false);
    EXPECT_TRUE(XiAllerA(TableCours, c));
    EXPECT_EQ(AjusterRegroupementDuCours(true), faux);
    EXPECT_TRUE(XiAllerA(TableCours, c));
    EXPECT_FALSE(AjusterRegroupementDuCours(false)) << "adjusted once, right afterwards";
    return {faux, Liens(c)};
  }
  using L = std::vector<std::string>;
  int32_t ident = 0;
};

TEST_F(Regroupements, GroupingAgainstTheClassesAndParts) {
  struct Cas {
    const char* nom;
    std::initializer_list<std::pair<uint32_t, const char*>> liens;
    bool faux;
    L apres;
  } cas[] = {
      {"right", {{4, "[1..4]"}, {3, "[1..4]"}, {6, "[1..4]"}}, false, {"4[1..4]", "3[1..4]", "6[1..4]"}},
      {"a class missing on a week", {{4, "[1..4]"}, {3, "[1..4]"}, {6, "[1..3]"}}, true, {"4[1..3]", "3[1..4]", "6[1..3]"}},
      {"no class or part", {{4, "[1..4]"}, {1, "[1..4]"}}, true, {"1[1..4]"}},
      {"two groupings", {{4, "[1..2]"}, {7, "[3..4]"}, {3, "[1..4]"}, {6, "[1..4]"}}, true, {"3[1..4]", "6[1..4]"}},
      {"components other than the classes", {{4, "[1..4]"}, {3, "[1..4]"}}, true, {"3[1..4]"}},
      {"no grouping", {{3, "[1..4]"}}, false, {"3[1..4]"}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const auto [faux, apres] = Ajuster(Avec(k.liens));
    EXPECT_EQ(faux, k.faux);
    L attendus = k.apres, obtenus = apres;
    std::sort(attendus.begin(), attendus.end());
    std::sort(obtenus.begin(), obtenus.end());
    EXPECT_EQ(obtenus, attendus);
  }
  // A grouping with exactly the course's classes is the right one.
  ASSERT_TRUE(CreerRelationRessources(7, 3));
  EXPECT_FALSE(Ajuster(Avec({{7, "[1..4]"}, {3, "[1..4]"}})).first);
}

// The parent of a split course is left alone; a grouping loses the weeks where a class is absent.
TEST_F(Regroupements, SplitParentAndWeeksOutsideTheCourse) {
  const uint32_t entier = Cours(++ident * 102, "[1..4]", false, kGenreCoursEntier);
  ASSERT_TRUE(AjouterRessourceAuCours(entier, 4, S("[1..4]")));
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_FALSE(AjusterRegroupementDuCours(true));
  const uint32_t c = Avec({{4, "[1..4]"}, {3, "[1..4]"}, {6, "[2..4]"}});
  EXPECT_TRUE(Ajuster(c).first);
  EXPECT_EQ(Liens(c), (L{"4[2..4]", "3[1..4]", "6[2..4]"}));
}

// The base verification repairs a course's grouping through the rule the courses' start installed.
TEST_F(Regroupements, VerificationRepairsTheGrouping) {
  ASSERT_TRUE(static_cast<bool>(Verification.AjusterRegroupementDuCours));
  ASSERT_TRUE(static_cast<bool>(CrochetsGroupes.AjusterRegroupementDuCours));
  const uint32_t c = Avec({{4, "[1..4]"}, {1, "[1..4]"}});
  VerifierCours(c, 1);
  EXPECT_NE((DerniereVerification.Anomalies >> kAnomalieRelationCours) & 1, 0u);
  EXPECT_EQ(Liens(c), (L{"1[1..4]"}));
  CrochetsGroupes.AjusterRegroupementDuCours(Avec({{4, "[1..4]"}}));
  EXPECT_EQ(Liens(XiNumeroCourant(TableCours)), L{});
}

}  // namespace velcor::test
