// The occupancy computation without its window: the rates' integer arithmetic and means, the weeks
// left out (holidays, no place available), the weeks a course reaches a resource, room-group peaks,
// the interruption, the extraction of the over-occupied rows and the month ruler.
#include "screens/resources/TauxOccupation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "accounting/OccupationPlaces.h"
#include "accounting/TotauxRessources.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

// The fixture builds resources, links and courses in a scratch base, and each test then runs the
// computation or feeds it minutes by hand. The settings and the excluded places are globals, so
// both are put back before and after each test; otherwise one test's half-excluded week would
// change the next one's rates.
class TauxOccupationTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InitialiserParametresUtilisateur();
    // Five days of 20 slots make 100 places a week. At two slots an hour that is 3000 minutes, the
    // divisor behind the expected rates: 1500 minutes give 50 %.
    Grille(5, 20, 10);
    Geometrie.CreneauxParHeure = 2;
    // Week 1 starts on this Monday. Tests that turn weeks into dates count from it, so week 3
    // begins 14 days later.
    ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2008, 9, 1));
    ReglagesOccupation = {};
    // Unplaced courses must count here: the extraction test builds its loads entirely from courses
    // without a place.
    ReglagesOccupation.OccupationCoursNonPlaces = true;
    InitialiserPlacesExclues();
  }
  void TearDown() override {
    ReglagesOccupation = {};
    InitialiserPlacesExclues();
    AvecBasePlacement::TearDown();
  }

  // A resource of the list: its own relation, visible and extracted.
  uint32_t Ressource(uint8_t genre, const std::string& nom, int32_t salles = 1) {
    ++ordre_;
    // The room count applies to rooms alone, and any other kind is stored with 0. A count above 1
    // makes the room a group, whose occupancy is shown as a peak over that count.
    const uint32_t r = test::InsererRessource(genre, nom, ordre_, 560 * static_cast<int32_t>(ordre_), genre == kGenreSalle ? salles : 0);
    EXPECT_NE(r, 0u);
    EXPECT_TRUE(CreerRelationRessources(r, r));
    // The search leaves the table positioned on the resource's own relation. The two flags are
    // then set on that current record, and reach the base with XiModifier.
    EXPECT_TRUE(ChercherRelationPropre(r));
    TableRelationsRessources->Extraite = 1;
    TableRelationsRessources->Visible = 1;
    EXPECT_TRUE(XiModifier(TableRelationsRessources));
    return r;
  }
  // A course at `place` (none: unplaced) of `duree` slots on its weeks, linked to the resources on the
  // presence weeks (its own weeks when none are given).
  uint32_t Cours(uint32_t place, uint32_t duree, const char* semaines, const std::vector<uint32_t>& ressources,
                 const char* presence = nullptr, uint32_t voulues = 0) {
    TypeCours c{};
    c.Identifiant = ++ident_ * 102;
    c.Genre = kGenreCoursSimple;
    c.Duree = duree;
    c.DomaineSemaines = test::S(semaines);
    // Despite its trailing underscore this is a local flag, not a member. The state, the place and
    // the placed weeks must all follow it, so that a course is never half placed.
    const bool place_ = place != kSansPlace;
    c.Etat = place_ ? kEtatPlace : kEtatAPlacer;
    // Place 0 is a real place, so an unplaced course stores the number of places in the week, one
    // past the last valid index.
    c.Place = place_ ? place : static_cast<uint32_t>(Geometrie.PlacesParSemaine);
    c.SemainesPlacees = place_ ? c.DomaineSemaines : kDomaineVide;
    // A zero `voulues` means the number of weeks is counted from the course's domain; any other
    // value replaces that count.
    c.NombreSemaines = voulues != 0 ? voulues : static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    c.StatutPlace = 1;
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    const uint32_t n = test::InsererCoursEtLiens(c, ressources, ident_);
    if (presence != nullptr)
      for (bool ok = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); ok; ok = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
        if (TableRelationsCours->Cours == n) {
          // The match is on the course alone, so all its resources get the same presence weeks.
          // The course's own weeks stay as they were, which lets a test make the two differ.
          TableRelationsCours->Semaines = test::S(presence);
          EXPECT_TRUE(XiModifier(TableRelationsCours));
        }
    return n;
  }
  // The callbacks keep their defaults; the interruption test sets its own on the returned copy.
  static ParametresOccupation Parametres(GenreOccupation genre, const char* periode) {
    ParametresOccupation p;
    p.Genre = genre;
    p.Periode = test::S(periode);
    return p;
  }

  static constexpr uint32_t kSansPlace = 0xFFFFFFFF;
  uint32_t ordre_ = 0;
  int32_t ident_ = 0;
};

