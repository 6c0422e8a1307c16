// The automatic placement run: re-scoring every 100 courses, the second try that displaces, the stop
// at the first failure, an interruption that keeps what is placed, the improvement pass, the cause of
// a failure, and small schools with a complete timetable placed whole.

#include "placement/PlacementAuto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "data/base/CommandesParametresBase.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Noyau.h"
#include "foundation/Xi.h"
#include "placement/AmeliorationPlacement.h"
#include "placement/CauseEchec.h"
#include "placement/PoidsPlacement.h"
#include "placement/Resoluteur.h"
#include "placement/ScoreCours.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Indisponibilites.h"

namespace velcor::test {

class Calcul : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    // The window's hooks start empty; what the units' start filled comes back afterwards.
    avant = EnvironnementCalcul;
    EnvironnementCalcul = {};
    EnvironnementCalcul.AjouterSemainesRessource = avant.AjouterSemainesRessource;
    UsageExclusifSansServeur();
    // Every resource shows, so that the courses stay visible when they change.
    visibles = OptionDonneesVisibles;
    OptionDonneesVisibles = 0;
    SemainesCalculDefinies = true;
    SemainesCalcul = S("[1..4]");
    matiere = InsererMatiereVisible();
    ASSERT_NE(matiere, 0u);
  }
  void TearDown() override {
    EnvironnementCalcul = avant;
    AvantTraiterMessages = nullptr;
    OptionDonneesVisibles = visibles;
    SemainesCalculDefinies = false;
    SemainesCalcul = {};
    AvecBasePlacement::TearDown();
  }
  uint32_t Cours(uint8_t etat, uint32_t place, std::initializer_list<uint32_t> ressources, uint32_t duree = 1) {
    return InsererCoursEtLiens(CoursSimple(etat, place, matiere, ident, duree), ressources, ident);
  }
  TypeCours Lire(uint32_t cours) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    return *TableCours;
  }
  int32_t ident = 0;
  uint8_t visibles = 0;
  uint32_t matiere = 0;
  CrochetsCalcul avant;
};

// The weeks a run placed a course on go to the modified weeks of its resources and of the
// resources linked to them, while the base follows those weeks.
TEST_F(Calcul, PlacedWeeksGoToTheResourcesModifiedWeeks) {
  const uint32_t p = InsererRessource(kGenreEnseignant, "P", 1, 560);
  const uint32_t k = InsererRessource(kGenreClasse, "K", 2, 1120);
  const uint32_t q = InsererRessource(kGenreEnseignant, "Q", 3, 1680);
  Cours(kEtatAPlacer, 50, {p, k});
  auto modifiees = [](uint32_t r) {
    EXPECT_TRUE(XiAllerA(TableRessources, r));
    return TableRessources->DomaineModifie;
  };
  Reglages.SuiviModificationsHTML = 0;
  LancerPlacementAutomatique(false, 0);
  EXPECT_EQ(modifiees(p), kDomaineVide) << "the base does not follow them";
  Reglages.SuiviModificationsHTML = 1;
  Cours(kEtatAPlacer, 50, {p, k});
  LancerPlacementAutomatique(false, 0);
  EXPECT_EQ(BilanDernierCalcul.Places, 1);
  EXPECT_EQ(modifiees(p), S("[1..4]"));
  EXPECT_EQ(modifiees(k), S("[1..4]"));
  EXPECT_EQ(modifiees(q), kDomaineVide);
}

