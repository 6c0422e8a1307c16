// An evaluation that adds the parts its resources keep apart leaves the same place values as the
// evaluation of every resource for the course: for a course not placed (parts shared with the courses
// of the same key), for a placed course (which is not its own occupant, with parts of its own on its
// days), once a part is taken again
// and once a placement makes one part computed again, on the days the change reaches only; when the
// parts' sums could reach saturation the course is evaluated the usual way; within a placement's change,
// the parts are taken only until it writes a table. The resources a part read are held within it or
// apart, and given back.

#include "placement/ContributionsRessources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/MemoireParts.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/ScoreCours.h"
#include "placement/ScoresMemorises.h"
#include "placement/ValPlaces.h"

namespace velcor::test {

class PartsRessources : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Grille(5, 8, 4);
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    classe = InsererRessource(kGenreClasse, "6A", 2, 1120);
    salle = InsererRessource(kGenreSalle, "S1", 3, 1680, 1);
    matiere = InsererMatiereVisible();
    // Courses already placed, so that the occupations and the gaps of the days count.
    for (auto [place, duree, ressources] : {std::tuple{1u, 1u, std::vector<uint32_t>{classe}},
                                            std::tuple{3u, 2u, std::vector<uint32_t>{classe, prof}},
                                            std::tuple{13u, 1u, std::vector<uint32_t>{prof, salle}}})
      InsererCoursEtLiens(CoursSimple(kEtatPlace, place, matiere, ident, duree), ressources, ident);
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
  // The place values of the course's evaluation, with its resources' parts or without: per place
  // the refused weeks and the value of each other week.
  std::vector<std::string> Valeurs(uint32_t cours, bool parParts) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    int32_t n = 0;
    PartsRessourcesPermises = parParts;
    EvaluerPlacesCoursCourant(S("[1..4]"), false, true, false, false, n);
    PartsRessourcesPermises = false;
    return Places(false);
  }
  static std::string Mot(const TypeDomaineHebdomadaire& d) {
    uint64_t mot = 0;
    std::memcpy(&mot, d.Octets, kTailleDomaine);
    return std::to_string(mot);
  }
  // Per place the refused weeks and the value of each other week; with the choice's fields, the
  // place's value, whether it is possible and its retained weeks.
  static std::vector<std::string> Places(bool choix) {
    std::vector<std::string> v;
    for (int32_t p = 0; p < ValeursPlaces->NombrePlaces(); ++p) {
      const TypeDomaineHebdomadaire refusees = ValeursPlaces->SemainesRefusees(p);
      std::string ligne = std::to_string(p) + ": " + Mot(refusees);
      for (int w = 1; w <= 4; ++w)
        if (!refusees.Contient(w)) ligne += " " + std::to_string(ValeursPlaces->ValeurSemaine(p, w));
      if (choix)
        ligne += " | " + std::to_string(ValeursPlaces->ValeurPlace(p)) + " " +
                 std::to_string(ValeursPlaces->PlacePossible(p)) + " " + Mot(ValeursPlaces->SemainesRetenues(p));
      v.push_back(ligne);
    }
    return v;
  }
  // The course scored as a run scores it (its best place and weeks, their value and its order score
  // written into its record), then the values a run reads first (of its own place and of its best
  // place), then every place with the choice's fields.
  std::vector<std::string> Scorer(uint32_t cours) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    CalculerValeursPlacesCours(S("[1..4]"), false, true, false, false);
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    const TypeCours k = *TableCours;
    const auto n = static_cast<uint32_t>(ValeursPlaces->NombrePlaces());
    auto valeur = [&](uint32_t p) { return p < n ? std::to_string(ValeursPlaces->ValeurPlace(static_cast<int32_t>(p))) : "-"; };
    std::vector<std::string> v{"at " + std::to_string(k.Place) + ": " + valeur(k.Place) + ", best " +
                               std::to_string(k.MeilleurePlace) + ": " + valeur(k.MeilleurePlace) + " " +
                               std::to_string(k.MeilleureValeur) + " " + Mot(k.SemainesMeilleurePlace) + ", score " +
                               std::to_string(k.ScoreOrdre)};
    const std::vector<std::string> places = Places(true);
    v.insert(v.end(), places.begin(), places.end());
    return v;
  }
  uint32_t prof = 0, classe = 0, salle = 0, matiere = 0;
  int32_t ident = 0;
};

