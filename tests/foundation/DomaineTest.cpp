/*
 * Checks sets of school weeks 1 to 52: their seven-byte layout, set operations, texts read and
 * written, periods, rhythms, and the passage between weeks, months and dates. Two helpers build
 * sets from a list or a range, and most tests run a table of cases through the static methods.
 * Dates hang on the first day of the school year, passed to each call that needs it; the tests
 * mostly use Monday 2 September 2024, which makes week n start 7 * (n - 1) days later.
 */
#include "foundation/Domaine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "platform/core/CalendrierFrancais.h"
#include "platform/core/ChainesRessource.h"

using velcor::platform::EncoderDate;
using D = TypeDomaineHebdomadaire;

namespace {

D S(std::initializer_list<int> semaines) {
  D d;
  for (int s : semaines) d.Inclure(s);
  return d;
}

// Both ends belong to the range.
D Plage(int a, int b) {
  D d;
  d.Inclure(a, b);
  return d;
}

// The school year 2024-2025 starts on Monday 2 September 2024 (ISO week 36).
const TDateTime kRentree = EncoderDate(2024, 9, 2);

}  // namespace

TEST(Domaine, SevenByteLayout) {
  struct Cas { D domaine; uint8_t octets[7]; };
  // Week n is bit n mod 8 of byte n div 8, so week 8 opens the second byte. Bit 0 of the first
  // byte and the top three bits of the last stay clear, which gives 0xFE and 0x1F for the full
  // year.
  const Cas cas[] = {{S({1}), {0x02, 0, 0, 0, 0, 0, 0}},
                     {S({8}), {0, 0x01, 0, 0, 0, 0, 0}},
                     {S({52}), {0, 0, 0, 0, 0, 0, 0x10}},
                     {Plage(1, 52), {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}}};
  for (const Cas& c : cas) EXPECT_EQ(0, std::memcmp(c.domaine.Octets, c.octets, 7));
  EXPECT_EQ(Plage(1, 52), kDomaineComplet);
  // In the 64-bit form week n is simply bit n: week 1 gives 2, and week 52 the 1 in
  // 0x0010000000000000.
  EXPECT_EQ(TMethodesDomaine::EnEntier64(S({1, 52})), 0x0010000000000002ull);
  D d;
  TMethodesDomaine::DepuisEntier64(d, 0xFF10000000000102ull);  // the top byte is not kept
  EXPECT_EQ(d, S({1, 8, 52}));
}

TEST(Domaine, SetOperations) {
  const D a = S({1, 2, 3, 10}), b = S({3, 10, 20});
  EXPECT_EQ(a | b, S({1, 2, 3, 10, 20}));
  EXPECT_EQ(a & b, S({3, 10}));
  EXPECT_EQ(a - b, S({1, 2}));
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(a), 4);
  EXPECT_EQ(TMethodesDomaine::PremiereSemaine(a), 1);
  EXPECT_EQ(TMethodesDomaine::DerniereSemaine(a), 10);
  EXPECT_EQ(TMethodesDomaine::PremiereSemaine(kDomaineVide), 0);
  EXPECT_EQ(TMethodesDomaine::DerniereSemaine(kDomaineVide), 0);
  const D c = S({3, 7, 9});
  // Ranks start at 1. Rank 0 and ranks beyond the number of weeks answer 0, which is no week.
  EXPECT_EQ(TMethodesDomaine::NiemeSemaine(c, 0), 0);
  EXPECT_EQ(TMethodesDomaine::NiemeSemaine(c, 1), 3);
  EXPECT_EQ(TMethodesDomaine::NiemeSemaine(c, 3), 9);
  EXPECT_EQ(TMethodesDomaine::NiemeSemaine(c, 4), 0);
  D premieres;
  TMethodesDomaine::PremieresSemaines(c, 2, premieres);
  EXPECT_EQ(premieres, S({3, 7}));
  D e = Plage(3, 10);
  // Bounds in the wrong order remove nothing; they are not swapped.
  TMethodesDomaine::ExclureSemaines(8, 4, e);
  EXPECT_EQ(e, Plage(3, 10));
  TMethodesDomaine::ExclureSemaines(4, 8, e);
  EXPECT_EQ(e, S({3, 9, 10}));
  EXPECT_EQ(TMethodesDomaine::RangDeLaSemaine(7, c), 2);  // 7 is the second week of the set
  EXPECT_EQ(TMethodesDomaine::RangDeLaSemaine(5, c), 4);  // 1, 2, 4, 5 are outside it
  // Week 0 has no rank, neither inside nor outside the set.
  EXPECT_EQ(TMethodesDomaine::RangDeLaSemaine(0, c), 0);
}