// With a non-negative score first, 100 courses are placed between two re-scorings.
TEST_F(Calcul, HundredCoursesBetweenRescorings) {
  Grille(5, 40, 20);
  const uint32_t profs[3] = {InsererRessource(kGenreEnseignant, "A", 1, 560), InsererRessource(kGenreEnseignant, "B", 2, 1120),
                             InsererRessource(kGenreEnseignant, "C", 3, 1680)};
  for (int i = 0; i < 230; ++i) Cours(kEtatAPlacer, 200, {profs[i % 3]});
  LancerPlacementAutomatique(false, 0);
  const BilanCalcul& b = BilanDernierCalcul;
  EXPECT_EQ(b.Places, 230);
  EXPECT_EQ(b.Echecs, 0);
  ASSERT_EQ(b.PlacesEntreRecalculs.size(), 2u);
  EXPECT_EQ(b.PlacesEntreRecalculs[0], 100);
  EXPECT_EQ(b.PlacesEntreRecalculs[1], 100);
  EXPECT_FALSE(SemainesCalculDefinies && SemainesCalcul != S("[1..4]")) << "the calculation weeks are restored";
}

// The course with no free place displaces a placed course of a higher score, which goes back to
// be placed and finds the other place.
TEST_F(Calcul, SecondTryDisplaces) {
  Grille(1, 2, 1);
  const uint32_t p = InsererRessource(kGenreEnseignant, "P", 1, 560);
  const uint32_t q = InsererRessource(kGenreEnseignant, "Q", 2, 1120);
  const uint32_t k = InsererRessource(kGenreClasse, "K", 3, 1680);
  const uint32_t occupant = Cours(kEtatPlace, 0, {p});
  const uint32_t verrou = Cours(kEtatVerrouille, 1, {q, k});
  const uint32_t c = Cours(kEtatAPlacer, 2, {p, k});
  LancerPlacementAutomatique(false, 0);
  EXPECT_EQ(Lire(c).Etat, kEtatPlace);
  EXPECT_EQ(Lire(c).Place, 0u);
  EXPECT_EQ(Lire(occupant).Etat, kEtatPlace) << "placed again";
  EXPECT_EQ(Lire(occupant).Place, 1u);
  EXPECT_EQ(Lire(verrou).Place, 1u);
  EXPECT_EQ(BilanDernierCalcul.SecondsEssais, 1);
  EXPECT_EQ(BilanDernierCalcul.Echecs, 0);
}

// Stop at the first failure: failed courses are not reset and the run ends on the first course
// that stays failed. Without the option every course is tried and old failures are retried.
TEST_F(Calcul, StopAtTheFirstFailure) {
  for (bool arret : {true, false}) {
    SCOPED_TRACE(arret);
    SetUp();
    const uint32_t t = InsererRessource(kGenreEnseignant, "T", 1, 560);
    const uint32_t ancien = Cours(kEtatEchec, 50, {t});
    ASSERT_TRUE(XiAllerA(TableCours, ancien));
    TableCours->CauseEchec = 5;
    XiModifier(TableCours);
    const uint32_t trop1 = Cours(kEtatAPlacer, 50, {t}, 11);
    const uint32_t trop2 = Cours(kEtatAPlacer, 50, {t}, 11);
    const uint32_t libre = Cours(kEtatAPlacer, 50, {t});
    OptionsPlacementCalcul.ArretPremierEchec = arret;
    LancerPlacementAutomatique(false, 0);
    const int echecs = (Lire(trop1).Etat == kEtatEchec) + (Lire(trop2).Etat == kEtatEchec);
    if (arret) {
      EXPECT_TRUE(BilanDernierCalcul.ArretSurEchec);
      EXPECT_EQ(echecs, 1);
      EXPECT_EQ(Lire(libre).Etat, kEtatAPlacer);
      EXPECT_EQ(Lire(ancien).Etat, kEtatEchec);
      EXPECT_EQ(Lire(ancien).CauseEchec, 5);
    } else {
      EXPECT_FALSE(BilanDernierCalcul.ArretSurEchec);
      EXPECT_EQ(echecs, 2);
      EXPECT_EQ(Lire(libre).Etat, kEtatPlace);
      EXPECT_EQ(Lire(ancien).Etat, kEtatPlace) << "reset, then placed";
      EXPECT_EQ(Lire(ancien).CauseEchec, 0);
    }
    TearDown();
  }
  SetUp();
}

