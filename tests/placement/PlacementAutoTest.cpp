// The automatic placement run: re-scoring every 100 courses, the second try that displaces, the stop
// at the first failure, an interruption that keeps what is placed, and the improvement pass.

#include "placement/PlacementAuto.h"

#include <gtest/gtest.h>

#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "data/base/CommandesParametresBase.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Noyau.h"
#include "foundation/Xi.h"
#include "placement/AmeliorationPlacement.h"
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

}  // namespace velcor::test
