// A scoring kept during a run is given back only while nothing it read has changed: placing a course
// on one of its resources, on a part linked to its part, on the class of its part, in the room group
// of its room or in another room of that group makes the course evaluated again; a course placed on
// a resource it does not read lets it be given back.

#include "placement/ScoresMemorises.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/CoursARecalculer.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/ScoreCours.h"

namespace velcor::test {

class ScoresMemorises : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    autreProf = InsererRessource(kGenreEnseignant, "Q", 2, 1120);
    classe = InsererRessource(kGenreClasse, "6A", 3, 1680);
    groupe = InsererRessource(kGenreSalle, "LABOS", 4, 2240, 2);
    salle1 = InsererRessource(kGenreSalle, "L1", 5, 2800, 1);
    salle2 = InsererRessource(kGenreSalle, "L2", 6, 3360, 1);
    ASSERT_TRUE(CreerRelationRessources(groupe, salle1));
    ASSERT_TRUE(CreerRelationRessources(groupe, salle2));
    ASSERT_TRUE(CreerPartition("TD", classe));
    t1 = Partie("T1", 7, 3920);
    t2 = Partie("T2", 8, 4480);
    int32_t id = 700;
    for (auto [a, b] : {std::pair{t1, t2}, std::pair{t2, t1}}) {
      *TableLiensParties = TypeLienParties{++id * 12, 1, a, b};
      ASSERT_TRUE(XiInserer(TableLiensParties));
    }
    SemainesCalculDefinies = true;
    SemainesCalcul = S("[1..4]");
    DemarrerScoresMemorises();
  }
  void TearDown() override {
    ArreterScoresMemorises();
    SemainesCalculDefinies = false;
    SemainesCalcul = {};
    AvecBasePlacement::TearDown();
  }
  uint32_t Partie(const std::string& nom, uint32_t ordre, int32_t id) {
    const auto partition = static_cast<uint32_t>(TablePartitions->Numero);
    const uint32_t partie = InsererRessource(kGenreTD, nom, ordre, id);
    EXPECT_TRUE(XiAllerA(TableRessources, partie));
    TableRessources->NumeroPartition = partition;
    EXPECT_TRUE(XiModifier(TableRessources));
    EXPECT_TRUE(CreerRelationRessources(classe, partie));
    return partie;
  }
  uint32_t Cours(std::initializer_list<uint32_t> ressources) {
    return InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 50, 0, ident), ressources, ident);
  }
  // Scores the course as the re-scoring of the marked courses does; whether its kept scoring was
  // given back.
  bool Redonne(uint32_t cours) {
    const int64_t avant = StatsScoresMemorises.Reprises;
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    RepriseScoresPermise = true;
    CalculerScoreCoursEtFils(false);
    RepriseScoresPermise = false;
    return StatsScoresMemorises.Reprises > avant;
  }
  // Re-scores the course as the only marked one.
  void Rescorer(uint32_t cours) {
    EnsembleCardinaux e;
    EnsembleInitialiser(e);
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    MarquerCoursARecalculer(e);
    RecalculerCoursMarques(e, false);
    EnsembleLiberer(e);
  }
  // -1 when the re-scoring would visit the course, else whether it would collect it as misplaced.
  int32_t Propre(uint32_t cours) {
    RepriseScoresPermise = true;
    const int32_t etat = EtatScorePropre(cours, SemainesDeCalcul(), OptionsPlacementCalcul.JoursFeriesAutorises);
    RepriseScoresPermise = false;
    return etat;
  }
  // Six courses on the teacher (the fourth on the other teacher), the second and fifth placed.
  std::vector<uint32_t> SixCoursDeuxPlaces() {
    std::vector<uint32_t> cours;
    for (int32_t k = 0; k < 6; ++k) cours.push_back(Cours({k == 3 ? autreProf : prof}));
    for (auto [k, place] : {std::pair{1, 5}, std::pair{4, 2}}) {
      EXPECT_TRUE(XiAllerA(TableCours, cours[k]));
      EXPECT_TRUE(PoserCoursCourant(kEtatPlace, 1, place, S("[1..4]"), false, nullptr, false));
    }
    return cours;
  }
  // Re-scores the marked courses (with every course that takes part: `tous`), collecting the
  // misplaced ones afresh.
  void RescorerEnCollectant(const std::vector<uint32_t>& marques, bool tous) {
    EnsembleCardinaux e;
    EnsembleInitialiser(e);
    for (uint32_t c : marques) {
      EXPECT_TRUE(XiAllerA(TableCours, c));
      MarquerCoursARecalculer(e);
    }
    CollecterCoursAReclasser = true;
    CoursAReclasser.clear();
    if (tous)
      RecalculerCoursAPlacer(e, false);
    else
      RecalculerCoursMarques(e, false);
    CollecterCoursAReclasser = false;
    EXPECT_EQ(e.Nombre, 0);
    EnsembleLiberer(e);
  }
  // A new course placed on the other teacher.
  uint32_t PlacerSurAutreProf() {
    const uint32_t autre = Cours({autreProf});
    EXPECT_TRUE(XiAllerA(TableCours, autre));
    EXPECT_TRUE(PoserCoursCourant(kEtatPlace, 1, 7, S("[1..4]"), false, nullptr, false));
    return autre;
  }
  // Those of the courses placed away from their best place.
  static std::set<uint32_t> MalPlaces(const std::vector<uint32_t>& cours) {
    std::set<uint32_t> m;
    for (uint32_t c : cours) {
      EXPECT_TRUE(XiAllerA(TableCours, c));
      if (TableCours->Etat == kEtatPlace && (TableCours->MeilleurePlace != TableCours->Place ||
                                             !(TableCours->SemainesMeilleurePlace == TableCours->SemainesPlacees)))
        m.insert(c);
    }
    return m;
  }
  uint32_t prof = 0, autreProf = 0, classe = 0, groupe = 0, salle1 = 0, salle2 = 0, t1 = 0, t2 = 0;
  int32_t ident = 0;
};