// A confirmed stop ends the run and keeps every placement made; a refused one lets it go on.
TEST_F(Calcul, InterruptionKeepsThePlacements) {
  for (bool confirme : {true, false}) {
    SCOPED_TRACE(confirme);
    SetUp();
    const uint32_t t = InsererRessource(kGenreEnseignant, "T", 1, 560);
    std::vector<uint32_t> cours;
    for (int i = 0; i < 10; ++i) cours.push_back(Cours(kEtatAPlacer, 50, {t}));
    static int pompes;
    pompes = 0;
    AvantTraiterMessages = [] {
      if (++pompes == 4) ArretDemande = true;
    };
    int questions = 0;
    EnvironnementCalcul.ConfirmerInterruption = [&] {
      ++questions;
      return confirme;
    };
    LancerPlacementAutomatique(false, 0);
    int places = 0;
    for (uint32_t c : cours) places += Lire(c).Etat == kEtatPlace;
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(CalculInterrompu, confirme);
    EXPECT_EQ(places, confirme ? 3 : 10);
    EXPECT_EQ(BilanDernierCalcul.Places, places);
    EXPECT_FALSE(ArretDemande);
    TearDown();
  }
  SetUp();
}

// Stopping the run from the calculation window while the resolver works (the window asked already):
// the resolver ends and so does the run, without a second question; later courses stay to place.
TEST_F(Calcul, StopAskedDuringTheResolverEndsTheRun) {
  Grille(1, 2, 1);
  const uint32_t t = InsererRessource(kGenreEnseignant, "T", 1, 560);
  std::vector<uint32_t> cours;
  for (int i = 0; i < 6; ++i) cours.push_back(Cours(kEtatAPlacer, 0, {t}));
  // The window's "yes" while the resolver shows its pass.
  EnvironnementResolution.AfficherPasse = [](uint32_t, uint32_t) { InterruptionResolution = ArretDemande = true; };
  int questions = 0;
  EnvironnementCalcul.ConfirmerInterruption = [&] {
    ++questions;
    return true;
  };
  LancerPlacementAutomatique(false, 2);
  EnvironnementResolution = {};
  UsageExclusifSansServeur();
  int aPlacer = 0;
  for (uint32_t c : cours) aPlacer += Lire(c).Etat == kEtatAPlacer;
  EXPECT_EQ(questions, 0);
  EXPECT_TRUE(CalculInterrompu);
  EXPECT_GT(aPlacer, 0) << "the run went on after the resolver was stopped";
  InterruptionResolution = false;
}

// Two courses of a teacher whose every place is held by her locked courses fail one after the
// other, each handed to the resolver: each keeps the cause it was given, the second one's
// resolution leaving the first one's alone.
TEST_F(Calcul, EveryCourseLeftFailedByARunKeepsItsCause) {
  Grille(1, 2, 1);
  const uint32_t p = InsererRessource(kGenreEnseignant, "P", 1, 560);
  Cours(kEtatVerrouille, 0, {p});
  Cours(kEtatVerrouille, 1, {p});
  const uint32_t a = Cours(kEtatAPlacer, 2, {p}), b = Cours(kEtatAPlacer, 2, {p});
  LancerPlacementAutomatique(false, 2);
  EXPECT_EQ(BilanDernierCalcul.Echecs, 2);
  for (uint32_t c : {a, b}) {
    EXPECT_EQ(Lire(c).Etat, kEtatEchec) << c;
    EXPECT_NE(Lire(c).CauseEchec, 0) << c;
  }
}

