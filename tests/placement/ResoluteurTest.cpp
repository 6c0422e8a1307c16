// The failure resolver: what a failed search puts back, cause 1, the caps on the courses displaced
// per step, and the ten levels of place-and-rearrange.

#include "placement/Resoluteur.h"

#include <gtest/gtest.h>

#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "placement/CauseEchec.h"
#include "placement/ScoreCours.h"

namespace velcor::test {

// A grid of one day of two slots: places 0 and 1.
class Resolution : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Grille(1, 2, 1);
    visibles = OptionDonneesVisibles;
    OptionDonneesVisibles = 0;
    SemainesCalculDefinies = true;
    SemainesCalcul = S("[1..4]");
    EnvironnementResolution = {};
    UsageExclusifSansServeur();
    matiere = InsererMatiereVisible();
    ASSERT_NE(matiere, 0u);
  }
  void TearDown() override {
    EnvironnementResolution = {};
    OptionDonneesVisibles = visibles;
    SemainesCalculDefinies = false;
    SemainesCalcul = {};
    AvecBasePlacement::TearDown();
  }
  uint32_t Prof() {
    ++nRessources;
    return InsererRessource(kGenreEnseignant, "R" + std::to_string(nRessources), static_cast<uint32_t>(nRessources),
                            nRessources * 560);
  }
  uint32_t Cours(uint8_t etat, uint32_t place, std::initializer_list<uint32_t> ressources) {
    return InsererCoursEtLiens(CoursSimple(etat, place, matiere, ident), ressources, ident);
  }
  TypeCours Lire(uint32_t cours) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    return *TableCours;
  }
  bool Resoudre(uint32_t cours, uint32_t passes = 0) {
    CompterCoursEnEchec();
    return LancerResolutionEchecs(cours, passes);
  }
  int32_t ident = 0;
  int32_t nRessources = 0;
  uint8_t visibles = 0;
  uint32_t matiere = 0;
};

// The failed course can only take place 0, held by a course that can go to place 1 unless a locked
// course holds place 1 for it too. With the way out, the two courses end up swapped; without it the
// search fails, everything is back, and the course gets cause 1 once a pass found no deeper level.
TEST_F(Resolution, DisplacesOrRestoresEverything) {
  for (bool issue : {true, false}) {
    SCOPED_TRACE(issue);
    SetUp();
    const uint32_t p = Prof(), k = Prof(), q = Prof(), k2 = Prof();
    const uint32_t occupant = Cours(kEtatPlace, 0, {p, k2});
    const uint32_t verrou = Cours(kEtatVerrouille, 1, {q, k});
    if (!issue) Cours(kEtatVerrouille, 1, {Prof(), k2});
    const uint32_t echec = Cours(kEtatEchec, 2, {p, k});
    const bool resolu = Resoudre(0);
    EXPECT_EQ(resolu, issue);
    if (issue) {
      EXPECT_EQ(Lire(echec).Etat, kEtatPlace);
      EXPECT_EQ(Lire(echec).Place, 0u);
      EXPECT_EQ(Lire(occupant).Etat, kEtatPlace);
      EXPECT_EQ(Lire(occupant).Place, 1u);
    } else {
      EXPECT_EQ(Lire(echec).Etat, kEtatEchec);
      EXPECT_EQ(Lire(echec).Place, 2u);
      EXPECT_EQ(Lire(echec).CauseEchec, kCauseEchecAucuneSolution);
      EXPECT_EQ(Lire(occupant).Etat, kEtatPlace);
      EXPECT_EQ(Lire(occupant).Place, 0u);
      EXPECT_EQ(Lire(occupant).SemainesPlacees, S("[1..4]"));
      EXPECT_EQ(NombreEchecsResolution, 1u);
    }
    EXPECT_EQ(Lire(verrou).Place, 1u);
    EXPECT_EQ(Lire(verrou).Etat, kEtatVerrouille);
    TearDown();
  }
  SetUp();
}