TEST_F(PartsRessources, SamePlaceValuesAsEvaluatingEachResource) {
  const uint32_t a = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {prof, classe, salle}, ident);
  const uint32_t b = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {prof, classe, salle}, ident);
  const uint32_t place = InsererCoursEtLiens(CoursSimple(kEtatPlace, 10, matiere, ident), {prof, classe, salle}, ident);
  const uint32_t autre = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident, 2), {classe}, ident);
  struct Cas {
    const char* Quoi;
    uint32_t Cours;
    int64_t Calculees, Reprises;  // parts computed and taken again by the evaluation
    bool Avant = false;           // a course placed on the class first
  };
  const Cas cas[] = {
      {"a course to place: its three parts computed", a, 3, 0},
      {"another one of the same duration and weeks: the same parts", b, 0, 3},
      {"a placed course: the shared parts, and parts of its own on its day, without itself", place, 3, 3},
      {"a course placed on the class since: that part computed again", a, 1, 2, true},
  };
  for (const Cas& c : cas) {
    if (c.Avant) {
      ASSERT_TRUE(XiAllerA(TableCours, autre));
      ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 21, S("[1..4]"), false, nullptr, false));
    }
    const std::vector<std::string> attendu = Valeurs(c.Cours, false);
    const StatistiquesContributions avant = StatsContributions;
    EXPECT_EQ(Valeurs(c.Cours, true), attendu) << c.Quoi;
    EXPECT_EQ(StatsContributions.Calculees - avant.Calculees, c.Calculees) << c.Quoi;
    EXPECT_EQ(StatsContributions.Reprises - avant.Reprises, c.Reprises) << c.Quoi;
    EXPECT_EQ(StatsContributions.Depassements, 0) << c.Quoi;
  }
}

// A course placed on the class computes the class's part again on the days the placed course acts
// on: its own day, the days either side under a subject-per-day limit, every day under a weekly limit.
// Each case evaluates a course of its own duration, so that its parts are its own.
TEST_F(PartsRessources, AChangeComputesAgainTheDaysItReaches) {
  struct Cas {
    const char* Quoi;
    uint32_t Duree;
    int32_t MatiereParJour, ClasseParSemaine;
    uint32_t Place;  // of the course placed on the class (8 slots a day)
    int64_t Jours;   // days of the class's part computed again
  };
  const Cas cas[] = {
      {"no limit: the day of the change", 1, 0, 0, 17, 1},
      {"a subject-per-day limit: the days either side too", 2, 3, 0, 17, 3},
      {"the same on the first day: it and the next", 3, 3, 0, 5, 2},
      {"a weekly limit on the class: every day", 4, 3, 30, 17, 5},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(TableMatieres, matiere));
    TableMatieres->MaxHeuresJour = c.MatiereParJour;
    ASSERT_TRUE(XiModifier(TableMatieres));
    ASSERT_TRUE(XiAllerA(TableRessources, classe));
    TableRessources->MaxHeuresHebdo = c.ClasseParSemaine;
    ASSERT_TRUE(XiModifier(TableRessources));
    const uint32_t a =
        InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident, c.Duree), {prof, classe, salle}, ident);
    const uint32_t autre = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {classe}, ident);
    Valeurs(a, true);
    ASSERT_TRUE(XiAllerA(TableCours, autre));
    ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, static_cast<int32_t>(c.Place), S("[1..4]"), false, nullptr, false));
    const std::vector<std::string> attendu = Valeurs(a, false);
    const StatistiquesContributions avant = StatsContributions;
    EXPECT_EQ(Valeurs(a, true), attendu) << c.Quoi;
    EXPECT_EQ(StatsContributions.Calculees - avant.Calculees, 1) << c.Quoi;
    EXPECT_EQ(StatsContributions.JoursCalcules - avant.JoursCalcules, c.Jours) << c.Quoi;
    EXPECT_EQ(StatsContributions.Reprises - avant.Reprises, 2) << c.Quoi;
  }
}

