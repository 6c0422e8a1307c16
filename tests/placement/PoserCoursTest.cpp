// Placing, moving and unplacing a course, with the courses displaced on the way.

#include "placement/PoserCours.h"

#include <gtest/gtest.h>

#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/RelationsCours.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

namespace velcor::test {

// A grid of 5 days x 10 slots; a teacher and a class.
class Pose : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    classe = InsererRessource(kGenreClasse, "6A", 2, 1120);
    DernierCoursEvalue = 0;
  }
  void TearDown() override {
    SemainesCalculDefinies = false;
    SemainesCalcul = {};
    EtatsFixes = 0;
    AvecBasePlacement::TearDown();
  }
  uint32_t Cours(uint8_t etat, uint32_t place, std::initializer_list<uint32_t> ressources, const char* semaines = "[1..4]",
                 uint32_t voulues = 0) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = etat;
    c.Duree = 1;
    c.Place = place;
    c.DomaineSemaines = c.SemainesPlacees = S(semaines);
    c.NombreSemaines = voulues != 0 ? voulues : static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    return InsererCoursEtLiens(c, ressources, ident);
  }
  TypeCours Lire(uint32_t cours) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    return *TableCours;
  }
  bool Poser(uint32_t cours, uint8_t etat, int32_t place, const char* semaines, TResultPoserCoursCourant* r = nullptr,
             bool deplacer = false) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    return PoserCoursCourant(etat, 1, place, S(semaines), false, r, deplacer);
  }
  uint32_t prof = 0, classe = 0;
  int32_t ident = 0;
};

// More weeks than the course wants: the first ones it wants. A state change of an unplaced course.
TEST_F(Pose, PlacingKeepsTheWantedWeeksAndStateChanges) {
  const uint32_t c = Cours(kEtatAPlacer, 50, {prof}, "[1..6]", 2);
  ASSERT_TRUE(Poser(c, kEtatPlace, 7, "[2..5]"));
  TypeCours l = Lire(c);
  EXPECT_EQ(l.Etat, kEtatPlace);
  EXPECT_EQ(l.Place, 7u);
  EXPECT_EQ(l.SemainesPlacees, S("[2..3]"));
  EXPECT_NE(l.Marques & kMarqueDeplace, 0) << "moved from its previous place";

  const uint32_t d = Cours(kEtatAPlacer, 50, {prof});
  EXPECT_FALSE(Poser(d, kEtatAPlacer, 50, "[1..4]")) << "already in that state";
  EXPECT_TRUE(Poser(d, kEtatNonPlacable, 50, "[1..4]"));
  EXPECT_EQ(Lire(d).Etat, kEtatNonPlacable);
}

// The course takes the extraction flag it is placed with.
TEST_F(Pose, PlacingSetsTheExtractionFlag) {
  const uint32_t c = Cours(kEtatAPlacer, 50, {prof});
  ASSERT_TRUE(XiAllerA(TableCours, c));
  ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 0, 7, S("[1..4]"), false, nullptr, false));
  EXPECT_EQ(Lire(c).DansExtraction, 0);
  ASSERT_TRUE(PoserCoursCourant(kEtatAPlacer, 1, 50, S("[1..4]"), false, nullptr, false));
  EXPECT_EQ(Lire(c).DansExtraction, 1);
}

// Unplacing a course that may take some of its weeks empties its placed weeks; any other course
// keeps the weeks given.
TEST_F(Pose, UnplacingMobileAndFixedCourses) {
  const uint32_t mobile = Cours(kEtatPlace, 3, {prof}, "[1..4]", 2);
  ASSERT_TRUE(XiAllerA(TableCours, mobile));
  TableCours->Mobile = 1;
  TableCours->SemainesPlacees = S("[1..2]");
  ASSERT_TRUE(XiModifier(TableCours));
  const uint32_t fixe = Cours(kEtatPlace, 5, {classe});
  ASSERT_TRUE(Poser(mobile, kEtatAPlacer, 50, "[1..4]"));
  EXPECT_EQ(Lire(mobile).SemainesPlacees, kDomaineVide);
  EXPECT_EQ(Lire(mobile).Place, 50u);
  // Unplacing part of a fixed course's weeks splits them off as a fraction of their own.
  TResultPoserCoursCourant r;
  ASSERT_TRUE(Poser(fixe, kEtatAPlacer, 50, "[2..3]", &r));
  ASSERT_NE(r.Premier, 0u);
  EXPECT_EQ(Lire(r.Premier).SemainesPlacees, S("[2..3]"));
  EXPECT_EQ(Lire(r.Premier).Etat, kEtatAPlacer);
  EXPECT_EQ(Lire(r.Second).SemainesPlacees, S("[1,4]"));
  EXPECT_EQ(Lire(r.Second).Etat, kEtatPlace);
  EXPECT_EQ(Lire(fixe).Genre, kGenreCoursEntier);
  EXPECT_EQ(Lire(fixe).Etat, kEtatAPlacer) << "from its fractions, one of them made here with a provisional id";
}

