// The weeks in which a resource is free at a course's place, and the checks of the other floors
// that the courses' start fills with it: the replacement of resources, the base verification's
// double bookings, the students' conflict checks of part links and group composition.

#include "courses/SemainesLibresCours.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BaseLiens.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "courses/VerificationBase.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

namespace velcor::test {

// PROF 1, LABOS 2 (3 rooms), 6A 3, G1 4, B12 5 on the default grid of one day of 20 slots.
class SemainesLibres : public LiensCours {
 protected:
  void SetUp() override {
    LiensCours::SetUp();
    for (uint32_t r = 1; r <= 5; ++r) ASSERT_TRUE(CreerRelationRessources(r, r));
  }
  void TearDown() override {
    FractionsCours = {};
    LiensCours::TearDown();
  }
  // A course at `place` for `duree` slots on the weeks, in that state, linked to the resources.
  uint32_t CoursA(uint32_t place, uint32_t duree, const char* semaines, std::initializer_list<uint32_t> ressources,
                  uint8_t etat = kEtatPlace, uint8_t genre = kGenreCoursSimple) {
    const uint32_t c = Cours(++ident * 102, semaines, false, genre);
    EXPECT_TRUE(XiAllerA(TableCours, c));
    TableCours->Place = place;
    TableCours->Duree = duree;
    TableCours->Etat = etat;
    if (!EtatPlace(etat)) TableCours->SemainesPlacees = kDomaineVide;
    EXPECT_TRUE(XiModifier(TableCours));
    for (uint32_t r : ressources) Lier(c, r, semaines);
    return c;
  }
  uint32_t Lier(uint32_t cours, uint32_t ressource, const char* semaines) {
    *TableRelationsCours = TypeRelationCours{++ident * 20, ressource, cours,
                                             static_cast<uint8_t>(GenreDeLaRessource(ressource)), S(semaines)};
    EXPECT_TRUE(XiInserer(TableRelationsCours));
    return XiNumeroCourant(TableRelationsCours);
  }
  TypeDomaineHebdomadaire Libres(uint32_t ressource, uint32_t cours, const char* semaines, bool indispos = true,
                                 int32_t unites = 0, uint32_t lienExclu = 0) {
    EXPECT_TRUE(XiAllerA(TableRessources, ressource));
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    return SemainesLibresALaPlace(indispos, S(semaines), unites, lienExclu);
  }
  // A TD part of the class, in its partition "TD".
  uint32_t Partie(uint32_t classe, const std::string& nom, uint32_t ordre, int32_t id) {
    if (!ChercherPartitionDeClasse(classe, "TD")) EXPECT_TRUE(CreerPartition("TD", classe));
    const auto partition = static_cast<uint32_t>(TablePartitions->Numero);
    EXPECT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreTD, nom, ordre), id));
    const uint32_t partie = XiNumeroCourant(TableRessources);
    TableRessources->NumeroPartition = partition;
    EXPECT_TRUE(XiModifier(TableRessources));
    EXPECT_TRUE(CreerRelationRessources(partie, partie));
    EXPECT_TRUE(CreerRelationRessources(classe, partie));
    return partie;
  }
  void Indisponible(uint32_t ressource, uint32_t premier, uint32_t dernier, const char* semaines) {
    *TableIndisponibilitesRessources = TypeIndisponibilite{++ident * 24, kGenreIndisponibilite, ressource, premier, dernier, S(semaines)};
    ASSERT_TRUE(XiInserer(TableIndisponibilitesRessources));
  }
  int32_t ident = 0;
};