// A placed course differs from the others only on the days its own occupation reaches: there its
// parts are its own (computed without itself), elsewhere it shares theirs. A change on another day
// computes only the shared part again, a change on its day the shared part and its own, a move of the
// course its own parts afresh on its new day; under a subject-per-day limit its days are those either
// side of its own too. The values are always those of the usual evaluation.
TEST_F(PartsRessources, APlacedCourseHasPartsOfItsOwnOnItsDaysOnly) {
  struct Etape {
    const char* Quoi;
    int32_t Place;                     // where a course of the class is placed first (-1: none, -2: the course moves)
    int64_t Calculees, Jours, Reprises;  // without limit
  };
  const Etape etapes[] = {
      {"first evaluation: the shared parts whole, its own on its day", -1, 6, 18, 0},
      {"a course placed on the class on another day: the class's shared part there", 25, 1, 1, 5},
      {"a course placed on the class on its day: the shared part and its own there", 12, 2, 2, 4},
      {"the course moved to another day: its own parts afresh there", -2, 6, 9, 0},
  };
  for (const int32_t limite : {0, 3}) {
    SCOPED_TRACE(limite);
    ASSERT_TRUE(XiAllerA(TableMatieres, matiere));
    TableMatieres->MaxHeuresJour = limite;
    ASSERT_TRUE(XiModifier(TableMatieres));
    // A duration of its own for each limit, so that no part made under the other one is met.
    const uint32_t duree = limite == 0 ? 1 : 2;
    const uint32_t cours =
        InsererCoursEtLiens(CoursSimple(kEtatPlace, 10, matiere, ident, duree), {prof, classe, salle}, ident);
    for (const Etape& e : etapes) {
      if (e.Place >= 0) {
        const uint32_t autre = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {classe}, ident);
        ASSERT_TRUE(XiAllerA(TableCours, autre));
        ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, e.Place, S("[1..4]"), false, nullptr, false)) << e.Quoi;
      } else if (e.Place == -2) {
        ASSERT_TRUE(XiAllerA(TableCours, cours));
        ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 33, S("[1..4]"), false, nullptr, false)) << e.Quoi;
      }
      const std::vector<std::string> attendu = Valeurs(cours, false);
      const StatistiquesContributions avant = StatsContributions;
      EXPECT_EQ(Valeurs(cours, true), attendu) << e.Quoi;
      if (limite != 0) continue;
      EXPECT_EQ(StatsContributions.Calculees - avant.Calculees, e.Calculees) << e.Quoi;
      EXPECT_EQ(StatsContributions.JoursCalcules - avant.JoursCalcules, e.Jours) << e.Quoi;
      EXPECT_EQ(StatsContributions.Reprises - avant.Reprises, e.Reprises) << e.Quoi;
    }
  }
}

// A course scored, then a course placed on its class, then the course scored again: the days the
// placement does not reach stand as the first scoring left them (their places, and the choice's share
// of them), and the second scoring gives the best place, its weeks and value, the order score and
// every place (refused weeks, week values, value, whether possible, retained weeks) as the usual
// evaluation does; the values of the course's own place and of its best place, which a run reads
// first, too. Each course has wishes of the teacher at a few places, so that places differ.
TEST_F(PartsRessources, DaysAChangeDoesNotReachStandAsTheLastScoringLeftThem) {
  for (uint32_t place : {4u, 20u, 29u}) InsererIndisponibilite(true, prof, kGenreVoeu, place, place, "[1..4]");
  struct Cas {
    const char* Quoi;
    uint8_t Etat;
    uint32_t Place;  // of the course scored (8 slots a day)
    int32_t Change;  // where a course of the class is placed between its scorings
  };
  const Cas cas[] = {
      {"a course to place, a change on the third day", kEtatAPlacer, 40, 17},
      {"a placed course, a change on another day", kEtatPlace, 10, 25},
      {"a placed course, a change on its day", kEtatPlace, 10, 13},
      {"a placed course on the best day, a change on the first", kEtatPlace, 20, 2},
  };
  for (const Cas& c : cas) {
    const uint32_t cours = InsererCoursEtLiens(CoursSimple(c.Etat, c.Place, matiere, ident), {prof, classe, salle}, ident);
    Scorer(cours);
    const uint32_t autre = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {classe}, ident);
    ASSERT_TRUE(XiAllerA(TableCours, autre));
    ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, c.Change, S("[1..4]"), false, nullptr, false)) << c.Quoi;
    const int64_t gardes = StatsContributions.JoursGardes;
    const std::vector<std::string> parParts = Scorer(cours);
    EXPECT_EQ(StatsContributions.JoursGardes - gardes, 4) << c.Quoi;
    ArreterScoresMemorises();
    const std::vector<std::string> attendu = Scorer(cours);
    DemarrerScoresMemorises();
    EXPECT_EQ(parParts, attendu) << c.Quoi;
  }
}