// A drop on a place whose values already show the conflict displaces the courses in the way; a
// drop on a place that looked free but is refused once recomputed fails.
TEST_F(Pose, DisplacingTheCoursesInTheWay) {
  const uint32_t o = Cours(kEtatPlace, 4, {prof});
  const uint32_t c = Cours(kEtatAPlacer, 50, {prof});
  ASSERT_TRUE(XiAllerA(TableCours, c));
  CalculerScoreCoursEtFils(false);
  ASSERT_EQ(ValeursPlaces->SemainesRefusees(4) & S("[1..4]"), S("[1..4]"));
  TResultPoserCoursCourant r;
  ASSERT_TRUE(Poser(c, kEtatPlace, 4, "[1..4]", &r));
  EXPECT_EQ(Lire(c).Place, 4u);
  EXPECT_EQ(Lire(o).Etat, kEtatAPlacer);
  EXPECT_EQ(Lire(o).Marques & (kMarqueDeplace | kMarqueDeloge), kMarqueDeplace | kMarqueDeloge);
  EXPECT_EQ(r.Deplaces, (std::vector<uint32_t>{o}));

  // Place 6 is free for d as evaluated; then a course takes it.
  const uint32_t d = Cours(kEtatAPlacer, 50, {prof});
  ASSERT_TRUE(XiAllerA(TableCours, d));
  CalculerScoreCoursEtFils(false);
  const uint32_t e = Cours(kEtatPlace, 6, {prof});
  DernierCoursEvalue = 0;  // placing recomputes
  EXPECT_FALSE(Poser(d, kEtatPlace, 6, "[1..4]"));
  EXPECT_EQ(Lire(d).Etat, kEtatAPlacer);
  EXPECT_EQ(Lire(e).Etat, kEtatPlace) << "nothing displaced";
}

// During a run a locked course in the way makes the placement fail; a course displaced before it
// was met stays unplaced and is listed to the caller.
TEST_F(Pose, LockedCourseInTheWayDuringARun) {
  SemainesCalculDefinies = true;
  SemainesCalcul = S("[1..4]");
  const uint32_t libre = Cours(kEtatPlace, 4, {prof});
  const uint32_t verrou = Cours(kEtatVerrouille, 4, {classe});
  const uint32_t c = Cours(kEtatAPlacer, 50, {prof, classe});
  TResultPoserCoursCourant r;
  EXPECT_FALSE(Poser(c, kEtatPlace, 4, "[1..4]", &r, true));
  EXPECT_EQ(Lire(c).Etat, kEtatAPlacer);
  EXPECT_EQ(Lire(c).Place, 50u);
  EXPECT_EQ(Lire(verrou).Etat, kEtatVerrouille);
  EXPECT_EQ(Lire(libre).Etat, kEtatAPlacer) << "stays unplaced";
  EXPECT_EQ(r.Deplaces, (std::vector<uint32_t>{libre}));
  // Outside a run, unless locked courses are fixed, a locked course may be displaced.
  SemainesCalculDefinies = false;
  TResultPoserCoursCourant r2;
  EXPECT_TRUE(Poser(c, kEtatPlace, 4, "[1..4]", &r2, true));
  EXPECT_EQ(Lire(verrou).Etat, kEtatAPlacer);
  EXPECT_EQ(r2.Deplaces, (std::vector<uint32_t>{verrou}));
}

// A whole course with two unplaced fractions is placed through both; the answer says whether both
// were placed, and the whole course's state follows its fractions'.
TEST_F(Pose, WholeCourseWithSeveralFreeFractions) {
  const uint32_t entier = Cours(kEtatAPlacer, 50, {}, "[1..4]");
  const uint32_t f1 = Cours(kEtatAPlacer, 50, {prof}, "[1..2]");
  const uint32_t f2 = Cours(kEtatAPlacer, 50, {prof}, "[3..4]");
  for (uint32_t f : {entier, f1, f2}) {
    ASSERT_TRUE(XiAllerA(TableCours, f));
    TableCours->Genre = f == entier ? kGenreCoursEntier : kGenreFraction;
    TableCours->Typologie = f;  // the fractions differ: compaction keeps them apart
    ASSERT_TRUE(XiModifier(TableCours));
  }
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f1));
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f2));
  EXPECT_TRUE(Poser(entier, kEtatPlace, 4, "[1..4]"));
  EXPECT_EQ(Lire(f1).Etat, kEtatPlace);
  EXPECT_EQ(Lire(f2).Etat, kEtatPlace);
  EXPECT_EQ(Lire(f1).Place, 4u);
  EXPECT_EQ(Lire(f2).SemainesPlacees, S("[3..4]"));
  EXPECT_EQ(Lire(entier).Etat, kEtatPlace);

  // Unplacing one fraction makes the whole course to place again; placing both again where the
  // second one is refused answers false, the first one placed.
  EXPECT_TRUE(Poser(f2, kEtatAPlacer, 50, "[3..4]"));
  EXPECT_EQ(Lire(entier).Etat, kEtatAPlacer);
  EXPECT_TRUE(Poser(f1, kEtatAPlacer, 50, "[1..2]"));
  Cours(kEtatPlace, 6, {prof}, "[3..4]");
  DernierCoursEvalue = 0;
  EXPECT_FALSE(Poser(entier, kEtatPlace, 6, "[1..4]"));
  EXPECT_EQ(Lire(f1).Etat, kEtatPlace);
  EXPECT_EQ(Lire(f2).Etat, kEtatAPlacer);
  EXPECT_EQ(Lire(entier).Etat, kEtatAPlacer);
}

}  // namespace velcor::test