// A course whose places the locked courses of its teacher and its class hold between them fails
// with no definite cause: the run names the resources holding them (the teacher holding as many first).
TEST_F(Calcul, AFailureNamesTheResourcesHoldingItsPlaces) {
  Grille(1, 4, 2);
  const uint32_t p = InsererRessource(kGenreEnseignant, "P", 1, 560);
  const uint32_t k = InsererRessource(kGenreClasse, "K", 2, 1120);
  Cours(kEtatVerrouille, 0, {p});
  Cours(kEtatVerrouille, 1, {p});
  Cours(kEtatVerrouille, 2, {k});
  Cours(kEtatVerrouille, 3, {k});
  const uint32_t c = Cours(kEtatAPlacer, 4, {p, k});
  LancerPlacementAutomatique(false, 0);
  EXPECT_EQ(Lire(c).Etat, kEtatEchec);
  EXPECT_EQ(Lire(c).CauseEchec, kCauseEchecPlacesOccupees);
  EXPECT_EQ(Lire(c).RessourceEchec, p);
}

// The improvement pass moves a course to a better place once its rival is gone, and places a
// failed course that has become placeable.
TEST_F(Calcul, ImprovementMovesAndPlacesFailures) {
  Grille(1, 2, 1);
  const uint32_t p = InsererRessource(kGenreEnseignant, "P", 1, 560);
  const uint32_t k = InsererRessource(kGenreClasse, "K", 2, 1120);
  const uint32_t echec = Cours(kEtatEchec, 2, {p, k});
  const uint32_t place = Cours(kEtatPlace, 0, {p});
  // The failed course can only take place 0 (place 1 is closed to its class by a locked course).
  Cours(kEtatVerrouille, 1, {k});
  // The placed course prefers no place over the other: moving it only frees place 0 when the
  // failed course cannot go elsewhere, so the pass leaves it where it is.
  AmeliorerPlacement(S("[1..4]"));
  EXPECT_EQ(Lire(place).Place, 0u) << "already at its best place";
  EXPECT_EQ(Lire(echec).Etat, kEtatEchec);
  // Once the placed course leaves, the failed course is placed by the pass.
  ASSERT_TRUE(XiAllerA(TableCours, place));
  TableCours->Place = 1;
  TableCours->Etat = kEtatAPlacer;
  TableCours->SemainesPlacees = kDomaineVide;
  XiModifier(TableCours);
  AmeliorerPlacement(S("[1..4]"));
  EXPECT_EQ(Lire(echec).Etat, kEtatPlace);
  EXPECT_EQ(Lire(echec).Place, 0u);
}

// A fixed course that no place holds on all its weeks stays failed whole after the pass: placing it
// on the weeks its best place has would split it and leave the others failed apart, with no cause.
TEST_F(Calcul, ImprovementLeavesAFixedCourseWithoutAWholePlaceFailed) {
  Grille(1, 2, 1);
  const uint32_t p = InsererRessource(kGenreEnseignant, "P", 1, 560);
  TypeCours c = CoursSimple(kEtatEchec, 2, matiere, ident, 1);
  c.StatutPlace = 0;
  c.SemainesPlacees = c.DomaineSemaines;
  const uint32_t echec = InsererCoursEtLiens(c, {p}, ident);
  InsererIndisponibilite(true, p, kGenreIndisponibilite, 0, 1, "[4]");
  const int32_t nombre = XiNombre(TableCours);
  AmeliorerPlacement(S("[1..4]"));
  const TypeCours apres = Lire(echec);
  EXPECT_EQ(apres.Etat, kEtatEchec);
  EXPECT_EQ(apres.Genre, kGenreCoursSimple) << "not split";
  EXPECT_EQ(apres.DomaineSemaines, S("[1..4]"));
  EXPECT_EQ(XiNombre(TableCours), nombre);
}