TEST_F(ScoresMemorises, GivenBackUntilAResourceItReadChanges) {
  const uint32_t evalue = Cours({prof, t1, salle1});
  struct Cas {
    const char* Quoi;
    std::vector<uint32_t> Ressources;
    bool Redonne;
  };
  const Cas cas[] = {
      {"its teacher", {prof}, false},
      {"the part linked to its part", {t2}, false},
      {"the class of its part", {classe}, false},
      {"the room group of its room", {groupe}, false},
      {"the other room of its room's group (the group's occupations count for its rooms)", {salle2}, false},
      {"another teacher only", {autreProf}, true},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(TableCours, evalue));
    CalculerScoreCoursEtFils(false);
    EXPECT_TRUE(Redonne(evalue)) << c.Quoi << ": nothing changed yet";
    const uint32_t autre = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 50, 0, ident), c.Ressources, ident);
    ASSERT_TRUE(XiAllerA(TableCours, autre));
    ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 3, S("[1..4]"), false, nullptr, false)) << c.Quoi;
    EXPECT_EQ(Redonne(evalue), c.Redonne) << "a course placed on " << c.Quoi;
  }
}

// A course that reads more resources than a kept scoring holds within itself (here twelve teachers):
// a course placed on the last of them still makes it evaluated again.
TEST_F(ScoresMemorises, ACourseOfManyResourcesFollowsEachOfThem) {
  std::vector<uint32_t> profs;
  for (uint32_t k = 0; k < 12; ++k)
    profs.push_back(InsererRessource(kGenreEnseignant, "M" + std::to_string(k), 20 + k, 10000 + 560 * static_cast<int32_t>(k)));
  const uint32_t evalue = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 50, 0, ident), profs, ident);
  ASSERT_TRUE(XiAllerA(TableCours, evalue));
  CalculerScoreCoursEtFils(false);
  EXPECT_TRUE(Redonne(evalue));
  const uint32_t autre = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 50, 0, ident), {profs.back()}, ident);
  ASSERT_TRUE(XiAllerA(TableCours, autre));
  ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 3, S("[1..4]"), false, nullptr, false));
  EXPECT_FALSE(Redonne(evalue)) << "a course placed on its twelfth teacher";
  EXPECT_TRUE(Redonne(evalue)) << "kept again once evaluated";
}

