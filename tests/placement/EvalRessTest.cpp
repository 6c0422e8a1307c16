#include "placement/EvalRess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BasePlacement.h"
#include "data/base/LibellesHeures.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/Ressources.h"
#include "foundation/BitsSemaines.h"
#include "placement/PoidsPlacement.h"

namespace velcor::test {

class CoutTrous : public AvecBasePlacement {};

TEST_F(CoutTrous, SectionsSplitAtTheHalfDayOrTheLunchWindow) {
  EXPECT_EQ(TEvalOldRess().Bornes(), (std::vector<int32_t>{0, 5, 10}));
  PauseDejeuner.Activation = 1;
  PauseDejeuner.Debut = 4;
  PauseDejeuner.Fin = 6;
  EXPECT_EQ(TEvalOldRess().Bornes(), (std::vector<int32_t>{0, 4, 6, 10}));
  PauseDejeuner.Debut = 0;  // a boundary not above the previous one is left out
  EXPECT_EQ(TEvalOldRess().Bornes(), (std::vector<int32_t>{0, 6, 10}));
}

// The four cases of the formula on a day of 10 slots in two sections of 5; w1 = 30, w2 = -10,
// w3 = -10, w5 = 0.
TEST_F(CoutTrous, GapFormula) {
  TEvalOldRess e;
  e.Reinitialiser(kGenreEnseignant);
  // Empty day: a course of 2 at slot 1 of a free section of 5: g = 1, m = 5 - 1 - 2 = 2.
  EXPECT_EQ(e.Evaluer(1, 3, 2), (1 + 4 - 25 - 100) * 30 / 100);
  // Courses at slots 0 and 3 (week 3 only) leave the hole 1..2; filling it earns -w2 x 2.
  e.Marquer(true, 0, 0, S("[3]"));
  e.Marquer(true, 3, 3, S("[3]"));
  EXPECT_EQ(e.Evaluer(1, 3, 2), 20);
  EXPECT_EQ(e.Evaluer(1, 4, 2), (1 + 4 - 25 - 100) * 30 / 100) << "another week is untouched";
  // After the last course (A only): slot 4, the run 4..4 (g = 0, h = 0), f = 0.
  const auto& j = e.JourDe(4);
  EXPECT_TRUE(j.A.Contient(3));
  EXPECT_FALSE(j.B.Contient(3));
  EXPECT_EQ(e.Evaluer(4, 3, 1), (0 - 1 - 0) * 30 / 100 + (-10) * 0);
  // Before the first course (B only), on a class: slot 5 of a new day has nothing; put a course at
  // slot 8 (day 0 is places 0..9), then evaluate slot 6 with b = 1: g = 1, f = 1, u = 3.
  TEvalOldRess c;
  c.Reinitialiser(kGenreClasse);
  c.Marquer(true, 8, 8, S("[1]"));
  const auto& k = c.JourDe(6);
  EXPECT_EQ(k.F[1], 1);
  EXPECT_EQ(k.G[1], 1);
  EXPECT_EQ(k.H[1], 1);
  EXPECT_EQ(c.Evaluer(6, 1, 1), (1 - 9 - 0) * 30 / 100 + (1 - 1 + 1) * (-10));
  // The half-hour weight applies to an even duration at an odd slot.
  OptionsPlacement[kPoidsTrousDemiHeure] = 7;
  EXPECT_EQ(e.Evaluer(1, 4, 2), 7 + (1 + 4 - 25 - 100) * 30 / 100);
}

// A cost below -32767 becomes -32766; the cache never answers for another kind or other weights.
TEST_F(CoutTrous, SaturationAndAFullyKeyedCache) {
  Grille(1, 100, 100);
  OptionsPlacement[kPoidsDemiJourneesLibres] = 1000;
  TEvalOldRess e;
  e.Reinitialiser(kGenreEnseignant);
  EXPECT_EQ(e.Evaluer(50, 1, 1), -32766);
  Grille(5, 10, 5);
  OptionsPlacement[kPoidsDemiJourneesLibres] = 30;
  TEvalOldRess t;
  t.Reinitialiser(kGenreEnseignant);
  t.Marquer(true, 0, 0, S("[1]"));
  t.Marquer(true, 3, 3, S("[1]"));
  OptionsPlacement[kPoidsTrousProfesseur] = -10;
  OptionsPlacement[kPoidsTrousClasse] = -40;
  ViderCacheTrous();
  EXPECT_EQ(t.Evaluer(1, 1, 2), 20);
  EXPECT_EQ(t.Evaluer(1, 1, 2), 20);
  EXPECT_EQ(CacheTrous.Succes, 1);
  TEvalOldRess c;  // the same records for a class
  c.Reinitialiser(kGenreClasse);
  c.Marquer(true, 0, 0, S("[1]"));
  c.Marquer(true, 3, 3, S("[1]"));
  EXPECT_EQ(c.Evaluer(1, 1, 2), 80) << "the class's weight, not the teacher's cached answer";
  OptionsPlacement[kPoidsTrousClasse] = -5;
  EXPECT_EQ(c.Evaluer(1, 1, 2), 10) << "a changed weight";
  EXPECT_EQ(CacheTrous.Succes, 1);
}

TEST_F(CoutTrous, UnavailabilitiesLowerTheDistanceAndCloseRuns) {
  TEvalOldRess e;
  e.Reinitialiser(kGenreEnseignant);
  e.Marquer(true, 0, 0, S("[1]"));       // a course at slot 0: F of slot 4 = 3
  EXPECT_EQ(e.JourDe(4).F[1], 3);
  e.Marquer(false, 2, 2, S("[1]"));      // an unavailability at slot 2 cuts the run and F
  EXPECT_EQ(e.JourDe(2).G[1], 0);
  EXPECT_EQ(e.JourDe(3).G[1], 0) << "the run after it starts again";
  EXPECT_EQ(e.JourDe(4).F[1], 2) << "lowered by its length";
  int32_t premiere = 12, derniere = 13;
  // Given back as the constraints filled it: the calculations of later tests read it.
  const auto places = PlacesIndisponibiliteCourante;
  PlacesIndisponibiliteCourante = [&](int32_t& a, int32_t& b) {
    a = premiere;
    b = derniere;
    return true;
  };
  e.AjouterIndisponibilite(S("[1]"));
  PlacesIndisponibiliteCourante = places;
  EXPECT_EQ(e.JourDe(12).H[1], 0);
  EXPECT_EQ(e.JourDe(11).H[1], 0) << "slot 11 ends its run before the unavailability";
}

// The costs of the weeks asked at once are each week's own cost, whether the weeks' records are all
// alike (one cost serves them) or differ at the place, before it, or only at the course's last slot
// (an unavailability on one week just past it, in the next section).
TEST_F(CoutTrous, CostsOfTheWeeksAtOnceAreEachWeeksOwn) {
  struct Occupation {
    bool Cours;
    int32_t Place;
    const char* Semaines;
  };
  struct Cas {
    const char* Quoi;
    std::vector<Occupation> Occupations;
  };
  const Cas cas[] = {
      {"every week alike", {{true, 0, "[1..4]"}, {true, 7, "[1..4]"}}},
      {"a course on one week before the place", {{true, 0, "[1..4]"}, {true, 1, "[2]"}}},
      {"a course on one week after the place", {{true, 8, "[3]"}}},
      {"an unavailability on one week past the last slot", {{false, 6, "[4]"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    TEvalOldRess e;
    e.Reinitialiser(kGenreEnseignant);
    for (const Occupation& o : c.Occupations) e.Marquer(o.Cours, o.Place, o.Place, S(o.Semaines));
    const TEvalOldRess::PoidsTrous poids = e.PoidsDuGenre();
    for (int32_t p : {2, 3}) {
      int16_t couts[53] = {};
      e.Couts(p, 3, bits_semaines::Mot(S("[1..4]")), poids, couts);
      for (int w = 1; w <= 4; ++w) EXPECT_EQ(couts[w], e.Evaluer(p, w, 3)) << "place " << p << ", week " << w;
    }
  }
}

// A reset on some days gives those days the records of a fresh evaluator, whatever the evaluator
// held before (courses and unavailabilities on every day, some across days), so that the same
// occupations then marked give them the same records; the other days are left as they were.
TEST_F(CoutTrous, ResetOnSomeDaysLikeAFreshEvaluatorThere) {
  Grille(5, 10, 5);
  struct Marque {
    bool Cours;
    int32_t Premiere, Derniere;
    const char* Semaines;
  };
  const std::vector<Marque> avant = {{true, 2, 3, "[1..4]"},   {false, 8, 12, "[2]"},  {true, 15, 15, "[1,3]"},
                                     {true, 21, 24, "[1..52]"}, {false, 29, 41, "[4]"}, {true, 47, 49, "[1..2]"}};
  const std::vector<Marque> apres = {{true, 4, 4, "[1..4]"}, {true, 11, 13, "[2..3]"}, {false, 36, 37, "[1]"},
                                     {true, 45, 45, "[3]"}};
  const uint32_t masques[] = {0b00001, 0b10010, 0b00100, 0b11111};
  auto memeJour = [](const TEvalOldRess::Jour& a, const TEvalOldRess::Jour& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  };
  for (uint32_t masque : masques) {
    SCOPED_TRACE(masque);
    TEvalOldRess garde;
    garde.Reinitialiser(kGenreClasse);
    for (const Marque& m : avant) garde.Marquer(m.Cours, m.Premiere, m.Derniere, S(m.Semaines));
    const TEvalOldRess tel = garde;
    TEvalOldRess neuf;
    garde.ReinitialiserJours(kGenreEnseignant, masque);
    neuf.Reinitialiser(kGenreEnseignant);
    for (int32_t p = 0; p < 50; ++p)
      if (((masque >> (p / 10)) & 1) == 0) EXPECT_TRUE(memeJour(garde.JourDe(p), tel.JourDe(p))) << "place " << p;
    for (const Marque& m : apres) {
      garde.Marquer(m.Cours, m.Premiere, m.Derniere, S(m.Semaines));
      neuf.Marquer(m.Cours, m.Premiere, m.Derniere, S(m.Semaines));
    }
    for (int32_t p = 0; p < 50; ++p)
      if (((masque >> (p / 10)) & 1) != 0) EXPECT_TRUE(memeJour(garde.JourDe(p), neuf.JourDe(p))) << "place " << p;
  }
}

// Weeks are marked alike and independently: marking a set of weeks gives each of them the records
// that marking week 1 alone gives (wherever the week stands among the set's words and lanes), for
// weeks at either end of every 16 weeks, with courses and unavailabilities met on both sides.
TEST_F(CoutTrous, MarkingASetOfWeeksMarksEachWeekAsWeek1Alone) {
  Grille(2, 10, 5);
  const int semaines[] = {2, 15, 16, 17, 31, 32, 33, 47, 48, 49, 52};
  struct Marque {
    bool Cours;
    int32_t Premiere, Derniere;
    const char* Semaines;  // the set's other weeks, besides the weeks tried
  };
  const std::vector<Marque> marques = {{true, 1, 1, "[16..33]"}, {false, 7, 8, "[2,17,48]"}, {true, 4, 5, nullptr},
                                       {false, 3, 3, nullptr},   {true, 12, 12, "[1..52]"},   {true, 9, 9, "[15,49]"}};
  auto ensembleDe = [](const Marque& m, const TypeDomaineHebdomadaire& en_plus) {
    return (m.Semaines != nullptr ? S(m.Semaines) : TypeDomaineHebdomadaire{}) | en_plus;
  };
  TypeDomaineHebdomadaire essayees{};
  for (int w : semaines) essayees.Inclure(w);
  // Every mark on the weeks tried, and each of them also on some of the others (and not on week 1).
  TEvalOldRess ensemble;
  ensemble.Reinitialiser(kGenreClasse);
  for (const Marque& m : marques) ensemble.Marquer(m.Cours, m.Premiere, m.Derniere, ensembleDe(m, essayees) - S("[1]"));
  for (int w : semaines) {
    SCOPED_TRACE(w);
    TEvalOldRess premiere;
    premiere.Reinitialiser(kGenreClasse);
    for (const Marque& m : marques)
      if (ensembleDe(m, essayees).Contient(w)) premiere.Marquer(m.Cours, m.Premiere, m.Derniere, S("[1]"));
    for (int32_t p = 0; p < 20; ++p) {
      const TEvalOldRess::Jour& a = ensemble.JourDe(p);
      const TEvalOldRess::Jour& b = premiere.JourDe(p);
      EXPECT_EQ(a.F[w], b.F[1]) << "place " << p;
      EXPECT_EQ(a.G[w], b.G[1]) << "place " << p;
      EXPECT_EQ(a.H[w], b.H[1]) << "place " << p;
      EXPECT_EQ(a.A.Contient(w), b.A.Contient(1)) << "place " << p;
      EXPECT_EQ(a.B.Contient(w), b.B.Contient(1)) << "place " << p;
    }
  }
}

}  // namespace velcor::test