// A part's days found unchanged stay so until a change of a resource it reads reaches them, also when
// a computation of other days brings resources it did not read before: a change of those made before
// on the days not computed again is found then. The part reads the class; the teacher changes on the
// fourth day, then the class on the second, whose computation again reads the resources of the case;
// then the class changes on the fifth.
TEST_F(PartsRessources, DaysFoundUnchangedFollowTheResourcesReadSince) {
  auto poser = [&](uint32_t ressource, int32_t place) {
    const uint32_t k = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {ressource}, ident);
    ASSERT_TRUE(XiAllerA(TableCours, k));
    ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, place, S("[1..4]"), false, nullptr, false));
  };
  struct Cas {
    const char* Quoi;
    std::vector<uint32_t> Lues;
    uint32_t Jours;  // to compute again, besides the day of the class's next change
  };
  // More resources than a part holds within itself.
  const uint32_t autres[] = {InsererRessource(kGenreSalle, "S2", 4, 2240, 1), InsererRessource(kGenreSalle, "S3", 5, 2800, 1),
                             InsererRessource(kGenreSalle, "S4", 6, 3360, 1)};
  const Cas cas[] = {
      {"the same resource: none", {classe}, 0},
      {"the teacher read since: its change on the fourth day", {prof, classe}, 1u << 3},
      {"the teacher among five, twice: the same",
       {prof, autres[2], classe, autres[0], prof, autres[1]},
       1u << 3},
  };
  int32_t creneau = 4;  // of the changes, another for each case
  for (const Cas& c : cas) {
    ++creneau;
    ContributionRessource part;
    std::vector<uint32_t> lues{classe};
    ContributionCalculee(part, TousLesJours(), GenerationScores(), 8, 40, 0, {}, {}, lues);
    poser(prof, 3 * 8 + creneau);
    poser(classe, 1 * 8 + creneau);
    EXPECT_EQ(JoursAMettreAJour(part), 1u << 1) << c.Quoi;
    lues = c.Lues;
    ContributionCalculee(part, 1u << 1, GenerationScores(), 8, 40, 0, {}, {}, lues);
    // Until something changes again, the part stands; a change of the class on the fifth day then
    // finds that day, and the fourth as well when the teacher is read.
    EXPECT_EQ(JoursAMettreAJour(part), 0u) << c.Quoi;
    poser(classe, 4 * 8 + creneau);
    EXPECT_EQ(JoursAMettreAJour(part), c.Jours | 1u << 4) << c.Quoi;
  }
}

// The class's wishes on weeks 1 and 2 only give its part values week by week on three days; a
// course placed on the middle day computes that day again, and the other days keep their own values.
TEST_F(PartsRessources, ValuesWeekByWeekKeptOnTheDaysNotComputedAgain) {
  for (const auto& [place, nombre] : {std::pair{2u, 1}, std::pair{10u, 2}, std::pair{18u, 3}})
    for (int i = 0; i < nombre; ++i) InsererIndisponibilite(true, classe, kGenreVoeu, place, place, "[1..2]");
  const uint32_t a = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {prof, classe, salle}, ident);
  const uint32_t autre = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {classe}, ident);
  Valeurs(a, true);
  ASSERT_TRUE(XiAllerA(TableCours, autre));
  ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 12, S("[1..4]"), false, nullptr, false));
  const std::vector<std::string> attendu = Valeurs(a, false);
  ASSERT_NE(attendu[18], "18: 0 0 0 0 0") << "week values apart";
  const StatistiquesContributions avant = StatsContributions;
  EXPECT_EQ(Valeurs(a, true), attendu);
  EXPECT_EQ(StatsContributions.JoursCalcules - avant.JoursCalcules, 1);
}