TEST(Domaine, BracketTextBothWays) {
  struct Cas { D domaine; const char* texte; };
  // Two neighbouring weeks are already written as a range, and each text must read back as the
  // same set.
  const Cas cas[] = {{S({1, 2, 3, 4, 5, 8}), "[1..5,8]"}, {S({3}), "[3]"},  {S({1, 2}), "[1..2]"},
                     {kDomaineVide, "[]"},                 {kDomaineComplet, "[1..52]"},
                     {S({1, 3, 5}), "[1,3,5]"},            {S({51, 52}), "[51..52]"},
                     {S({1, 10, 11, 12, 52}), "[1,10..12,52]"}};
  for (const Cas& c : cas) {
    EXPECT_EQ(TMethodesDomaine::EnTexte(c.domaine), c.texte);
    EXPECT_EQ(TMethodesDomaine::DepuisTexte(c.texte), c.domaine) << c.texte;
  }
  // The second argument caps the weeks written, so a full year stops at 10.
  EXPECT_EQ(TMethodesDomaine::EnTexte(Plage(1, 52), 10), "[1..10]");
}

TEST(Domaine, BracketReaderEdgeCases) {
  struct Cas { const char* texte; D attendu; };
  // A refused text and "[]" give the same empty set, so a caller cannot tell them apart from the
  // result.
  const Cas cas[] = {
      {"[ 2 , 4..6 ]", S({2, 4, 5, 6})},
      {" \t[3]\t", S({3})},
      {"[1..4.6]", S({1, 2, 3, 4, 6})},  // a third dot ends the range, the next number stands alone
      {"[1,]", S({1})},
      {"[]", kDomaineVide},
      // A text not read whole gives the empty set.
      {"[1.5]", kDomaineVide},
      {"[1...5]", kDomaineVide},
      {"[..5]", kDomaineVide},
      {"[1..2..3]", kDomaineVide},
      {"[3,1..]", kDomaineVide},
      {"[1..4.]", kDomaineVide},
      {"[1 2]", kDomaineVide},
      {"[+1]", kDomaineVide},
      {"[1,,2]", kDomaineVide},
      {"1..5", kDomaineVide},   // no brackets
      {"[1..5", kDomaineVide},  // no closing bracket
      {"[1]]", kDomaineVide},   // the last character must be the first "]"
      {"[1;5]", kDomaineVide},
      {"[7..3]", kDomaineVide},  // a backward range adds nothing
      {"[1..]", kDomaineVide},   // a pending start adds nothing
      {"[,1]", kDomaineVide},    // an empty piece before a comma
      {"[1, ]", kDomaineVide},
      {"[a]", kDomaineVide},
      // Numbers outside 1..52 reject the whole text: neither the low 8 bits of 300 (44) nor
      // the unused bits 53..55 may come in.
      {"[300]", kDomaineVide},
      {"[2,300]", kDomaineVide},
      {"[50..60]", kDomaineVide},
      {"[53]", kDomaineVide},
      {"[0]", kDomaineVide},
      {"[-1]", kDomaineVide},
      {"[1..52]", kDomaineComplet},
  };
  for (const Cas& c : cas) {
    const D lu = TMethodesDomaine::DepuisTexte(c.texte);
    EXPECT_EQ(lu, c.attendu) << c.texte << " read as " << TMethodesDomaine::EnTexte(lu);
  }
}