// A step displaces at most 3 courses at depth 1, and 2 when placing and rearranging.
TEST_F(Resolution, DisplacementCaps) {
  struct Cas {
    int Genants;
    bool Amenagement;
    bool Resolu;
  };
  for (const Cas& cas : {Cas{3, false, true}, Cas{4, false, false}, Cas{2, true, true}, Cas{3, true, false}}) {
    SCOPED_TRACE(::testing::Message() << cas.Genants << (cas.Amenagement ? " rearranging" : " passes"));
    SetUp();
    // The failed course needs place 0 (place 1 is closed by a locked course on its resource b);
    // each of its other resources holds one course at place 0, free to go to place 1.
    const uint32_t b = Prof();
    Cours(kEtatVerrouille, 1, {b});
    std::vector<uint32_t> ressources{b}, genants;
    for (int i = 0; i < cas.Genants; ++i) {
      const uint32_t r = Prof();
      ressources.push_back(r);
      genants.push_back(Cours(kEtatPlace, 0, {r}));
    }
    const uint32_t echec = InsererCoursEtLiens(CoursSimple(kEtatEchec, 2, matiere, ident), ressources, ident);
    bool resolu;
    if (cas.Amenagement) {
      ASSERT_TRUE(XiAllerA(TableCours, echec));
      resolu = PlacerEtAmenagerCours(0);
    } else {
      resolu = Resoudre(echec, 2);
    }
    EXPECT_EQ(resolu, cas.Resolu);
    EXPECT_EQ(Lire(echec).Place, cas.Resolu ? 0u : 2u);
    for (uint32_t g : genants) EXPECT_EQ(Lire(g).Place, cas.Resolu ? 1u : 0u);
    TearDown();
  }
  SetUp();
}

// A chain of courses, each able to leave its place only by pushing the next one, ends on a course
// that cannot move: place and rearrange tries the levels 1 to 10, each reaching its limit, then stops
// with everything back.
TEST_F(Resolution, AtMostTenLevels) {
  std::vector<uint32_t> r;
  for (int i = 0; i <= 13; ++i) r.push_back(Prof());
  std::vector<uint32_t> chaine;
  for (int i = 1; i <= 13; ++i) chaine.push_back(Cours(kEtatPlace, static_cast<uint32_t>((i - 1) % 2), {r[i - 1], r[i]}));
  // The last course of the chain has nowhere to go.
  Cours(kEtatVerrouille, static_cast<uint32_t>(13 % 2), {Prof(), r[13]});
  const uint32_t c = Cours(kEtatAPlacer, 2, {r[0]});
  std::vector<uint32_t> niveaux;
  EnvironnementResolution.AfficherNiveau = [&](uint32_t n) { niveaux.push_back(n); };
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_FALSE(PlacerEtAmenagerCours(0));
  EXPECT_EQ(niveaux, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Lire(c).Etat, kEtatAPlacer);
  for (int i = 1; i <= 13; ++i) {
    EXPECT_EQ(Lire(chaine[i - 1]).Etat, kEtatPlace) << i;
    EXPECT_EQ(Lire(chaine[i - 1]).Place, static_cast<uint32_t>((i - 1) % 2)) << i;
  }
}

// Inside a run, the resolution of one course stops when its 300 s are spent; the course stays
// failed with its cause, and the run itself is not stopped.
TEST_F(Resolution, TimeBudgetInsideARun) {
  const uint32_t p = Prof(), k = Prof(), q = Prof(), k2 = Prof();
  Cours(kEtatPlace, 0, {p, k2});
  Cours(kEtatVerrouille, 1, {q, k});
  const uint32_t echec = Cours(kEtatEchec, 2, {p, k});
  static uint64_t maintenant;
  maintenant = 5'000'000'000ull;  // far past 32 bits of milliseconds
  auto* const horloge = HorlogeResolution;
  HorlogeResolution = [] { return maintenant; };
  EnvironnementResolution.AfficherPasse = [](uint32_t, uint32_t) { maintenant += kBudgetResolutionMs; };
  const uint64_t pas = PasRecherche;
  ASSERT_TRUE(XiAllerA(TableCours, echec));
  const bool resolu = ResoudreEchecCoursCourant(2);
  HorlogeResolution = horloge;
  EXPECT_FALSE(resolu);
  EXPECT_EQ(PasRecherche - pas, 1u) << "the first step finds the budget spent";
  EXPECT_FALSE(InterruptionResolution) << "only this course's resolution was interrupted";
  EXPECT_EQ(Lire(echec).Etat, kEtatEchec);
  EXPECT_EQ(Lire(echec).CauseEchec, 0);
  EXPECT_FALSE(BudgetResolutionEpuise()) << "the budget ends with the course";
}

}  // namespace velcor::test