TEST_F(TauxOccupationTest, RatesFollowTheIntegerArithmeticAndTheMeanDropsTheRemainder) {
  const uint32_t salle = Ressource(kGenreSalle, "S1");
  struct Cas {
    int32_t minutes;
    int32_t exclues;  // the first places of the week excluded
    int32_t taux;
  };
  // 100 places of 30 minutes; with 90 excluded, 10 are left: 25 minutes are no whole slot.
  const Cas cas[] = {{1500, 0, 50}, {1800, 0, 60}, {2250, 0, 75}, {25, 90, 0}, {90, 90, 30}, {600, 100, 100}};
  // The functor overwrites the minutes in `Valeurs` with rates, so each case needs a fresh row.
  // With 90 places excluded, 90 minutes are 3 slots of the 10 left, hence 30 %, while 25 minutes
  // round down to 0 slots. With all 100 excluded nothing is left to divide by, and the expected
  // rate is 100.
  for (const Cas& c : cas) {
    InitialiserPlacesExclues();
    for (int32_t p = 0; p < c.exclues; ++p) PlacesExcluesOccupation.set(static_cast<size_t>(p));
    TAffichageOccupation l;
    l.Ressource = salle;
    l.Valeurs[0] = c.minutes;
    TTraiterCalculTotal(test::S("[1]"), true, GenreOccupation::Salles, true)(l);
    EXPECT_EQ(l.Valeurs[0], c.taux) << c.minutes << " minutes, " << c.exclues << " excluded";
  }
  InitialiserPlacesExclues();
  TAffichageOccupation l;
  l.Ressource = salle;
  l.Valeurs[0] = 1500;
  l.Valeurs[1] = 1800;
  l.Valeurs[2] = 2250;
  TTraiterCalculTotal(test::S("[1..3]"), true, GenreOccupation::Salles, true)(l);
  // The weekly rates are 50, 60 and 75. Their sum of 185 over 3 weeks is 61.67, and the fraction
  // is cut, not rounded.
  EXPECT_EQ(l.Total, 61) << "185 / 3";
  EXPECT_EQ(TexteOccupationTotal(&l, GenreOccupation::Salles, test::S("[1..3]")).Texte, " 61 %");
  EXPECT_EQ(TexteOccupationSemaine(nullptr, 1, GenreOccupation::Salles).Texte, "?");
}

TEST_F(TauxOccupationTest, HolidayAndUnavailableWeeksShowTheirMarkAndStayOutOfTheMean) {
  const uint32_t prof = Ressource(kGenreEnseignant, "Martin");
  // Places 0 to 99 cover the whole grid, so week 2 has no place available unless total occupancy
  // is asked for.
  test::InsererIndisponibilite(true, prof, 1, 0, 99, "[2]");
  const double premiere = ParametresDeLaBase().PremiereDate();
  ASSERT_TRUE(AjouterJoursFeries(premiere + 14, premiere + 20));  // the seven days of week 3
  for (const bool totale : {false, true}) {
    ReglagesOccupation.OccupationTotale = totale;
    TAffichageOccupation l;
    l.Ressource = prof;
    l.Valeurs[0] = 1500;
    l.Valeurs[1] = 600;
    l.Valeurs[2] = 900;
    TTraiterCalculTotal(test::S("[1..3]"), totale, GenreOccupation::Enseignants, true)(l);
    EXPECT_EQ(TexteOccupationSemaine(&l, 3, GenreOccupation::Enseignants).Texte, "F");
    EXPECT_TRUE(TexteOccupationSemaine(&l, 3, GenreOccupation::Enseignants).Rouge);
    if (totale) {
      // Total occupancy ignores the unavailability: 600 of 3000 minutes is 20 %, and week 2 joins
      // the mean, (50 + 20) / 2 = 35. The holiday week is left out in both modes.
      EXPECT_EQ(TexteOccupationSemaine(&l, 2, GenreOccupation::Enseignants).Texte, " 20 %");
      EXPECT_EQ(l.Total, (50 + 20) / 2);
    } else {
      const TexteCelluleOccupation i = TexteOccupationSemaine(&l, 2, GenreOccupation::Enseignants);
      EXPECT_EQ(i.Texte, "I");
      EXPECT_TRUE(i.Marque);
      EXPECT_EQ(l.Total, 50) << "week 1 alone counts";
    }
  }
}