// A course whose links changed between two changes of its placement is followed on the resources
// it has then: placed on the other teacher, then linked to the evaluated course's teacher (a link
// added, or its link moved there) and unplaced from that teacher's slot, it makes the evaluated
// course evaluated again.
TEST_F(ScoresMemorises, ATouchedCourseFollowedOnItsLinksAsTheyStand) {
  const uint32_t evalue = Cours({prof});
  for (const bool deplace : {false, true}) {
    SCOPED_TRACE(deplace ? "its link moved to the teacher" : "a link to the teacher added");
    const uint32_t autre = Cours({autreProf});
    const uint32_t lien = XiNumeroCourant(TableRelationsCours);
    ASSERT_TRUE(XiAllerA(TableCours, autre));
    ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 7, S("[1..4]"), false, nullptr, false));
    ASSERT_TRUE(XiAllerA(TableCours, evalue));
    CalculerScoreCoursEtFils(false);
    ASSERT_TRUE(Redonne(evalue)) << "nothing it reads changed";
    if (deplace) {
      ASSERT_TRUE(XiAllerA(TableRelationsCours, lien));
      TableRelationsCours->Ressource = prof;
      ASSERT_TRUE(XiModifier(TableRelationsCours));
    } else {
      TypeRelationCours l{};
      l.Identifiant = ++ident * 16;
      l.Cours = autre;
      l.Ressource = prof;
      l.Genre = kGenreEnseignant;
      l.Semaines = S("[1..4]");
      *TableRelationsCours = l;
      ASSERT_TRUE(XiInserer(TableRelationsCours));
    }
    ASSERT_TRUE(XiAllerA(TableCours, autre));
    ASSERT_TRUE(PoserCoursCourant(kEtatAPlacer, 1, Geometrie.PlacesParSemaine, S("[1..4]"), false, nullptr, false));
    EXPECT_FALSE(Redonne(evalue)) << "a course left a slot of its teacher";
  }
}

// The scorings on two week sets are kept side by side, each given back until a course is placed on a
// resource they read; a third week set takes the place of the second.
TEST_F(ScoresMemorises, TwoWeekSetsKeptSideBySide) {
  const uint32_t evalue = Cours({prof});
  ASSERT_TRUE(XiAllerA(TableCours, evalue));
  CalculerScoreCoursEtFils(false);
  SemainesCalcul = S("[1..2]");
  EXPECT_FALSE(Redonne(evalue)) << "the second week set, scored once";
  for (const char* semaines : {"[1..4]", "[1..2]", "[1..4]"}) {
    SemainesCalcul = S(semaines);
    EXPECT_TRUE(Redonne(evalue)) << semaines;
  }
  SemainesCalcul = S("[1..3]");
  EXPECT_FALSE(Redonne(evalue)) << "a third week set";
  SemainesCalcul = S("[1..4]");
  EXPECT_TRUE(Redonne(evalue)) << "the first set stays";
  SemainesCalcul = S("[1..2]");
  EXPECT_FALSE(Redonne(evalue)) << "the second set was replaced";
  const uint32_t autre = Cours({prof});
  ASSERT_TRUE(XiAllerA(TableCours, autre));
  ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 3, S("[1..4]"), false, nullptr, false));
  for (const char* semaines : {"[1..4]", "[1..2]"}) {
    SemainesCalcul = S(semaines);
    EXPECT_FALSE(Redonne(evalue)) << "a course placed on its teacher, " << semaines;
  }
}