// Small schools that have a complete timetable: every course ends placed, and the timetable is checked
// against the hard rules from the fixture's own description (teachers, rooms, classes and their parts,
// unavailabilities, day ends), not by the placement's code.
class PlacementComplet : public Calcul {
 protected:
  struct LeconPosee {
    uint32_t Cours;
    std::vector<uint32_t> Ressources;
  };
  uint32_t Lecon(std::vector<uint32_t> ressources) {
    const uint32_t c = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 4, matiere, ident), ressources, ident);
    lecons.push_back({c, std::move(ressources)});
    return c;
  }
  // Whether two resources of the fixture take the same people or room.
  bool Partagent(uint32_t a, uint32_t b) const {
    return a == b || genants.count({a, b}) != 0 || genants.count({b, a}) != 0;
  }
  // Every lesson placed at a start of the day that holds it, on all its weeks, off its resources'
  // unavailable slots, and no two lessons that share a resource at the same slot of a week.
  void VerifierEmploiDuTemps(int32_t creneaux) {
    struct Pose {
      int32_t Place, Duree;
      TypeDomaineHebdomadaire Semaines;
    };
    std::vector<Pose> poses;
    for (const auto& l : lecons) {
      ASSERT_TRUE(XiAllerA(TableCours, l.Cours));
      const TypeCours& c = *TableCours;
      SCOPED_TRACE(l.Cours);
      EXPECT_TRUE(EtatPlace(c.Etat));
      EXPECT_EQ(c.SemainesPlacees, c.DomaineSemaines);
      const auto p = static_cast<int32_t>(c.Place), d = static_cast<int32_t>(c.Duree);
      EXPECT_LE(p % creneaux + d, creneaux) << "past the day's end";
      for (uint32_t r : l.Ressources)
        for (const auto& [ressource, place] : indisponibles)
          EXPECT_FALSE(ressource == r && place >= p && place < p + d) << "on an unavailable slot of " << r;
      poses.push_back({p, d, c.SemainesPlacees});
    }
    for (size_t i = 0; i < lecons.size(); ++i)
      for (size_t j = i + 1; j < lecons.size(); ++j) {
        const Pose &a = poses[i], &b = poses[j];
        if (a.Place >= b.Place + b.Duree || b.Place >= a.Place + a.Duree || (a.Semaines & b.Semaines).EstVide()) continue;
        for (uint32_t x : lecons[i].Ressources)
          for (uint32_t y : lecons[j].Ressources)
            EXPECT_FALSE(Partagent(x, y)) << lecons[i].Cours << " and " << lecons[j].Cours << " at " << a.Place;
      }
  }
  int32_t Echecs() const {
    int32_t n = 0;
    for (const auto& l : lecons)
      if (XiAllerA(TableCours, l.Cours) && TableCours->Etat == kEtatEchec) ++n;
    return n;
  }

  std::vector<LeconPosee> lecons;
  std::set<std::pair<uint32_t, uint32_t>> genants;  // pairs of distinct resources sharing people
  std::vector<std::pair<uint32_t, int32_t>> indisponibles;  // (resource, place)
};