// Wishes of the teacher and of the class at one place, each part well within 16 bits but their sum
// beyond: the values saturate as the usual evaluation makes them.
TEST_F(PartsRessources, SumsNearSaturationEvaluatedTheUsualWay) {
  OptionsPlacement[kPoidsVoeuxRessource] = 500;
  for (int i = 0; i < 35; ++i) {
    InsererIndisponibilite(true, prof, kGenreVoeu, 2, 2, "[1..4]");
    InsererIndisponibilite(true, classe, kGenreVoeu, 2, 2, "[1..4]");
  }
  const uint32_t a = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {prof, classe, salle}, ident);
  const std::vector<std::string> attendu = Valeurs(a, false);
  ASSERT_NE(attendu[2].find("32767"), std::string::npos) << attendu[2];
  EXPECT_EQ(Valeurs(a, true), attendu);
  EXPECT_EQ(StatsContributions.Depassements, 1);
}

// A placement evaluates its course before it writes anything: the parts stand as they did before it
// opened its change, and are taken. Once a table is written within the change (here a course placed
// on the class by a placement inside it), the parts do not yet know of it: the course is evaluated
// the usual way until the change is closed.
TEST_F(PartsRessources, WithinAPlacementChangeThePartsHoldUntilATableIsWritten) {
  const uint32_t a = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {prof, classe, salle}, ident);
  const uint32_t b = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {prof, classe, salle}, ident);
  const uint32_t autre = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {classe}, ident);
  Valeurs(a, true);
  // The placement's own evaluation (its course not the last evaluated, a displacing placement).
  const std::vector<std::string> avantPose = Valeurs(a, false);
  StatistiquesContributions avant = StatsContributions;
  DernierCoursEvalue = 0;
  ASSERT_TRUE(XiAllerA(TableCours, a));
  ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 30, S("[1..4]"), false, nullptr, true));
  EXPECT_EQ(StatsContributions.Reprises - avant.Reprises, 3) << "the placement's evaluation";
  EXPECT_EQ(StatsContributions.Calculees - avant.Calculees, 0) << "the placement's evaluation";
  EXPECT_EQ(Places(false), avantPose) << "the placement's evaluation";
  // A change opened as a placement opens it, and a course placed within it.
  OuvrirChangementPlacement();
  ModificationsOuvertureChangement = XiCompteurModifications();
  ASSERT_TRUE(XiAllerA(TableCours, autre));
  ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 21, S("[1..4]"), false, nullptr, false));
  const std::vector<std::string> attendu = Valeurs(b, false);
  avant = StatsContributions;
  EXPECT_EQ(Valeurs(b, true), attendu) << "after a table written within the change";
  EXPECT_EQ(StatsContributions.Reprises - avant.Reprises, 0) << "after a table written within the change";
  ModificationsOuvertureChangement = ~uint64_t{0};
  FermerChangementPlacement();
  EXPECT_EQ(Valeurs(b, true), attendu) << "once the change is closed";
}

// The resources a part read, given again and again with counts either side of those held within the
// part: each time the part gives back exactly those, apart only past the few held within, and the
// arrays apart go back to the parts' room (which holds nothing once the last goes).
TEST(RessourcesLuesPart, FewWithinMoreApartAndTheRoomGivenBack) {
  LibererContributionsRessources();
  ASSERT_EQ(OctetsReservesParts(), 0u);
  {
    RessourcesLuesPart lues;
    for (const std::vector<uint32_t>& ressources :
         {std::vector<uint32_t>{}, {7}, {2, 5, 9}, {1, 2, 3, 4}, {3, 6, 9, 12, 15, 18, 21}, {8}, {4, 5, 6, 7, 8},
          {10, 20, 30, 40, 50, 60}, {}}) {
      lues.Affecter(ressources);
      EXPECT_TRUE(lues == ressources);
      EXPECT_EQ(std::vector<uint32_t>(lues.begin(), lues.end()), ressources);
      const std::span<const uint32_t> apart = lues.Apart();
      EXPECT_EQ(std::vector<uint32_t>(apart.begin(), apart.end()),
                ressources.size() > RessourcesLuesPart::kInternes ? ressources : std::vector<uint32_t>{});
      EXPECT_EQ(lues.OctetsApart(), ressources.size() > RessourcesLuesPart::kInternes
                                        ? ressources.size() * sizeof(uint32_t)
                                        : 0u);
    }
    // Its last array apart, left to its end.
    lues.Affecter({1, 2, 3, 4, 5});
    EXPECT_GT(OctetsReservesParts(), 0u);
  }
  EXPECT_EQ(OctetsReservesParts(), 0u);
}