// Another placed course of the teacher overlapping the course's slots takes its weeks; courses next
// to it or not placed take nothing; unavailabilities count when asked; a link left out counts for
// nothing.
TEST_F(SemainesLibres, OtherCoursesAtThePlaceAndUnavailabilities) {
  const uint32_t x = CoursA(4, 2, "[1..4]", {5});
  const uint32_t y = CoursA(5, 1, "[2..3]", {1});
  CoursA(6, 1, "[1]", {1});
  CoursA(4, 1, "[4]", {1}, kEtatAPlacer);
  CoursA(3, 1, "[1]", {1});
  EXPECT_EQ(Libres(1, x, "[1..4]"), S("[1,4]"));
  Indisponible(1, 5, 9, "[4]");
  EXPECT_EQ(Libres(1, x, "[1..4]"), S("[1]"));
  EXPECT_EQ(Libres(1, x, "[1..4]", false), S("[1,4]"));
  uint32_t lienY = 0;
  for (bool b = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); b; b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    if (TableRelationsCours->Cours == y) lienY = XiNumeroCourant(TableRelationsCours);
  EXPECT_EQ(Libres(1, x, "[1..4]", false, 0, lienY), S("[1..4]"));
  // Only the weeks asked are answered.
  EXPECT_EQ(Libres(1, x, "[3..5]", false), S("[4..5]"));
}

// A resource already on the course: its own link is busy only when a unit of it is wanted; a class
// whose part is on the course is busy on those weeks.
TEST_F(SemainesLibres, ResourcesAlreadyOnTheCourse) {
  const uint32_t td = Partie(3, "TD1", 6, 3360);
  const uint32_t x = CoursA(4, 1, "[1..4]", {1});
  Lier(x, td, "[1..2]");
  EXPECT_EQ(Libres(1, x, "[1..4]"), S("[1..4]"));
  EXPECT_EQ(Libres(1, x, "[1..4]", true, 1), kDomaineVide);
  EXPECT_EQ(Libres(3, x, "[1..4]"), S("[3..4]"));
  // A course of the class at the same time makes the part busy.
  const uint32_t z = CoursA(10, 1, "[1..4]", {td});
  CoursA(10, 1, "[3]", {3});
  EXPECT_EQ(Libres(td, z, "[1..4]"), S("[1..2,4]"));
}

// A room standing for three rooms is busy in a week once three courses hold it at the place.
TEST_F(SemainesLibres, RoomOfSeveralUnits) {
  const uint32_t x = CoursA(4, 1, "[1..3]", {1});
  for (const char* s : {"[1..2]", "[1..2]", "[1]"}) CoursA(4, 1, s, {2});
  EXPECT_EQ(Libres(2, x, "[1..3]", true, 1), S("[2..3]"));
  // Two units wanted: the week where two of the three are taken is busy too.
  EXPECT_EQ(Libres(2, x, "[1..3]", true, 2), S("[3]"));
  // One unit already held by the course: a second one is missing in week 2 too.
  Lier(x, 2, "[1..3]");
  EXPECT_EQ(Libres(2, x, "[1..3]", true, 1), S("[3]"));
}

// The parent of a split course is answered for its fractions, each at its own place.
TEST_F(SemainesLibres, SplitCourseByItsFractions) {
  const uint32_t entier = CoursA(20, 1, "[1..4]", {}, kEtatAPlacer, kGenreCoursEntier);
  const uint32_t f1 = CoursA(4, 1, "[1..2]", {}, kEtatPlace, kGenreFraction);
  const uint32_t f2 = CoursA(8, 1, "[3..4]", {}, kEtatPlace, kGenreFraction);
  const std::vector<std::pair<uint32_t, uint32_t>> fractions{{f1, entier}, {f2, entier}};
  FractionsDepuisListe(fractions);
  CoursA(8, 1, "[3]", {1});
  CoursA(4, 1, "[3..4]", {1});
  EXPECT_EQ(Libres(1, entier, "[1..4]"), S("[1..2,4]"));
}