TEST(Domaine, CalendarWeekNumbers) {
  // ISO weeks of the Mondays (from `date +%G-%V`): school week 1 = ISO 36 of 2024,
  // 17 = ISO 52, 18 = ISO 1 of 2025, 52 = ISO 35.
  struct Cas { const char* texte; TDateTime rentree; D attendu; };
  const TDateTime rentree2020 = EncoderDate(2020, 8, 31);  // 2020 has 53 ISO weeks
  // A calendar number is turned into a date, then into a school week: ISO week 1 of 2025 starts on
  // 30 December, 119 days after the first Monday, and 119 / 7 + 1 = 18. With the start in 2020,
  // ISO week 53 takes that place and week 1 moves to 19.
  const Cas cas[] = {
      {"[36..37,1]", kRentree, S({1, 2, 18})},
      {"[52,1]", kRentree, S({17, 18})},
      {"[35]", kRentree, S({52})},
      {"[53]", kRentree, kDomaineVide},     // no week 53 in 2024
      {"[55]", kRentree, kDomaineVide},
      {"[56]", kRentree, kDomaineVide},     // beyond 55: rejected
      {"[53]", rentree2020, S({18})},      // 28 December 2020
      {"[1]", rentree2020, S({19})},       // 4 January 2021
      {"[52..53,1]", rentree2020, S({17, 18, 19})},
      {"[35]", rentree2020, kDomaineVide},  // 30 August 2021 is past week 52
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TMethodesDomaine::DepuisTexteCalendaire(c.texte, true, c.rentree), c.attendu) << c.texte;
  // With the flag false the numbers are school weeks already: 36 stays 36, and the limit is 52
  // again, so 53 empties the set.
  EXPECT_EQ(TMethodesDomaine::DepuisTexteCalendaire("[36]", false, kRentree), S({36}));
  EXPECT_EQ(TMethodesDomaine::DepuisTexteCalendaire("[53]", false, kRentree), kDomaineVide);
  EXPECT_EQ(TMethodesDomaine::DepuisTexteCalendaire("[3]", false, kRentree), S({3}));
}

TEST(Domaine, BinaryText) {
  // The first character stands for week 1, and a full text has 52 characters.
  const std::string un = "1" + std::string(51, '0');
  EXPECT_EQ(TMethodesDomaine::EnTexteBinaire(S({1})), un);
  EXPECT_EQ(TMethodesDomaine::EnTexteBinaire(S({52})), std::string(51, '0') + "1");
  EXPECT_EQ(TMethodesDomaine::EnTexteBinaire(kDomaineComplet), std::string(52, '1'));
  EXPECT_EQ(TMethodesDomaine::DepuisTexteBinaire(un), S({1}));
  std::string x(52, '0');
  // A mark other than '1' also selects its week; index 2 is week 3.
  x[2] = 'x';
  EXPECT_EQ(TMethodesDomaine::DepuisTexteBinaire(x), S({3}));
  // A text shorter than 52 characters is refused whole, while characters past the 52nd are
  // ignored.
  EXPECT_EQ(TMethodesDomaine::DepuisTexteBinaire(std::string(51, '1')), kDomaineVide);
  EXPECT_EQ(TMethodesDomaine::DepuisTexteBinaire(std::string(60, '1')), kDomaineComplet);
}

TEST(Domaine, FirstPeriod) {
  struct Cas { D domaine; int premiere, derniere; bool entiere; };
  // The flag tells whether the first run is the whole set: {3, 4, 6} starts with 3 to 4 but week 6
  // remains, so it is false. The empty set has bounds 0 and 0 and is not a period.
  const Cas cas[] = {{kDomaineVide, 0, 0, false}, {Plage(3, 5), 3, 5, true}, {S({3, 4, 6}), 3, 4, false},
                     {S({52}), 52, 52, true},      {kDomaineComplet, 1, 52, true}};
  for (const Cas& c : cas) {
    int p = -1, d = -1;
    // Starting from the opposite of the expected flag, and from -1 for the bounds, shows up a
    // method that leaves its outputs unwritten.
    bool e = !c.entiere;
    TMethodesDomaine::PremierePeriode(c.domaine, p, d, e);
    EXPECT_EQ(p, c.premiere);
    EXPECT_EQ(d, c.derniere);
    EXPECT_EQ(e, c.entiere);
    EXPECT_EQ(TMethodesDomaine::EstUnePeriode(c.domaine), c.entiere);
    TMethodesDomaine::BornesPremierePeriode(c.domaine, p, d);
    EXPECT_EQ(p, c.premiere);
    EXPECT_EQ(d, c.derniere);
  }
}

