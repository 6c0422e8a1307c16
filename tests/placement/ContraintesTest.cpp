#include "placement/Contraintes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "placement/Diagnostics.h"
#include "placement/PoidsPlacement.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

namespace velcor::test {

// A grid of 5 days x 10 slots (half-day at 5); a teacher (record 1), a class (2), a room group of
// two rooms (3) with its rooms (4, 5).
class Evaluation : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    classe = InsererRessource(kGenreClasse, "6A", 2, 1120);
    groupe = InsererRessource(kGenreSalle, "LABOS", 3, 1680, 2);
    salle1 = InsererRessource(kGenreSalle, "L1", 4, 2240, 1);
    salle2 = InsererRessource(kGenreSalle, "L2", 5, 2800, 1);
    ASSERT_TRUE(CreerRelationRessources(groupe, salle1));
    ASSERT_TRUE(CreerRelationRessources(groupe, salle2));
    FractionsCours = {};
  }
  void TearDown() override {
    FractionsCours = {};
    EnvironnementPlacement = {};
    AvecBasePlacement::TearDown();
  }
  // A course of that duration, state and place on the weeks, linked to the resources.
  uint32_t Cours(uint32_t duree, uint8_t etat, uint32_t place, std::initializer_list<uint32_t> ressources,
                 const char* semaines = "[1..4]", uint8_t genre = kGenreCoursSimple, uint32_t matiere = 0) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = genre;
    c.Etat = etat;
    c.Duree = duree;
    c.Place = place;
    c.Matiere = matiere;
    c.SemainesPlacees = c.DomaineSemaines = S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    return InsererCoursEtLiens(c, ressources, ident);
  }
  // Evaluates the course; the places refused in week 1 on day 0.
  std::vector<int32_t> Refusees(uint32_t cours, bool diagnostiquer = false, int semaine = 1) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    int32_t n = 0;
    EXPECT_TRUE(EvaluerPlacesCoursCourant(S("[1..4]"), diagnostiquer, false, false, false, n));
    std::vector<int32_t> v;
    for (int32_t p = 0; p < 10; ++p)
      if (ValeursPlaces->SemainesRefusees(p).Contient(semaine)) v.push_back(p);
    return v;
  }
  // A TD part of the class, in the class's partition "TD".
  uint32_t Partie(uint32_t de, const std::string& nom, uint32_t ordre, int32_t id) {
    if (!ChercherPartitionDeClasse(de, "TD")) EXPECT_TRUE(CreerPartition("TD", de));
    const auto partition = static_cast<uint32_t>(TablePartitions->Numero);
    const uint32_t partie = InsererRessource(kGenreTD, nom, ordre, id);
    EXPECT_TRUE(XiAllerA(TableRessources, partie));
    TableRessources->NumeroPartition = partition;
    EXPECT_TRUE(XiModifier(TableRessources));
    EXPECT_TRUE(CreerRelationRessources(de, partie));
    return partie;
  }
  using V = std::vector<int32_t>;
  uint32_t prof = 0, classe = 0, groupe = 0, salle1 = 0, salle2 = 0;
  int32_t ident = 0;
};