TEST_F(TauxOccupationTest, ACourseReachesItsResourceOnThePeriodItsWeeksAndThePresenceWeeks) {
  const uint32_t salle = Ressource(kGenreSalle, "S1");
  const uint32_t vide = Ressource(kGenreSalle, "S2");
  // Ten slots out of 100 places give 10 % a week. The course runs in weeks 1 to 10, the room is
  // linked for 1 to 5 and the period is 3 to 8, so weeks 3 to 5 remain.
  Cours(0, 10, "[1..10]", {salle}, "[1..5]");
  TTableAffichageOccupation table;
  ASSERT_TRUE(CalculerOccupationSalles(table, Parametres(GenreOccupation::Salles, "[3..8]")));
  const TAffichageOccupation* l = table.DeRessource(salle);
  ASSERT_NE(l, nullptr);
  for (int32_t w = 1; w <= 10; ++w) EXPECT_EQ(l->Valeurs[static_cast<size_t>(w - 1)], w >= 3 && w <= 5 ? 10 : 0) << w;
  // The mean divides by the six weeks of the period, including those without a course: 30 / 6 = 5.
  EXPECT_EQ(l->Total, 30 / 6);
  ASSERT_NE(table.DeRessource(vide), nullptr) << "a listed room without course keeps a row of zeros";
  EXPECT_EQ(table.DeRessource(vide)->Total, 0);
  EXPECT_EQ(table.Nombre(), 2);
}

TEST_F(TauxOccupationTest, ARoomGroupShowsItsWeeklyPeakOverItsRooms) {
  const uint32_t groupe = Ressource(kGenreSalle, "G", 3);
  // The first two courses cover places 0-1 and 1-2, so they overlap on place 1 and week 5 needs
  // two rooms at once. The third, on places 40-41, overlaps neither: it does not raise that peak,
  // and alone gives week 6 its peak of 1.
  Cours(0, 2, "[5]", {groupe});
  Cours(1, 2, "[5]", {groupe});
  Cours(40, 2, "[5..6]", {groupe});
  TTableAffichageOccupation table;
  ASSERT_TRUE(CalculerOccupationSalles(table, Parametres(GenreOccupation::Salles, "[1..10]")));
  const TAffichageOccupation* l = table.DeRessource(groupe);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Valeurs[4], 2);
  EXPECT_EQ(l->Valeurs[5], 1);
  EXPECT_EQ(TexteOccupationSemaine(l, 5, GenreOccupation::Salles).Texte, " 2/3");
  // For a group the total is the highest weekly peak, not a mean: 2 and 1 spread over ten weeks
  // would average to 0.
  EXPECT_EQ(TexteOccupationTotal(l, GenreOccupation::Salles, test::S("[1..10]")).Texte, " 2/ 3");
}

TEST_F(TauxOccupationTest, AnInterruptionStopsTheComputation) {
  const uint32_t salle = Ressource(kGenreSalle, "S1");
  Cours(0, 2, "[1..4]", {salle});
  Cours(2, 2, "[1..4]", {salle});
  int32_t services = 0;
  ParametresOccupation p = Parametres(GenreOccupation::Salles, "[1..4]");
  p.Pomper = [&] { ++services; };
  // The interruption becomes true once the queue has been served. The count of 1 therefore shows
  // that the request is checked right after serving, before any further work.
  p.Interrompu = [&] { return services >= 1; };
  TTableAffichageOccupation table;
  EXPECT_FALSE(CalculerOccupationSalles(table, p));
  EXPECT_EQ(services, 1) << "the queue is served once before the first course's resource";
  p.Interrompu = [] { return false; };
  EXPECT_TRUE(CalculerOccupationSalles(table, p));
}