TEST(Domaine, AlternatingPeriods) {
  struct Cas { D domaine; int premiere, derniere; bool alternee; };
  // An alternating period is made of single weeks two apart. In {3, 5, 7, 10} week 10 comes three
  // after 7, so the period ends at 7. Without alternation the bounds are those of the first plain
  // run.
  const Cas cas[] = {{S({3, 5, 7, 10}), 3, 7, true}, {S({3, 4, 6}), 3, 4, false}, {S({3, 6}), 3, 3, false},
                     {S({3, 5, 6}), 3, 3, false},    // the next run is not a single week
                     {S({3, 5, 7, 8}), 3, 5, true},  // 7 starts a longer run
                     {S({48, 50, 52}), 48, 52, true}, {kDomaineVide, 0, 0, false}};
  for (const Cas& c : cas) {
    int p = -1, d = -1;
    bool a = !c.alternee;
    TMethodesDomaine::PremierePeriodeAlternee(c.domaine, p, d, a);
    EXPECT_EQ(p, c.premiere) << TMethodesDomaine::EnTexte(c.domaine);
    EXPECT_EQ(d, c.derniere) << TMethodesDomaine::EnTexte(c.domaine);
    EXPECT_EQ(a, c.alternee) << TMethodesDomaine::EnTexte(c.domaine);
  }

  struct CasComble { D domaine; D attendu; };
  // Gaps are filled inside alternating periods and nowhere else. {1, 3, 10, 11, 20, 22, 24} gains
  // 2, 21 and 23, while 10 and 11 stay as they are. In {3, 5, 7, 8} week 6 stays out, because 7
  // begins a longer run.
  const CasComble comble[] = {{S({3, 5, 7, 10}), Plage(3, 7) | S({10})},
                              {S({1, 3, 10, 11, 20, 22, 24}), Plage(1, 3) | S({10, 11}) | Plage(20, 24)},
                              {S({3, 5, 7, 8}), Plage(3, 5) | S({7, 8})},
                              {S({2, 9}), S({2, 9})}};
  for (const CasComble& c : comble) {
    D d = c.domaine;
    // Works in place, hence the copy taken from the case.
    TMethodesDomaine::ComblerAlternances(d);
    EXPECT_EQ(d, c.attendu) << TMethodesDomaine::EnTexte(d);
  }
}

TEST(Domaine, Widening) {
  struct Cas { int avant, apres; D domaine; D attendu; bool change; };
  // Each week spreads by avant weeks before and apres weeks after, cut to 1..52. With 3 and 3,
  // week 10 covers 7 to 13 and week 16 covers 13 to 19, which join into one range. Week 50 with 3
  // after stops at 52.
  const Cas cas[] = {{1, 1, S({1, 5}), S({1, 2, 4, 5, 6}), true},
                     {1, 1, kDomaineComplet, kDomaineComplet, false},
                     {0, 0, S({4, 9}), S({4, 9}), false},
                     {2, 0, S({10, 14}), Plage(8, 10) | Plage(12, 14), true},
                     {0, 3, S({50}), Plage(50, 52), true},
                     {3, 3, S({10, 16}), Plage(7, 19), true},
                     {1, 1, kDomaineVide, kDomaineVide, false}};
  for (const Cas& c : cas) {
    D r;
    // The answer tells whether the result differs from the source, so widening a full or an empty
    // set gives false.
    EXPECT_EQ(TMethodesDomaine::Elargir(c.avant, c.apres, c.domaine, r), c.change);
    EXPECT_EQ(r, c.attendu) << TMethodesDomaine::EnTexte(r);
  }
}

TEST(Domaine, Rhythm) {
  struct Cas { D domaine; bool ajouter, depuisDebut; int garder, periode; D attendu; };
  // In these rows one week stays in each period, counted from the first week of the set, and
  // garder is periode minus 1. Despite its name, garder is thus not the number of weeks kept: 2
  // and 3 leave 1, 4, 7 and 10. When ajouter is true, weeks missing from the source come in too:
  // {1, 10} gains 4 and 7.
  const Cas cas[] = {
      {Plage(1, 10), false, false, 1, 2, S({1, 3, 5, 7, 9})},  // the editor's "one in two"
      {Plage(1, 10), false, false, 2, 3, S({1, 4, 7, 10})},    // "one in three"
      {Plage(5, 9), false, false, 0, 1, Plage(5, 9)},          // "all"
      {S({1, 10}), true, true, 2, 3, S({1, 4, 7, 10})},
      {kDomaineVide, true, true, 2, 3, kDomaineVide},
  };
  for (const Cas& c : cas) {
    D d = c.domaine;
    TMethodesDomaine::AppliquerRythme(c.ajouter, c.depuisDebut, c.garder, c.periode, d);
    EXPECT_EQ(d, c.attendu) << TMethodesDomaine::EnTexte(d);
  }
}