// A candidate against a list of courses: a split course by its fractions (never its parent), each
// wholly or partly free; a course that already holds it on every week it needs in neither; the free
// weeks intersected or united.
TEST_F(SemainesLibres, CoursesClassifiedForACandidate) {
  const uint32_t entier = CoursA(20, 1, "[1..4]", {}, kEtatAPlacer, kGenreCoursEntier);
  const uint32_t f1 = CoursA(4, 1, "[1..2]", {}, kEtatPlace, kGenreFraction);
  const uint32_t f2 = CoursA(8, 1, "[3..4]", {}, kEtatPlace, kGenreFraction);
  const std::vector<std::pair<uint32_t, uint32_t>> fractions{{f1, entier}, {f2, entier}};
  FractionsDepuisListe(fractions);
  CoursA(8, 1, "[3]", {1});
  const uint32_t deja = CoursA(12, 1, "[1..4]", {1});
  ASSERT_TRUE(XiAllerA(TableRessources, 1));
  const TClassementCours c = ClasserCoursPourRessource({entier, deja}, 0, S("[1..4]"), nullptr, true, false);
  EXPECT_EQ(c.Consideres, (std::vector<uint32_t>{f1, f2, deja}));
  EXPECT_EQ(c.ToutLibres, (std::vector<uint32_t>{f1}));
  EXPECT_EQ(c.PartiellementLibres, (std::vector<uint32_t>{f2}));
  EXPECT_EQ(c.SemainesLibres, S("[1..2,4]"));
  const TClassementCours i = ClasserCoursPourRessource({entier}, 0, S("[1..4]"), nullptr, true, true);
  EXPECT_EQ(i.SemainesLibres, kDomaineVide) << "f1 and f2 free on different weeks";
  // A course that lacks the resource being replaced is left out; one that has it is judged without
  // that link.
  const uint32_t avecB12 = CoursA(14, 1, "[1..4]", {5});
  const TClassementCours r = ClasserCoursPourRessource({deja, avecB12}, 5, S("[1..4]"), nullptr, true, false);
  EXPECT_EQ(r.Consideres, (std::vector<uint32_t>{avecB12}));
  EXPECT_EQ(r.ToutLibres, (std::vector<uint32_t>{avecB12}));
  // The rights refuse: nothing is considered.
  const TClassementCours d = ClasserCoursPourRessource({deja}, 0, S("[1..4]"), [] { return false; }, true, false);
  EXPECT_TRUE(d.Consideres.empty());
}

// What the other floors ask, through the hooks the courses' start filled.
TEST_F(SemainesLibres, ChecksOfTheOtherFloors) {
  ASSERT_TRUE(static_cast<bool>(SemainesLibresALaPlaceDuCours));
  ASSERT_TRUE(static_cast<bool>(Verification.SemainesEnConflit));
  ASSERT_TRUE(static_cast<bool>(CrochetsGroupes.SansConflitDisponibilite));
  ASSERT_NE(SansConflitDeCours, nullptr);
  // The verification: the teacher is double-booked on week 3.
  const uint32_t x = CoursA(4, 2, "[1..4]", {1});
  CoursA(5, 1, "[3]", {1});
  ASSERT_TRUE(XiAllerA(TableCours, x));
  EXPECT_EQ(Verification.SemainesEnConflit(1, S("[1..4]")), S("[3]"));
  EXPECT_EQ(Verification.SemainesEnConflit(5, S("[1..4]")), kDomaineVide);

  // Two parts of two classes that share students cannot be linked while a course of one meets the
  // other: the check of part links answers 3.
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreClasse, "6B", 7), 3920));
  const uint32_t classeB = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(CreerRelationRessources(classeB, classeB));
  const uint32_t t1 = Partie(3, "TD1", 8, 4480), t2 = Partie(classeB, "TD2", 9, 5040);
  CoursA(12, 1, "[1..2]", {t1});
  EXPECT_EQ(VerifierLienParties(t1, t2), 0);
  CoursA(12, 1, "[2]", {t2});
  EXPECT_EQ(VerifierLienParties(t1, t2), 3);
  EXPECT_FALSE(RessourcesSansConflitDeCours(t2, t1));

  // Group composition: the class is unavailable at the place of the group's course.
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreClasse, "6C", 10), 5600));
  const uint32_t classeC = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(CreerRelationRessources(classeC, classeC));
  CoursA(15, 1, "[1..4]", {4});
  EXPECT_EQ(TesterAjoutComposanteAuGroupe(classeC, 4), kAjoutComposantePossible);
  Indisponible(classeC, 15, 15, "[2]");
  EXPECT_EQ(TesterAjoutComposanteAuGroupe(classeC, 4), kAjoutComposanteIndisponible);
}