TEST_F(ScoresMemorises, NothingKeptOutsideARunNorForAnotherWeekSet) {
  const uint32_t evalue = Cours({prof});
  ASSERT_TRUE(XiAllerA(TableCours, evalue));
  CalculerScoreCoursEtFils(false);
  SemainesCalcul = S("[1..2]");
  EXPECT_FALSE(Redonne(evalue)) << "other weeks";
  EXPECT_TRUE(Redonne(evalue));
  ArreterScoresMemorises();
  EXPECT_FALSE(Redonne(evalue)) << "the run is over";
}

// The re-scoring of the marked courses leaves a course clean, answered without reading its record,
// until a course is placed on a resource it reads, it is scored again on other weeks or its own
// record changes; a clean placed course whose best place is elsewhere is still collected.
TEST_F(ScoresMemorises, CleanCoursesOfTheRescoringUntilSomethingTheyReadChanges) {
  const uint32_t evalue = Cours({prof, t1, salle1});
  struct Cas {
    const char* Quoi;
    std::vector<uint32_t> Ressources;
    bool Propre;
  };
  const Cas cas[] = {
      {"its teacher", {prof}, false},
      {"the part linked to its part", {t2}, false},
      {"the class of its part", {classe}, false},
      {"the room group of its room", {groupe}, false},
      {"the other room of its room's group", {salle2}, false},
      {"another teacher only", {autreProf}, true},
  };
  for (const Cas& c : cas) {
    Rescorer(evalue);
    EXPECT_GE(Propre(evalue), 0) << c.Quoi << ": nothing changed yet";
    const uint32_t autre = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 50, 0, ident), c.Ressources, ident);
    ASSERT_TRUE(XiAllerA(TableCours, autre));
    ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 3, S("[1..4]"), false, nullptr, false)) << c.Quoi;
    EXPECT_EQ(Propre(evalue) >= 0, c.Propre) << "a course placed on " << c.Quoi;
  }
  Rescorer(evalue);
  ASSERT_GE(Propre(evalue), 0);
  SemainesCalcul = S("[1..2]");
  ASSERT_TRUE(XiAllerA(TableCours, evalue));
  CalculerScoreCoursEtFils(false);
  SemainesCalcul = S("[1..4]");
  EXPECT_EQ(Propre(evalue), -1) << "scored on other weeks (its record holds that scoring)";
  Rescorer(evalue);
  ASSERT_GE(Propre(evalue), 0);
  ASSERT_TRUE(XiAllerA(TableCours, evalue));
  ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 4, S("[1..4]"), false, nullptr, false));
  EXPECT_EQ(Propre(evalue), -1) << "placed itself";
  Rescorer(evalue);
  ASSERT_TRUE(XiAllerA(TableCours, evalue));
  const bool malPlace = TableCours->MeilleurePlace != TableCours->Place ||
                        !(TableCours->SemainesMeilleurePlace == TableCours->SemainesPlacees);
  EXPECT_EQ(Propre(evalue), malPlace ? 1 : 0);
  CollecterCoursAReclasser = true;
  CoursAReclasser.clear();
  Rescorer(evalue);
  CollecterCoursAReclasser = false;
  EXPECT_EQ(CoursAReclasser.count(evalue), malPlace ? 1u : 0u) << "collected as the visit would";
  CoursAReclasser.clear();
}

// A course left clean again after something came between (a course placed on its teacher, every
// kept scoring forgotten, a scoring on other weeks) follows every resource it reads as the first
// time: a course placed on its teacher then makes it visited again.
TEST_F(ScoresMemorises, CleanAgainFollowsEveryResourceItReads) {
  const uint32_t evalue = Cours({prof, salle1});
  auto placerSurProf = [this] {
    const uint32_t autre = Cours({prof});
    ASSERT_TRUE(XiAllerA(TableCours, autre));
    ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 3, S("[1..4]"), false, nullptr, false));
  };
  struct Cas {
    const char* Quoi;
    std::function<void()> Entre;
  };
  const Cas cas[] = {
      {"a course placed on its teacher", placerSurProf},
      {"every kept scoring forgotten", [] { OublierScoresMemorises(); }},
      {"re-scored on other weeks",
       [&] {
         SemainesCalcul = S("[1..2]");
         Rescorer(evalue);
         SemainesCalcul = S("[1..4]");
       }},
  };
  for (const Cas& c : cas) {
    Rescorer(evalue);
    ASSERT_GE(Propre(evalue), 0) << c.Quoi;
    c.Entre();
    Rescorer(evalue);
    ASSERT_GE(Propre(evalue), 0) << c.Quoi << ": clean again";
    placerSurProf();
    EXPECT_EQ(Propre(evalue), -1) << c.Quoi << ", then a course placed on its teacher";
  }
}