TEST(Domaine, ComparedFromTheEnd) {
  EXPECT_EQ(TMethodesDomaine::ComparerDepuisLaFin(S({1, 5}), S({1, 5})), 0);
  // The highest week held by one set alone decides, and its holder comes first: 52 outweighs the
  // 51 weeks before it.
  EXPECT_EQ(TMethodesDomaine::ComparerDepuisLaFin(S({52}), Plage(1, 51)), -1);
  EXPECT_EQ(TMethodesDomaine::ComparerDepuisLaFin(Plage(1, 51), S({52})), 1);
  // Week 9 is common, so the comparison moves down to week 2, which the second set holds alone.
  EXPECT_EQ(TMethodesDomaine::ComparerDepuisLaFin(S({1, 9}), S({2, 9})), 1);
  EXPECT_TRUE(TMethodesDomaine::FinitApres(S({52}), Plage(1, 51)));
  // Equal sets do not end after one another; the test is strict.
  EXPECT_FALSE(TMethodesDomaine::FinitApres(S({5}), S({5})));
}

TEST(Domaine, WeeksOfADate) {
  struct Cas { bool jusqua, avecCourante; double decalage; D attendu; };
  // The offset counts days from the start: 3 falls in week 1, and 15 is a Tuesday of week 3, since
  // 15 / 7 + 1 = 3. With jusqua the weeks up to the date are taken, and avecCourante decides
  // whether the date's own week is among them. Day 400 is past week 52, so "up to" gives the full
  // year; a date before the start gives nothing.
  const Cas cas[] = {{true, false, 3, kDomaineVide},   {true, true, 3, S({1})},
                     {true, true, 15, Plage(1, 3)},     {true, false, 15, Plage(1, 2)},
                     {false, true, 15, S({3})},         {true, false, 400, kDomaineComplet},
                     {false, true, 400, kDomaineVide},  {true, true, -1, kDomaineVide}};
  for (const Cas& c : cas) {
    // Starts with week 40 in it, so that a result added to the old content instead of replacing it
    // would fail.
    D d = S({40});
    TMethodesDomaine::DomaineDeLaDate(c.jusqua, c.avecCourante, kRentree + c.decalage, kRentree, d);
    EXPECT_EQ(d, c.attendu) << c.decalage;
  }
}