TEST_F(TauxOccupationTest, TheExtractionTakesExactlyTheRowsDrawnRed) {
  // Half the week excluded: 1500 minutes are left of 3000.
  for (int32_t p = 50; p < 100; ++p) PlacesExcluesOccupation.set(static_cast<size_t>(p));
  ReglagesOccupation.AffichageTauxOccupation = false;
  const uint32_t a = Ressource(kGenreEnseignant, "A");  // 1200: under
  const uint32_t b = Ressource(kGenreEnseignant, "B");  // 2400: over what is left, under the week
  const uint32_t c = Ressource(kGenreEnseignant, "C");  // 3600: over the week
  // Each course is 40 slots of 30 minutes, or 1200 minutes, so one, two and three courses give the
  // loads noted above.
  for (int32_t i = 0; i < 1; ++i) Cours(kSansPlace, 40, "[1]", {a});
  for (int32_t i = 0; i < 2; ++i) Cours(kSansPlace, 40, "[1]", {b});
  for (int32_t i = 0; i < 3; ++i) Cours(kSansPlace, 40, "[1]", {c});
  for (const bool totale : {true, false}) {
    ReglagesOccupation.OccupationTotale = totale;
    TTableAffichageOccupation table;
    ASSERT_TRUE(CalculerOccupationEnseignants(table, Parametres(GenreOccupation::Enseignants, "[1..2]")));
    const std::vector<uint32_t> sur = RessourcesSurOccupees(table, GenreOccupation::Enseignants, test::S("[1..2]"));
    for (const uint32_t r : {a, b, c}) {
      bool rouge = false;
      for (int32_t w = 1; w <= 2; ++w) rouge = rouge || TexteOccupationSemaine(table.DeRessource(r), w, GenreOccupation::Enseignants).Rouge;
      // The drawing and the extraction must agree for each resource, whichever mode is set.
      // Comparing the count with 1 also catches a resource extracted twice.
      EXPECT_EQ(rouge, std::count(sur.begin(), sur.end(), r) == 1) << r << (totale ? " total" : " partial");
    }
    EXPECT_EQ(sur, (std::vector<uint32_t>{b, c}));
  }
  EXPECT_EQ(TexteOccupationSemaine(nullptr, 1, GenreOccupation::Enseignants).Texte, "?");
}

// In the rates' mode a week is over-occupied beyond 100 %: a room full to exactly 100 % is drawn
// in black and stays out of the extraction.
TEST_F(TauxOccupationTest, AFullWeekIsNotOverOccupied) {
  const uint32_t a = Ressource(kGenreSalle, "A"), b = Ressource(kGenreSalle, "B"), c = Ressource(kGenreSalle, "C");
  TTableAffichageOccupation table;
  const std::pair<uint32_t, int32_t> taux[] = {{a, 99}, {b, 100}, {c, 101}};
  // The rates are written straight into the rows, without the computation, so that 99, 100 and 101
  // test the limit exactly.
  for (const auto& [r, v] : taux) table.Ajouter(r).Valeurs[0] = v;
  EXPECT_EQ(RessourcesSurOccupees(table, GenreOccupation::Salles, test::S("[1..2]")), std::vector<uint32_t>{c});
  for (const auto& [r, v] : taux)
    EXPECT_EQ(TexteOccupationSemaine(table.DeRessource(r), 1, GenreOccupation::Salles).Rouge, v > 100) << v << " %";
}

TEST_F(TauxOccupationTest, TheMonthRulerCountsOnlyThePeriodsDays) {
  const double premiere = platform::EncoderDate(2008, 9, 1);
  // Five weeks from Monday 1 September: a day is (5 x 45 - 1) x 1000 / 35 = 6400 thousandths.
  std::vector<MoisRegle> m = MoisDeLaRegle(test::S("[1..5]"), 44, premiere);
  // Week 5 runs from 29 September to 5 October. September's 30 days end at 30 x 6400 / 1000 = 192,
  // and October's five bring the end to 35 x 6400 / 1000 = 224, the full width.
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Mois, 9);
  EXPECT_EQ(m[0].Debut, 0);
  EXPECT_EQ(m[0].Fin, 192);
  EXPECT_EQ(m[1].Mois, 10);
  EXPECT_EQ(m[1].Fin, 224);
  // Weeks 1 and 6: the weeks between take no room; 1 October falls in week 5, outside.
  m = MoisDeLaRegle(test::S("[1,6]"), 44, premiere);
  ASSERT_EQ(m.size(), 2u);
  // Two weeks give (2 x 45 - 1) x 1000 / 14 = 6357, truncated. Week 1 ends at 44 and week 6, from
  // 6 to 12 October, at 88: the lost fraction leaves the ruler one short of its full width of 89.
  EXPECT_EQ(m[0].Fin, 7 * 6357 / 1000);
  EXPECT_EQ(m[1].Fin, 14 * 6357 / 1000);
  EXPECT_TRUE(MoisDeLaRegle(TypeDomaineHebdomadaire{}, 44, premiere).empty());
}

}  // namespace
}  // namespace velcor::ecrans