// A re-scoring of many courses passes over the clean ones at its set's end together: each counts as
// given back, those placed away from their best place are collected, and the last one passed is the
// one evaluated again at the end, as when they were visited one by one; a course that is no longer
// clean among them is evaluated where it stands.
TEST_F(ScoresMemorises, CleanCoursesPassedTogetherAsOneByOne) {
  const std::vector<uint32_t> cours = SixCoursDeuxPlaces();
  auto rescorerTous = [&] { RescorerEnCollectant(cours, false); };
  rescorerTous();
  const std::set<uint32_t> malPlaces = MalPlaces(cours);
  ASSERT_FALSE(malPlaces.empty()) << "a course placed away from its best place";
  ASSERT_EQ(CoursAReclasser, malPlaces);
  for (uint32_t c : cours) ASSERT_GE(Propre(c), 0);
  struct Cas {
    const char* Quoi;
    bool ChangerAutreProf;
    int64_t Evaluations, Reprises;
  };
  // The first course of the set, passed last, is evaluated again at the end (one evaluation).
  const Cas cas[] = {{"every course clean", false, 1, 6},
                     {"the fourth course's teacher given a course", true, 2, 5}};
  for (const Cas& c : cas) {
    if (c.ChangerAutreProf) {
      PlacerSurAutreProf();
      EXPECT_EQ(Propre(cours[3]), -1);
    }
    const StatistiquesScoresMemorises avant = StatsScoresMemorises;
    DernierCoursEvalue = 0;
    rescorerTous();
    EXPECT_EQ(StatsScoresMemorises.Evaluations - avant.Evaluations, c.Evaluations) << c.Quoi;
    EXPECT_EQ(StatsScoresMemorises.Reprises - avant.Reprises, c.Reprises) << c.Quoi;
    EXPECT_EQ(CoursAReclasser, malPlaces) << c.Quoi;
    EXPECT_EQ(DernierCoursEvalue, cours.front()) << c.Quoi;
    for (uint32_t k : cours) EXPECT_GE(Propre(k), 0) << c.Quoi;
  }
  CoursAReclasser.clear();
}