// 25 one-hour lessons of 9 teachers and 12 classes (a lesson takes up to four classes together) on one
// day of 4 slots. The run, resolving each failure in two passes, leaves some failed; the resolution of
// every failure without a pass limit (the resolver window's) places them all, the last one only
// because, once the passes end, a course found without solution early is placed where the later
// searches made room for it.
TEST_F(PlacementComplet, OneDayOfFourSlotsWithTwentyFiveLessons) {
  Grille(1, 4, 2);
  std::vector<uint32_t> profs, classes;
  for (int i = 0; i < 9; ++i) profs.push_back(InsererRessource(kGenreEnseignant, "P" + std::to_string(i), i + 1, 560 * (i + 1)));
  // The base holds 20 classes, of which the lessons take 12.
  for (int i = 0; i < 20; ++i)
    classes.push_back(InsererRessource(kGenreClasse, "K" + std::to_string(i), 20 + i, 560 * (20 + i)));
  // Teacher, classes and the slot of a complete timetable (which the run is not told).
  struct Donnee {
    int Prof;
    std::vector<int> Classes;
    int Creneau;
  };
  const std::vector<Donnee> donnees = {
      {5, {3, 4}, 2},       {6, {1, 7}, 0},      {0, {5, 6}, 2},  {6, {0, 2, 5}, 1}, {4, {8, 3, 10}, 1},
      {7, {9, 3, 11, 4}, 3}, {3, {1, 9, 7}, 1},   {6, {1}, 2},     {2, {7}, 3},       {4, {10}, 0},
      {4, {0}, 3},          {1, {6}, 3},         {7, {2, 7}, 2},  {7, {9, 5, 3, 8}, 0}, {5, {11}, 0},
      {8, {1, 5, 8}, 3},    {0, {6, 4}, 0},      {1, {11}, 2},    {4, {8}, 2},       {8, {9}, 2},
      {3, {0}, 0},          {0, {4}, 1},         {2, {0}, 2},     {6, {2}, 3},       {8, {11}, 1}};
  for (const Donnee& d : donnees) {
    std::vector<uint32_t> r{profs[static_cast<size_t>(d.Prof)]};
    for (int k : d.Classes) r.push_back(classes[static_cast<size_t>(k)]);
    Lecon(r);
  }

  LancerPlacementAutomatique(false, 2);
  EXPECT_GT(Echecs(), 0) << "the run alone leaves some failed";
  ASSERT_GT(CompterCoursEnEchec(), 0u);
  EXPECT_TRUE(LancerResolutionEchecs(0, 0));
  EXPECT_EQ(NombreEchecsResolution, 0u);
  EXPECT_EQ(Echecs(), 0);
  VerifierEmploiDuTemps(4);
}

// A class with three parts of one partition sharing four teachers, one of them unavailable on a slot:
// the parts' courses meet at once.
TEST_F(PlacementComplet, AClassWhosePartsShareTeachers) {
  Grille(1, 6, 3);
  const uint32_t k = InsererRessource(kGenreClasse, "K", 1, 560);
  ASSERT_TRUE(CreerRelationRessources(k, k));
  ASSERT_TRUE(CreerPartition("TD", k));
  const auto partition = static_cast<uint32_t>(TablePartitions->Numero);
  std::vector<uint32_t> parties;
  for (int i = 0; i < 3; ++i) {
    const uint32_t g = InsererRessource(kGenreTD, "G" + std::to_string(i), 2 + i, 560 * (2 + i));
    ASSERT_TRUE(XiAllerA(TableRessources, g));
    TableRessources->NumeroPartition = partition;
    ASSERT_TRUE(XiModifier(TableRessources));
    ASSERT_TRUE(CreerRelationRessources(k, g));
    parties.push_back(g);
    genants.insert({k, g});  // the class takes the students of each of its parts
  }
  std::vector<uint32_t> profs;
  for (int i = 0; i < 4; ++i) profs.push_back(InsererRessource(kGenreEnseignant, "P" + std::to_string(i), 10 + i, 560 * (10 + i)));
  // A complete timetable: slots 0 and 4 for the whole class, the others for the parts side by side,
  // each teacher teaching every part in turn.
  Lecon({k, profs[0]});
  Lecon({k, profs[1]});
  // The teacher of the parts' last lessons is unavailable on the day's last slot.
  indisponibles.push_back({profs[3], 5});
  InsererIndisponibilite(true, profs[3], kGenreIndisponibilite, 5, 5, "[1..4]");
  for (int s = 0; s < 4; ++s)
    for (int i = 0; i < 3; ++i) Lecon({parties[static_cast<size_t>(i)], profs[static_cast<size_t>((s + i) % 4)]});
  LancerPlacementAutomatique(false, 0);
  EXPECT_EQ(Echecs(), 0);
  VerifierEmploiDuTemps(6);
  // The parts met at once: the class's six slots hold its 14 lessons.
  std::set<uint32_t> places;
  for (const auto& l : lecons)
    if (XiAllerA(TableCours, l.Cours)) places.insert(TableCours->Place);
  EXPECT_EQ(places.size(), 6u);
}

}  // namespace velcor::test
