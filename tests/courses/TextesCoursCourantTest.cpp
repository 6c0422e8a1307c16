// The texts of a course beside its fields, its headcounts against the rooms' capacities, double
// resources and the walks over sites and overlapping fractions.

#include "courses/TextesCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseLiens.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "platform/core/Cp1252.h"

namespace velcor::test {

namespace {
constexpr uint32_t kAucunePlaceTextes = 100;
}

// Resources: teacher 1, LABOS 2 (three rooms), class 6A 3, group G1 4 holding the class, room B12 5.
class TextesCoursTest : public LiensCours {
 protected:
  // The headcounts are chosen to fall on both sides of the room: B12 seats 22, which is enough for
  // the 20 of the group but not for the 25 of the class. The relation makes the group contain the
  // class, which the headcount, group and student tests need.
  void SetUp() override {
    LiensCours::SetUp();
    EnvironnementCours.NombrePlacesSemaine = [] { return kAucunePlaceTextes; };
    // With 20 slots a day, place 24 is slot 4 of the second day.
    Geometrie.CreneauxParJour = 20;
    ServicesTextesCours = {};
    // The base's settings without head-count management, which the resource units read.
    Reglages.GestionEffectif = 0;
    Effectif(3, 25);
    Effectif(4, 20);
    Effectif(5, 22);
    ASSERT_TRUE(CreerRelationRessources(4, 3));
  }
  void TearDown() override {
    ServicesTextesCours = {};
    // SetUp changed GestionEffectif in the shared settings, so the defaults are put back before
    // the base is taken down.
    ReglagesParDefaut();
    LiensCours::TearDown();
  }
  // ASSERT_TRUE needs a function returning void. A failure leaves only this helper, and SetUp
  // carries on with the next call.
  static void Effectif(uint32_t r, int32_t n) {
    ASSERT_TRUE(XiAllerA(TableRessources, r));
    TableRessources->EffectifSaisi = n;
    ASSERT_TRUE(XiModifier(TableRessources));
  }
  // A simple course placed at `place` for 2 slots on the weeks, made current.
  uint32_t Place(int32_t ident, const char* semaines, uint32_t place) {
    const uint32_t c = Cours(ident, semaines);
    // These writes rely on Cours leaving the new course current.
    TableCours->Place = place;
    TableCours->Duree = 2;
    XiModifier(TableCours);
    return c;
  }
};

TEST_F(TextesCoursTest, PlaceTeachersGroupsAndRooms) {
  ModifierLibelleHeure(0, 4, "10h00", true);
  // The course covers slots 4 and 5. Its end time is the label stored with a first argument of 1
  // on slot 5, the last slot it takes, not a label of slot 6.
  ModifierLibelleHeure(1, 5, "11h00", true);
  const uint32_t c = Place(102, "[1..4]", 24);  // Tuesday, slot 4
  EXPECT_EQ(TextePlaceCoursCourant(false), "Mardi 10h00");
  EXPECT_EQ(TextePlaceCoursCourant(true), "Mardi 10h00 - 11h00");
  TableCours->Etat = kEtatAPlacer;
  XiModifier(TableCours);
  // The text is in code page 1252, where the accented letter is a single byte, so it is converted
  // before being compared with this UTF-8 literal.
  EXPECT_EQ(velcor::platform::Cp1252VersUtf8(TextePlaceCoursCourant(true)), "Non placé");
  TableCours->Etat = kEtatNonPlacable;
  XiModifier(TableCours);
  EXPECT_EQ(TextePlaceCoursCourant(true), "");
  // Placed again, so that the resource texts below are read on a placed course.
  TableCours->Etat = kEtatPlace;
  XiModifier(TableCours);

  // Three links of one room: its label once, then the count.
  for (int32_t i = 1; i <= 3; ++i)
    ASSERT_TRUE(InsererStocke(kEmplacementRelationsCours,
                              Octets("F0 0A 00 00 66 00 00 00 1E 00 00 00 00 00 00 00"), 16 * i));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 1, S("[1..4]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 3, S("[1..4]")));
  // The texts describe the current course, so it is made current again once the links have been
  // added.
  ASSERT_TRUE(XiAllerA(TableCours, c));
  // Starts at true so that the check below proves the call wrote false.
  bool limite = true;
  EXPECT_EQ(TexteSallesCoursCourant(kDomaineComplet, 0, &limite), "B12(3)");
  EXPECT_FALSE(limite);
  EXPECT_EQ(TexteEnseignantsCoursCourant(kDomaineComplet, 0), "PROF");
  EXPECT_EQ(TexteEnseignantsCoursCourant(S("[9]"), 0), "") << "weeks it does not take";
  uint8_t genres = 0;
  EXPECT_EQ(TexteGroupesCoursCourant(kDomaineComplet, false, false, false, &genres), "6A");
  EXPECT_EQ(genres, 1u << kGenreClasse);
  // The group takes only weeks 1 and 2 and the class all four, yet the class disappears from the
  // text entirely.
  ASSERT_TRUE(AjouterRessourceAuCours(c, 4, S("[1,2]")));
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_EQ(TexteGroupesCoursCourant(kDomaineComplet, false, false, false, &genres), "G1") << "groups hide classes";
  // The mask is rewritten by each call: the class bit left by the previous one is gone.
  EXPECT_EQ(genres, 1u << kGenreGroupe);
  EXPECT_EQ(XiNumeroCourant(TableCours), c);
}

// G1 (20) holds 6A (25); B12 seats 22 and LABOS, of capacity 0, leaves a week unlimited.
// Every course's links read at once are, course by course, the links of the course made current:
// kinds in order, headcounts, weeks; a course without links has none.
TEST_F(TextesCoursTest, TheLinksOfEveryCourseAtOnceAreEachCoursesLinks) {
  // The links are added in an order that does not follow the kinds, and on differing weeks, so
  // that a difference in sorting or in weeks between the two readings would show.
  const uint32_t a = Place(102, "[1..4]", 3);
  ASSERT_TRUE(AjouterRessourceAuCours(a, 5, S("[1..4]")));
  ASSERT_TRUE(AjouterRessourceAuCours(a, 1, S("[2]")));
  ASSERT_TRUE(AjouterRessourceAuCours(a, 4, S("[1,2]")));
  ASSERT_TRUE(AjouterRessourceAuCours(a, 3, S("[3,4]")));
  const uint32_t b = Place(103, "[1..2]", 5);
  ASSERT_TRUE(AjouterRessourceAuCours(b, 2, S("[1]")));
  ASSERT_TRUE(AjouterRessourceAuCours(b, 3, S("[1,2]")));
  const uint32_t vide = Place(104, "[1]", 7);
  ASSERT_TRUE(XiAllerA(TableCours, b));
  // The outer vector is indexed by course number, so a course without links still has its own
  // empty entry.
  const std::vector<std::vector<LienCoursCourant>> tous = LiensDeTousLesCours();
  EXPECT_EQ(XiNumeroCourant(TableCours), b) << "positions kept";
  for (const uint32_t c : {a, b, vide}) {
    SCOPED_TRACE(c);
    ASSERT_TRUE(XiAllerA(TableCours, c));
    const std::vector<LienCoursCourant> attendus = LiensCoursCourant();
    // These two checks must stop the test: the lines below index tous by c and then by i, and
    // would read past the end if either size were wrong.
    ASSERT_LT(c, tous.size());
    ASSERT_EQ(tous[c].size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i) {
      EXPECT_EQ(tous[c][i].Ressource, attendus[i].Ressource);
      EXPECT_EQ(tous[c][i].Genre, attendus[i].Genre);
      EXPECT_EQ(tous[c][i].Effectif, attendus[i].Effectif);
      EXPECT_EQ(tous[c][i].Semaines, attendus[i].Semaines);
    }
  }
  ASSERT_TRUE(XiAllerA(TableCours, a));
  // Guards against the loop having compared empty lists with each other: course a must show its
  // four links.
  EXPECT_EQ(LiensCoursCourant().size(), 4u);
  EXPECT_TRUE(tous[vide].empty());
}

TEST_F(TextesCoursTest, HeadcountsCapacitiesAndDoubleResources) {
  const uint32_t c = Place(102, "[1..4]", 3);
  ASSERT_TRUE(AjouterRessourceAuCours(c, 4, S("[1,2]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 3, S("[1..4]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 5, S("[1..4]")));
  ASSERT_TRUE(XiAllerA(TableCours, c));
  // The result is the largest week, not a sum. The group counts for 20 on weeks 1 and 2, and its
  // class is not added because the group already holds it; on weeks 3 and 4 the class alone gives
  // 25.
  EXPECT_EQ(EffectifCalculeCoursCourant(), 25) << "weeks 1-2: the group alone; 3-4: the class";
  EXPECT_EQ(TexteEffectifAfficheCoursCourant(), "25");

  TypeDomaineHebdomadaire depassees;
  int32_t exces[52];
  EXPECT_TRUE(SemainesSallesInsuffisantes(kDomaineComplet, 0, depassees, exces));
  EXPECT_EQ(depassees, S("[3,4]"));
  // The array is indexed by week minus one. Week 3 needs 25 seats and B12 has 22, so 3 are
  // lacking; week 1 needs only 20 and stays at 0.
  EXPECT_EQ(exces[2], 3);
  EXPECT_EQ(exces[0], 0);
  // Covering means reaching the largest excess of the weeks asked: 3 extra seats are enough, 2 are
  // not.
  EXPECT_TRUE(CapaciteCouvre(3, exces, S("[1..4]")));
  EXPECT_FALSE(CapaciteCouvre(2, exces, S("[1..4]")));
  EXPECT_TRUE(SemainesSallesInsuffisantes(kDomaineComplet, 5, depassees, exces)) << "the room left out";
  EXPECT_EQ(depassees, S("[1..4]"));
  // With B12 left out the course has no room, so the excess is the full headcount, 20 in week 1.
  EXPECT_EQ(exces[0], 20);

  // One room, one group and one class: a group together with the class it holds is not a double
  // resource.
  EXPECT_FALSE(RessourcesDoubleesCoursCourant());
  ASSERT_TRUE(AjouterRessourceAuCours(c, 2, S("[4]")));
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(SemainesSallesInsuffisantes(kDomaineComplet, 0, depassees, exces));
  EXPECT_EQ(depassees, S("[3]")) << "a room of capacity 0 on week 4";
  EXPECT_TRUE(RessourcesDoubleesCoursCourant()) << "two rooms on week 4";
  DefinirSemainesPeriode(S("[1..3]"));
  EXPECT_FALSE(RessourcesDoubleesCoursCourant()) << "outside the weeks considered";
  // The period is shared state and goes back to all weeks before the next checks.
  DefinirSemainesPeriode(kDomaineComplet);

  TableCours->Effectif = 40;
  XiModifier(TableCours);
  // The entered headcount of 40 replaces the computed one on every week. Weeks 1 and 2, which
  // fitted with 20, now exceed the 22 seats by 18.
  EXPECT_TRUE(SemainesSallesInsuffisantes(S("[1,2]"), 0, depassees, exces));
  EXPECT_EQ(exces[0], 18) << "the headcount entered, less the room";
  EXPECT_EQ(TexteEffectifAfficheCoursCourant(), "40");
}

// The weighting labels come from their owner; the neutral weighting (one hour) may be left out.
TEST_F(TextesCoursTest, WeightingLabels) {
  for (const uint32_t valeur : {36000u, 15000u}) {
    // The record is the value's four raw bytes. The last argument comes to 144 and 60, so the two
    // records do not share it.
    ASSERT_TRUE(InsererStocke(kEmplacementPonderations, std::string(reinterpret_cast<const char*>(&valeur), 4),
                              static_cast<int32_t>(valeur / 1000 * 4)));
  }
  const uint32_t heure = PonderationNeutre();
  // Stops here if no neutral weighting was found, since 0 would make every later comparison
  // meaningless.
  ASSERT_NE(heure, 0u);
  // Two weightings are stored, so the one that is not neutral is whichever of 1 and 2 remains.
  const uint32_t autre = heure == 1 ? 2 : 1;
  const uint32_t c = Place(102, "[1..4]", 3);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  TableCours->Ponderation = heure;
  TableCours->PonderationT2 = autre;
  XiModifier(TableCours);
  EXPECT_EQ(TextePonderationCoursCourant(), "") << "no label without the owner";
  ServicesTextesCours.LibellePonderation = [](uint32_t p) { return "P" + std::to_string(p); };
  EXPECT_EQ(TextePonderationCoursCourant(), "P" + std::to_string(heure));
  EXPECT_EQ(TextePonderationCoursCourant(true), "");
  // Leaving out the neutral weighting does not hide this one, which is not neutral.
  EXPECT_EQ(TextePonderationT2CoursCourant(true), "P" + std::to_string(autre));
}

// The students of class 6A, each once; through group G1, which holds the class, when the course has
// the group; outside the weeks asked, none.
TEST_F(TextesCoursTest, Students) {
  std::vector<uint32_t> eleves;
  for (const auto& [nom, prenoms] : {std::pair{"DURAND", "Anne Marie"}, std::pair{"MARTIN", "Paul"}}) {
    ASSERT_TRUE(CreerEleve(nom, prenoms, 0));
    eleves.push_back(XiNumeroCourant(TableEleves));
  }
  // Kept out of eleves, so the loop below never links this student, who must not appear in any of
  // the texts.
  ASSERT_TRUE(CreerEleve("PETIT", "Luc", 0)) << "in no class";
  for (uint32_t e : eleves) ASSERT_TRUE(AjouterEleveARessourceUnique(e, 3));
  const uint32_t c = Place(102, "[1..4]", 3);
  ASSERT_TRUE(AjouterRessourceAuCours(c, 3, S("[1..4]")));
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_EQ(TexteElevesCoursCourant(kDomaineComplet, false), "DURAND Anne Marie, MARTIN Paul");
  // The flag shortens several first names to the first one and leaves a single first name as it
  // is.
  EXPECT_EQ(TexteElevesCoursCourant(kDomaineComplet, true), "DURAND Anne, MARTIN Paul");
  EXPECT_EQ(TexteElevesCoursCourant(S("[9]"), false), "");
  // The students can now be reached twice, through the class and through the group that holds it,
  // and must still be listed once.
  ASSERT_TRUE(AjouterRessourceAuCours(c, 4, S("[1..4]")));
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_EQ(TexteElevesCoursCourant(kDomaineComplet, false), "DURAND Anne Marie, MARTIN Paul")
      << "the group's students are its class's";
  EXPECT_EQ(XiNumeroCourant(TableCours), c);
}

TEST_F(TextesCoursTest, SiteAndOverlappingFractionWalks) {
  const uint32_t a = Place(102, "[1]", 3), b = Place(204, "[2]", 4), d = Place(306, "[3]", 5);
  for (uint32_t f : {a, b, d}) {
    ASSERT_TRUE(XiAllerA(TableCours, f));
    TableCours->Genre = kGenreFraction;
    TableCours->Site = f == d ? 2 : 7;
    XiModifier(TableCours);
  }
  ASSERT_TRUE(XiAllerA(TableCours, d));
  // Moved far from the others: a covers slots 3 and 4, b covers 4 and 5, d now covers 40 and 41.
  // The weeks 1, 2 and 3 do not overlap, so only the slots decide which fractions meet.
  TableCours->Place = 40;
  XiModifier(TableCours);
  std::vector<uint32_t> vus;
  // The walk makes each course current before calling this, which is how the number is read.
  // Returning false lets it go on to the next course, and the walk itself then returns false.
  auto noter = [](void* v) {
    static_cast<std::vector<uint32_t>*>(v)->push_back(XiNumeroCourant(TableCours));
    return false;
  };
  EXPECT_FALSE(ParcourirCoursDuSite(7, noter, &vus));
  EXPECT_EQ(vus, (std::vector<uint32_t>{a, b}));
  vus.clear();
  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_FALSE(ParcourirFractionsChevauchantes(noter, &vus));
  EXPECT_EQ(vus, (std::vector<uint32_t>{b})) << "slots 3-4 meet 4-5, not 40-41";
  // The walk visited b but brings the position back to a.
  EXPECT_EQ(XiNumeroCourant(TableCours), a);

  // The courses of the room: all, then those without site.
  ASSERT_TRUE(AjouterRessourceAuCours(d, 5, S("[3]")));
  // Linked after d, yet a comes first in the list, which is in ascending course numbers.
  ASSERT_TRUE(AjouterRessourceAuCours(a, 5, S("[1]")));
  ASSERT_TRUE(XiAllerA(TableCours, d));
  // Only d loses its site; a keeps site 7 and must drop out of the second list.
  TableCours->Site = 0;
  XiModifier(TableCours);
  EnsembleCardinaux liste;
  EnsembleInitialiser(liste);
  ListeCoursDeRessource(5, kCoursDeRessourceTous, liste, false);
  EXPECT_EQ(std::vector<uint32_t>(liste.Valeurs, liste.Valeurs + liste.Nombre), (std::vector<uint32_t>{a, d}));
  // The same set is reused, so it is emptied first; otherwise a would still be in it from the
  // previous call.
  EnsembleVider(liste);
  ListeCoursDeRessource(5, kCoursDeRessourceSansSite, liste, false);
  EXPECT_EQ(std::vector<uint32_t>(liste.Valeurs, liste.Valeurs + liste.Nombre), (std::vector<uint32_t>{d}));
  EnsembleLiberer(liste);
}

}  // namespace velcor::test