// The re-scoring of every course that takes part passes the clean courses its set lacks without
// joining them to it, as if they had joined it: each counts as given back, those placed away from
// their best place are collected, and the course passed or visited last (the first course, also in
// the set or not) is the one evaluated again at the end; a clean course that does not take part
// (out of the extraction) is not passed, nor any when the locked weeks changed since the courses were
// noted clean and none takes part; a course no longer clean is evaluated where it stands.
TEST_F(ScoresMemorises, EveryCourseRescoredWithTheCleanOnesApart) {
  std::vector<uint32_t> cours = SixCoursDeuxPlaces();
  const uint32_t horsExtraction = Cours({prof});
  ASSERT_TRUE(XiAllerA(TableCours, horsExtraction));
  TableCours->DansExtraction = 0;
  ASSERT_TRUE(XiModifier(TableCours));
  // Every course re-scored, the one out of the extraction marked beside them.
  RescorerEnCollectant({horsExtraction}, true);
  // The courses that take part placed away from their best place.
  auto malPlaces = [&] { return MalPlaces(cours); };
  ASSERT_FALSE(malPlaces().empty()) << "a course placed away from its best place";
  ASSERT_EQ(CoursAReclasser, malPlaces());
  for (uint32_t c : cours) ASSERT_GE(Propre(c), 0);
  // The course out of the extraction is clean too, from its own re-scoring.
  ASSERT_GE(Propre(horsExtraction), 0);
  const TypeDomaineHebdomadaire verrouillees = ParametresDeLaBase().DomaineVerrouillage();
  struct Cas {
    const char* Quoi;
    std::vector<uint32_t> Marques;
    bool ChangerAutreProf, Verrouiller;
    int64_t Evaluations, Reprises;
    bool Collectes;
  };
  const Cas cas[] = {
      {"every course clean, none in the set", {}, false, false, 1, 6, true},
      {"the first and third courses in the set", {cours[0], cours[2]}, false, false, 1, 6, true},
      {"the third course in the set", {cours[2]}, false, false, 1, 6, true},
      // That course (the seventh) evaluated too.
      {"the fourth course's teacher given a course", {}, true, false, 3, 5, true},
      {"every week locked", {}, false, true, 0, 0, false},
  };
  for (const Cas& c : cas) {
    if (c.ChangerAutreProf) {
      cours.push_back(PlacerSurAutreProf());
      EXPECT_EQ(Propre(cours[3]), -1);
    }
    if (c.Verrouiller) ParametresDeLaBase().SetDomaineVerrouillage(kDomaineComplet);
    const StatistiquesScoresMemorises avant = StatsScoresMemorises;
    DernierCoursEvalue = 0;
    RescorerEnCollectant(c.Marques, true);
    ParametresDeLaBase().SetDomaineVerrouillage(verrouillees);
    EXPECT_EQ(StatsScoresMemorises.Evaluations - avant.Evaluations, c.Evaluations) << c.Quoi;
    EXPECT_EQ(StatsScoresMemorises.Reprises - avant.Reprises, c.Reprises) << c.Quoi;
    EXPECT_EQ(CoursAReclasser, c.Collectes ? malPlaces() : std::set<uint32_t>{}) << c.Quoi;
    EXPECT_EQ(DernierCoursEvalue, c.Evaluations > 0 ? cours.front() : 0u) << c.Quoi;
    for (uint32_t k : cours) EXPECT_GE(Propre(k), 0) << c.Quoi;
  }
  CoursAReclasser.clear();
}