TEST_F(Evaluation, EndOfDayAndCoursesLongerThanTheDay) {
  EXPECT_EQ(Refusees(Cours(3, kEtatAPlacer, 50, {prof})), (V{8, 9}));
  EXPECT_EQ(Refusees(Cours(10, kEtatAPlacer, 50, {prof})), (V{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Longer than the day: refused everywhere, nothing read from the previous day's places.
  const uint32_t c = Cours(11, kEtatAPlacer, 50, {prof});
  EXPECT_EQ(Refusees(c, true), (V{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ValeursPlaces->SemainesRefusees(49), S("[1..4]"));
  EXPECT_EQ(Diagnostics->Motifs(0, S("[1]")), 1 << MD_FinDeJournee);
  int32_t motifs = 0;
  EXPECT_FALSE(DiagnostiquerPlaceCours(prof, 0, 0, 11, S("[1]"), false, motifs, -1));
}

// A teacher's occupations refuse every start that overlaps them, even where the starts refused
// for one occupying course cover the slot of another (no double booking).
TEST_F(Evaluation, OccupationRefusesEveryOverlappingStart) {
  Cours(1, kEtatPlace, 4, {prof});
  Cours(1, kEtatPlace, 3, {prof});
  Cours(1, kEtatAPlacer, 7, {prof});  // not placed: occupies nothing
  const uint32_t c = Cours(2, kEtatAPlacer, 50, {prof});
  EXPECT_EQ(Refusees(c, true), (V{2, 3, 4, 9}));
  EXPECT_EQ(Diagnostics->Motifs(2, S("[1]")), 1 << MD_Occupation);
}

// A room group of n rooms stays open while at most n - 1 other courses use it or its rooms: its
// counter starts at n + 1 and the evaluated course's own link takes one.
TEST_F(Evaluation, RoomGroupCounterStartsAtRoomsPlusOne) {
  struct Cas {
    int autres;
    bool refusee;
  } cas[] = {{0, false}, {1, false}, {2, true}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.autres);
    if (k.autres == 1) Cours(1, kEtatPlace, 4, {salle1});
    if (k.autres == 2) Cours(1, kEtatPlace, 4, {salle2});
    const uint32_t c = Cours(1, kEtatAPlacer, 50, {groupe});
    const V r = Refusees(c, true);
    EXPECT_EQ(std::count(r.begin(), r.end(), 4) == 1, k.refusee);
    if (k.refusee) {
      EXPECT_NE(Diagnostics->Motifs(4, S("[1]")) & (1 << MD_GroupeSallesComplet), 0);
    }
  }
}

// An occupying fraction of the evaluated split course counts only when locked.
TEST_F(Evaluation, FractionsOfTheEvaluatedCourseOccupyOnlyWhenLocked) {
  for (uint8_t etat : {kEtatPlace, kEtatVerrouille, kEtatVerrouilleSouple}) {
    SCOPED_TRACE(etat);
    const uint32_t entier = Cours(1, kEtatAPlacer, 50, {prof}, "[1..4]", kGenreCoursEntier);
    const uint32_t fraction = Cours(1, etat, 6, {prof}, "[2]", kGenreFraction);
    FractionsCours.CoursEntier = [&](int32_t) { return entier; };
    FractionsCours.Fractions = [&](uint32_t) { return std::vector<uint32_t>{fraction}; };
    const V r = Refusees(entier, false, 2);
    EXPECT_EQ(std::count(r.begin(), r.end(), 6) == 1, etat != kEtatPlace);
    EXPECT_EQ(Refusees(entier, false, 1), (V{})) << "only its own weeks";
    SupprimerCoursDiagnostic(fraction);
  }
}

TEST_F(Evaluation, HolidaysWithinTheGridOnly) {
  const TDateTime premier = 45537;  // day 0 of week 1
  ParametresDeLaBase().SetPremiereDate(premier);
  auto ferie = [&](double date) {
    *TableJoursFeries = TypeJourFerie{static_cast<int32_t>(date), date, date};
    ASSERT_TRUE(XiInserer(TableJoursFeries));
  };
  ferie(premier + 7 * 2 + 1);  // week 3, day 1
  ferie(premier + 7 * 1 + 6);  // week 2, day 6: beyond the 5 days of the grid
  const uint32_t c = Cours(1, kEtatAPlacer, 50, {prof});
  XiAllerA(TableCours, c);
  int32_t n = 0;
  ASSERT_TRUE(EvaluerPlacesCoursCourant(S("[1..4]"), false, false, false, false, n));
  EXPECT_EQ(ValeursPlaces->SemainesRefusees(10), S("[3]"));
  EXPECT_EQ(ValeursPlaces->SemainesRefusees(19), S("[3]"));
  for (int p = 0; p < 50; ++p)
    if (p / 10 != 1) {
      EXPECT_EQ(ValeursPlaces->SemainesRefusees(p), kDomaineVide) << p;
    }
  XiAllerA(TableCours, c);
  ASSERT_TRUE(EvaluerPlacesCoursCourant(S("[1..4]"), false, false, false, true, n));
  EXPECT_EQ(ValeursPlaces->SemainesRefusees(10), kDomaineVide) << "holidays allowed";
}

// Lunch window slots 4..5, one free slot wanted, for teachers.
TEST_F(Evaluation, LunchBreak) {
  PauseDejeuner = {1, 4, 6, 1, 1};
  struct Cas {
    const char* nom;
    int32_t autre, longueurAutre;  // another course of the teacher (-1: none)
    uint32_t duree;
    V refusees;
  } cas[] = {
      {"a course filling the window", -1, 0, 2, {4, 9}},
      {"the other course and ours fill it", 5, 1, 2, {3, 4, 5, 9}},
      {"one slot left by the other course", 5, 1, 1, {4, 5}},
      {"an overlapped course counts as gone", 4, 2, 1, {4, 5}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    uint32_t autre = 0;
    if (k.autre >= 0) autre = Cours(static_cast<uint32_t>(k.longueurAutre), kEtatPlace, static_cast<uint32_t>(k.autre), {prof});
    EXPECT_EQ(Refusees(Cours(k.duree, kEtatAPlacer, 50, {prof})), k.refusees);
    SupprimerCoursDiagnostic(autre);
  }
  // Two courses on one window slot (slot 4: one of 1 slot, one of 2): the starts of that day are
  // judged from the list of the courses, those overlapping the start counted as gone.
  const uint32_t x = Cours(1, kEtatPlace, 4, {prof});
  const uint32_t y = Cours(2, kEtatPlace, 4, {prof});
  EXPECT_EQ(Refusees(Cours(1, kEtatAPlacer, 50, {prof}), true), (V{4, 5}));
  EXPECT_EQ(Diagnostics->Motifs(4, S("[1]")), 1 << MD_Occupation) << "slot 5 stays free for lunch";
  EXPECT_EQ(Diagnostics->Motifs(5, S("[1]")), (1 << MD_Occupation) | (1 << MD_PauseDejeuner))
      << "the course of slot 4 alone is left: no free slot";
  SupprimerCoursDiagnostic(x);
  SupprimerCoursDiagnostic(y);
  // When neither end of the day holds the course and the free slots, the rule does not apply.
  PauseDejeuner = {1, 4, 6, 5, 1};
  EXPECT_EQ(Refusees(Cours(2, kEtatAPlacer, 50, {prof})), (V{9}));
  // Kinds not concerned.
  PauseDejeuner = {1, 4, 6, 1, 1};
  EXPECT_EQ(Refusees(Cours(2, kEtatAPlacer, 50, {classe})), (V{9}));
}

// Unavailabilities refuse every start that overlaps them; the course's own are held by its whole
// course, a class part takes its class's.
TEST_F(Evaluation, UnavailabilitiesOfTheCourseAndOfItsResources) {
  const uint32_t c = Cours(2, kEtatAPlacer, 50, {prof});
  InsererIndisponibilite(true, prof, kGenreIndisponibilite, 3, 4, "[1]");
  InsererIndisponibilite(false, c, kGenreIndisponibilite, 7, 7, "[1..4]");
  EXPECT_EQ(Refusees(c, true), (V{2, 3, 4, 6, 7, 9}));
  EXPECT_EQ(Diagnostics->Motifs(3, S("[1]")), 1 << MD_IndispoRessource);
  EXPECT_EQ(Diagnostics->Motifs(7, S("[1]")), 1 << MD_IndispoCours);
  EXPECT_EQ(Refusees(c, false, 2), (V{6, 7, 9})) << "the teacher is free in week 2";

  // A fraction is refused where its whole course is unavailable.
  const uint32_t entier = Cours(1, kEtatAPlacer, 50, {prof}, "[1..4]", kGenreCoursEntier);
  const uint32_t fraction = Cours(1, kEtatAPlacer, 50, {prof}, "[1..4]", kGenreFraction);
  FractionsCours.CoursEntier = [=](int32_t) { return entier; };
  InsererIndisponibilite(false, entier, kGenreIndisponibilite, 1, 1, "[1..4]");
  EXPECT_EQ(Refusees(fraction), (V{1, 3, 4}));

  const uint32_t td = Partie(classe, "T1", 6, 3360);
  InsererIndisponibilite(true, classe, kGenreIndisponibilite, 5, 5, "[1..4]");
  EXPECT_EQ(Refusees(Cours(1, kEtatAPlacer, 50, {td})), (V{5}));
}

// A wish adds its weight times the slots it shares with the course at each start that meets it.
TEST_F(Evaluation, WishesOfTheCourseAndOfItsResources) {
  OptionsPlacement[kPoidsVoeuxRessource] = 3;
  OptionsPlacement[kPoidsVoeuxCours] = 5;
  const int32_t w6 = Poids(kPoidsVoeuxRessource), w7 = Poids(kPoidsVoeuxCours);
  ASSERT_TRUE(w6 != 0 && w7 != 0 && w6 != w7);
  const uint32_t c = Cours(2, kEtatAPlacer, 50, {prof});
  InsererIndisponibilite(true, prof, kGenreVoeu, 2, 2, "[1..4]");
  InsererIndisponibilite(false, c, kGenreVoeu, 5, 6, "[1..4]");
  EXPECT_EQ(Refusees(c, true), (V{9})) << "a wish refuses nothing";
  struct Cas {
    int32_t place, valeur;
  } cas[] = {{0, 0}, {1, w6}, {2, w6}, {3, 0}, {4, w7}, {5, 2 * w7}, {6, w7}, {7, 0}};
  for (const Cas& k : cas) EXPECT_EQ(ValeursPlaces->ValeurSemaine(k.place, 1), k.valeur) << k.place;
}

// Two incompatible subjects do not share a day of a class; a subject is incompatible with itself
// only while its daily maximum is 0.
TEST_F(Evaluation, IncompatibleSubjectsOfAClass) {
  ASSERT_TRUE(CreerMatiere("MATH", "Maths"));
  const uint32_t maths = XiNumeroCourant(TableMatieres);
  ASSERT_TRUE(CreerMatiere("PHYS", "Physique"));
  const uint32_t physique = XiNumeroCourant(TableMatieres);
  Cours(1, kEtatPlace, 3, {classe}, "[1..4]", kGenreCoursSimple, physique);
  const uint32_t c = Cours(1, kEtatAPlacer, 50, {classe}, "[1..4]", kGenreCoursSimple, maths);
  EXPECT_EQ(Refusees(c), (V{3}));
  InsererIncompatibilite(maths, physique);
  EXPECT_EQ(Refusees(c, true), (V{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Diagnostics->Motifs(0, S("[1]")), 1 << MD_IncompatibiliteMatiere);
  EXPECT_EQ(ValeursPlaces->SemainesRefusees(13), kDomaineVide) << "other days stay open";
  // With itself: a second course of physics.
  const uint32_t p2 = Cours(1, kEtatAPlacer, 50, {classe}, "[1..4]", kGenreCoursSimple, physique);
  InsererIncompatibilite(physique, physique);
  ASSERT_TRUE(XiAllerA(TableMatieres, physique));
  TableMatieres->MaxHeuresJour = 0;
  ASSERT_TRUE(XiModifier(TableMatieres));
  EXPECT_EQ(Refusees(p2), (V{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(XiAllerA(TableMatieres, physique));
  TableMatieres->MaxHeuresJour = 4;
  ASSERT_TRUE(XiModifier(TableMatieres));
  EXPECT_EQ(Refusees(p2), (V{3})) << "a daily maximum lifts the rule";
}

// An occupying course takes its resource only on the weeks of its link to it, and over its whole
// duration, whether the evaluation records causes or not.
TEST_F(Evaluation, AnOccupyingCourseTakesItsResourceOnItsLinksWeeks) {
  const uint32_t occupant = Cours(2, kEtatPlace, 3, {prof});
  for (bool b = XiPremier(TableRelationsCours, 0); b; b = XiSuivant(TableRelationsCours, 0))
    if (TableRelationsCours->Cours == occupant) {
      TableRelationsCours->Semaines = S("[1..2]");
      ASSERT_TRUE(XiModifier(TableRelationsCours));
    }
  const uint32_t c = Cours(1, kEtatAPlacer, 50, {prof});
  for (const bool diagnostiquer : {false, true}) {
    EXPECT_EQ(Refusees(c, diagnostiquer, 2), (V{3, 4})) << diagnostiquer;
    EXPECT_EQ(Refusees(c, diagnostiquer, 3), V{}) << diagnostiquer;
  }
}

// Whether a subject has a relation at all is asked of the relations as they stand at each evaluation:
// a relation made or removed between two evaluations of the same course counts at once.
TEST_F(Evaluation, IncompatibilityFollowsTheRelationsAsTheyChange) {
  ASSERT_TRUE(CreerMatiere("MATH", "Maths"));
  const uint32_t maths = XiNumeroCourant(TableMatieres);
  ASSERT_TRUE(CreerMatiere("PHYS", "Physique"));
  const uint32_t physique = XiNumeroCourant(TableMatieres);
  // Every relation of maths removed; physics keeps its own, so that the table is never empty.
  auto retirerMaths = [&] {
    std::vector<uint32_t> numeros;
    for (bool b = XiPremier(TableRelationsMatieres, 0); b; b = XiSuivant(TableRelationsMatieres, 0))
      if (TableRelationsMatieres->Premiere == maths || TableRelationsMatieres->Seconde == maths)
        numeros.push_back(XiNumeroCourant(TableRelationsMatieres));
    for (uint32_t n : numeros) {
      ASSERT_TRUE(XiAllerA(TableRelationsMatieres, n));
      ASSERT_TRUE(XiSupprimer(TableRelationsMatieres));
    }
  };
  retirerMaths();
  ASSERT_GT(XiNombre(TableRelationsMatieres), 0);
  Cours(1, kEtatPlace, 3, {classe}, "[1..4]", kGenreCoursSimple, physique);
  const uint32_t c = Cours(1, kEtatAPlacer, 50, {classe}, "[1..4]", kGenreCoursSimple, maths);
  EXPECT_EQ(Refusees(c), (V{3})) << "no relation";
  InsererIncompatibilite(maths, physique);
  EXPECT_EQ(Refusees(c), (V{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "the relation just made";
  retirerMaths();
  EXPECT_EQ(Refusees(c), (V{3})) << "the relation removed";
}

// Two parts joined by a part link share students: a course of one occupies the other, whether the
// parts belong to one class or to two.
TEST_F(Evaluation, LinkedPartsOccupyEachOther) {
  const uint32_t autreClasse = InsererRessource(kGenreClasse, "6B", 7, 3920);
  const uint32_t t1 = Partie(classe, "T1", 8, 4480);
  const uint32_t t2 = Partie(classe, "T2", 9, 5040);
  const uint32_t t3 = Partie(autreClasse, "T3", 10, 5600);
  ASSERT_EQ(RessourceDeRattachementDe(t3), autreClasse);
  Cours(1, kEtatPlace, 2, {t2});
  Cours(1, kEtatPlace, 6, {t3});
  const uint32_t c = Cours(1, kEtatAPlacer, 50, {t1});
  EXPECT_EQ(Refusees(c), V{}) << "parts not linked: no student in common";
  int32_t id = 700;
  for (auto [a, b] : {std::pair{t1, t2}, std::pair{t2, t1}, std::pair{t1, t3}, std::pair{t3, t1}}) {
    *TableLiensParties = TypeLienParties{++id * 12, 1, a, b};
    ASSERT_TRUE(XiInserer(TableLiensParties));
  }
  EXPECT_EQ(Refusees(c, true), (V{2, 6}));
  EXPECT_EQ(Diagnostics->Motifs(2, S("[1]")), 1 << MD_Occupation);
  // And the other way: the course of T2 is refused where the linked T1 has one.
  Cours(1, kEtatPlace, 8, {t1});
  EXPECT_EQ(Refusees(Cours(1, kEtatAPlacer, 50, {t2})), (V{2, 8}));
}

TEST_F(Evaluation, MinimumSpacing) {
  Reglages.EspacementMinimumProfesseur = 1;
  Cours(1, kEtatPlace, 4, {prof});
  EXPECT_EQ(Refusees(Cours(1, kEtatAPlacer, 50, {prof}), true), (V{3, 4, 5}));
  EXPECT_EQ(Diagnostics->Motifs(3, S("[1]")), 1 << MD_Intercours);
  Reglages.EspacementMinimumProfesseur = 0;
  EXPECT_EQ(Refusees(Cours(1, kEtatAPlacer, 50, {prof})), (V{4}));
}

TEST_F(Evaluation, SubjectAndResourceLimits) {
  ASSERT_TRUE(CreerMatiere("MATH", "Maths"));
  const uint32_t maths = XiNumeroCourant(TableMatieres);
  TableMatieres->MaxHeuresJour = 2;
  XiModifier(TableMatieres);
  OptionsPlacement[kPoidsRepartitionMatieres] = -10;
  Cours(1, kEtatPlace, 1, {classe}, "[1..4]", kGenreCoursSimple, maths);
  const uint32_t c = Cours(1, kEtatAPlacer, 50, {classe}, "[1..4]", kGenreCoursSimple, maths);
  EXPECT_EQ(Refusees(c), (V{1})) << "one course of the subject leaves room for one more";
  EXPECT_EQ(ValeursPlaces->ValeurSemaine(3, 1), 8 * -10 * 1) << "the same day";
  EXPECT_EQ(ValeursPlaces->ValeurSemaine(13, 1), -10) << "the next day";
  EXPECT_EQ(ValeursPlaces->ValeurSemaine(23, 1), 0);
  Cours(1, kEtatPlace, 6, {classe}, "[1..4]", kGenreCoursSimple, maths);
  EXPECT_EQ(Refusees(c, true), (V{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Diagnostics->Motifs(0, S("[1]")), 1 << MD_MatiereParJour);
  // The teacher's own maximum per week: 2 slots, a course of 2 already placed on day 1.
  ASSERT_TRUE(XiAllerA(TableRessources, prof));
  TableRessources->MaxHeuresHebdo = 2;
  XiModifier(TableRessources);
  Cours(2, kEtatPlace, 12, {prof});
  const V r = Refusees(Cours(1, kEtatAPlacer, 50, {prof}), true);
  EXPECT_EQ(r, (V{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Diagnostics->Motifs(0, S("[1]")), 1 << MD_RessourceParSemaine);
}

TEST_F(Evaluation, DiagnosisOfAPlaceForAResource) {
  Cours(2, kEtatPlace, 4, {prof});
  const uint32_t avant = XiNombre(TableCours);
  int32_t motifs = 0;
  EXPECT_FALSE(DiagnostiquerPlaceCours(prof, 0, 4, 1, S("[1..4]"), false, motifs, -1));
  EXPECT_EQ(motifs, 1 << MD_Occupation);
  EXPECT_TRUE(DiagnostiquerPlaceCours(prof, 0, 4, 1, S("[1..4]"), false, motifs, 1 << MD_Intercours))
      << "occupation not counted";
  EXPECT_TRUE(DiagnostiquerPlaceCours(prof, 0, 0, 1, S("[1..4]"), false, motifs, -1));
  EXPECT_EQ(XiNombre(TableCours), static_cast<int32_t>(avant)) << "the temporary course is gone";
}

// The whole chain on one course: best place and order score written to the record.
TEST_F(Evaluation, PlaceValuesBestPlaceAndScore) {
  // A room takes no gap cost: every free place is worth 0.
  Cours(1, kEtatPlace, 0, {salle1});
  const uint32_t c = Cours(1, kEtatAPlacer, 50, {salle1});
  XiAllerA(TableCours, c);
  CalculerValeursPlacesCours(S("[1..4]"), false, true, false, false);
  XiAllerA(TableCours, c);
  EXPECT_EQ(TableCours->MeilleurePlace, 10u) << "the first slot of a day";
  EXPECT_EQ(TableCours->SemainesMeilleurePlace, S("[1..4]"));
  EXPECT_EQ(TableCours->MeilleureValeur, 0);
  // Places compete at equal value (a loss of 0); 49 feasible places; 48 weeks short of 52.
  EXPECT_EQ(TableCours->ScoreOrdre, 10 * 49 * 49 + 480);
}

}  // namespace velcor::test