// Bringing two resources together: a placed course of b on an unavailability of a (or of a's
// class for a part) refuses, an unplaced one or another slot does not; a group holding both, or a
// clash of courses, makes them incompatible; a resource is never incompatible with itself.
TEST_F(SemainesLibres, UnavailabilitiesAndIncompatibleResources) {
  const uint32_t td = Partie(3, "TD1", 8, 4480);
  CoursA(6, 2, "[1..4]", {1});
  CoursA(9, 1, "[1..4]", {1}, kEtatAPlacer);
  EXPECT_TRUE(IndisponibilitesCompatibles(3, 1));
  Indisponible(3, 9, 12, "[1..4]");
  EXPECT_TRUE(IndisponibilitesCompatibles(3, 1)) << "the course there is not placed";
  Indisponible(3, 7, 7, "[5..6]");
  EXPECT_TRUE(IndisponibilitesCompatibles(td, 1)) << "other weeks than the course's";
  Indisponible(3, 7, 8, "[4]");
  EXPECT_FALSE(IndisponibilitesCompatibles(td, 1)) << "the class's unavailability holds for its part";
  EXPECT_FALSE(IndisponibilitesCompatibles(3, 1));
  EXPECT_FALSE(IndisponibilitesCompatibles(3, 999)) << "a missing resource";

  uint32_t x = 1;
  ASSERT_TRUE(XiAllerA(TableRessources, 1));
  EXPECT_FALSE(RessourcesIncompatibles(&x));
  ASSERT_TRUE(XiAllerA(TableRessources, 5));
  EXPECT_FALSE(RessourcesIncompatibles(&x));
  CoursA(7, 1, "[2]", {5});
  ASSERT_TRUE(XiAllerA(TableRessources, 5));
  EXPECT_TRUE(RessourcesIncompatibles(&x)) << "a course of B12 at the teacher's course";
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreClasse, "6B", 7), 3920));
  const uint32_t classeB = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(CreerRelationRessources(classeB, classeB));
  x = 3;
  ASSERT_TRUE(XiAllerA(TableRessources, classeB));
  EXPECT_FALSE(RessourcesIncompatibles(&x));
  ASSERT_TRUE(CreerRelationRessources(4, 3));
  ASSERT_TRUE(CreerRelationRessources(4, classeB));
  ASSERT_TRUE(XiAllerA(TableRessources, classeB));
  EXPECT_TRUE(RessourcesIncompatibles(&x)) << "both in the group G1";
  EXPECT_EQ(XiNumeroCourant(TableRessources), classeB);
}

// Whether A's courses leave B free, as a membership or a link bringing them together asks: a placed
// course clashes only where B is busy at its slots on its weeks (another placed course of B, or of
// B's part for a class), never on an unavailability of B (the other test's) nor beside its slots; an
// unplaced course clashes only when B is already in it.
TEST_F(SemainesLibres, ClashesOfPlacedAndUnplacedCourses) {
  const uint32_t td = Partie(3, "TD1", 6, 3360);
  CoursA(6, 2, "[1..4]", {1});
  CoursA(8, 1, "[1..4]", {5});
  CoursA(7, 1, "[5..6]", {5});
  Indisponible(5, 6, 7, "[1..4]");
  EXPECT_TRUE(RessourcesSansConflitDeCours(1, 5)) << "beside its slots, other weeks, an unavailability";
  EXPECT_FALSE(IndisponibilitesCompatibles(5, 1));
  CoursA(7, 1, "[3]", {td});
  EXPECT_FALSE(RessourcesSansConflitDeCours(1, td));
  EXPECT_FALSE(RessourcesSansConflitDeCours(1, 3)) << "the class through its part";
  CoursA(0, 1, "[1..4]", {1}, kEtatAPlacer);
  EXPECT_TRUE(RessourcesSansConflitDeCours(1, 5));
  CoursA(0, 1, "[1..4]", {1, 5}, kEtatAPlacer);
  EXPECT_FALSE(RessourcesSansConflitDeCours(1, 5)) << "an unplaced course B is already in";
}

}  // namespace velcor::test