TEST(Domaine, SchoolYearMonths) {
  // Month n is bit n, with September as 1; 13 is the September that follows, so that both can be
  // in one set.
  const TypeEnsembleMois mois = (1 << 2) | (1 << 5) | (1 << 13);
  EXPECT_EQ(TMethodesDomaine::PremierMois(mois), 2);
  EXPECT_EQ(TMethodesDomaine::DernierMois(mois), 13);
  EXPECT_EQ(TMethodesDomaine::NombreMois(mois), 3);
  EXPECT_EQ(TMethodesDomaine::PremierMois(0), 0);
  // The mask form starts at bit 0, one place lower than the month set.
  EXPECT_EQ(TMethodesDomaine::MoisEnMasque(mois), (1 << 1) | (1 << 4) | (1 << 12));
  // Going back shifts up by one and keeps months 1 to 13, so the extra high bits of 0xFFFF are
  // dropped.
  EXPECT_EQ(TMethodesDomaine::MasqueEnMois(0xFFFF), 0x3FFE);

  // Week 1 starts in September (1), week 5 on 30 September (1), week 10 in November (3),
  // week 18 on 30 December (4), week 19 in January 2025 (5).
  EXPECT_EQ(TMethodesDomaine::MoisTouches(S({1, 5, 10}), kRentree), (1 << 1) | (1 << 3));
  // The month is that of the week's Monday: week 18 counts for December alone, although it runs
  // into January.
  EXPECT_EQ(TMethodesDomaine::MoisTouches(S({18, 19}), kRentree), (1 << 4) | (1 << 5));

  D d;
  TMethodesDomaine::DomaineDesMois(1 << 2, d, kRentree);
  // Here a week counts as soon as part of it lies in the month. Week 5 runs from 30 September to 6
  // October, so it belongs to both months and also ends the September range below.
  EXPECT_EQ(d, Plage(5, 9));
  TMethodesDomaine::DomaineDesMois((1 << 1) | (1 << 13), d, kRentree);
  EXPECT_EQ(d, Plage(1, 5));  // September 2025 lies past week 52

  // By week months, September holds weeks 1..4; by calendar, 1..5.
  EXPECT_EQ(TMethodesDomaine::MoisComplets(Plage(1, 4), true, kRentree), 1 << 1);
  // Week 5 holds 30 September, so by calendar weeks 1 to 4 do not complete the month.
  EXPECT_EQ(TMethodesDomaine::MoisComplets(Plage(1, 4), false, kRentree), 0);
  // Week 9 ends on 3 November, which covers October to its last day.
  EXPECT_EQ(TMethodesDomaine::MoisComplets(Plage(1, 9), false, kRentree), (1 << 1) | (1 << 2));
  EXPECT_EQ(TMethodesDomaine::MoisComplets(Plage(1, 9), true, kRentree), (1 << 1) | (1 << 2));
  EXPECT_EQ(TMethodesDomaine::MoisComplets(kDomaineVide, true, kRentree), 0);
  // All weeks: every month whose weeks lie within 1..52; September 2025 has none.
  EXPECT_EQ(TMethodesDomaine::MoisComplets(kDomaineComplet, false, kRentree), 0x1FFE);
  // A first day that is not a Monday must not stall the walk.
  EXPECT_NE(TMethodesDomaine::MoisComplets(kDomaineComplet, true, kRentree + 3), 0);
}