// Clean courses marked as bits (a word of 64 courses after another) are passed over from the highest
// as a list of the same courses is, whatever words the bounds fall in: the same count, the same
// courses collected to be reclassified, the same last one passed, and a marked course no longer clean
// stops the pass there.
TEST_F(ScoresMemorises, MarkedCleanCoursesPassedAsTheirList) {
  std::vector<uint32_t> cours;
  for (int32_t k = 0; k < 150; ++k) cours.push_back(Cours({prof}));
  for (size_t k = 5; k < cours.size(); k += 16) {
    ASSERT_TRUE(XiAllerA(TableCours, cours[k]));
    ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, static_cast<int32_t>(2 * (k / 16) + 1), S("[1..4]"), false, nullptr, false));
  }
  const uint32_t dernier = cours.back();
  ASSERT_GT(dernier, 140u) << "the courses fill three words";
  struct Cas {
    const char* Quoi;
    uint32_t Bas, Haut, Pas, Sale;
  };
  const Cas cas[] = {
      {"every course", 0, dernier + 1, 1, 0},
      {"the courses of the second word", 63, 128, 1, 0},
      {"every third course", 0, dernier + 1, 3, 0},
      {"every course down to one no longer clean", 0, dernier + 1, 1, cours[100]},
      {"every course above the last of the second word", 127, dernier + 1, 1, 0},
      {"every course but the highest, above the first of the second word", 64, dernier, 1, 0},
      {"the course just above the lower bound", 140, 142, 1, 0},
      {"no course between the bounds", 140, 141, 1, 0},
  };
  for (const Cas& c : cas) {
    RescorerEnCollectant({}, true);
    CoursAReclasser.clear();
    std::vector<uint64_t> marques(dernier / 64 + 1, 0);
    std::vector<uint32_t> liste;
    for (size_t k = 0; k < cours.size(); k += c.Pas) {
      const uint32_t n = cours[k];
      ASSERT_GE(Propre(n), 0) << c.Quoi;
      marques[n / 64] |= uint64_t{1} << (n % 64);
      if (n > c.Bas && n < c.Haut) liste.push_back(n);
    }
    if (c.Sale != 0) OublierScorePropre(c.Sale);
    RepriseScoresPermise = true;
    std::vector<uint32_t> attendus, obtenus;
    OublierDernierScoreRepris();
    const int32_t passesListe = PasserScoresPropresEnFin(liste.data(), static_cast<int32_t>(liste.size()), SemainesDeCalcul(),
                                                         OptionsPlacementCalcul.JoursFeriesAutorises, attendus);
    const uint32_t dernierListe = DernierScoreRepris();
    OublierDernierScoreRepris();
    uint32_t haut = c.Haut;
    const int32_t passes = PasserScoresPropresMarques(marques.data(), c.Bas, haut, SemainesDeCalcul(),
                                                      OptionsPlacementCalcul.JoursFeriesAutorises, obtenus);
    RepriseScoresPermise = false;
    if (c.Bas == 0 && c.Sale == 0) EXPECT_FALSE(attendus.empty()) << c.Quoi << ": some to reclassify";
    EXPECT_EQ(passes, passesListe) << c.Quoi;
    EXPECT_EQ(std::set<uint32_t>(obtenus.begin(), obtenus.end()), std::set<uint32_t>(attendus.begin(), attendus.end()))
        << c.Quoi;
    EXPECT_EQ(DernierScoreRepris(), dernierListe) << c.Quoi;
    EXPECT_EQ(haut, passes > 0 ? dernierListe : c.Haut) << c.Quoi;
    if (c.Sale != 0) EXPECT_EQ(passes, static_cast<int32_t>(liste.end() - std::upper_bound(liste.begin(), liste.end(), c.Sale)))
        << c.Quoi;
  }
  CoursAReclasser.clear();
}

// The reclassification gives back, on the course's own weeks, the scoring of a course it does not
// move: a clean course whose record holds that scoring already stays clean, one whose record it
// rewrites (a scoring on other weeks than the re-scoring's, which differs) is clean no longer.
TEST_F(ScoresMemorises, CleanThroughAScoringGivenBackThatItsRecordHolds) {
  const uint32_t evalue = Cours({prof, salle1});
  auto ecrit = [&] {
    EXPECT_TRUE(XiAllerA(TableCours, evalue));
    const TypeCours c = *TableCours;
    return std::tuple{c.MeilleurePlace, c.SemainesMeilleurePlace, c.MeilleureValeur, c.ScoreOrdre};
  };
  SemainesCalcul = S("[1..2]");
  ASSERT_TRUE(XiAllerA(TableCours, evalue));
  CalculerScoreCoursEtFils(false);
  const auto surDeux = ecrit();
  SemainesCalcul = S("[1..4]");
  Rescorer(evalue);
  const auto surQuatre = ecrit();
  ASSERT_NE(surDeux, surQuatre) << "the scorings of the two week sets differ";
  ASSERT_GE(Propre(evalue), 0);
  auto reprendre = [&](const char* semaines) {
    RepriseScoresPermise = true;
    const ResultatScore* r = ReprendreScoreCours(evalue, S(semaines), false);
    RepriseScoresPermise = false;
    return r != nullptr;
  };
  EXPECT_TRUE(reprendre("[1..4]"));
  EXPECT_GE(Propre(evalue), 0) << "given back as its record holds it";
  EXPECT_EQ(ecrit(), surQuatre);
  EXPECT_TRUE(reprendre("[1..2]"));
  EXPECT_EQ(ecrit(), surDeux);
  EXPECT_EQ(Propre(evalue), -1) << "its record rewritten with the other weeks' scoring";
  Rescorer(evalue);
  EXPECT_EQ(ecrit(), surQuatre);
  EXPECT_GE(Propre(evalue), 0);
}

}  // namespace velcor::test