// The second try of a run: an occupying course of a higher order score costs a hundredth of its score
// on the starts that meet it, on the weeks its link to the resource shares with the evaluation (where
// the usual evaluation refuses them); one the course may not displace (locked, or of a lower score)
// is refused as usual. Its occupants are those of the resource as they stand: one placed since the
// resource's walk was kept counts. Each case on a teacher of its own, the weights nought, so that only
// the occupation gives values.
TEST_F(PartsRessources, SecondTryCostsTheOccupantsItMayDisplace) {
  for (int32_t k = 1; k < kNombreOptionsPlacement; ++k) OptionsPlacement[k] = 0;
  auto ecrire = [](uint32_t cours, auto&& modifier) {
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    modifier(*TableCours);
    ASSERT_TRUE(XiModifier(TableCours));
  };
  struct Cas {
    const char* Quoi;
    uint8_t Etat;
    int32_t Score;          // the occupying course's (the course's: -9000)
    const char* Lien;       // its link's weeks (it is placed on weeks 1 to 4)
    const char* Refusees;   // at its place, in the second try
    const char* Coutees;    // weeks valued -30 there
    bool PlaceApres = false;  // placed after the teacher's walk was kept
  };
  const Cas cas[] = {
      {"a course it may displace, linked on every week", kEtatPlace, -3000, "[1..4]", "", "[1..4]"},
      {"a course it may displace, linked on two weeks", kEtatPlace, -3000, "[1..2]", "", "[1..2]"},
      {"a locked course", kEtatVerrouille, -3000, "[1..4]", "[1..4]", ""},
      {"a course of a lower score", kEtatPlace, -10000, "[1..4]", "[1..4]", ""},
      {"a course placed since the walk was kept", kEtatAPlacer, -3000, "[1..4]", "", "[1..4]", true},
  };
  int32_t ordre = 10;
  for (const Cas& c : cas) {
    const uint32_t enseignant = InsererRessource(kGenreEnseignant, std::string("T") + std::to_string(ordre), ordre, ordre * 560);
    ++ordre;
    const uint32_t cours = InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {enseignant}, ident);
    ecrire(cours, [](TypeCours& t) { t.ScoreOrdre = -9000; });
    TypeCours o = CoursSimple(c.Etat, c.PlaceApres ? 40 : 20, matiere, ident);
    o.DomaineSemaines = S(c.Lien);
    const uint32_t occupant = InsererCoursEtLiens(o, {enseignant}, ident);
    ecrire(occupant, [&](TypeCours& t) {
      t.DomaineSemaines = S("[1..4]");
      if (EtatPlace(t.Etat)) t.SemainesPlacees = S("[1..4]");
    });
    if (c.PlaceApres) {
      Valeurs(cours, true);
      ASSERT_TRUE(XiAllerA(TableCours, occupant));
      ASSERT_TRUE(PoserCoursCourant(kEtatPlace, 1, 20, S("[1..4]"), false, nullptr, false));
    }
    ecrire(occupant, [&](TypeCours& t) { t.ScoreOrdre = c.Score; });
    std::vector<std::string> attendu;
    for (int32_t p = 0; p < 40; ++p) {
      const TypeDomaineHebdomadaire refusees = p == 20 ? S(c.Refusees) : kDomaineVide;
      std::string ligne = std::to_string(p) + ": " + Mot(refusees);
      for (int w = 1; w <= 4; ++w)
        if (!refusees.Contient(w)) ligne += p == 20 && S(c.Coutees).Contient(w) ? " -30" : " 0";
      attendu.push_back(ligne);
    }
    EssaiDeplacementActif = true;
    SemainesResolveur = S("[1..4]");
    const std::vector<std::string> valeurs = Valeurs(cours, false);
    EssaiDeplacementActif = false;
    SemainesResolveur = {};
    EXPECT_EQ(valeurs, attendu) << c.Quoi;
  }
}

}  // namespace velcor::test