TEST(Domaine, PeriodTexts) {
  // Week 1: Mon 2 - Fri 6 Sept 2024; week 5: 30 Sept - 4 Oct; week 17: 23 Dec; week 18: 30 Dec - 3 Jan 2025.
  struct Cas { D domaine; int o1; const char* format; int o2; const char* attendu; };
  // o1 and o2 are days added to the Monday of the first and last week, so 0 and 4 run from Monday
  // to Friday. When both ends fall on the same day, "duau" gives the "le" form. With month names,
  // a month or year common to both ends is written once, after the second date. The "fyy" rows
  // show the year when the period crosses into 2025 and omit it for week 1.
  const Cas cas[] = {
      {S({1}), 0, "duau dd mmmm", 4, "du 02 au 06 septembre"},
      {S({1}), 0, "duau dd mmmm", 0, "le 02 septembre"},
      {S({1}), 2, "DUAU dd mmmm", 2, "le 04 septembre"},
      {Plage(1, 5), 0, "duau dd mmmm", 4, "du 02 septembre au 04 octobre"},
      {Plage(1, 5), 0, "duau dd mmmm yyyy", 4, "du 02 septembre au 04 octobre 2024"},
      {S({1}), 0, "duau dd mmmm yyyy", 4, "du 02 au 06 septembre 2024"},
      {Plage(17, 18), 0, "duau dd mmmm yyyy", 4, "du 23 d\xE9" "cembre 2024 au 03 janvier 2025"},
      {Plage(17, 18), 0, "duau dd mmmm yy", 4, "du 23 d\xE9" "cembre 24 au 03 janvier 25"},
      {S({1}), 0, "duau d mmmm yyyy", 4, "du 2 au 6 septembre 2024"},
      {S({1}), 0, "duau dd mm yy", 4, "du 02/09/24 au 06/09/24"},  // numeric months: no elision
      {S({1}), 0, "duau dd mm", 4, "du 02/09 au 06/09"},
      {S({1}), 0, "duau dd mmm", 4, "du 02 au 06 sept."},
      {Plage(1, 5), 0, "au dd mmm", 4, "02 sept. au 04 oct."},
      {S({1}), 0, "au dd mmm yy", 4, "02 au 06 sept. 24"},
      {S({1}), 0, "tiret dd mmm", 4, "02 sept. - 06 sept."},  // "tiret" never elides
      {S({1}), 0, "tiret dd mm", 4, "02/09 - 06/09"},
      {S({1}), 0, "tiret dd mm", 0, "02/09"},
      {Plage(17, 18), 0, "duau dd mmmm fyy", 4, "du 23 d\xE9" "cembre 24 au 03 janvier 25"},
      {S({1}), 0, "duau dd mmmm fyy", 4, "du 02 au 06 septembre"},
      {S({1}), 0, "duau jjjj dd mmmm", 4, "du lundi 02 au vendredi 06 septembre"},
      {kDomaineVide, 0, "duau dd mmmm", 4, "?"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TMethodesDomaine::PeriodeEnTexte(c.domaine, c.o1, c.format, c.o2, kRentree), c.attendu) << c.format;
}

TEST(Domaine, FirstDateAndDatedRuns) {
  struct Cas { D domaine; int o; const char* format; const char* attendu; };
  // The date comes from the first week of the set: week 5 starts on 30 September, and two days
  // later is 2 October. Week 6 has no effect.
  const Cas cas[] = {{S({5, 6}), 2, "le dd mmm", "le 02 oct."},
                     {S({5, 6}), 2, "dd mmmm yy", "02 octobre 24"},
                     {S({5, 6}), 2, "dd mm yyyy", "02/10/2024"},
                     {S({5, 6}), 2, "dd mmm", "02 oct."},
                     {S({5}), 0, "le dd mmmm fyy", "le 30 septembre"},
                     {kDomaineVide, 0, "le dd mmm", "?"}};
  for (const Cas& c : cas)
    EXPECT_EQ(TMethodesDomaine::PremiereDateEnTexte(c.domaine, c.o, c.format, kRentree), c.attendu) << c.format;

  // The set is cut into runs, each written as a period and separated by a space: weeks 1 and 2
  // give 2 to 13 September, and week 5 stands alone.
  EXPECT_EQ(TMethodesDomaine::DomaineEnTexteDates(S({1, 2, 5}), 0, "duau dd mmm", 4, kRentree),
            "du 02 au 13 sept. du 30 sept. au 04 oct.");
  // With both offsets at 0 a single-week run is one day, so no dash appears.
  EXPECT_EQ(TMethodesDomaine::DomaineEnTexteDates(S({1, 3}), 0, "tiret dd mm", 0, kRentree), "02/09 16/09");
  // An empty set has no run and gives an empty text here, where the period text gives "?".
  EXPECT_EQ(TMethodesDomaine::DomaineEnTexteDates(kDomaineVide, 0, "duau dd mmm", 4, kRentree), "");
}

namespace {
// Chooses by resource name and hands back the resource's own text for the rest, so the other words
// stay in French.
std::string EnAnglais(const velcor::platform::ChaineRessource& c) {
  if (c.Nom == "Domaine_RS_DomaineDu") return "from";
  if (c.Nom == "Domaine_RS_DomaineAu") return "to";
  if (c.Nom == "Domaine_RS_DomaineLe") return "on";
  return std::string(c.Texte);
}
}  // namespace

TEST(Domaine, PeriodWordsComeFromTheTranslation) {
  // The translator serves the whole program until it is replaced.
  velcor::platform::InstallerTraducteurRessources(&EnAnglais);
  EXPECT_EQ(TMethodesDomaine::PeriodeEnTexte(S({1}), 0, "duau dd mmmm", 4, kRentree), "from 02 to 06 septembre");
  EXPECT_EQ(TMethodesDomaine::PremiereDateEnTexte(S({1}), 0, "le dd mm", kRentree), "on 02/09");
  // Put back to none, or later tests would read the English words. The EXPECT checks above do not
  // leave the test on a mismatch, so this line is still reached.
  velcor::platform::InstallerTraducteurRessources(nullptr);
}

TEST(Domaine, ArrayOfWeekSets) {
  TTableauDomaine tableau(3);
  // Entries of a new array start as empty sets, without a call to Remplir.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tableau.Lire(i), kDomaineVide);
  tableau.Ecrire(1, S({4}));
  EXPECT_EQ(tableau.Lire(1), S({4}));
  // Writing entry 1 must leave its neighbour untouched.
  EXPECT_EQ(tableau.Lire(2), kDomaineVide);
  // Replaces the content of the entries, including the one written before.
  tableau.Remplir(kDomaineComplet);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tableau.Lire(i), kDomaineComplet);
  EXPECT_EQ(tableau.ClassName(), "TTableauDomaine");
}
